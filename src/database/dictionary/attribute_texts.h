#pragma once
// The names of user-defined attributes, one character per word.
// Implemented in udalib/uda_properties.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The name of the user-defined attribute with the key (without the ':');
// error not 0 when no attribute has that key.
void LXANAM(int32_t key, std::span<int32_t> name, int32_t& length, int32_t& index, int32_t& error);

}  // namespace krv
