#pragma once
// Paragraphs: a fixed text shown in a text pane, or a picture from a pixmap
// file shown in a label. Their definition, building and update are in
// gadget_kinds.h.
// Implemented in paragraph_gadget.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

namespace paragraph_word {
inline constexpr int32_t PIXMAP = 16;  // above 0: a pixmap paragraph
inline constexpr int32_t WIDTH = 17;   // a text paragraph's characters
inline constexpr int32_t HEIGHT = 18;  // and lines
inline constexpr int32_t kWords = 18;
inline constexpr int32_t kStrings = 6;
}  // namespace paragraph_word

// The text (or the pixmap file name); true for a text paragraph.
bool FQGPTX(int32_t paragraph, std::string& text);
// A shown paragraph's new text; status 0 or the pixmap loader's.
void FEDPGR(int32_t paragraph, std::string_view text, int32_t& status);
// The text of a paragraph's text pane (alerts' message panes too).
void FZSPGT(int32_t widget, std::string_view text);

}  // namespace krv
