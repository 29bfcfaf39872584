#pragma once
// The fonts of the graphics kernel: the count of fonts the project defines
// and the font files that the kernel's font index keeps open.
// Implemented in pending.cpp.

#include <string_view>

namespace krv {

// Reads the project's font settings.
void FONINI();
// The directory of the font files FONINI found; blank while none is known.
std::string_view font_file_directory();
// Forgets the project's fonts (no font defined).
void clear_font_count();
// Closes the font files that FNTINX opened.
void CLFNTF();

}  // namespace krv
