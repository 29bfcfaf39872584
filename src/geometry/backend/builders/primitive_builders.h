#pragma once
// The routine-layer builders of element, catalogue and section primitives:
// each reads the current element (or catalogue primitive) and makes its
// modelling-library item, with the transform that places it as twelve reals.
#include <cstdint>
#include <span>

namespace krv {

// code: 1 when the callback accepts the element, 2 for the types built in
// their owner's frame; the result is the item id (0: nothing built).
int32_t CRKORV(int32_t& code, std::span<float, 12> transform);
void CRCATI(std::span<float, 12> transform, int32_t& id);
// The solid of a section or joint piece between its start and end planes
// (point, normal, point, normal).
void CRC2DI(int32_t type, std::span<float, 12> transform, float& length, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal, int32_t& id);

}  // namespace krv
