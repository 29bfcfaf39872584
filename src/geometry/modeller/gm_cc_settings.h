#pragma once
// The function interface's setters of the library defaults. A tolerance that
// is not above 0 (or not a number) is ignored without a message, except the
// tangent tolerance, which is taken as given.
#include <cstdint>

void gm_SetDefaultLabel(int32_t label);
void gm_SetDefaultFacetTolerance(double tolerance);
void gm_SetDefaultNormalisationTolerance(double tolerance);
void gm_SetResolutionTolerance(double tolerance);
void gm_SetDefaultTangentTolerance(double tolerance);
void gm_SetClashMode(int32_t mode);
