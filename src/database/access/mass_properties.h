#pragma once
// Mass properties of elements through the mass-properties cache, by the
// attribute code where it chooses the net or the gross form, and the size of
// a plate. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void MASDEN(std::span<const int32_t, 2> element, int32_t type, float& density, int32_t& status);
void MASWGT(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& weight, int32_t& status);
void MASARE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& area, int32_t& status);
void MASVOL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, float& volume, int32_t& status);
// The volume computed afresh in the coarse form.
void MASCVO(std::span<const int32_t, 2> element, int32_t type, float& volume, int32_t& status);
void MASCOG(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<float, 3> centre,
            int32_t& status);
// The inertia matrix, by rows.
void MASINE(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<float, 9> inertia,
            int32_t& status);
// The plate's two extents and its angle (degrees).
void QPLTSZ(std::span<const int32_t, 2> element, std::span<float, 2> extents, float& angle, int32_t& status);

}  // namespace krv
