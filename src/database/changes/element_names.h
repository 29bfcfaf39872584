#pragma once
// Element names for output: the name of an element in a requested form.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The name of the element (reference as two integers) in the name form given
// by form_code, one character per word into text (room for 256), its length in
// length. error is not 0 when the reference does not name an element; the text
// then holds the special text for it.
void ELNAME(std::span<const int32_t, 2> reference, int32_t naming, int32_t form_code,
            std::span<int32_t> text, int32_t& length, int32_t& error);

}  // namespace krv
