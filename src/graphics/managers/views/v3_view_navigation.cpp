// Navigation by the pointer and the keys: the drags of the mouse modes from
// the anchor, the wheel, the view keys, panning at the canvas's edges and
// the rubber band. Every camera change goes through the gadget's forms
// routines and is then mapped.
#include <algorithm>
#include <cmath>

#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv {
namespace {

// In pixels. A drag step is dropped only when both its parts are below this.
constexpr int32_t kLeastDrag = 4;
// The pixels of dragging that make one full unit of a drag: one halving of the radius, 90 degrees
// of turning or 10 units of panning.
constexpr double kDragDivisor = 200.0;
constexpr double kFastDivisor = 40.0;
constexpr double kSlowFactor = 8.0;
constexpr int32_t kFaster = 1;
constexpr int32_t kSlower = 2;
constexpr int32_t kPanning = 4;
constexpr int32_t kEdgeReach = 15;
constexpr int32_t kSpeedPart = 5;

namespace key {
enum : int32_t {
    PAGE_UP = 33, PAGE_DOWN = 34, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40,
    PAD1 = 97, PAD2 = 98, PAD3 = 99, PAD4 = 100, PAD6 = 102, PAD7 = 103, PAD8 = 104, PAD9 = 105,
    F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119, F9 = 120, F10 = 121,
};
}

bool has(int32_t modifiers, int32_t bit) { return (modifiers & bit) != 0; }

bool is_up(int32_t k) { return k == key::UP || k == key::PAD8; }
bool is_down(int32_t k) { return k == key::DOWN || k == key::PAD2; }
bool is_left(int32_t k) { return k == key::LEFT || k == key::PAD4; }
bool is_right(int32_t k) { return k == key::RIGHT || k == key::PAD6; }
bool is_direction(int32_t k) { return is_up(k) || is_down(k) || is_left(k) || is_right(k); }

// A step of 1 scaled by the speed bits: 10 times faster, a tenth slower.
double speed(double step, int32_t modifiers) {
    // With both speed bits set the two scalings cancel, and the step comes back as 1.
    if (has(modifiers, kFaster)) step *= 10.0;
    if (has(modifiers, kSlower)) step /= 10.0;
    return step;
}

// The bearing as the forms routine keeps it, within -180 to 180, in closed
// form for any size; NaN stays NaN.
double wrapped(double bearing) {
    if (bearing >= -180.0 && bearing <= 180.0) return bearing;
    // Shifting by 180 lets fmod work on whole turns: 190 gives 370, then 10, then -170. fmod keeps
    // the sign, so -190 leaves -10, which is raised to 350 and ends as 170. A remainder of 0
    // becomes 360, so 540 ends as 180.
    const double turned = std::fmod(bearing + 180.0, 360.0);
    return (turned <= 0.0 ? turned + 360.0 : turned) - 180.0;
}

}  // namespace

int32_t V3_View::canvas_width() const { return kandor::UI_get_int(canvas_, 5); }

// Starts a drag. Zeroing the axis lets the next rotateDrag choose again, and without it a new drag
// would keep the previous one's axis.
void V3_View::setAnchor(int32_t x, int32_t y) {
    anchor_x_ = x;
    anchor_y_ = y;
    rotate_axis_ = 0;
    forgetSlot(view_slot::ZOOM);
}

// On false the outputs and the anchor are left alone, so small movements add up until one reaches
// the threshold. Rows count downwards, so dy is reversed to be positive upwards: from anchor row
// 100 to row 90 it is 10.
bool V3_View::dragStep(int32_t x, int32_t y, int32_t modifiers, double& dx, double& dy, double& divisor) const {
    const int32_t ix = x - anchor_x_;
    const int32_t iy = anchor_y_ - y;
    if (std::abs(ix) < kLeastDrag && std::abs(iy) < kLeastDrag) return false;
    dx = ix;
    dy = iy;
    // Both bits together give 40 * 8 = 320, somewhat slower than the plain 200.
    divisor = has(modifiers, kFaster) ? kFastDivisor : kDragDivisor;
    if (has(modifiers, kSlower)) divisor *= kSlowFactor;
    return true;
}

// Moving the anchor to the pointer makes the next step count only from here; otherwise the
// distance already used would be applied again.
void V3_View::endDragStep(int32_t x, int32_t y) {
    anchor_x_ = x;
    anchor_y_ = y;
    mapAndUpdate();
}

void V3_View::zoomDrag(int32_t x, int32_t y, int32_t modifiers) {
    double dx = 0, dy = 0, d = 0;
    if (!dragStep(x, y, modifiers, dx, dy, d)) return;
    // Dragging up 200 pixels halves the radius and down 200 doubles it. As an exponential, many
    // small steps multiply to the same result as one long one, and the radius cannot change sign.
    V3RADI(gadget_, static_cast<float>(radius() * std::pow(2.0, -dy / d)));
    changed_ = true;
    endDragStep(x, y);
}

void V3_View::panDrag(int32_t x, int32_t y, int32_t modifiers) {
    double dx = 0, dy = 0, d = 0;
    if (!dragStep(x, y, modifiers, dx, dy, d)) return;
    V3PAN(gadget_, static_cast<float>(10.0 * dx / d), static_cast<float>(10.0 * dy / d));
    endDragStep(x, y);
}

void V3_View::rotateDrag(int32_t x, int32_t y, int32_t modifiers) {
    double dx = 0, dy = 0, d = 0;
    if (!dragStep(x, y, modifiers, dx, dy, d)) return;
    // The first accepted step decides the axis for the whole drag.
    if (rotate_axis_ == 0) rotate_axis_ = std::abs(dx) >= std::abs(dy) ? 1 : 2;
    // Only the movement along the chosen axis is used; the other part is dropped, though it may
    // have been what carried the step past the threshold.
    if (rotate_axis_ == 1) {
        V3BEAR(gadget_, static_cast<float>(bearing() + 90.0 * dx / d));
    } else {
        V3ELEV(gadget_, static_cast<float>(elevation() + 90.0 * dy / d));
    }
    F3BDUP(gadget_);
    endDragStep(x, y);
}

void V3_View::walkDrag(int32_t x, int32_t y, int32_t modifiers) {
    double dx = 0, dy = 0, d = 0;
    if (!dragStep(x, y, modifiers, dx, dy, d)) return;
    V3MOVE(gadget_, static_cast<float>(10.0 * dy / d));
    changed_ = true;
    endDragStep(x, y);
}

void V3_View::centreAtAnchor() {
    std::array<float, 3> at{};
    pelvane::VRG_get_pos(window_, anchor_x_, library_row(anchor_y_), at);
    V3THRU(gadget_, at);
    mapAndUpdate();
}

void V3_View::wheelZoom(int32_t kind, int32_t modifiers) {
    double factor = 1.5;
    if (has(modifiers, kFaster)) factor = 4.0;
    // Tested last, so the slower factor wins when both bits are set, unlike in speed, where they
    // cancel.
    if (has(modifiers, kSlower)) factor = 1.1;
    // Kind 38 enlarges the radius, which zooms out; any other kind zooms in.
    setRadius(kind == 38 ? radius() * factor : radius() / factor);
    mapView();
    changed_ = true;
}

// The tests run from the most particular to the most general, and each one that takes the key
// returns. A direction key with the panning bit must be caught first, or it would turn the view
// instead.
void V3_View::keyCommand(int32_t k, int32_t modifiers) {
    if (modifiers != 0) V3STAT(gadget_, kSpeedPart);
    // The zoom keys save this slot afresh further down, so after any other key it holds nothing.
    forgetSlot(view_slot::ZOOM);
    const bool perspective = projection() == kPerspective;
    if (has(modifiers, kPanning) && is_direction(k)) {
        const double step = speed(1.0, modifiers);
        const double sx = is_right(k) ? step : is_left(k) ? -step : 0.0;
        const double sy = is_up(k) ? step : is_down(k) ? -step : 0.0;
        V3PAN(gadget_, static_cast<float>(sx), static_cast<float>(sy));
        mapAndUpdate();
        return;
    }
    // Only a perspective view walks; in a parallel one the walking keys go
    // on to the later steps, none of which takes them.
    const bool walk_key = k == key::PAD9 || k == key::PAD3 ||
                          ((k == key::PAGE_UP || k == key::PAGE_DOWN) && !has(modifiers, kPanning));
    if (walk_key && perspective) {
        V3MOVE(gadget_, static_cast<float>(speed(k == key::PAD9 || k == key::PAGE_UP ? 1.0 : -1.0, modifiers)));
        mapView();
        changed_ = true;
        return;
    }
    if (is_direction(k)) {
        double angle = has(modifiers, kFaster) ? 45.0 : 10.0;
        if (has(modifiers, kSlower)) angle /= 10.0;
        if (is_up(k) || is_down(k)) {
            // Cut towards zero to a whole degree: 12.7 with a step of 10 upwards gives 22, and
            // -12.7 gives -2.
            const double to = std::trunc(elevation() + (is_up(k) ? angle : -angle));
            V3ELEV(gadget_, static_cast<float>(to));
        } else {
            // Whole degrees of the bearing as it will be kept, so that a huge
            // bearing still turns to a whole degree; NaN is refused there.
            const double to = std::trunc(wrapped(bearing() + (is_right(k) ? angle : -angle)));
            V3BEAR(gadget_, static_cast<float>(to));
        }
        F3BDUP(gadget_);
        mapAndUpdate();
        return;
    }
    const bool zoom_in = k == key::PAD7 || (perspective && has(modifiers, kPanning) && k == key::PAGE_UP);
    const bool zoom_out = k == key::PAD1 || (perspective && has(modifiers, kPanning) && k == key::PAGE_DOWN);
    if (zoom_in || zoom_out) {
        // The faster factor is two plain steps, 1.5 * 1.5. The slower bit takes the fourth root,
        // so four slow presses equal one ordinary press.
        double factor = has(modifiers, kFaster) ? 2.25 : 1.5;
        if (has(modifiers, kSlower)) factor = std::pow(factor, 0.25);
        // Must come before the radius changes, so that the slot holds the view from before the
        // zoom.
        saveView(view_slot::ZOOM);
        V3RADI(gadget_, static_cast<float>(zoom_in ? radius() / factor : radius() * factor));
        mapView();
        changed_ = true;
        return;
    }
    switch (k) {
        case key::F2: setMouseMode(mouse_mode::ZOOM); break;
        case key::F3: setMouseMode(mouse_mode::PAN); break;
        case key::F5: setMouseMode(mouse_mode::ROTATE); break;
        case key::F6: setMouseMode(mouse_mode::WALK); break;
        case key::F4:
        case key::F10:
            togglePerspective();
            mapAndUpdate();
            break;
        case key::F7: toggleEyeMode(); break;
        case key::F8:
            toggleStyle();
            mapAndUpdate();
            break;
        case key::F9:
            toggleBorders();
            mapAndUpdate();
            break;
        default: break;
    }
}

// Pans half a unit towards any edge within kEdgeReach pixels on either side; near a corner both
// parts are set and the view moves diagonally. The top edge gives a positive sy because toolkit
// rows count downwards.
void V3_View::panAtEdges(int32_t x, int32_t y) {
    const int32_t w = canvas_width();
    const int32_t h = canvas_height();
    float sx = 0.0F, sy = 0.0F;
    if (std::abs(x) <= kEdgeReach) {
        sx = -0.5F;
    } else if (std::abs(x - w) <= kEdgeReach) {
        sx = 0.5F;
    }
    if (std::abs(y) <= kEdgeReach) {
        sy = 0.5F;
    } else if (std::abs(y - h) <= kEdgeReach) {
        sy = -0.5F;
    }
    if (sx == 0.0F && sy == 0.0F) return;
    // Saved on the first edge pan only. Saving on each one would replace the starting view, and
    // undoEdgePan could then step back no further than the last pan.
    if (!slotSaved(view_slot::EDGE_PAN)) saveView(view_slot::EDGE_PAN);
    V3PAN(gadget_, sx, sy);
    mapAndUpdate();
}

void V3_View::undoEdgePan() {
    if (slotSaved(view_slot::EDGE_PAN)) restoreView(view_slot::EDGE_PAN);
}

void V3_View::startRectangle(int32_t x, int32_t y) {
    clearRectangle();
    rect_x_ = x;
    rect_y_ = y;
    // Set after clearRectangle, which puts the width back to 2.
    pelvane::VRG_width(5.0F);
}

void V3_View::dragRectangle(int32_t x, int32_t y) { pelvane::VRG_view_rectangle(window_, rect_x_, rect_y_, x, y); }

void V3_View::clearRectangle() {
    pelvane::VRG_view_rectangle(window_, 0, 0, 0, 0);
    pelvane::VRG_width(2.0F);
    repairRegion();
}

// A rectangle of no size is treated as a click and centres the view; any other is centred and
// zoomed to fill the canvas.
void V3_View::finishRectangle(int32_t x, int32_t y) {
    clearRectangle();
    saveView(view_slot::ZOOM);
    const int32_t w = canvas_width();
    const int32_t h = canvas_height();
    if (rect_x_ == x && rect_y_ == y) {
        centreAtAnchor();
        return;
    }
    if (w <= 0 || h <= 0) return;
    // The larger of the two fractions is used, so the whole rectangle still fits. On an 800 by 600
    // canvas a rectangle of 200 by 300 gives 0.25 and 0.5, and the radius is halved.
    const double f = std::max(std::abs(rect_x_ - x) / static_cast<double>(w), std::abs(rect_y_ - y) / static_cast<double>(h));
    const double new_radius = radius() * f;
    std::array<float, 3> centre{};
    // The centre is looked up before the camera changes, since the pixel would show a different
    // point afterwards.
    pelvane::VRG_get_pos(window_, (x + rect_x_) / 2, library_row((y + rect_y_) / 2), centre);
    V3THRU(gadget_, centre);
    V3RADI(gadget_, static_cast<float>(new_radius));
    mapAndUpdate();
    changed_ = true;
}

}  // namespace krv
