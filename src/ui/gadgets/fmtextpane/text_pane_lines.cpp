// A text pane's lines: appended, replaced, cleared, read and set one by one,
// and its insertion point.
#include <algorithm>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/fmtextpane/text_pane_store.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// Keeps a pane's lines as strings of its element and moves them to and from the widget around each
// operation. Reading or setting one line first calls FRTTPV, so that the element holds what the
// user typed, and only then checks the line number. FSTTPV and FSTTPL finish with FZUTPI, which
// writes the text out and places the insertion point through FSTTPP. The cut made here applies to
// lines stored through put_line: of 300 characters the first 256 stay.
std::string_view cut_line(std::string_view text) { return text.substr(0, kPaneLineLength); }

void put_line(int32_t pane, int32_t line, std::string_view text) {
    const std::string_view kept = cut_line(text);
    HPUTS1(pane, pane_word::kFirstLine - 1 + line, kept, narrow<int32_t>(kept.size()));
}

// An empty pane has no valid line, as 1 is already above a count of 0. The answer is only as fresh
// as COUNT, hence the read-back before it.
bool inside(int32_t pane, int32_t line) { return line >= 1 && line <= HGETI1(pane, pane_word::COUNT); }

}  // namespace

// An element of the kind without the kind's words is no pane to work on.
bool is_pane(int32_t pane) { return forms_has_word(pane, pane_word::kWords) && HQTYPE(pane) == forms_kind::TEXTPANE; }

// Answers 0 both for an element that is no pane and for a pane without a widget, so callers need a
// single test.
int32_t pane_widget(int32_t pane) { return is_pane(pane) ? HGETI1(pane, gadget_word::WIDGET) : 0; }

// The number and its text are written together so that they cannot drift apart: 12 is stored with
// "12". The string list keeps its length, and strings beyond the count may remain.
void set_pane_count(int32_t pane, int32_t count) {
    HPUTI1(pane, pane_word::COUNT, count);
    const std::string value = std::to_string(count);
    HPUTS1(pane, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
}

std::vector<std::string> pane_lines(int32_t pane) {
    std::vector<std::string> lines;
    // The smaller number wins: a count of 5 with 9 strings gives 9 - 6 = 3 lines. The result can
    // be negative when the list is shorter than the common strings, so it is raised to 0 before
    // the cast to an unsigned size.
    const int32_t count = std::min(HGETI1(pane, pane_word::COUNT), HQLNSA(pane) - pane_word::kStrings);
    lines.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int32_t line = 1; line <= count; ++line) lines.push_back(forms_string(pane, pane_word::kFirstLine - 1 + line));
    return lines;
}

void put_pane_lines(int32_t pane, const std::vector<std::string>& lines) {
    const auto count = narrow<int32_t>(lines.size());
    // The length is set before the lines are written, so that each has its string: 3 lines need 9
    // strings.
    HLENSA(pane, pane_word::kStrings + count);
    for (int32_t line = 1; line <= count; ++line) put_line(pane, line, lines[static_cast<std::size_t>(line - 1)]);
    set_pane_count(pane, count);
}

void FZSGTV(int32_t pane, std::string_view text) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FZSGTV");
    if (!is_pane(pane)) return;
    const int32_t count = HGETI1(pane, pane_word::COUNT) + 1;
    // The list is only ever lengthened here. After FRTTPV has set the count to 0 for an emptied
    // widget, old line strings may still be there, and the new line simply takes over the first of
    // them.
    if (HQLNSA(pane) < pane_word::kStrings + count) HLENSA(pane, pane_word::kStrings + count);
    put_line(pane, count, text);
    set_pane_count(pane, count);
}

void FSTTPV(int32_t pane, int32_t strings) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FSTTPV");
    if (!is_pane(pane) || !HQEXST(strings)) return;
    std::vector<std::string> lines;
    // No read-back is needed, as all old lines are replaced. The new ones are collected before the
    // pane is changed.
    for (int32_t n = 1; n <= HQLNSA(strings); ++n) lines.push_back(forms_string(strings, n));
    put_pane_lines(pane, lines);
    FZUTPI(pane);
}

void FCLTPV(int32_t pane) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FCLTPV");
    if (!is_pane(pane)) return;
    put_pane_lines(pane, {});
    if (const int32_t widget = pane_widget(pane); widget != 0) {
        // The empty text is sent directly instead of through FZUTPI, so the editable setting and
        // the insertion point are not sent again.
        static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, ""));
    }
}

void FQUTPL(int32_t pane, int32_t line, std::string& text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FQUTPL");
    text.clear();
    result = kPaneLineOutside;
    if (!is_pane(pane)) return;
    FRTTPV(pane);
    if (!inside(pane, line)) return;
    text = forms_string(pane, pane_word::kFirstLine - 1 + line);
    result = 0;
}

void FSTTPL(int32_t pane, int32_t line, std::string_view text, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FSTTPL");
    result = kPaneLineOutside;
    if (!is_pane(pane)) return;
    // Without this read-back FZUTPI would write the stored lines over whatever the user had typed
    // since.
    FRTTPV(pane);
    if (!inside(pane, line)) return;
    put_line(pane, line, text);
    // Set before the widget is rewritten: a failure to place the insertion point inside FZUTPI
    // does not reach the caller.
    result = 0;
    FZUTPI(pane);
}

void FQUTPP(int32_t pane, int32_t& line, int32_t& column, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FQUTPP");
    result = 0;
    line = 0;
    column = 0;
    if (!is_pane(pane)) return;
    // While a widget exists the position comes from it, since the stored words do not follow the
    // user's cursor; the character offset is not needed here.
    if (const int32_t widget = pane_widget(pane); widget != 0) {
        int32_t position = 0;
        FQTPLC(widget, line, column, position);
        return;
    }
    line = HGETI1(pane, pane_word::LINE);
    column = HGETI1(pane, pane_word::COLUMN);
}

void FSTTPP(int32_t pane, int32_t line, int32_t column, int32_t& result) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FSTTPP");
    result = kPaneLineOutside;
    if (!is_pane(pane)) return;
    const int32_t widget = pane_widget(pane);
    if (widget == 0) {
        // Without a widget the line is checked against the count alone, and the pair is stored for
        // FZUTPI to apply once there is a widget.
        if (line > HGETI1(pane, pane_word::COUNT)) return;
        HPUTI1(pane, pane_word::LINE, line);
        HPUTI1(pane, pane_word::COLUMN, column);
        result = 0;
        return;
    }
    int32_t position = 0;
    FSTPLC(widget, line, column, position, result);
    if (result != 0) return;
    // A pane with more lines than it shows scrolls first to the end nearer the
    // line, so that the toolkit brings the line into view from that side.
    const int32_t count = HGETI1(pane, pane_word::COUNT);
    // The fraction is dropped just as FZBTPN drops it, so the comparison uses the row count the
    // widget was built with.
    const auto rows = static_cast<int32_t>(HGETRF(pane, pane_word::ROWS));
    if (count > rows) {
        if (line >= rows) {
            kandor::UISTIN(widget, kPaneInsertionAttribute, 0);
        } else if (count - line >= rows) {
            kandor::UISTIN(widget, kPaneInsertionAttribute, count);
        }
    }
    // Sent last, so that the insertion point ends at the requested place whichever way the pane
    // was scrolled before.
    kandor::UISTIN(widget, kPaneInsertionAttribute, position);
}

}  // namespace krv
