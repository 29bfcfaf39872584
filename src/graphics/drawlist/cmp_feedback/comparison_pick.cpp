// The mouse on a comparison view: the item under the cursor highlighted
// while the SELECT button is held, and the release answered: to a waiting
// 2D pick, or, with no command waiting, by going to the picked element or
// showing the picked sheet in the same view.
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/cvlib/comparison_view.h"
#include "graphics/drawlist/view_events.h"
#include "graphics/kernel/interface/picture_element_calls.h"
#include "module/cursor_pick.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/console/console.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/fixed_text.h"
#include "system/text/text_toolkit.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_diagnostics.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;

constexpr int32_t kPickModeOne = 20;
constexpr int32_t kPickModeTwo = 21;
constexpr int32_t kViewOnly = 13;
constexpr int32_t kHighlight = -1;
constexpr int32_t kPlain = 0;
constexpr int32_t kAllWorkstations = 0;
constexpr int32_t kElementItem = 1;
constexpr int32_t kSheetItem = 2;
constexpr int32_t kCursorShapeAttribute = 17;
constexpr int32_t kNormalCursor = 1;
constexpr std::size_t kModeNameLength = 256;
constexpr std::size_t kCommandLength = 250;

// The comparison pick state, kept between the events of one drag.
struct ComparisonPick {
    int32_t kind = 0;
    int32_t highlighted = 0;
    int32_t found = 0;
    PickElement item{};
};
ComparisonPick& comparison_pick() {
    static ComparisonPick pick;
    return pick;
}

void highlight(const PickElement& item, int32_t value) { GKSTCP(kAllWorkstations, item, value); }

// The press and the move: the item under the cursor in the view's sheet.
void pick_under_cursor(int32_t view, int32_t code) {
    ComparisonPick& p = comparison_pick();
    CursorPickRecord& result = cursor_pick_record();
    int32_t x = 0;
    int32_t y = 0;
    FZEVXY(QEVPKT(), x, y);
    GKRBP0(FQG2VW(view), x, y, result.position[0], result.position[1]);
    p.found = 1;
    ContentsPair sheet{};
    FSVWGT(view, sheet);
    int32_t picture = 0;
    std::array<float, 4> extent{};
    int32_t status = 0;
    CVGTPC(sheet, picture, extent, status);
    const std::array<float, 2> point{result.position[0], result.position[1]};
    CV2DPK(picture, point, code == kPickModeTwo ? 2 : 1, result.element, p.item, p.found, p.kind);
}

void press(int32_t view, int32_t code) {
    ComparisonPick& p = comparison_pick();
    pick_under_cursor(view, code);
    if (p.found > 0) {
        highlight(p.item, kHighlight);
        p.highlighted = p.item[0];
    } else {
        p.item = {};
        p.highlighted = 0;
    }
}

void move(int32_t view, int32_t code) {
    ComparisonPick& p = comparison_pick();
    const int32_t had = p.highlighted;
    const PickElement previous = had != 0 ? p.item : PickElement{};
    pick_under_cursor(view, code);
    if (p.found > 0) {
        if (had != 0 && V2GCMP(p.item, previous)) return;
        if (previous[0] != 0) highlight(previous, kPlain);
        highlight(p.item, kHighlight);
        p.highlighted = p.item[0];
        return;
    }
    if (had != 0) highlight(previous, kPlain);
    p.item = {};
    p.highlighted = 0;
}

void release(int32_t view, int32_t code) {
    ComparisonPick& p = comparison_pick();
    CursorPickRecord& result = cursor_pick_record();
    kandor::UISTIN(FQVWGT(view), kCursorShapeAttribute, kNormalCursor);
    result.view = view;
    const bool held = p.item[0] != 0;
    if (code == kPickModeOne || code == kPickModeTwo) {
        if (held) {
            highlight(p.item, kPlain);
            kandor::UISPND();
        } else {
            result.element = {};
        }
        return;
    }
    if (code != 0) return;
    if (!held) {
        result.element = {};
        return;
    }
    highlight(p.item, kPlain);
    if (p.kind == kElementItem) {
        std::array<char, kCommandLength> text{};
        int32_t length = 0;
        UTRFCH(result.element, text, length);
        const std::string command = "PGOTO " + std::string(text.data(), static_cast<std::size_t>(length));
        FEXVNC(view, std::string_view(command).substr(0, kCommandLength));
    } else if (p.kind == kSheetItem) {
        int32_t status = 0;
        V2PUTP(view, result.element, true, status);
        GKPOST(FQG2VW(view), 0);
    }
}

}  // namespace

void CMPDRG(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("cmp_feedback/CMPDRG");
    const int32_t code = QCURIN();
    if (code == 0) {
        const int32_t mode = FQVPMD(view);
        if (mode == 0) {
            CMP2PK(notification, view, event);
            return;
        }
        std::array<char, kModeNameLength> name{};
        int32_t length = 0;
        FQVINM(mode, name, length);
        console_output_line(" CMPDRG - unknown mode handler " +
                            std::string(trim_right(std::string_view(name.data(), name.size()))));
    } else if (code == kPickModeOne || code == kPickModeTwo) {
        CMP2PK(notification, view, event);
    } else if (code == kViewOnly) {
        KRVCAN(notification, view, event);
    } else if (event != view_event::kEnter && event != view_event::kLeave) {
        FWSBEL();
        if (forms_debug_level() != 0) {
            console_output_line(" Unknown 2D cursor fn. " + std::to_string(code) + " event " + std::to_string(event));
        }
    }
}

void CMP2PK(int32_t notification, int32_t view, int32_t event) {
    const Trace trace("cmp_feedback/CMP2PK");
    if (notification != 0) return;
    const int32_t code = QCURIN();
    const int32_t button = FZEVTY(QEVPKT());
    if (button == view_event::kSelectButton) {
        if (event == view_event::kStartMouse) {
            press(view, code);
        } else if (event == view_event::kMoveMouse) {
            move(view, code);
        } else if (event == view_event::kStopMouse || event == view_event::kClickMouse) {
            release(view, code);
        }
    } else if (button == view_event::kPopupButton &&
               (event == view_event::kStopMouse || event == view_event::kClickMouse)) {
        FSHPOP(view);
    }
}

}  // namespace krv
