// The middle button on a 3D view: a drag zooms, pans, rotates or walks by
// the mouse mode caught at the press; a click without a drag centres on,
// or turns towards, the model point under the pointer.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view_event_state.h"

namespace krv {
namespace {

constexpr int32_t kPressed = 22;
constexpr int32_t kMoved = 23;
constexpr int32_t kReleased = 24;
constexpr int32_t kReleasedOutside = 25;
// A move shorter than this from the press is still a click.
constexpr int32_t kDragThreshold = 4;
// Pixels of travel that make one unit of movement. A unit is a factor of two in zoom, 90 degrees
// of turn, or 10 steps of pan or walk.
constexpr float kPixelsPerUnit = 200.0F;
constexpr float kFastDivisor = 5.0F;
constexpr float kSlowFactor = 8.0F;
constexpr float kTurnDegrees = 90.0F;
constexpr float kStepsPerUnit = 10.0F;
constexpr int32_t kAxisBearing = 1;
constexpr int32_t kAxisElevation = 2;

void press(int32_t view, int32_t x, int32_t y) {
    ViewDragState& s = view_drag_state();
    // Clearing the whole record also drops the rotation axis and the dragging flag left by the
    // previous drag, which release does not reset.
    s = {};
    s.pressed = true;
    s.x0 = x;
    s.y0 = y;
    s.mode = forms_string(view, view3d_word::MOUSE_MODE);
    // Padding to six characters lets move and release compare with fixed names such as "Pan   ",
    // whatever length the stored string has.
    s.mode.resize(6, ' ');
}

void move(int32_t view, int32_t packet, int32_t x, int32_t y) {
    ViewDragState& s = view_drag_state();
    if (!s.pressed) return;
    // The start point is not moved on while this returns, so slow small moves add up from the
    // press: 3 pixels are ignored, a fourth starts the drag. Once dragging, every move counts.
    if (!s.dragging && std::max(std::abs(x - s.x0), std::abs(y - s.y0)) < kDragThreshold) return;
    float divisor = kPixelsPerUnit;
    // The divisor is 200 normally, 40 with the first button state, 1600 with the second and 320
    // with both. It is worked out at each move, so a key changed during a drag affects just the
    // travel that follows.
    if (FZEVBT(packet, 0)) divisor /= kFastDivisor;
    if (FZEVBT(packet, 1)) divisor *= kSlowFactor;
    const float dx = static_cast<float>(x - s.x0) / divisor;
    // Screen rows grow downwards, so the difference is reversed to make upward travel positive.
    const float dy = static_cast<float>(s.y0 - y) / divisor;
    s.x0 = x;
    s.y0 = y;
    if (s.mode == "Zoom  ") {
        // Upward travel shrinks the radius: 200 pixels up is dy = 1 and halves it, 200 down
        // doubles it. The exponential keeps it from changing sign and makes equal travel back undo
        // the zoom.
        V3RADI(view, HGETRF(view, view3d_word::RADIUS) * std::exp2(-dy));
        map_and_redraw(view);
    } else if (s.mode == "Pan   ") {
        V3PAN(view, kStepsPerUnit * dx, kStepsPerUnit * dy);
        map_and_redraw(view);
    } else if (s.mode == "Rotate") {
        // The first move that counts picks the axis and it holds until the next press, so a drag
        // never turns both angles. Equal travel both ways picks the bearing.
        if (s.axis == 0) s.axis = std::abs(dy) > std::abs(dx) ? kAxisElevation : kAxisBearing;
        if (s.axis == kAxisBearing) {
            V3BEAR(view, HGETRF(view, view3d_word::BEARING) + kTurnDegrees * dx);
        } else {
            V3ELEV(view, HGETRF(view, view3d_word::ELEVATION) + kTurnDegrees * dy);
        }
        F3BDUP(view);
        map_and_redraw(view);
    } else if (s.mode == "Walk  ") {
        V3MOVE(view, kStepsPerUnit * dy);
        map_and_redraw(view);
    }
    s.dragging = true;
}

void release(int32_t view) {
    ViewDragState& s = view_drag_state();
    // Needing the pressed flag means a second release code, or one without a press, does nothing.
    // For a click x0 and y0 are still the press position, as move changes them just when it starts
    // or continues a drag.
    const bool click = s.pressed && !s.dragging;
    s.pressed = false;
    if (!click) return;
    const int32_t canvas = HGETI1(view, gadget_word::WIDGET);
    // The library counts rows from the bottom one from 0, as the pointer
    // counts them from the top.
    const int32_t y = kandor::UIGTIN(canvas, widget_property::MAPPED_HEIGHT) - 1 - s.y0;
    std::array<float, 3> point{};
    pelvane::GLGPOS(HGETI1(view, view3d_word::VIEW_NUMBER), s.x0, y, point);
    if (HGETI1(view, view3d_word::PROJECTION) == kParallel || s.mode == "Pan   ") {
        V3THRU(view, point);
    } else {
        V3TWDS(view, point);
    }
    map_and_redraw(view);
}

}  // namespace

ViewDragState& view_drag_state() {
    static ViewDragState state;
    return state;
}

void view_drag_event(int32_t view, int32_t code) {
    const int32_t packet = QEVPKT();
    int32_t x = 0;
    int32_t y = 0;
    FZEVXY(packet, x, y);
    switch (code) {
        case kPressed: press(view, x, y); break;
        case kMoved: move(view, packet, x, y); break;
        case kReleased:
        case kReleasedOutside: release(view); break;
        default: break;
    }
}

}  // namespace krv
