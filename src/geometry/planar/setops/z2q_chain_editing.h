#pragma once
// The primitives through which the phases change the arrangement: putting a
// side in another's place, inserting a side next to another, cutting an edge
// at a vertex, splitting a colinear intersection record when one of its
// edges is cut, combining two coincident edges, and squeezing deleted loop
// and edge records out of their tables.
// Implemented in z2q_chain_editing.cpp and z2q_compaction.cpp.
#include <cstdint>

namespace krv {

// S2 takes S1's place in S1's chain; S1's own words are left as they are.
void CHASI2(const int32_t& s1, const int32_t& s2);
// Inserts NEW next to S: after it when dir is odd, before it when even.
void CHOPS2(const int32_t& s, const int32_t& added, const int32_t& dir);
// Cuts edge E at vertex V: the new edge, returned, holds the first piece.
int32_t ICHED2(const int32_t& edge, const int32_t& vertex);
// Splits colinear record I after its first (which 1) or second edge was cut;
// the new record belongs to the piece EDGE and runs from V1 to V2.
void SPINT2(const int32_t& record, const int32_t& which, const int32_t& edge, const int32_t& v1, const int32_t& v2);
// Combines E2 into E1 (dir odd when they run the same way); E2 is deleted.
void CMBED2(const int32_t& e1, const int32_t& e2, const int32_t& dir);
// Compact the loop records from L0 and the edge records from E0.
void LOOSH2(const int32_t& first_loop);
void EDGSH2(const int32_t& first_edge);

// The edge whose intersection chain holds the link word, found at the chain's
// negative end; 0, with errorWord -16, for a chain that runs into itself.
int32_t z2q_link_owner(int32_t link);
// One step of a walk along an intersection chain: false, with errorWord -16,
// once the walk has run longer than the table allows or the link names no record.
bool z2q_link_step(int32_t link, int32_t& steps_left);
// The link word after this one in its chain.
int32_t& z2q_next_link(int32_t link);

}  // namespace krv
