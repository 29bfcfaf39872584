#pragma once
// Where two spans of outlines meet: straight spans as segments of their
// infinite lines, arcs as parts of their circles. Parallel straight spans
// and concentric arcs are never taken to meet, so overlapping edges give no
// points. Implemented in span_crossings.cpp.
#include <vector>

#include "geometry/planar/d2_arc.h"
#include "geometry/planar/d2_fline.h"
#include "geometry/values/d2_span.h"

namespace krv {

D2_Arc span_arc(const D2_Span& span);
// Within 1e-6 of the segment, or on the arc within 1e-6 (its direction in
// range), or within 1e-6 of an arc's end.
bool point_on_span(const D2_Span& span, const D2_Point& p);
// The points where the carrier of a (its infinite line, or its full circle)
// meets the carrier of b, in the order the carriers' intersection gives
// them, each kept when it lies on both spans.
void span_crossings(const D2_Span& a, const D2_Span& b, std::vector<D2_Point>& out);
// The points where an infinite line meets the span, each kept when it lies
// on the span.
void line_span_crossings(const D2_FLine& line, const D2_Span& span, std::vector<D2_Point>& out);
// The same for a full circle.
void circle_span_crossings(const D2_Arc& circle, const D2_Span& span, std::vector<D2_Point>& out);

}  // namespace krv
