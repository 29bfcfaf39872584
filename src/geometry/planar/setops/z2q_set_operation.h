#pragma once
// The two-object operation: the top two objects of the stack, A below and B
// on top, combined into one in A's place. Every edge's other side makes a
// twin loop, crossings cut and re-link the sides so that each chain bounds
// one face of the plane the two objects divide, every face learns whether
// it lies in A and in B, and the operation keeps the faces its mask names.
// Implemented in z2q_set_operation.cpp.
#include <cstdint>

namespace krv {

// The operation codes the driver passes.
inline constexpr int32_t kZ2QUnion = 1;
inline constexpr int32_t kZ2QLowerMinusTop = 2;
inline constexpr int32_t kZ2QTopMinusLower = 3;
inline constexpr int32_t kZ2QIntersection = 4;

// The phases that cut the edges where the operands meet, shared by the
// two-object and the one-object operations: colinear overlaps chopped to
// whole edges, then merged, then the simple crossings cut and re-linked.
// The last stops at the first crossing that sets the error word when asked
// to, and answers false then.
void z2q_chop_overlaps();
void z2q_merge_overlaps();
bool z2q_merge_crossings(bool stop_on_error);

// Marks the loop's sides with the member bits and links their twins, each
// given twin_flags, backwards into the empty loop record twin: the twin loop
// runs round the other way.
void z2q_twin_loop(int32_t loop, int32_t twin, int32_t member, int32_t twin_flags);

// Marks every side with its object, empties the edges' intersection chains
// and gives every loop with sides a twin loop of its sides' twins.
void SIN2D(const int32_t& first_loop_a, const int32_t& first_loop_b, const int32_t& first_edge_a);
// Operation op (1 to 4) on A and B; failures stay in the error word.
void SET2D(const int32_t& op, const int32_t& first_loop_a, const int32_t& first_vertex_a, const int32_t& first_edge_a,
           const int32_t& first_edge_b);

}  // namespace krv
