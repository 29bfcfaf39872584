#pragma once
// Whether an element is a primary member: one its owner holds in its own
// members list rather than only lists.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

bool PRMMBR(std::span<const int32_t, 2> element);

}  // namespace krv
