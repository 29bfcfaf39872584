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
// keeps, the longest input it takes, and how many lines it is scrolled back
// from its last.
inline constexpr int32_t kTtyKind = 'k';
inline constexpr int32_t kTtyKept = 'l';
inline constexpr int32_t kTtyInputLength = 18;
inline constexpr int32_t kTtyScrolledBack = 'v';
// What the input line shows before the line being typed, as the terminal's
// prompt.
inline constexpr std::string_view kTtyPrompt = "* ";

bool is_text_window(const Widget& w);
// Appends a line to a TTY window, dropping the oldest beyond those it keeps.
void append_tty_line(Widget& tty, std::string_view line);
// The input as a TTY window takes it: cut to its input length when it has one.
std::string tty_input(const Widget& tty, std::string_view text);
// Scrolls a TTY window back (towards its oldest line) by a number of lines,
// or on by a negative number; it stops at the oldest line and at the end.
void scroll_tty(Widget& tty, int32_t lines);
// A page of a TTY window: its rows of output less one.
int32_t tty_page(const Widget& tty);
// The lines a TTY window keeps, the rows it shows of them, and how many it
// is scrolled back.
struct TtyScroll {
    int32_t lines = 0;
    int32_t rows = 0;
    int32_t back = 0;
};
TtyScroll tty_scroll(const Widget& tty);
// The rows drawn inside the widget's box, top first: a pane's first lines,
// a TTY window's lines up to where it is scrolled, with its input line below
// them after the prompt.
std::vector<std::string> drawn_rows(const Widget& w);
// True for a TTY window with an input line.
bool kandor_has_input_line(int32_t widget);
// The dump's lines of the widget's text, at the depth of its members.
void dump_text(const Widget& w, int32_t depth, std::string& text);

}  // namespace kandor
