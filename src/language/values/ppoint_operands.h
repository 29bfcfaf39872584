#pragma once
// The p-point and p-line operands of expressions: the p-point block decoded
// into the element and p-point it names, and both operands evaluated in the
// frame of an element and pushed onto the expression's evaluation stacks.
// Statuses are message numbers of module 2: 151 no owner, 252 the p-point
// number cannot be read, 253 no owning branch or hanger, 257 the identified
// element cannot be made current, 259 a block that is not one.
// Implemented in ppointlib/.
#include <cstdint>
#include <span>

namespace krv {

// The element a p-point block names (the current element unless an item
// identifies another; the implied tube's type with the tube switch), the
// p-point number, the item-21 qualifier (0 when none), the attribute asked
// (the p-point itself by default). The current element is kept.
void PPEVST(std::span<const int32_t> block, bool tube, int32_t& number, int32_t& qualifier,
            std::span<int32_t, 2> element, int32_t& type, int32_t& attribute, int32_t& status);

// The p-point (EXPPOI, context bit 0: the current element is an implied
// tube) or p-line (EXPLNE) operand's value pushed; its attribute operands
// appended to the list.
void EXPPOI(std::span<const int32_t> operand, int32_t context, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& list);
void EXPLNE(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type, int32_t& list);

// "PPOINTLIB 2.1" blank-padded, and its length.
void PPBANN(std::span<char> text, int32_t& length);

}  // namespace krv
