#pragma once
// The mass properties of the current element's geometry, measured through
// the modelling library. Mode 1 is the net form (holes kept), mode 2 the
// coarse form (facet tolerance 10.0), any other the gross form. Status 220
// for the types that have no mass, no geometry or no volume; a section whose
// ends coincide gives zeros with status 0. The inertia is about the centre
// of gravity.
// Implemented in masprp/mass_properties.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kNoMassProperties = 220;

// The hierarchy types above the solids, which have no mass of their own.
bool mass_free_type(int32_t type);
// For the current section: its orientation inverted, applied to its own
// origin less the origin of its solid, which is built about the neutral axis.
std::array<float, 3> mass_section_offset();
// The inertia tensor (column by column) taken from the origin to the centre.
void mass_inertia_to_centre(std::span<const float, 3> centre, std::span<float, 9> inertia);

void MASSP(int32_t mode, float& surface, float& volume, std::span<float, 3> centre, std::span<float, 9> inertia,
           int32_t& status);

}  // namespace krv
