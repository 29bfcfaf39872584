#pragma once
// The p-point and p-line operands of expressions: evaluated in the frame of
// an element and pushed onto the expression's evaluation stacks.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The p-point (EXPPOI, context bit 0: the current element is an implied
// tube) or p-line (EXPLNE) operand's value pushed; its attribute operands
// appended to the list.
void EXPPOI(std::span<const int32_t> operand, int32_t context, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& list);
void EXPLNE(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type, int32_t& list);

}  // namespace krv
