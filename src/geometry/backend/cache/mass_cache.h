#pragma once
// The mass properties of elements through the element data cache (kind 18):
// each quantity is taken once from one computation; asking for it again, or
// in the other mode, computes anew. Mode 1 is asked for by the net
// attributes (NWEI, NCOF, NSRF, NVOL, NMOF), mode 0 by every other; the
// coarse volume is computed in mode 2 and never cached. Volumes are in cubic
// millimetres, surfaces in square millimetres; the weight is volume x
// density x 1e-9. Without a cache every getter computes afresh.
// Implemented in mass_cache.cpp and material_density.cpp.
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"

namespace krv {

float mass_density(const DB_Ref& element);
float mass_weight(const DB_Ref& element, int32_t attribute);
// The centre of gravity; the computation's status word.
int32_t mass_centre_of_gravity(const DB_Ref& element, int32_t attribute, std::span<float, 3> centre);
float mass_surface(const DB_Ref& element, int32_t attribute);
float mass_volume(const DB_Ref& element, int32_t attribute);
void mass_moments(const DB_Ref& element, int32_t attribute, std::span<float, 9> inertia);
float mass_volume_coarse(const DB_Ref& element);

// The density of the element's material: MATR, else that of the element it
// is specified by, else through its design reference while that leads to
// IFCOMP elements; the first TDEN member of the material, its member at
// standard conditions, else its first member. 0 without material or table.
// The current element is as it was afterwards.
float material_density(const DB_Ref& element);

}  // namespace krv
