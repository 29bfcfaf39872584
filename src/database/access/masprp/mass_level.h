#pragma once
// The representation level of mass properties and the geometry callback
// that keeps, in every build of this folder, only the pieces whose level
// range holds it; with the two query lines that report it.
// Implemented in mass_level.cpp.
#include <cstdint>
#include <span>

namespace krv {

void MASLEV(int32_t level);
int32_t mass_level();

// Label given to a piece the level leaves out.
inline constexpr int32_t kOutsideMassLevel = 42;

// A geometry callback: false with label 42 when the mass level lies outside
// levels, else whether the fifth logical is set.
bool mass_level_filter(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
                       int32_t& logical3, int32_t& logical4, int32_t& logical5, std::span<int32_t, 2> reference,
                       int32_t& type, int32_t& kind, int32_t& label);

// The mass level on the query buffer, introduced by its messages in mode 1.
void QPTMAS();
void QPTMSP();

}  // namespace krv
