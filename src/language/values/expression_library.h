#pragma once
// The expression actions' library of the macro language.
// Implemented in pending.cpp.
namespace krv {

// The library initialiser, called once by the scanner's start-up.
void NXINIT();

}  // namespace krv
