// The frame every pick mode's handler follows: the mode's prompt at the
// notices and on entering the view, the overlay flag, the escape key between
// picks, the popup menu, and the release that writes the result and runs
// the view's callback.
#include <algorithm>
#include <array>
#include <string>

#include "graphics/drawlist/pick_modes/pick_modes.h"
#include "graphics/drawlist/pick_services.h"
#include "graphics/drawlist/view_events.h"
#include "language/macro/macro_errors.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_input_modes.h"
#include "ui/gadgets/view_words.h"

namespace krv {

// A press can end with either event, so every test for a release has to accept both.
bool is_pick_release(int32_t event) {
    return event == view_event::kStopMouse || event == view_event::kClickMouse;
}

// Notifications are dealt with before the event packet is read, so for them only e.mode is filled
// in. Enter, leave and key events are settled before the button tests, since they do not depend on
// a mouse button.
bool pick_mode_frame(int32_t notification, int32_t view, int32_t event, PickModeState& state, PickModeEvent& e) {
    e.mode = FQVPMD(view);
    if (e.mode == 0) return false;
    // A mode that starts shows its prompt at once, without waiting for the pointer to enter the
    // view.
    if (notification == view_action::MODE_STARTED) FDSINM(e.mode, view);
    if (notification != 0) return false;
    const int32_t packet = QEVPKT();
    e.button = FZEVTY(packet);
    FZEVXY(packet, e.x, e.y);
    e.widget = FQVWGT(view);
    e.view3d = FQG3VW(view);
    if (event == view_event::kEnter) {
        FDSINM(e.mode, view);
        FSGVOV(view, 1);
        return false;
    }
    if (event == view_event::kLeave) {
        FSGVOV(view, 0);
        return false;
    }
    if (event == event_code::KEY) {
        // For a key event e.button holds the key. While a press is in progress escape_armed is
        // true, and the view's ESCAPE callback is not run.
        if (e.button == kEscapeKey && !state.escape_armed) FEXVCA(view, "ESCAPE");
        return false;
    }
    if (e.button == view_event::kPopupButton) {
        // The menu comes up on release; the button's other events are used up here without effect.
        if (is_pick_release(event)) FSHPOP(view);
        return false;
    }
    if (e.button != view_event::kSelectButton) return false;
    return event == view_event::kStartMouse || event == view_event::kMoveMouse || is_pick_release(event);
}

// The candidate is not reset here: finish_pick_release clears it on both of its ways out. The
// cursor has to be read before the handler changes its shape, as the release puts this one back.
void start_pick_press(int32_t view, const PickModeEvent& e, PickModeState& state) {
    state.escape_armed = true;
    VWPRMI(e.mode, view);
    state.saved_cursor = FQVCTY(view);
    state.qualification_error = 0;
    state.pline_error = 0;
    state.ppoint_error = 0;
    state.valid = false;
}

bool segment_under(const PickModeEvent& e, std::array<int32_t, 2>& name) {
    std::array<int32_t, pelvane::kLargestPickPath> buffer{};
    // count goes in as the buffer's capacity and comes back as the path's length. A path shorter
    // than two words leaves name unchanged.
    int32_t count = pelvane::kLargestPickPath;
    pelvane::GLGTPK(e.view3d, count, buffer, e.x, e.y);
    if (count < 2) return false;
    name = {buffer[0], buffer[1]};
    return true;
}

void show_pick_prompt(int32_t view, const PickModeEvent& e, std::string_view text) {
    VWPRMU(e.mode, view, text, static_cast<int32_t>(text.size()));
}

void restore_pick_prompt(int32_t view, const PickModeEvent& e) { VWPRMR(e.mode, view); }

std::string element_type_text(std::span<const int32_t, 2> segment) {
    std::array<char, 256> text{};
    int32_t length = 0;
    GTTYPF(segment, text, length);
    // The clamp keeps the copy inside the buffer: a reported length of 300 gives 256 characters, a
    // negative one gives an empty string.
    return std::string(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 256)));
}

// Needs the state that start_pick_press set up, above all the saved cursor. Escape is released
// first, whatever the outcome of the pick.
void finish_pick_release(int32_t view, std::string_view mode_name, const PickModeEvent& e, PickModeState& state) {
    state.escape_armed = false;
    VWPRMR(e.mode, view);
    VWPRMD(e.mode);
    const bool pending = state.qualification_error != 0 || state.pline_error != 0 || state.ppoint_error != 0;
    if (!pending && state.candidate[0] != 0 && state.valid) {
        PickResult result;
        // KRVPDT puts the cursor back itself, also when it refuses the pick, so this branch does
        // not. A refusal writes nothing and runs no callback.
        if (KRVPDT(view, mode_name, state.saved_cursor, e, state.candidate, result)) {
            // The DATA array is written before the callback runs, so that the callback finds this
            // pick in it.
            KRVPCB(e.mode, result);
            FEXVCB(view);
        }
        state.candidate = {};
        return;
    }
    FSGVCU(view, state.saved_cursor);
    if (state.candidate[0] != 0) pelvane::GLUNFL(state.candidate, pelvane::kNullName);
    if (state.qualification_error != 0) ZEKOPE(state.qualification_error);
    // A qualification error is reported even for an invalid candidate, but p-line and p-point
    // errors only when the candidate itself was valid.
    if (state.valid) {
        if (state.pline_error != 0) ZEKOPE(state.pline_error);
        if (state.ppoint_error != 0) ZEKOPE(state.ppoint_error);
    }
    state.candidate = {};
}

}  // namespace krv
