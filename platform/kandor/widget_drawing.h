#pragma once
// The drawing of a widget window into a raster, by fixed rules that tests
// probe: a panel is filled with its colour property 14 (white without one),
// every other widget gets a one-pixel black outline on its rectangle (a text
// field's rectangle, its entry area, is filled with its colour 14 when it has
// one, and shows its value, text property 10, in place of its text; a text
// pane and a TTY window show their rows of text from the top left corner + 4
// instead, see tty_and_pane_text.h), a picture is drawn at its widget's top left corner + 4, text is drawn black
// in the 8 x 16 font (grey 128,128,128 for an insensitive widget or one
// inside an insensitive widget), and unmapped widgets are not drawn with
// anything inside them. Internal to platform/kandor/.
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"

namespace kandor {

// The window's client area as drawn; an empty raster for an unknown widget
// or one without an inside or wider or higher than the largest drawn side.
inline constexpr int32_t kLargestDrawnSide = 16384;
gdi::Raster draw_window(int32_t window);
// The window as a screen shows it: as drawn, with every mapped canvas in it
// showing the pixels of its own window (a view's picture as the segment
// library last copied it there), where the drawing above leaves the
// canvas's outline only. Implemented in shown_windows.cpp.
gdi::Raster draw_window_as_shown(int32_t window);

}  // namespace kandor
