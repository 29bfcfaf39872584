// What a 3D view's canvas does with an event: repaint, wheel, keys that pan,
// walk, rotate and zoom, the right button's popup, the middle button's drag
// (view_drag.cpp), the modifier keys' footer text and the function keys.
#include <array>
#include <cmath>
#include <string_view>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/input_modes.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view_event_state.h"
#include "ui/gadgets/fm3dcanv/view_popup_entries.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

namespace key {
// Handles one event on a view's canvas. V3CVEV reads the current event packet and runs through an
// ordered chain of cases, where the first match wins, so the cases with a modifier or a projection
// condition stand before the plainer ones for the same key. A camera case changes the view's words
// through the setters and then calls map_and_redraw, which pushes them before the picture is
// redrawn. A false result means the event was not used here.
enum : int32_t {
    SHIFT = 16, CONTROL = 17, ALT = 18, PAGE_UP = 33, PAGE_DOWN = 34, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
    PAD1 = 97, PAD2 = 98, PAD3 = 99, PAD4 = 100, PAD6 = 102, PAD7 = 103, PAD8 = 104, PAD9 = 105,
    // The names after F2 count up from 113, so F5 is 116 and F10 is 121; a name put in between
    // would shift the rest.
    F2 = 113, F3, F4, F5, F6, F7, F8, F9, F10,
};
}
constexpr int32_t kRepaint = 15;
constexpr int32_t kKeyPressed = 35;
constexpr int32_t kWheelEnlarges = 38;
constexpr int32_t kWheelClass = 5;
// Button values arrive in the same packet field as key codes, which is why V3CVEV compares both
// with k.
constexpr int32_t kRightButton = 2'097'152;
constexpr int32_t kMiddleButton = 4'194'304;
constexpr float kZoomFactor = 1.5F;
constexpr float kFine = 10.0F;

struct Modifiers {
    bool control = false;
    bool shift = false;
    bool alt = false;
};

// The four ways of an arrow or keypad key: (x, y) of a pan, or of a turn.
struct Way {
    int32_t x = 0;
    int32_t y = 0;
};
// On false, way is left untouched. On true exactly one of x and y is non-zero.
bool arrow_way(int32_t k, Way& way) {
    switch (k) {
        case key::UP:
        case key::PAD8: way = {0, 1}; return true;
        case key::DOWN:
        case key::PAD2: way = {0, -1}; return true;
        case key::RIGHT:
        case key::PAD6: way = {1, 0}; return true;
        case key::LEFT:
        case key::PAD4: way = {-1, 0}; return true;
        default: return false;
    }
}

// The factor is 1.5 plain, 2.25 with control, about 1.11 with shift and about 1.22 with both.
// Callers multiply the radius by it or by its reciprocal, so equal steps in and out cancel.
float zoom_factor(const Modifiers& m) {
    float f = kZoomFactor;
    if (m.control) f *= f;
    if (m.shift) f = std::pow(f, 0.25F);
    return f;
}

// Gives 1 plain, 10 with control and 0.1 with shift; both together cancel to 1.
float speed(const Modifiers& m) {
    float f = 1.0F;
    if (m.control) f *= kFine;
    if (m.shift) f /= kFine;
    return f;
}

void zoom(int32_t view, float factor) {
    V3RADI(view, HGETRF(view, view3d_word::RADIUS) * factor);
    map_and_redraw(view);
}

void repaint(int32_t view) {
    const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER);
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t done = 0;
    if (kandor::UIGTRG(x0, y0, x1, y1) == 0) pelvane::GLVRPR(number, x0, y0, x1, y1, done);
    // done stays 0 when no region was obtained or GLVRPR did not report the repaint as done; the
    // whole view is then updated instead.
    if (done == 0) pelvane::GLUPDA(number);
}

// The shared popup, its toggles showing the view's state.
void open_popup(int32_t view) {
    const int32_t popup = forms_record().view_popup;
    if (popup == 0 || !HQEXST(popup)) return;
    // The popup is shared between views, so it is told which one it was opened for.
    HPUTI1(popup, view_popup_word::VIEW, view);
    const std::array<std::pair<int32_t, bool>, 4> toggles{{
        {view_popup_entry::EYE, HGETI1(view, view3d_word::WALK) == 1},
        {view_popup_entry::SHADE, HGETI1(view, view3d_word::MODE) == kShaded},
        {view_popup_entry::BORDERS, HGETI1(view, view3d_word::BORDERS) == 1},
        {view_popup_entry::PERSPECTIVE, HGETI1(view, view3d_word::PROJECTION) == kPerspective},
    }};
    for (const auto& [entry, on] : toggles) {
        if (const int32_t widget = HGETI1(popup, view_popup_word::entry(entry)); widget != 0) {
            kandor::UISTIN(widget, widget_property::VALUE, on ? 1 : 0);
        }
    }
    // Shown last, after the toggles have been set to this view's state.
    kandor::UISHPP(HGETI1(popup, view_popup_word::MENU));
}

// Any value other than one turns into one: with 1 and 0, both 0 and 7 give 1.
int32_t flipped(int32_t value, int32_t one, int32_t other) { return value == one ? other : one; }

bool function_key(int32_t view, int32_t k) {
    using namespace std::string_view_literals;
    switch (k) {
        case key::F2: V3MOUS(view, "Zoom"sv, 4); return true;
        case key::F3: V3MOUS(view, "Pan"sv, 3); return true;
        case key::F5: V3MOUS(view, "Rotate"sv, 6); return true;
        case key::F6: V3MOUS(view, "Walk"sv, 4); return true;
        case key::F4:
        case key::F10:
            // Parallel becomes perspective, and anything else becomes parallel. The setter only
            // stores the word, so the mapping has to follow.
            V3PERS(view, flipped(HGETI1(view, view3d_word::PROJECTION), kParallel, kPerspective));
            map_and_redraw(view);
            return true;
        case key::F7: V3WALK(view, flipped(HGETI1(view, view3d_word::WALK), 1, 0)); return true;
        case key::F8:
            V3STYL(view, flipped(HGETI1(view, view3d_word::MODE), kWireline, kShaded));
            map_and_redraw(view);
            return true;
        case key::F9:
            V3FRAM(view, flipped(HGETI1(view, view3d_word::BORDERS), 1, 0));
            map_and_redraw(view);
            return true;
        default: return false;
    }
}

}  // namespace

void map_and_redraw(int32_t view) {
    // The push comes first; redrawing before it would show the old camera.
    V3MAPV(view);
    redraw_view(view);
}

bool V3CVEV(int32_t view, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3CVEV");
    if (!is_view3d(view)) return false;
    const int32_t packet = QEVPKT();
    const int32_t k = FZEVTY(packet);
    const Modifiers m{FZEVBT(packet, 0), FZEVBT(packet, 1), FZEVBT(packet, 2)};
    const bool perspective = HGETI1(view, view3d_word::PROJECTION) == kPerspective;
    Way way;
    if (code == kRepaint) {
        repaint(view);
    } else if (FZEVKD(packet) == kWheelClass) {
        // A factor above 1 enlarges the radius and so shows more. The code is tested here, not k:
        // 38 is a wheel code in the one and the up arrow in the other.
        const float f = zoom_factor(m);
        zoom(view, code == kWheelEnlarges ? f : 1.0F / f);
    } else if (m.alt && arrow_way(k, way)) {
        const float f = speed(m);
        V3PAN(view, static_cast<float>(way.x) * f, static_cast<float>(way.y) * f);
        map_and_redraw(view);
    } else if (perspective && (k == key::PAD9 || k == key::PAD3 || (m.alt && (k == key::PAGE_UP || k == key::PAGE_DOWN)))) {
        // In perspective these keys move the view instead of zooming; page up and page down need
        // alt for it. Without alt they match no later case in perspective, and the event is
        // returned unused.
        const float forwards = k == key::PAD3 || k == key::PAGE_DOWN ? -1.0F : 1.0F;
        V3MOVE(view, forwards * speed(m));
        map_and_redraw(view);
    } else if (arrow_way(k, way)) {
        // The step is 10 degrees, 45 with control, 1 with shift and 4.5 with both.
        float angle = m.control ? 45.0F : 10.0F;
        if (m.shift) angle /= kFine;
        if (way.y != 0) V3ELEV(view, HGETRF(view, view3d_word::ELEVATION) + static_cast<float>(way.y) * angle);
        if (way.x != 0) V3BEAR(view, HGETRF(view, view3d_word::BEARING) + static_cast<float>(way.x) * angle);
        // The border sliders are brought to the new bearing and elevation, as the keys turned the
        // view without them.
        F3BDUP(view);
        map_and_redraw(view);
    } else if (k == key::PAD7 || k == key::PAD1 ||
               (!perspective && (k == key::PAD9 || k == key::PAD3 || k == key::PAGE_UP || k == key::PAGE_DOWN))) {
        const float f = zoom_factor(m);
        // Closer divides the radius: 150 becomes 100 with keypad 7, and 225 with keypad 1.
        const bool closer = k == key::PAGE_UP || k == key::PAD7 || k == key::PAD9;
        zoom(view, closer ? 1.0F / f : f);
    } else if (k == kRightButton) {
        // A view with a popup of its own leaves the button to the application.
        if (HGETI1(view, gadget_word::POPUP) != 0 && !QCURIN()) return false;
        open_popup(view);
    } else if (k == kMiddleButton) {
        view_drag_event(view, code);
    } else if (code == kKeyPressed && (k == key::SHIFT || k == key::CONTROL || k == key::ALT)) {
        // Only the press is taken here; any other code for a modifier key goes on to function_key
        // and is returned as unused.
        V3STAT(view, footer_part::SPEED);
    } else if (!function_key(view, k)) {
        return false;
    }
    return true;
}

}  // namespace krv
