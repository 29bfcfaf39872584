#pragma once
// How finely the modelling library facets curves.
// Implemented in pending.cpp.
#include <cstdint>

// The number of segments of a full circle of radius r faceted to the chord
// tolerance t: 1 when r is not greater than 0 (a NaN radius too); otherwise a
// multiple of 4, at least 8 (also for a NaN or infinite tolerance).
int32_t gm_circleSegments(double r, double t);
