#pragma once
// Evaluation of a compiled expression's code stream for the kernel's current
// element, and the code stream turned back into command-language text. The
// first word of a code stream holds its length in words, itself included.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Evaluates the code stream as a real for the kernel's current element; tube
// says that the element is an implied tube. Status 0 on success, otherwise a
// message number of module 2.
void EXEVRE(std::span<const int32_t> code, bool tube, float& value, int32_t& dimension,
            int32_t& status);

// Evaluates the code stream as a logical; the word is written only on success.
void EXEVLG(std::span<const int32_t> code, bool tube, int32_t& logical, int32_t& status);

// Writes the expression's source text into the blank-padded field and its used
// length; status 0 on success.
void EXRTXT(std::span<const int32_t> code, std::span<char> text, int32_t& used, int32_t& status);

// Prepares the expression language for a new command line.
void MLAINI();

}  // namespace krv
