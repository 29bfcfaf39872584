#pragma once
// Macro variables as the command language names them: a name group of kind,
// index, n and n characters ("!" or "!!" and the name), kind 2 naming the
// element index of an array variable, and the identification action that
// builds the group for the tokens just read (its value: ZEKGNV of
// macro_variables.h). Implemented in varutil/var_identification.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The kinds of a name group.
inline constexpr int32_t kWholeVariable = 1;
inline constexpr int32_t kArrayElement = 2;

// The identification of a variable: step 1 a local variable (!name), 2 a
// global one (!!name), 3 appends the member just read (the name without its
// marks and the member under 64 characters, else (46, 29)), 4 makes it the
// element the index expression just parsed names (truncated toward zero;
// unset: (46, 41)), 5 keeps the group for the actions that follow.
void VARID(int32_t& step);

}  // namespace krv
