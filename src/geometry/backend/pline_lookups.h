#pragma once
// Which p-line of a structural member a key stands for: p-lines are the
// members of the p-line set of the member's catalogue component (reached
// through its specification reference, and a specification component's
// catalogue reference); the neutral axis, joint line and member line are
// found by the keys the set or the member names. A p-line comes back as the
// reference of its p-line element with that of its set, both null when
// there is none. Statuses are the p-line statuses (pline_statuses.h).
// Every routine works on the current element and leaves it current.
// Implemented in plines/: pline_lookups.cpp, pline_checked_lookups.cpp and
// pline_axis_text.cpp.
#include <cstdint>
#include <span>

#include "geometry/backend/pline_statuses.h"

namespace krv {

// The p-line of the current element with the key; never an error.
void GTPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
// The neutral axis, the joint line and the member line of the current
// element; the key out is the p-line's key, or kPlineDefaultKey when there
// is none (GTMLID: the member-line key read, 211 when it is unset or no
// p-line has it).
void GTNAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
void GTJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set);
void GTMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
// The same with the element's type checked (210 for a type they do not
// serve) and the result (9 when not found; PIJLID never 9).
void PINAID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void PIJLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void PIMLID(int32_t& key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
void PIPLID(int32_t key, std::span<int32_t, 2> pline, std::span<int32_t, 2> set, int32_t& status);
// The p-line's integer pair (LEVE) and its two flags (CLFL, TUFL); 211 when
// the element cannot be reached, the defaults (0, 10, false, false) for an
// element that is no catalogue p-line.
void PIPLFL(std::span<const int32_t, 2> pline, std::span<int32_t, 2> pair, bool& first, bool& second,
            int32_t& status);
// The current p-line's integer pair and its two flags; each keeps the value
// it came with when it cannot be read.
void GPLFLG(std::span<int32_t, 2> pair, bool& first, bool& second);
// The text of a p-line axis code pair, one character a word, at most as many
// as text holds; count is the number written. 220 for an invalid code.
void PLXTXT(std::span<const int32_t, 2> code, std::span<int32_t> text, int32_t& count, int32_t& status);
// A new empty element data cache in place of the old one.
void PLLINI();
// Off, every p-line lookup walks the catalogue afresh, none answered from
// the lookups kept since the last change (for the tests that compare).
void keep_found_plines(bool keep);

}  // namespace krv
