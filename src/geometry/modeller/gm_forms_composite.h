#pragma once
// Reference-style forms of the composite creation functions: cut surfaces,
// sections, normalised items, combinations, membership and user facets.
#include <cstdint>
#include <span>

namespace krv {

int32_t GMCCUT();
void GMAPTC(std::span<const float, 2> point, int32_t cut_surface);
int32_t GMQNPT(int32_t cut_surface);
int32_t GMCXSE(int32_t item, int32_t operation, int32_t cut_mode);
int32_t GMCNMS(int32_t item);
int32_t GMCCOM(int32_t type);
int32_t GMAMEM(int32_t member, int32_t transform, int32_t owner);
int32_t GMCFST(int32_t item);
int32_t GMCFSS(int32_t item);

}  // namespace krv
