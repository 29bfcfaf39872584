#pragma once
// Texts of the attribute and element-type dictionary and the names of
// user-defined attributes, one character per word.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The name of the user-defined attribute with the key (without the ':');
// error not 0 when no attribute has that key.
void LXANAM(int32_t key, std::span<int32_t> name, int32_t& length, int32_t& index, int32_t& error);

// The text property of an attribute (ATATXT) or of an element type (ATNTXT);
// error not 0 when it has no such property.
void ATATXT(int32_t attribute, int32_t property, std::span<int32_t> text, char option,
            int32_t& length, int32_t& error);
void ATNTXT(int32_t type, int32_t property, std::span<int32_t> text, char option,
            int32_t& length, int32_t& error);

}  // namespace krv
