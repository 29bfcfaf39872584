#pragma once
// Pixmaps of buttons, toggles and paragraphs: the files a gadget shows, and
// a file handed to the toolkit for a widget.
// Implemented in gadget_pixmaps.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// FDFPXS statuses.
inline constexpr int32_t kPixmapNotFound = 1;
inline constexpr int32_t kPixmapRefused = 2;

// The size (a size not above 0 is 32 pixels) and the pixmap files: the
// first for every kind, the second and third for buttons and toggles.
void FSGPXM(int32_t gadget, float width, float height, std::string_view first, std::string_view second,
            std::string_view third);
// Sets pixmap index (0 to 2) of the gadget; with check, a gadget defined
// without pixmaps is refused. The token of the error, or 0.
int32_t FAGPXM(int32_t gadget, bool check, int32_t index, std::string_view file);
// Hands the file, found along the search path, to the widget's text
// property; 0, or a status above when it is missing or the toolkit refuses
// it (each with its error line).
int32_t FDFPXS(int32_t widget, std::string_view file, int32_t property);

}  // namespace krv
