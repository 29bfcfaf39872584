#pragma once
// The function interface's items made of other items: cut surfaces, sections,
// normalised items, combinations, membership and user facets. A creation
// answers the new object's id, 0 and no object when an argument fails.
#include <cstdint>

#include "geometry/values/d2_point_vector.h"

int32_t gm_CreateCutSurface();
// A point within 1e-6 of the last one is refused with the information 101.
void gm_AddCutProfilePoint(const D2_Point& point, int32_t cutSurface);
// 0 for a bad id.
int32_t gm_QueryNumberOfPoints(int32_t cutSurface);
// Operation 2 (intersection) or 3 (difference); the cut mode is kept as given.
// The item becomes the section's member 0.
int32_t gm_CreateSection(int32_t item, int32_t operation, int32_t cutMode);
// Takes the default normalisation and tangent tolerances, keeps label 0.
int32_t gm_CreateNormalisedItem(int32_t item);
// Types 0 assembly, 1 union, 2 intersection, 3 difference, 4 conglomeration,
// 5 complex.
int32_t gm_CreateCombination(int32_t type);
// Transform 0 for none; the link refers to the transform object. Answers the
// owner's number of members afterwards, 0 when refused (owner unchanged).
int32_t gm_AddMember(int32_t member, int32_t transform, int32_t owner);
// The item's facets as they are now, normalised, frozen into a new item that
// keeps no link to the item; label 0.
int32_t gm_CreateFacetStructure(int32_t item);
int32_t gm_CreateFacetStructureWithSurfaces(int32_t item);
