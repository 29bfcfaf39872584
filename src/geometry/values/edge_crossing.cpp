/*
 * Classifies an edge against a horizontal ray from a point, and builds segment intersection from
 * four such tests. segmentIntersection tests each end of a against b with the right-hand rule and
 * each end of b against a with the left-hand one, adds the counts with signs, and reuses the cross
 * products to place the crossing. The two rules are a pair: an end level with p counts as above in
 * one and as below in the other.
 */
#include "geometry/values/edge_crossing.h"

#include <algorithm>

namespace {

double crossAbout(const D2_Point& p, const D2_Point& s, const D2_Point& e) {
    return (s.x() - p.x()) * (e.y() - p.y()) - (e.x() - p.x()) * (s.y() - p.y());
}

}  // namespace

D2_EdgeCrossing edgeCrossingRight(const D2_Point& p, const D2_Point& s, const D2_Point& e) {
    D2_EdgeCrossing r;
    r.cross = crossAbout(p, s, e);
    if (s.y() >= p.y()) {
        r.straddles = e.y() < p.y();
        if (r.straddles && r.cross <= 0.0) r.count = -1;
    } else {
        r.straddles = e.y() >= p.y();
        if (r.straddles && r.cross >= 0.0) r.count = 1;
    }
    return r;
}

D2_EdgeCrossing edgeCrossingLeft(const D2_Point& p, const D2_Point& s, const D2_Point& e) {
    D2_EdgeCrossing r;
    r.cross = crossAbout(p, s, e);
    if (s.y() > p.y()) {
        r.straddles = e.y() <= p.y();
        if (r.straddles && r.cross >= 0.0) r.count = 1;
    } else {
        r.straddles = e.y() > p.y();
        if (r.straddles && r.cross <= 0.0) r.count = -1;
    }
    return r;
}

int segmentIntersection(const D2_Point& a1, const D2_Point& a2, const D2_Point& b1, const D2_Point& b2, double& t,
                        double& u) {
    if (std::min(b1.x(), b2.x()) > std::max(a1.x(), a2.x()) || std::min(a1.x(), a2.x()) > std::max(b1.x(), b2.x())) {
        return 0;
    }
    const D2_EdgeCrossing r1 = edgeCrossingRight(a1, b1, b2);
    const D2_EdgeCrossing r2 = edgeCrossingRight(a2, b1, b2);
    const D2_EdgeCrossing r3 = edgeCrossingLeft(b1, a1, a2);
    const D2_EdgeCrossing r4 = edgeCrossingLeft(b2, a1, a2);
    // With a from (0,0) to (2,0) and b from (1,-1) to (1,1) only r1 counts, +1, so s is 1; then t
    // = 2 / (2 + 2) = 0.5 and u = 1 / 2.
    const int s = r1.count + r4.count - r2.count - r3.count;
    if (s == 0) return 0;

    const double da = a2.y() - a1.y();
    const double db = b2.y() - b1.y();
    // The crossing height from one end of each segment, weighted by how far
    // the other segment passes from that end; t and u follow from it.
    const auto fromHeights = [&](double ca, double yb, double cb, double ya) {
        // The horizontal gap between the two lines changes linearly with height: it is w at ya and
        // -w2 at yb, so y is where it reaches zero.
        const double w = ca / db;
        const double w2 = cb / da;
        const double y = (w * yb + w2 * ya) / (w + w2);
        t = (y - a1.y()) / da;
        u = (y - b1.y()) / db;
    };
    if (r1.straddles && r2.straddles) {
        t = r1.cross / (r1.cross - r2.cross);
        u = ((1.0 - t) * a1.y() + t * a2.y() - b1.y()) / db;
    } else if (r3.straddles && r4.straddles) {
        u = r3.cross / (r3.cross - r4.cross);
        t = ((1.0 - u) * b1.y() + u * b2.y() - a1.y()) / da;
    } else if (r1.straddles && r3.straddles) {
        fromHeights(r1.cross, b1.y(), r3.cross, a1.y());
    } else if (r1.straddles && r4.straddles) {
        fromHeights(r1.cross, b2.y(), r4.cross, a1.y());
    } else if (r2.straddles && r3.straddles) {
        fromHeights(r2.cross, b1.y(), r3.cross, a2.y());
    } else if (r2.straddles && r4.straddles) {
        fromHeights(r2.cross, b2.y(), r4.cross, a2.y());
    }
    return s;
}
