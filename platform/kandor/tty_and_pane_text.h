#pragma once
// What text panes and TTY windows hold beyond the common widget record: a
// TTY window's kept lines and input line, a pane's lines in its
// text; how they are drawn and dumped. Internal to platform/kandor/.
// Implemented in tty_and_pane_text.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kandor/toolkit_state.h"

namespace kandor {

// A TTY window's kind (1 with an input line, 2 output only), the lines it
// keeps, and the longest input it takes.
inline constexpr int32_t kTtyKind = 'k';
inline constexpr int32_t kTtyKept = 'l';
inline constexpr int32_t kTtyInputLength = 18;

bool is_text_window(const Widget& w);
// Appends a line to a TTY window, dropping the oldest beyond those it keeps.
void append_tty_line(Widget& tty, std::string_view line);
// The input as a TTY window takes it: cut to its input length when it has one.
std::string tty_input(const Widget& tty, std::string_view text);
// The rows drawn inside the widget, top first: a pane's first lines, a TTY
// window's last lines with its input line below them.
std::vector<std::string> drawn_rows(const Widget& w);
// True for a TTY window with an input line.
bool kandor_has_input_line(int32_t widget);
// The dump's lines of the widget's text, at the depth of its members.
void dump_text(const Widget& w, int32_t depth, std::string& text);

}  // namespace kandor
