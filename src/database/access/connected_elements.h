#pragma once
// The element connected at an element's p-point. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// What meets p-point number of the current element: its reference, type and
// p-point number (four integers); count the integers written.
void GATPCR(std::span<const int32_t, 2> element, int32_t type, int32_t number, std::span<int32_t, 4> values,
            int32_t& count, int32_t& status);

}  // namespace krv
