#pragma once
// The graphics kernel's font index, built from the project's font settings
// (font_setup.h): each font's files opened and defined in the kernel as its
// fonts 1 to 6. ok is false when the definition of a font failed; the fonts
// that could be defined are kept.
// Implemented in krvmain/project_fonts.cpp.

namespace krv {

void FNTINX(bool& ok);

}  // namespace krv
