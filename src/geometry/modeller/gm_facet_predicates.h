#pragma once
// The distance tests with which normalisation and the validity check decide
// that parts of a facet structure touch: all comparisons on doubles against
// the tolerance t, with the projections strictly inside the segments.
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"

// Squared distance at most t squared.
bool gm_near_point(const D3_Point& p, const D3_Point& q, double t);
// P projects strictly inside segment A-B and lies within t of its line.
bool gm_near_segment(const D3_Point& p, const D3_Point& a, const D3_Point& b, double t);
// (A - P).(B - P) below 0.
bool gm_strictly_between(const D3_Point& p, const D3_Point& a, const D3_Point& b);
// The closest points of the two lines lie strictly inside both segments and
// at most t apart; meeting is then the one on A-B. Parallel lines are never
// close.
bool gm_segments_close(const D3_Point& a, const D3_Point& b, const D3_Point& c, const D3_Point& d, double t,
                       D3_Point& meeting);
// Both ends below the box's minimum, or both above its maximum, on one axis.
bool gm_segment_outside(const D3_Point& a, const D3_Point& b, const D3_Limits& box);
// The box of half-width t around p, boundary included.
bool gm_within_box(const D3_Point& p, const D3_Point& centre, double t);
