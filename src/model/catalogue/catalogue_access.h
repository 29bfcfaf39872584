#pragma once
// The way from a design element to its specification component, catalogue
// component, the sets the component owns and its p-points, and the texts of
// catalogue elements stored as expressions. Every routine answers a status
// last (0, or 201, 202, 220, 223, 232) and leaves no kernel error behind.
// Implemented in catdblib/.
#include <cstdint>
#include <span>

namespace krv {

// The element that the catalogue-side reference attribute leads to from the
// element of the type; status 201 or 223, or GATCRF's. The current element
// is unchanged.
void GATCAT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status);
// The same from a specification component (or the owning specification for
// kOwningSpecification); status 223 or 232.
void GATCRF(std::span<const int32_t, 2> element, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status);
// Makes the catalogue component of the current element (of the type word)
// current; status 201 or 223, the current element then wherever the walk
// stopped. The walk follows at most 100 links (then 223).
void GATGOC(int32_t type, int32_t& status);
// Makes the p-point set of the current element's catalogue component
// current; status 201 or 223, the current element unchanged on failure.
void GTGOPS(int32_t type, int32_t& status);
// Makes the member of that set with the p-point number current; 201 when
// there is none.
void GATGOP(int32_t type, int32_t number, int32_t& status);
// The specification component that the element's bore and selection value
// select in its specification (the pseudo attribute asked for decides
// which); status 201 or 223.
void G1TSPE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<int32_t, 2> result,
            int32_t& status);
// The text attribute of the element, evaluated when it is stored as an
// expression, one character per word; length in: the room (at most the
// text's size), out: the characters written. Status 232, 201 or 220.
void G1TCTX(int32_t type, std::span<const int32_t, 2> element, int32_t attribute, std::span<int32_t> text,
            int32_t& length, int32_t& status);
// Moves at every text G1TCTX evaluates from an expression: such a text may
// follow more than the databases (a variable, the time), so what is kept of
// catalogue texts keeps none that an evaluation made.
uint64_t catalogue_text_evaluations();

}  // namespace krv
