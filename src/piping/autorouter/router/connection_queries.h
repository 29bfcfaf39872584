#pragma once
// The router's connections of a component to its neighbour in the branch,
// and which end of that neighbour fits one of its ends.
// Implemented in connection_queries.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Connects a piping component to its next (next true) or previous member
// without the fit test of connection types and bores; true when it could
// not be connected. Any other element answers false.
bool ROBRCN(std::span<const int32_t, 2> element, bool next);
// Which end of the neighbour fits the element's leave end (leave true; a
// branch's head) or arrive end (a branch's tail): 1 the neighbour's
// meeting end, 2 its other end, 0 neither. An implied tube longer than the
// router's distance tolerance stands between them and meets the element
// with the element's own connection type.
int32_t QCONTY(std::span<const int32_t, 2> element, bool leave);

}  // namespace krv
