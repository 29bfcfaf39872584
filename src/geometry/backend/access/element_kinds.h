#pragma once
// The item kind that the item factory makes for an element type: the tests of
// the type's classes and codes in a fixed order, the first that holds
// deciding (a piping component is kind 29 whatever else it is).
// Implemented in element_kinds.cpp.
#include <cstdint>

namespace krv {

// 0 for no type, 46 for a type no test names.
int32_t ovxKindOfType(int32_t type);

}  // namespace krv
