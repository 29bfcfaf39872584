#pragma once
// The class of a part from a specification or item reference: the shop
// question (or, with the delivery flag, the delivery question) asked up the
// reference's owners. Implemented in part_class.cpp.
#include <array>
#include <cstdint>

namespace krv {

// 1 shop (delivered to the shop), 2 not shop, 3 offshore delivery.
int32_t specification_class(const std::array<int32_t, 2>& reference);

}  // namespace krv
