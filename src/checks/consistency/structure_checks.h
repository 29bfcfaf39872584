#pragma once
// The structural checks the structural walk dispatches to: joints and
// sections, fittings, hangers, load points, zone distances and linked
// vertices. Each reports against the element it is given.
// The vertex, zone-distance and fitting checks are in vertex_check.cpp,
// zone_distance_check.cpp and fitting_checks.cpp; the others in pending.cpp
// until they are built.
#include <cstdint>
#include <span>

namespace krv {

void CHPJOI(std::span<const int32_t, 2> reference, int32_t type);
void CHSECT(std::span<const int32_t, 2> reference, int32_t type);
void CHSJOI(std::span<const int32_t, 2> reference, int32_t type);
void CHCJOI(std::span<const int32_t, 2> reference, int32_t type);
void CHSUBJ(std::span<const int32_t, 2> reference, int32_t type);
void CHFITT(std::span<const int32_t, 2> reference, int32_t type);
void CHPFIT(std::span<const int32_t, 2> reference, int32_t type);
void CHLOAP(std::span<const int32_t, 2> reference, int32_t type);
void CHZDIS(std::span<const int32_t, 2> reference, int32_t type);
void CHHANG(std::span<const int32_t, 2> reference, int32_t type);
void CHHCOM(std::span<const int32_t, 2> reference, int32_t type);
void CHVERT(std::span<const int32_t, 2> reference, int32_t type);

}  // namespace krv
