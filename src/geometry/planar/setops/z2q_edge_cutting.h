#pragma once
// Cutting edges where the intersection records say they meet, so that edges
// meet only at vertices: one cut with the hand-over of the edge's records to
// its pieces, the colinear chop of an overlap, the merge at a simple meeting
// point, and the merge of two coincident edges into one.
// Implemented in z2q_edge_cutting.cpp and z2q_colinear_merge.cpp.
#include <cstdint>

namespace krv {

// Cuts the edge that the record names in the role (1 or 2) at vertex v:
// first = the new piece from the edge's start to v, second = the edge, now
// from v. With drop the record leaves the cut edge's chain and joins neither piece.
void CUTEDG(const int32_t& record, const int32_t& v, const int32_t& role, const bool& drop, int32_t& first,
            int32_t& second);
// Chops both edges of an overlap record so that the overlap is a whole edge on each.
void CHCOL2(const int32_t& record);
// Cuts the edges at a simple meeting point, merges their stars there and deletes the record.
void PRCIN2(const int32_t& record);
// Merges the coincident edges of a chopped overlap record: edge 1 stays.
void COLMG2(const int32_t& record);

// The parameter of vertex v along the edge from start to finish (circle
// centre 0 for a straight edge), growing from start to finish.
double z2q_edge_parameter(int32_t start, int32_t finish, int32_t centre, int32_t v);

}  // namespace krv
