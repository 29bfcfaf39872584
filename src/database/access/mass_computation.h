#pragma once
// The mass properties of the current element's geometry, measured through
// the modelling library. Mode 1 is the net form (holes kept), mode 2 the
// coarse form (facet tolerance 10.0), any other the gross form. Status 220
// for the types that have no mass, no geometry or no volume; a section whose
// ends coincide gives zeros with status 0. The inertia is moved to the
// centre of gravity.
// Implemented in masprp/mass_properties.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kNoMassProperties = 220;

void MASSP(int32_t mode, float& surface, float& volume, std::span<float, 3> centre, std::span<float, 9> inertia,
           int32_t& status);

}  // namespace krv
