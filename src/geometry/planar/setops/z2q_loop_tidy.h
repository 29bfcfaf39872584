#pragma once
// The loop stage after cutting, merging and knitting: every chain of sides
// folded back into the loop record it starts from, the records it ran
// through deleted, each loop's face membership gathered from its sides or,
// for a loop no intersection touched, from its neighbours, and every
// counter-clockwise loop marked a hole. A loop's face is on the right of its
// sides: outer loops run clockwise, holes counter-clockwise.
// Implemented in z2q_loop_tidy.cpp.
#include <cstdint>

namespace krv {

// Tidies every loop record from first_loop to the last.
void TYLPS2(const int32_t& first_loop);
// Completes the A and B membership of a loop no intersection changed.
void CHKAB2(const int32_t& loop);
// True when the loop encloses no area clockwise: counter-clockwise or flat.
bool ISHOL2(const int32_t& loop);

}  // namespace krv
