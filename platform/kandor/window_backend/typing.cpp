/*
 * Picks the widget that receives typed text and cuts that text to printable ASCII. The search
 * walks the widget tree and stops at the first widget takes_typing accepts; no state is kept
 * between calls.
 */
#include "platform/kandor/window_backend/typing.h"

#include <algorithm>
#include <vector>

#include "platform/kandor/tty_and_pane_text.h"
#include "platform/kandor/widgets.h"

namespace kandor {

bool takes_typing(int32_t widget) {
    return UI_widget_exists(widget) &&
           (UI_get_kind(widget) == WidgetKind::text_field || kandor_has_input_line(widget));
}

int32_t first_typing_field(int32_t window) {
    std::vector<int32_t> pending = UI_get_children(window);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const int32_t widget = pending.back();
        pending.pop_back();
        if (takes_typing(widget)) return widget;
        const std::vector<int32_t> children = UI_get_children(widget);
        // The stack pops from its back, so children go in reversed: with A (child A1) before B,
        // the visits run A, A1, B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return 0;
}

std::string toolkit_text(std::string_view typed) {
    std::string kept;
    for (const char c : typed) {
        // Every byte of a multi-byte character is 0x80 or above, so the
        // character goes whole.
        if (c >= ' ' && c <= '~') kept.push_back(c);
    }
    return kept;
}

}  // namespace kandor
