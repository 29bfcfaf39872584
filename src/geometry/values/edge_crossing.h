#pragma once
// The crossing rules on which winding numbers and segment intersections rest:
// how an edge crosses a horizontal ray from a point, and where two segments
// cross. Shared by the polygons and by the facet code of the modeller.
#include "geometry/values/d2_point_vector.h"

// The classification of an edge from s to e against a ray from p.
struct D2_EdgeCrossing {
    int count = 0;           // -1, 0 or +1
    bool straddles = false;  // the edge spans the ray's height (half-open)
    double cross = 0.0;      // positive when p lies to the left of the edge
};

// A ray from p towards +x: an edge going down through p's height counts -1
// when p is not left of it, one going up counts +1 when p is not right of it.
D2_EdgeCrossing edgeCrossingRight(const D2_Point& p, const D2_Point& s, const D2_Point& e);
// A ray from p towards -x, with the other half-open rule.
D2_EdgeCrossing edgeCrossingLeft(const D2_Point& p, const D2_Point& s, const D2_Point& e);

// Whether segment b (b1 to b2) crosses segment a (a1 to a2): +1 when b
// crosses from the right of a to its left (into an anticlockwise polygon
// through its edge a), -1 the other way, 0 for no crossing. On a crossing t
// (along a) and u (along b) are set where a rule gives them; otherwise they
// are left as they were.
int segmentIntersection(const D2_Point& a1, const D2_Point& a2, const D2_Point& b1, const D2_Point& b2, double& t,
                        double& u);
