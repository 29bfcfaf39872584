/*
 * Finds crossings by intersecting carriers, the infinite line or full circle under each span, and
 * then dropping points that lie off the spans. span_crossings picks the line or circle routine by
 * the shape of the first span; that routine filters against the second span, and span_crossings
 * filters against the first. Points are appended to the caller's vector, which is never cleared.
 */
#include "language/objects/geometry/profile/span_crossings.h"

#include "language/objects/geometry/profile/profile_tolerances.h"

namespace krv {

D2_Arc span_arc(const D2_Span& span) {
    // A positive bulge means the arc runs anticlockwise from start to end.
    return D2_Arc(span.centre(), span.radius(), span.start(), span.end(), span.bulge() > 0.0);
}

bool point_on_span(const D2_Span& span, const D2_Point& p) {
    if (span.isStraight()) return D2_FLine(span.start(), span.end()).isCloseTo(p, kProfileCrossing);
    return span_arc(span).isCloseTo(p, kProfileCrossing);
}

void line_span_crossings(const D2_FLine& line, const D2_Span& span, std::vector<D2_Point>& out) {
    if (span.isStraight()) {
        D2_Point x;
        if (line.intersect(D2_FLine(span.start(), span.end()), x) && point_on_span(span, x)) out.push_back(x);
        return;
    }
    D2_Point first;
    D2_Point second;
    if (!span_arc(span).intersect(line, first, second)) return;
    for (const D2_Point& p : {first, second}) {
        if (point_on_span(span, p)) out.push_back(p);
    }
}

void circle_span_crossings(const D2_Arc& circle, const D2_Span& span, std::vector<D2_Point>& out) {
    D2_Point first;
    D2_Point second;
    if (span.isStraight()) {
        if (!circle.intersect(D2_FLine(span.start(), span.end()), first, second)) return;
    } else {
        const D2_Arc arc = span_arc(span);
        // Circles with a common centre either coincide or never meet, so they are turned away
        // before the intersection is tried.
        if (arc.centre().distance(circle.centre()) <= kProfileCrossing) return;
        if (!circle.intersect(arc, first, second)) return;
    }
    for (const D2_Point& p : {first, second}) {
        if (point_on_span(span, p)) out.push_back(p);
    }
}

void span_crossings(const D2_Span& a, const D2_Span& b, std::vector<D2_Point>& out) {
    std::vector<D2_Point> found;
    if (a.isStraight()) {
        line_span_crossings(D2_FLine(a.start(), a.end()), b, found);
    } else {
        circle_span_crossings(span_arc(a), b, found);
    }
    for (const D2_Point& p : found) {
        // The routine above treated a as its whole carrier, so points beyond a's ends are still in
        // found.
        if (point_on_span(a, p)) out.push_back(p);
    }
}

}  // namespace krv
