#pragma once
// The index of the graphics kernel's font files, built at module start-up
// when a file-name prefix is set.
// Implemented in pending.cpp.

namespace krv {

void FNTINX();

}  // namespace krv
