#pragma once
// The rule by which two segments of a polyline meet, kept apart from the
// search for candidate pairs so that every search applies the same rule and
// gives the same answer. Segment k runs from point k - 1 to point k. Any
// chain of points with numberOfPoints() and point(i) is put to it: the plain
// and the labelled polylines share it.
#include "geometry/values/d2_point_vector.h"

// Whether segments AB and CD meet. Neighbours meet only when CD turns
// exactly straight back along AB; any other pair when they cross, touch or
// overlap, collinearity being judged to a tolerance relative to the
// segments' size.
bool segmentPairMeets(const D2_Point& A, const D2_Point& B, const D2_Point& C, const D2_Point& D, bool neighbours);

// Whether segments first and second (1 <= first < second < number of points)
// meet. Neighbours are consecutive segments, and the first and last of a
// closed polyline. Only pairs whose boxes overlap are asked: the rule does
// not test the boxes itself.
template <typename Line>
bool polyLineSegmentsMeet(const Line& line, int first, int second) {
    const int n = line.numberOfPoints();
    const D2_Point& D = line.point(second);
    const bool neighbours = second == first + 1 || (first == 1 && second == n - 1 && D == line.point(0));
    return segmentPairMeets(line.point(first - 1), line.point(first), line.point(second - 1), D, neighbours);
}
