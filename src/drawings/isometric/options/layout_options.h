#pragma once
// The layout and output option actions of the isometric sub-mode: bolting,
// coordinates, elevations, skew boxes, bend radius, tappings, welds,
// dimensioning, the material list, the recreate file, and the report of the
// dimension distances.
// Implemented in dimension_distances.cpp.
#include <cstdint>

namespace krv {

// Kinds of the dimension distances.
inline constexpr int32_t kStringDistance = 1;
inline constexpr int32_t kOverallDistance = 2;
inline constexpr int32_t kSupportDistance = 3;

// One dimension distance on its own line (labels left out in mode 2).
void QDIMD1(int32_t mode, int32_t kind);
void QDMDST(int32_t& step);

}  // namespace krv
