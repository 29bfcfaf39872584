#pragma once
// The function interface's setters of one item's label, transparency, member
// label maps and tolerances.
#include <cstdint>

// The item's own label; its members keep theirs.
void gm_SetLabel(int32_t item, int32_t label);
// Aggregate combinations only.
void gm_SetTransparency(int32_t item, int32_t transparency);
// Member index from 1, 0 for the last member; the member's labels then read
// as offset + multiplier x label in the owner.
void gm_SetLabelMap(int32_t item, int32_t index, int32_t multiplier, int32_t offset);
// Taken only when above 0.
void gm_SetFacetTolerance(int32_t item, double tolerance);
void gm_SetFacetToleranceForTree(int32_t item, double tolerance);
// Normalised items only; a value not above 0 is stored after message 2015.
void gm_SetNormalisationTolerance(int32_t item, double tolerance);
void gm_SetTangentTolerance(int32_t item, double tolerance);
