#pragma once
// Small helpers of the comparison library that the graph drivers, the graph
// store and the attribute lists share.
// Implemented in world_and_names.cpp, element_copy.cpp and attribute_origin.cpp.
#include <cstdint>
#include <span>
#include <string_view>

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

// The comparison value of a graph object's attribute with its value type,
// the name it was mapped from (the name itself when it was not mapped) and
// its value before editing (the comparison value when it was not edited).
// Status 214 for a handle that is no object, -100 when the object has no
// comparison attribute of that name, 4 when a read fails.
void CMORGA(int32_t object, std::string_view name, std::span<char> value, int32_t& value_type,
            std::span<char> unmapped, std::span<char> unedited, int32_t& unedited_type, int32_t& status);

}  // namespace krv
