#pragma once
// The forms object kinds of the macro language.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Registers the forms object kinds and their methods with the macro language.
void FVSINI();

}  // namespace krv
