#pragma once
// Mass properties of elements through the mass-properties cache, by the
// attribute code where it chooses the net or the gross form (NWEI, NSRF,
// NVOL, NCOF, NMOF net, every other code gross), and the size of a plate.
// Implemented in masprp/mass_getters.cpp and masprp/plate_size.cpp.
#include <cstdint>
#include <span>

namespace krv {

void massprop_density(std::span<const int32_t, 2> element, float& density);
void massprop_weight(std::span<const int32_t, 2> element, int32_t attribute, float& weight);
void massprop_area(std::span<const int32_t, 2> element, int32_t attribute, float& area);
void massprop_volume(std::span<const int32_t, 2> element, int32_t attribute, float& volume);
// The volume computed afresh in the coarse form.
void massprop_volume_coarse(std::span<const int32_t, 2> element, float& volume);
// The centre of gravity with the computation's status (220: none).
void massprop_centre(std::span<const int32_t, 2> element, int32_t attribute, std::span<float, 3> centre,
                     int32_t& status);
// The inertia matrix, by rows.
void massprop_inertia(std::span<const int32_t, 2> element, int32_t attribute, std::span<float, 9> inertia);
// The plate's two extents and its angle (degrees): the plate query's status,
// the outputs 0 unless it is 0.
void QPLTSZ(std::span<const int32_t, 2> element, std::span<float, 2> extents, float& angle, int32_t& status);

}  // namespace krv
