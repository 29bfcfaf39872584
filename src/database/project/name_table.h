#pragma once
// The name table that every database keeps: the project libraries find
// elements by their stored names through it, and read, give and take away
// those names with the same code.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kNameTable = name_code("NAME");

}  // namespace krv
