#pragma once
// The text stack of the printer that turns code streams back into text.
// Implemented in pending.cpp.
namespace krv {

// Empties the printer's text stack.
void EXINIT();

}  // namespace krv
