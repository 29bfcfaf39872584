#pragma once
// The text pane gadget: a multi-line text box whose element keeps its lines
// (one string each after the common strings) while the widget keeps the same
// text as one block with line breaks. While a widget exists its text is the
// one that counts: every routine that reads lines or replaces one reads them
// back first. FDFTXP, FSGTPS, FZBTPN, FZUTPI and FRTTPV are the kind routines
// declared in ui/gadgets/gadget_kinds.h.
// Implemented in text_pane_definition.cpp, text_pane_widget.cpp,
// text_pane_lines.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The pane's own words; line i is string kFirstLine - 1 + i.
namespace pane_word {
enum : int32_t { COLUMNS = 16, ROWS = 17, COUNT = 18, EDITABLE = 19, LINE = 20, COLUMN = 21 };
inline constexpr int32_t kWords = 21;
inline constexpr int32_t kStrings = 6;
inline constexpr int32_t kFirstLine = 7;
}  // namespace pane_word

// What the widget shows at most, and the mark that ends a text cut there.
inline constexpr int32_t kPaneTextLimit = 32'000;
inline constexpr std::string_view kPaneTruncated = " ... Truncated ";
// The longest line a pane keeps.
inline constexpr int32_t kPaneLineLength = 256;
// The widget's editable attribute and its insertion point (a character offset).
inline constexpr int32_t kPaneEditableAttribute = 'R';
inline constexpr int32_t kPaneInsertionAttribute = 'Q';

// Results of the line operations.
inline constexpr int32_t kPaneLineOutside = 1;

// Appends a line; the widget is not touched.
void FZSGTV(int32_t pane, std::string_view text);
// Replaces all lines by the strings of the element (an array's strings), then
// writes them into the widget when it exists.
void FSTTPV(int32_t pane, int32_t strings);
// CLEAR: no lines, value "0", the widget's text empty.
void FCLTPV(int32_t pane);
// LINE and SETLINE (lines from 1): result 0, or 1 outside 1 to COUNT.
void FQUTPL(int32_t pane, int32_t line, std::string& text, int32_t& result);
void FSTTPL(int32_t pane, int32_t line, std::string_view text, int32_t& result);
// CURPOS and SETCURPOS.
void FQUTPP(int32_t pane, int32_t& line, int32_t& column, int32_t& result);
void FSTTPP(int32_t pane, int32_t line, int32_t column, int32_t& result);
// SETEDITABLE: bit 0 of the flag.
void FSTTPE(int32_t pane, int32_t flag);

}  // namespace krv
