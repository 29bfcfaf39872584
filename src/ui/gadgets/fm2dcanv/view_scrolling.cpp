// Panning a 2D view with its scroll bars: the window follows each move of a
// bar by the same part of the limits.
#include "graphics/kernel/interface/kernel_views.h"
#include "runtime/trace/routine_trace.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/gadgets/fm2dcanv/view_2d.h"
#include "ui/gadgets/fm2dcanv/view_2d_element.h"
#include "ui/gadgets/gadget_kinds.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

enum ScrollCode : int32_t {
    kVerticalPress = 29, kHorizontalPress = 30, kVerticalMove = 31, kHorizontalMove = 32,
    kVerticalRelease = 33, kHorizontalRelease = 34,
};

// One scroll bar is held at a time.
struct ScrollState {
    // The view whose bar is held, from its press to its release.
    int32_t view = 0;
    int32_t workstation = 0;
    KernelWindow limits{};
    float last_horizontal = 0.0F;
    float last_vertical = 0.0F;
    float horizontal_difference = 0.0F;
    float vertical_difference = 0.0F;
};

ScrollState& scroll_state() {
    static ScrollState state;
    return state;
}

void press(int32_t view, bool horizontal, float value) {
    ScrollState& s = scroll_state();
    s.view = view;
    (horizontal ? s.last_horizontal : s.last_vertical) = value;
    FQG2LM(view, s.limits);
    s.workstation = view_2d_word(view, view2d_word::WORKSTATION);
    s.horizontal_difference = 0.0F;
    s.vertical_difference = 0.0F;
}

// Moves the window by the bar's change since its last value; a release
// moves only when there is a change. A move without its press has no last
// value of this view to start from.
void follow(int32_t view, bool horizontal, float value, bool release) {
    ScrollState& s = scroll_state();
    if (s.view != view) return;
    if (release) s.view = 0;
    float& last = horizontal ? s.last_horizontal : s.last_vertical;
    float& difference = horizontal ? s.horizontal_difference : s.vertical_difference;
    difference = value - last;
    last = value;
    if (release && difference == 0.0F) return;
    FZ2MSP(s.workstation, s.limits, horizontal ? difference : 0.0F, horizontal ? 0.0F : difference);
    FUP2VW(view, 0);
}

}  // namespace

void FV2PAN(int32_t mode, int32_t view, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm2dcanv/FV2PAN");
    if (mode != 0 || !is_2d_view(view)) return;
    const float value = FZEVRL(QEVPKT());
    switch (code) {
        case kHorizontalPress: press(view, true, value); break;
        case kVerticalPress: press(view, false, value); break;
        case kHorizontalMove: follow(view, true, value, false); break;
        case kVerticalMove: follow(view, false, value, false); break;
        case kHorizontalRelease: follow(view, true, value, true); break;
        case kVerticalRelease: follow(view, false, value, true); break;
        // What the scroll bars do not know is the application's.
        default: FVHNDL(view_action::EVENT, view, code); break;
    }
}

}  // namespace krv
