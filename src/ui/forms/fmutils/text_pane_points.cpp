/*
 * Converts the insertion point of a text pane between an offset and a line and column. Both
 * directions fetch the widget's text afresh and count its new-line characters, so nothing is kept
 * between calls.
 */
#include <algorithm>
#include <string>

#include "platform/kandor/kandor.h"
#include "support/narrow.h"
#include "ui/forms/fmutils/forms_utilities.h"

namespace krv {
namespace {

constexpr int32_t kTextProperty = 10;
constexpr int32_t kInsertionProperty = 81;

}  // namespace

void FQTPLC(int32_t widget, int32_t& line, int32_t& column, int32_t& position) {
    line = 1;
    column = 1;
    const std::string text = kandor::UI_get_char(widget, kTextProperty);
    if (text.empty()) return;
    const int32_t offset = kandor::UI_get_int(widget, kInsertionProperty);
    // The clamp keeps the cut within the text if the widget answers an offset outside it.
    const std::string_view before = std::string_view(text).substr(0, static_cast<std::size_t>(std::clamp(offset, 0, narrow<int32_t>(text.size()))));
    const auto new_lines = narrow<int32_t>(std::count(before.begin(), before.end(), '\n'));
    line = 1 + new_lines;
    column = new_lines == 0 ? offset : offset - narrow<int32_t>(before.rfind('\n')) - 1;
    position = offset;
}

void FSTPLC(int32_t widget, int32_t line, int32_t column, int32_t& position, int32_t& error) {
    // Failure is assumed until the point is set; each early return leaves position and the widget
    // as they were.
    error = 1;
    const std::string text = kandor::UI_get_char(widget, kTextProperty);
    if (line < 1 || column < 0) return;
    std::size_t start = 0;
    for (int32_t n = 1; n < line; ++n) {
        const std::size_t at = text.find('\n', start);
        if (at == std::string::npos) return;
        start = at + 1;
    }
    // On the last line find answers npos, the largest value, so min picks the end of the text. A
    // column equal to the line's length is allowed and puts the point after its last character.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (static_cast<std::size_t>(column) > end - start) return;
    position = narrow<int32_t>(start) + column;
    kandor::UI_set_int(widget, kInsertionProperty, position);
    error = 0;
}

}  // namespace krv
