// The view-event plug and the 3D dispatcher: a waiting cursor command's
// handler by its cursor-function code, else the view's input mode by name,
// else the plain pick.
#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kComparisonFormsType = 3;
constexpr std::size_t kModeNameLength = 256;

void unknown_subtype(int32_t type) { console_output_line(" unknown view subtype " + std::to_string(type)); }

}  // namespace

// Routes an event by the view's window kind first and its subtype second. The two 3D kinds accept
// subtype 0, the 2D kind accepts subtype 3, and another subtype of these kinds gets a console
// line. A view of a different kind is ignored without a message.
void KRVEVG(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("krv_feedback/KRVEVG");
    const int32_t kind = HQTYPE(view);
    const int32_t type = FQMBTY(view);
    if (kind == forms_kind::G3D || kind == forms_kind::GM3D) {
        if (type == 0) {
            KRVDRG(notification, view, event);
        } else {
            unknown_subtype(type);
        }
    } else if (kind == forms_kind::G2D) {
        if (type == kComparisonFormsType) {
            CMPDRG(notification, view, event);
        } else {
            unknown_subtype(type);
        }
    }
}

// A nonzero cursor code settles the event before the view's input mode is looked at, so a waiting
// command overrides whatever mode the view is in.
void KRVDRG(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("krv_feedback/KRVDRG");
    const int32_t code = QCURIN();
    if (code != 0) {
        switch (code) {
            case 1: case 17: case 25: KRV3DP(notification, view, event); return;
            case 13: KRVCAN(notification, view, event); return;
            case 4: case 5: case 6: case 7: case 19: case 20: case 21: case 23: case 26: KRV3PK(notification, view, event); return;
            default: break;
        }
        // Enter and leave events are dropped before the signal below, so moving the pointer across
        // a view's border stays quiet while a code without a handler waits.
        if (event == view_event::kEnter || event == view_event::kLeave) return;
        FWSBEL();
        if (forms_debug_level() != 0) {
            console_output_line(" Unknown 3D cursor fn. " + std::to_string(code) + " event " + std::to_string(event));
        }
        // Returning here keeps the input mode from acting on an event while a command is waiting,
        // even when its code has no handler.
        return;
    }
    const int32_t mode = FQVPMD(view);
    if (mode == 0) {
        KRV3PK(notification, view, event);
        return;
    }
    std::array<char, kModeNameLength> text{};
    int32_t length = 0;
    FQVINM(mode, text, length);
    // The name is taken from the whole buffer, so the exact comparisons below depend on the
    // trimming of its tail.
    const std::string_view name = trim_right(std::string_view(text.data(), text.size()));
    if (name == "KRV_PICK_ANY") {
        KRV3PA(notification, view, event, name);
    } else if (name == "KRV_NAVIGATE" || name == "KRV_PICK") {
        // Two modes share this handler, and the name passed along tells it which one is active.
        KRV3PN(notification, view, event, name);
    } else if (name == "KRV_PICK_PLINE" || name == "KRV_PICK_POINT") {
        KRV3PL(notification, view, event, name);
    } else if (name == "KRV_3D_LINE") {
        KRV3P3(notification, view, event, name);
    } else if (name == "KRV_PICK_DETAIL") {
        KRV3PD(notification, view, event);
    } else {
        console_output_line("KRVDRG - unknown mode handler " + std::string(name));
    }
}

}  // namespace krv
