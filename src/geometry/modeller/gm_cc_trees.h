#pragma once
// The function interface's derived trees (expanded, clipped, solid),
// compression and validation. A derived tree that comes back empty is
// replaced by a new null solid with the default label.
#include <cstdint>

#include "geometry/values/d3_limits.h"

// Every solid grown by distance (operands that a difference or a swept solid
// subtracts shrink); failure is set to 0 first.
int32_t gm_CreateExpandedTree(int32_t item, double distance, int32_t facet_allowance, double minimum_size,
                              int32_t& failure);
// What of the tree overlaps box, touching included.
int32_t gm_CreateClippedTree(int32_t item, const D3_Limits& box);
// The tree without curves and marks.
int32_t gm_CreateSolidTree(int32_t item);
// Empty operands dropped and single-member nodes collapsed, in place.
void gm_CompressTree(int32_t item);
// The object's state (validated first); -1 for a bad id, without a message.
int32_t gm_ValidateObject(int32_t object);
// The worst state in the tree and, in worst, the id of the item that has it
// (0 when none); -1 and the bad id itself for a bad id.
int32_t gm_ValidateTree(int32_t item, int32_t& worst);
