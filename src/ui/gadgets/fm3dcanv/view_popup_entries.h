#pragma once
// The shared popup of the 3D views: its element's words and the entries
// whose widgets the canvas sets before showing it.
#include <cstdint>

namespace krv {

inline constexpr int32_t kViewPopupWords = 24;
inline constexpr int32_t kViewPopupEntries = 22;

namespace view_popup_word {
enum : int32_t { MENU = 1, VIEW = 2 };
// The widget of entry i (1 to 22); 0 for an end marker.
constexpr int32_t entry(int32_t i) { return i + 2; }
}  // namespace view_popup_word

namespace view_popup_entry {
enum : int32_t { EYE = 7, SHADE = 8, BORDERS = 9, PERSPECTIVE = 10 };
}

}  // namespace krv
