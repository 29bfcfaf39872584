#pragma once
// The function interface's profiles: built whole or span by span, and read
// back. Spans end at points; an end within 1e-6 of the last vertex adds none.
#include <cstdint>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_profile.h"
#include "geometry/values/d2_span.h"

// A closed profile of the given spans; 0 (message 2021) without spans.
int32_t gm_CreateProfile(const D2_Profile& profile);
// An open profile at start, without spans.
int32_t gm_CreateProfile(const D2_Point& start);
void gm_AddSpan(double bulge, const D2_Point& end, int32_t profile);
// Closes the profile back to its first vertex.
void gm_AddEndSpan(double bulge, int32_t profile);
int32_t gm_QueryNumberOfSpans(int32_t profile);
// For a bad id, no spans and the vertex (0, 0).
D2_Profile gm_QueryProfile(int32_t profile);
// Index from 1; a default span on failure.
D2_Span gm_QuerySpan(int32_t profile, uint32_t index);
