#pragma once
// Compiled position, direction and orientation operands: their evaluation in
// the frame of an element, and their text. The operand's first word is its
// length.
// Implemented in zarevav/.
#include <cstdint>
#include <span>

namespace krv {

// The operand's value in the frame of the element (reference and type):
// kind 1 a position, 2 a direction, 3 an orientation; status 0 on success.
void DOEVST(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type,
            int32_t& kind, std::span<float, 3> result, std::span<int32_t, 3> axis_flags, int32_t& status);
// The position operand as a displacement in the frame of the element: every
// WRT transform loses its shift; status 359 for an operand that is no position.
void DOEREL(std::span<const int32_t> operand, std::span<const int32_t, 2> frame, int32_t frame_type,
            std::span<float, 3> result, int32_t& status);
// The operand's text (mode 1 compass words, 2 X, Y and Z), blank-padded into
// the field, and its length; status 0 on success.
void DORTXT(std::span<const int32_t> operand, int32_t mode, std::span<char> text, int32_t& length,
            int32_t& status);
// The banner "ZAREVAV 1.1", blank-padded, and its length.
void DOBANN(std::span<char> text, int32_t& length);
// Appends the attribute operands the last evaluation read to the list (a
// scratch element; 0 gets a new one when there is something to append).
void DOATST(int32_t& list);

}  // namespace krv
