#pragma once
// Routing rules: the criteria list of an element as text, the test of one
// rule, the search for the rules that apply to the current element, and the
// rules that apply to an element and those below it. Statuses are messages
// of module 2: 563 for an element of a type that carries no rules, a search
// with no rule-carrying element above, or a damaged criteria list; a stored
// selection's own status when it cannot be printed or evaluated.
// Implemented in krvgetattlib/criteria_lists.cpp and routing_rules.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element's criteria list, one entry a line ("HIGH " or "LOW " and the
// selection's text; "Unset" for none), one character a word, at most the
// 1,000 characters of a computed text.
void QROSRU(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);

// Whether the candidate rule applies to the current element: of the kind
// (any for ALL), and with accept set or its selection taking the element.
// Given a previous rule, every candidate up to it is refused and the
// previous rule becomes null on reaching it, so a search resumes after it.
bool ROSELE(std::span<const int32_t, 2> candidate, std::span<int32_t, 2> previous, int32_t kind, bool accept,
            int32_t& status);

// The first rule of the kind after rule (null: from the start) that applies
// to the current element, in the order the element's direct rules, then the
// rules found by the high and then the low entries of the nearest criteria
// list above it, each rule at its first place only; rule is null after the
// last.
void ROGTRL(int32_t kind, std::span<int32_t, 2> rule, int32_t& status);

// Every rule that applies to the element (a branch, pipe or piping
// component) or to an element below it, each once, as far as the room goes.
void GRBRRU(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> rules, int32_t& count,
            int32_t& status);

}  // namespace krv
