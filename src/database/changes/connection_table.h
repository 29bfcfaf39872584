#pragma once
// The table of reference pairs: for an element type and one of its reference
// attributes, the types of element it may refer to and the attribute by which
// each must refer back. The rows are dictionary data (connections.txt),
// searched in the order written there.
// Implemented in dbgenlib/connection_lookup.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Whether a row of (type, attribute) matches, with partner 0 for any type.
// With back 0 every matching row's back attribute is listed, in table order,
// until capacity (or the list's room) is reached; otherwise only the first
// matching row with that back attribute is. count: the attributes listed.
bool LOOKUP(int32_t type, int32_t attribute, int32_t partner, int32_t back, int32_t capacity,
            std::span<int32_t> back_attributes, int32_t& count);

}  // namespace krv
