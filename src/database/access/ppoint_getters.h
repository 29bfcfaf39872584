#pragma once
// The p-point values of an element that the computed attributes and the
// catalogue read: the element is current, its type passed as the caller
// knows it. Status 0, or 201 when the element has no such p-point.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void GTPBOR(std::span<const int32_t, 2> element, int32_t type, int32_t number, float& bore, int32_t& status);

}  // namespace krv
