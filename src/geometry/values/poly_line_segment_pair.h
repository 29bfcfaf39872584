#pragma once
// The rule by which two segments of a polyline meet, kept apart from the
// search for candidate pairs so that every search applies the same rule and
// gives the same answer. Segment k runs from point k - 1 to point k.
#include "geometry/values/d2_poly_line.h"

// Whether segments first and second (1 <= first < second < number of points)
// meet. Neighbours (consecutive segments, and the first and last of a closed
// polyline) meet only when the second turns exactly straight back along the
// first; any other pair when they cross, touch or overlap, collinearity
// being judged to a tolerance relative to the segments' size. Only pairs
// whose boxes overlap are asked: the rule does not test the boxes itself.
bool polyLineSegmentsMeet(const D2_PolyLine& line, int first, int second);
