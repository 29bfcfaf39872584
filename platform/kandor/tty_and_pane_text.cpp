/*
 * Works out which text a pane or TTY window shows, and keeps a TTY window's lines and scroll
 * position. Kept lines sit in the widget's `lines`, oldest first, while the scroll count sits in
 * its integer properties and counts back from the newest line. Appending and scrolling store that
 * count and then store it again as `scrolled_back` limits it. Drawing combines it with
 * `output_rows` to choose the lines in view; the dump ignores scrolling and writes every kept
 * line.
 */
#include "platform/kandor/tty_and_pane_text.h"

#include <algorithm>
#include <climits>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/tag_layout.h"

namespace kandor {
namespace {

constexpr int32_t kRowInset = 4;

int32_t integer(const Widget& w, int32_t code) {
    const auto found = w.integers.find(code);
    return found != w.integers.end() ? found->second : 0;
}

std::string_view value(const Widget& w) {
    const auto found = w.texts.find(property::kValue);
    return found != w.texts.end() ? std::string_view(found->second) : std::string_view();
}

bool has_input(const Widget& w) { return w.kind == WidgetKind::tty && integer(w, kTtyKind) == kTtyWithInput; }

// Empty text has no lines, but a closing line break adds an empty one: "a\n" gives "a" and "".
std::vector<std::string> pane_lines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t brk = text.find('\n'); brk != std::string_view::npos; brk = text.find('\n', start)) {
        lines.emplace_back(text.substr(start, brk - start));
        start = brk + 1;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

void quoted(std::string_view word, std::string_view line, int32_t depth, std::string& text) {
    text.append(static_cast<std::size_t>(2 * depth), ' ');
    text += word;
    text += " \"";
    text += line;
    text += "\"\n";
}

}  // namespace

bool is_text_window(const Widget& w) { return w.kind == WidgetKind::tty || w.kind == WidgetKind::text_pane; }

int32_t output_rows(const Widget& w) {
    // With characters 16 high, a box 100 high has (100 - 8) / 16 = 5 rows, of which an input line
    // takes one and leaves 4.
    const int32_t room = std::max(0, (tag_place(w).box.height - 2 * kRowInset) / kCharacterHeight);
    return has_input(w) && room > 0 ? room - 1 : room;
}

// The lines scrolled back from the end, within those the window can show.
int32_t scrolled_back(const Widget& w) {
    const auto lines = static_cast<int32_t>(w.lines.size());
    // Limited on each read, since `UI_set_int` can store any count and the box may change size
    // after a scroll.
    return std::clamp(integer(w, kTtyScrolledBack), 0, std::max(0, lines - output_rows(w)));
}

void append_tty_line(Widget& tty, std::string_view line) {
    tty.lines.emplace_back(line);
    // A window with no limit set reads 0 here and keeps just its newest line.
    const auto kept = static_cast<std::size_t>(std::max(1, integer(tty, kTtyKept)));
    while (tty.lines.size() > kept) tty.lines.pop_front();
    // A window scrolled back keeps showing the lines it showed.
    if (const int32_t back = integer(tty, kTtyScrolledBack); back > 0) {
        // Stored first because `scrolled_back` reads the property. The limit counts the lines left
        // after trimming: with 10 lines and 4 rows a count of 7 comes back as 6, so a view already
        // at the oldest line moves on as lines are dropped.
        tty.integers[kTtyScrolledBack] = back + 1;
        tty.integers[kTtyScrolledBack] = scrolled_back(tty);
    }
}

void scroll_tty(Widget& tty, int32_t lines) {
    // Halving the ceiling leaves room to add up to INT32_MAX / 2 lines without overflow; a
    // negative sum becomes 0 on the next line.
    tty.integers[kTtyScrolledBack] = std::clamp(integer(tty, kTtyScrolledBack), 0, INT32_MAX / 2) + lines;
    tty.integers[kTtyScrolledBack] = scrolled_back(tty);
}

int32_t tty_page(const Widget& tty) { return std::max(1, output_rows(tty) - 1); }

TtyScroll tty_scroll(const Widget& tty) {
    return {static_cast<int32_t>(tty.lines.size()), output_rows(tty), scrolled_back(tty)};
}

std::string tty_input(const Widget& tty, std::string_view text) {
    const int32_t length = integer(tty, kTtyInputLength);
    if (length > 0 && text.size() > static_cast<std::size_t>(length)) text = text.substr(0, static_cast<std::size_t>(length));
    return std::string(text);
}

std::vector<std::string> drawn_rows(const Widget& w) {
    const int32_t room = std::max(0, (tag_place(w).box.height - 2 * kRowInset) / kCharacterHeight);
    if (w.kind == WidgetKind::text_pane) {
        std::vector<std::string> lines = pane_lines(value(w));
        if (lines.size() > static_cast<std::size_t>(room)) lines.resize(static_cast<std::size_t>(room));
        return lines;
    }
    const auto rows = static_cast<std::size_t>(output_rows(w));
    const std::size_t end = w.lines.size() - static_cast<std::size_t>(scrolled_back(w));
    const std::size_t first = end > rows ? end - rows : 0;
    std::vector<std::string> lines(w.lines.begin() + static_cast<std::ptrdiff_t>(first),
                                   w.lines.begin() + static_cast<std::ptrdiff_t>(end));
    if (has_input(w) && room > 0) {
        // Padding keeps the input line on the bottom row, where `draw_input_line` expects it,
        // however few lines there are.
        lines.resize(rows, std::string());
        // The line being typed after the prompt, its end in sight.
        std::string typed = std::string(kTtyPrompt) + std::string(value(w));
        // Ten columns show the last 9 characters, which leaves one for the caret; the prompt is
        // the first to go.
        const auto columns = static_cast<std::size_t>(std::max(2, (w.rect.width - 2 * kRowInset) / kCharacterWidth));
        if (typed.size() > columns - 1) typed.erase(0, typed.size() - (columns - 1));
        lines.push_back(std::move(typed));
    }
    return lines;
}

void dump_text(const Widget& w, int32_t depth, std::string& text) {
    if (w.kind == WidgetKind::text_pane) {
        for (const std::string& line : pane_lines(value(w))) quoted("line", line, depth, text);
        return;
    }
    if (w.kind != WidgetKind::tty) return;
    for (const std::string& line : w.lines) quoted("line", line, depth, text);
    if (has_input(w)) quoted("input", value(w), depth, text);
}

std::vector<std::string> kandor_tty_lines(int32_t tty) {
    const Widget* w = find_widget(tty);
    if (w == nullptr) return {};
    return {w->lines.begin(), w->lines.end()};
}

bool kandor_has_input_line(int32_t widget) {
    const Widget* w = find_widget(widget);
    return w != nullptr && has_input(*w);
}

}  // namespace kandor
