#pragma once
// The first phase of a set operation: where edges meet. INTS2 loads edge 1,
// INT2D intersects an edge 2 with it and stores every meeting point or
// colinear overlap as an intersection record, linked at the head of both
// edges' chains. Nothing is cut here.
// Implemented in z2q_edge_intersection.cpp.
#include <cstdint>

#include "geometry/planar/setops/z2q_geometry.h"
#include "geometry/planar/setops/z2q_span_intersections.h"

namespace krv {

// An intersection code: the kind (code & 7: 0 simple, 1 congruent, 3
// anti-congruent) and the end bits of the two edges.
using IntersectionCode = int32_t;

void INTS2(const int32_t& edge);
void INT2D(const int32_t& edge);
// Stores a span routine's result for the current pair.
void TOTUPM(Z2QPoint& p1, Z2QPoint& p2, int32_t& n, IntersectionCode& k1, IntersectionCode& k2);
// The vertex of the first end the code names, or 0.
int32_t LINEND(const IntersectionCode& k);

// The intersection phase of a two-object operation: every live edge of the
// lower object (edges from first_a up to first_b) as edge 1 against every
// live edge of the top object (from first_b on). Only the top object's edges
// whose x range meets edge 1's reach INT2D, in ascending edge number, so the
// records and their numbers are those of the plain all-pairs loop.
void z2q_intersect_objects(int32_t first_a, int32_t first_b);

// True when the edge has a side that is not deleted.
bool z2q_live_edge(int32_t edge);

// The start vertex of an edge (its side 2's) and its finish vertex (side 1's).
int32_t z2q_edge_start(int32_t edge);
int32_t z2q_edge_finish(int32_t edge);

}  // namespace krv
