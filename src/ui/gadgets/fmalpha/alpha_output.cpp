// Lines written into an alpha window, and its emptying.
#include <string>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/gadgets/fmalpha/alpha_store.h"
#include "ui/gadgets/fmalpha/alpha_window.h"

namespace krv {
namespace {

constexpr std::string_view kEscapeOpen = "&~";
constexpr std::string_view kEscapeClose = " &";

// A line that closes an escape sequence with an odd number of characters
// inside loses the last of them, so that the sequence's characters pair up;
// a close without an opening leaves the line as it is.
void even_escape(std::string& line) {
    if (!line.ends_with(kEscapeClose)) return;
    const std::size_t close = line.size() - kEscapeClose.size();
    const std::size_t open = std::string_view(line).substr(0, close).rfind(kEscapeOpen);
    if (open == std::string::npos) return;
    const std::size_t inside = close - (open + kEscapeOpen.size());
    if (inside % 2 == 1) line.erase(close - 1, 1);
}

}  // namespace

void FZALWR(int32_t window, std::string_view text) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/FZALWR");
    const int32_t widget = alpha_widget(window);
    if (widget == 0) return;
    if (workstation_record().character_set > 0 && text.ends_with(kEscapeClose)) {
        std::string line(text);
        even_escape(line);
        static_cast<void>(kandor::UISTCH(widget, kandor::kTtyAppendLine, line));
        return;
    }
    static_cast<void>(kandor::UISTCH(widget, kandor::kTtyAppendLine, text));
}

void VACLEA(int32_t window) {
    const RoutineTrace<kFormsFlag> trace("fmalpha/VACLEA");
    const int32_t widget = alpha_widget(window);
    if (widget != 0) kandor::UICLR(widget);
}

}  // namespace krv
