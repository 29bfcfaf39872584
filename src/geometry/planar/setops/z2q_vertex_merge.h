#pragma once
// Re-threading the side chains at a vertex where edges meet: every side that
// arrives there continues with the side that leaves along the next edge in
// clock order. Links may pass through connector loops (loop records used only
// to join two sides), which the loop tidy folds away later.
// Implemented in z2q_side_links.cpp and z2q_vertex_merge.cpp.
#include <cstdint>
#include <vector>

namespace krv {

// The ends a batch of links has left free: sides whose next no longer has
// them as previous (to), and sides whose previous no longer continues to them
// (from). A batch is complete when both are empty.
struct Z2QFreeEnds {
    std::vector<int32_t> to;
    std::vector<int32_t> from;
};

// Makes side b follow side a, through a new connector loop.
void SLINK2(const int32_t& a, const int32_t& b, Z2QFreeEnds& ends);
// Merges the stars of edges e1 and e2 (e2 may be 0) at vertex v; at_finish
// tells whether v is the edge's finish.
void ENDMG2(const int32_t& e1, const bool& at_finish1, const int32_t& e2, const bool& at_finish2, const int32_t& v);
// A crossing in the middle of two edges, each cut there into a first and a second piece.
void MIDMG2(const int32_t& first1, const int32_t& second1, const int32_t& first2, const int32_t& second2);
// Re-link three or four arriving sides ak, whose present successors are xk.
void TRIMG2(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3);
void QADMG2(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3, const int32_t& a4, const int32_t& x4);
// As QADMG2 with the clock order already given.
void LINK42(const int32_t& a1, const int32_t& x1, const int32_t& a2, const int32_t& x2, const int32_t& a3,
            const int32_t& x3, const int32_t& a4, const int32_t& x4);

// The side reached from a side's next (or previous) through connector loops;
// 0 when none is reached within the table's loops.
int32_t z2q_resolved_next(int32_t side);
int32_t z2q_resolved_previous(int32_t side);
// Threads side a into connector loop c, or side b out of it.
void z2q_thread_in(int32_t a, int32_t c);
void z2q_thread_out(int32_t b, int32_t c);

}  // namespace krv
