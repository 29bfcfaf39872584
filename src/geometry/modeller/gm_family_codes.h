#pragma once
// Type codes that no item has as its own but that every kind of a family
// answers to in isOfType, so that a caller can ask for the family without
// knowing which of its kinds it holds.
#include <cstdint>

inline constexpr int32_t gm_family_combination = 51;
inline constexpr int32_t gm_family_section = 52;
inline constexpr int32_t gm_family_normalised = 53;
inline constexpr int32_t gm_family_user_facets = 54;
