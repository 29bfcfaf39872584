// The level-3 lines of events and widget actions, and the pause for a
// debugger.
#include <array>
#include <string>

#include "runtime/console/console.h"
#include "ui/forms/fmdebug/forms_debugging.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmutils/forms_diagnostics.h"

namespace krv {
namespace {

// Motion events arrive in such numbers that they would drown the rest of the trace, so
// trace_widget_event drops this code.
constexpr int32_t kPointerMotion = 21;

std::string_view event_name(int32_t code) {
    switch (code) {
        case 4: return "UI_SELECT";
        case 5: return "UI_UNSELECT";
        case 6: return "UI_ENTER";
        case 7: return "UI_LEAVE";
        case 10: return "UI_RESIZE";
        case 14: return "UI_TIME_OUT";
        case 15: return "UI_REDRAW";
        case 20: return "UI_FINISH_MENU";
        case 36: return "UI_LOSE_FOCUS";
        case 39: return "UI_TT_NEEDTEXT";
        case 40: return "UI_EXTERNAL";
        case 41: return "UI_REPARENT";
        case 42: return "UI_STATE_CHANGED";
        default: return "";
    }
}

// Kept apart from event_name because a name found here makes event_trace_text add the button or
// key in braces.
std::string_view mouse_or_key_name(int32_t code) {
    switch (code) {
        case 22: return "UI_START_MOUSE";
        case 23: return "UI_MOVE_MOUSE";
        case 24: return "UI_STOP_MOUSE";
        case 25: return "UI_CLICK_MOUSE";
        case 35: return "UI_KEY_PRESSED";
        default: return "";
    }
}

// The button or key of the event: its name, or the number right-aligned
// after three blanks; trailing blanks dropped, the leading one kept.
std::string button_text(int32_t subtype) {
    // The subtype is compared as a whole, so a value combining several of these bits is printed as
    // a number.
    switch (subtype) {
        case 1048576: return " SELECT";
        case 4194304: return " ADJUST";
        case 2097152: return "  POPUP";
        case 27: return " ESCAPE";
        default: {
            std::string number = std::to_string(subtype);
            // The number is padded to ten characters before the three blanks go in front: 65
            // becomes eleven blanks and "65".
            if (number.size() < 10) number.insert(0, 10 - number.size(), ' ');
            return "   " + number;
        }
    }
}

}  // namespace

// Widget 7 with code 25 and subtype 1048576 gives "    Widget 7, event (25) UI_CLICK_MOUSE {
// SELECT}". A code in neither table, such as 12, ends after "(12)", and its subtype is not shown.
std::string event_trace_text(int32_t widget, int32_t code, int32_t subtype) {
    std::string line = "    Widget " + std::to_string(widget) + ", event (" + std::to_string(code) + ") ";
    if (const std::string_view name = event_name(code); !name.empty()) {
        line += name;
    } else if (const std::string_view mouse = mouse_or_key_name(code); !mouse.empty()) {
        line += std::string(mouse) + " {" + button_text(subtype) + "}";
    } else {
        line.pop_back();  // no name follows
    }
    return line;
}

void trace_widget_event(int32_t widget, int32_t code) {
    if (code == kPointerMotion || forms_debug_level() != kFormsTraceLevel) return;
    // The subtype comes from the current event packet, not from the arguments, so this has to be
    // called while the packet of this very event is current.
    forms_trace_line(event_trace_text(widget, code, FZEVTY(QEVPKT())));
}

void FZDBWA(int32_t action, int32_t widget, int32_t event) {
    if (forms_debug_level() != kFormsTraceLevel) return;
    if (action == 0) {
        trace_widget_event(widget, event);
        return;
    }
    // An action outside 1 to 3 is still traced, as "unknown" with its number in parentheses.
    const std::string_view name = action == 1 ? "START" : action == 2 ? "QUIT" : action == 3 ? "FINISH" : "unknown";
    forms_trace_line("    Widget " + std::to_string(widget) + ", Action " + std::string(name) + " (" +
                     std::to_string(action) + ")");
}

void debugger_pause() {
    CONOUT("Press CR when MSDEV is going ");
    int32_t status = 0;
    // The status is dropped, so the program also goes on when the key could not be read.
    static_cast<void>(CONKEY(status));
}

}  // namespace krv
