// A text pane's widget: built from the element, written from its lines and
// read back into them.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fmtextpane/text_pane.h"
#include "ui/gadgets/fmtextpane/text_pane_store.h"
#include "ui/gadgets/gadget_kinds.h"

namespace krv {
namespace {

// The lines joined, each followed by a line break, as far as they fit; a
// line that does not fit ends the text with the truncation mark instead.
std::string joined_lines(const std::vector<std::string>& lines) {
    constexpr auto kLimit = static_cast<std::size_t>(kPaneTextLimit);
    std::string text;
    for (const std::string& line : lines) {
        if (text.size() + line.size() + 1 > kLimit) {
            text.resize(kLimit - kPaneTruncated.size(), ' ');
            text += kPaneTruncated;
            return text;
        }
        text += line;
        text += '\n';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void FZBTPN(int32_t pane, int32_t& status) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FZBTPN");
    status = 0;
    if (!is_pane(pane)) return;
    const auto width = static_cast<int32_t>(HGETRF(pane, pane_word::COLUMNS));
    const auto height = static_cast<int32_t>(HGETRF(pane, pane_word::ROWS));
    std::array<char, 256> name{};
    const int32_t length = FZMKNM(pane, name);
    int32_t parent = 0;
    int32_t x = 0;
    int32_t y = 0;
    FZGPIX(pane, parent, x, y);
    const int32_t widget = kandor::UIATXP(parent, pane, std::string_view(name.data(), static_cast<std::size_t>(length)),
                                          x, y, width, height, forms_string(pane, gadget_string::TAG));
    HPUTI1(pane, gadget_word::WIDGET, widget);
    if (widget == 0) return;
    set_widget_placement(pane, widget);
    if (HGETI1(pane, gadget_word::ACTIVE) == 0) kandor::UISTIN(widget, widget_property::SENSITIVE, 0);
    if (HGETI1(pane, gadget_word::VISIBLE) == 0) kandor::UISTIN(widget, widget_property::MAPPED, 0);
    FZUTPI(pane);
    if (HGETI1(pane, gadget_word::CONTROLLED) == 1) FZGCOR(pane);
}

void FZUTPI(int32_t pane) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FZUTPI");
    const int32_t widget = pane_widget(pane);
    if (widget == 0) return;
    static_cast<void>(kandor::UISTCH(widget, widget_text::VALUE, joined_lines(pane_lines(pane))));
    kandor::UISTIN(widget, kPaneEditableAttribute, HGETI1(pane, pane_word::EDITABLE));
    int32_t result = 0;
    FSTTPP(pane, HGETI1(pane, pane_word::LINE), HGETI1(pane, pane_word::COLUMN), result);
}

// A line longer than a pane keeps is split into lines of that length, so
// that nothing the user typed is lost.
void FRTTPV(int32_t pane) {
    const RoutineTrace<kFormsFlag> trace("fmtextpane/FRTTPV");
    const int32_t widget = pane_widget(pane);
    if (widget == 0) return;
    std::string text = kandor::UI_get_char(widget, widget_text::VALUE);
    text.resize(std::min(text.size(), static_cast<std::size_t>(kPaneTextLimit)));
    // An emptied widget leaves no lines; the value text follows the count, as
    // it does whenever the count changes.
    if (text.empty()) {
        set_pane_count(pane, 0);
        return;
    }
    if (text.back() != '\n') text += '\n';
    const int32_t position = kandor::UIGTIN(widget, kPaneInsertionAttribute);
    std::vector<std::string> lines;
    bool placed = false;
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t brk = all.find('\n', start);
        const std::size_t piece = std::min(brk - start, static_cast<std::size_t>(kPaneLineLength));
        const bool whole = start + piece == brk;
        lines.emplace_back(all.substr(start, piece));
        const std::size_t end = start + piece + (whole ? 1 : 0);
        if (!placed && std::cmp_greater(end, position)) {
            placed = true;
            HPUTI1(pane, pane_word::LINE, narrow<int32_t>(lines.size()));
            // Columns count from 0, as the insertion point is set and read
            // (FSTPLC, FQTPLC): writing the lines back keeps it in place.
            HPUTI1(pane, pane_word::COLUMN, position - narrow<int32_t>(start));
        }
        start = end;
    }
    put_pane_lines(pane, lines);
}

}  // namespace krv
