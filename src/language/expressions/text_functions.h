#pragma once
// The interpreter's operators on macro variables, texts and conversions
// (opcode families 12, 13 and 14), and the library routines that read macro
// variables for them and for the compile actions.
// run_text_function is implemented in pending.cpp, the routines in exprlib/.
#include <cstdint>
#include <span>

namespace krv {

// Runs an opcode of families 12 to 14 (not built yet: every one stops the
// evaluation with 425).
void run_text_function(int32_t opcode);

// The value of the variable named by the group (kind, index, n, n
// characters), or of element index of the array of that name, as text;
// found false when the engine cannot give it (the name then set as message
// insert 1 where the engine says the variable is, or is not, an array).
void EXGVAR(std::span<const int32_t> name, std::span<int32_t> text, int32_t& length, bool& found);
void EXGARR(std::span<const int32_t> name, int32_t index, std::span<int32_t> text, int32_t& length, bool& found);
// Sets message insert 1 to the variable's name, with "[index]" when
// with_index and the group names an array element (EXIVAR) or always
// (EXIARR).
void EXIVAR(std::span<const int32_t> name, bool with_index);
void EXIARR(std::span<const int32_t> name, int32_t index);
// The text read as a real number (the rest of the text blank); not numeric
// for an empty text.
void EXNUMB(std::span<const int32_t> text, int32_t length, float& value, bool& numeric);

}  // namespace krv
