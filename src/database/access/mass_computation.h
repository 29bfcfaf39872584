#pragma once
// The mass properties of the current element's geometry, measured through
// the modelling library. Mode 1 and 0 choose the hole treatment of the
// element scan (1: holes kept apart), mode 2 a coarse facet tolerance of
// 10.0 for the build. Status 220 when no solid could be measured, with the
// outputs 0.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kNoMassProperties = 220;

void MASSP(int32_t mode, float& surface, float& volume, std::span<float, 3> centre, std::span<float, 9> inertia,
           int32_t& status);

}  // namespace krv
