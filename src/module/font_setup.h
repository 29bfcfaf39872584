#pragma once
// The fonts of the graphics kernel: the count of fonts the project defines
// and the font files that the kernel's font index keeps open.
// Implemented in pending.cpp.

namespace krv {

// Reads the project's font settings.
void FONINI();
// Forgets the project's fonts (no font defined).
void clear_font_count();
// Closes the font files that FNTINX opened.
void CLFNTF();

}  // namespace krv
