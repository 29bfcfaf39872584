#pragma once
// Small helpers of the comparison library that the graph drivers, the graph
// store and the attribute lists share.
// Implemented in world_and_names.cpp and element_copy.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Makes the world element of the current database current; status 6, the
// kernel error left set, when it cannot.
void CMWRLD(int32_t& status);

// The name of the element held in the current element's reference attribute,
// blank-padded into name; length is the number of characters written. False
// when the reference cannot be read or the element has no name (the
// no-name error is cleared, any other left set).
bool CMDNAM(std::span<char> name, int32_t& length);

// A copy of the element in the comparison area: its words, its strings with
// their lengths and its type word; 0 when it cannot be made.
int32_t CMCPSP(int32_t element);

}  // namespace krv
