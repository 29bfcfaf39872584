#pragma once
// The readable printouts of the loops and intersections that the operations
// make at raised trace levels, as list-directed lines on the trace output.
// Implemented in z2q_printouts.cpp.
#include <cstdint>

namespace krv {

// The tolerances, every outer loop from first_loop with its holes, then the
// null holes.
void DUMP2D(const int32_t& first_loop);
// One line per side (start, end, edge ordinal; the centre of an arc), then
// the loop's membership and whether an intersection changed it.
void PRTLP2(const int32_t& loop);
// Every live intersection record: its edges, their sides, the kind and where
// on each edge it lies.
void INTDMP();

}  // namespace krv
