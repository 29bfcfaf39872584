#pragma once
// The implied tubes of branches and the runs of tube-like components: the
// tube after the current element, its ends and middle, tube lengths of a
// branch and straight and centre-line lengths of components. Statuses are
// messages of module 2 (0 success). Implemented in krvgetattlib/.
#include <cstdint>
#include <span>

namespace krv {

// Length, qualified length or slope (by the selector) of the tube after the
// current element.
void G1TITB(int32_t selector, float& value, int32_t& status);
// Whether the two ends bound a valid straight tube: equal nominal bores,
// the ends' directions along the tube within a small angle and offset, the
// start pointing along it and the end back against it.
bool LIMPS(std::span<const float, 3> start, std::span<const float, 3> start_direction, float start_bore,
           std::span<const float, 3> end, std::span<const float, 3> end_direction, float end_bore);
// The midpoint of the tube after the current element.
void G3TITB(std::span<float, 3> point, int32_t& status);
// The start (end 1) or end (2) point of the tube after the element, in the
// frame element's frame.
void GTTUBP(std::span<const int32_t, 2> element, int32_t end, std::span<const int32_t, 2> frame, int32_t companion,
            std::span<float, 3> point, int32_t& status);
// Whether the current element has an implied tube after it.
bool GATTUB(int32_t& status);
// The tube length of the current branch, by the selector.
void G1TTBL(int32_t selector, float& length, int32_t& status);
// The run of tube-like components around the current element: its length and
// its first and last elements.
void G1TMTB(int32_t selector, float& length, std::span<int32_t, 2> start, std::span<int32_t, 2> end,
            int32_t& status);
// The straight length after (G1TSTB) or before (G1TSTA) the current component.
void G1TSTB(int32_t type, float& length, int32_t& status);
void G1TSTA(int32_t type, float& length, int32_t& status);
// The centre-line length through the current component from its arrive and
// leave points and directions (its own frame).
void G1TCCL(std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> arrive_direction, std::span<const float, 3> leave_direction, float& length,
            int32_t& status);

}  // namespace krv
