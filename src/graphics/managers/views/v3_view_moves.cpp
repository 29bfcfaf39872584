// Moving the camera: the preset directions, moving to a box (animated when
// asked), centring on the cursor, the awaited picks and the saved views.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "graphics/managers/views/view_floats.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv {
namespace {

// The angle in degrees between a cube's diagonal and its base, atan(1/sqrt(2)), negated.
constexpr double kIsometricElevation = -35.264389;
constexpr int32_t kLeastFrames = 10;
constexpr int32_t kMostFrames = 200;
constexpr double kAnimationSeconds = 2.0;

struct Direction {
    double bearing;
    double elevation;
};
// setDirection's number is the index here, so the order must not change: 10, for example, gives
// bearing -135 with the isometric elevation.
constexpr std::array<Direction, 14> kDirections{{
    {0, 90}, {0, -90}, {0, 0}, {180, 0}, {90, 0}, {-90, 0}, {0, -90}, {180, -90}, {90, -90}, {-90, -90},
    {-135, kIsometricElevation}, {-45, kIsometricElevation}, {45, kIsometricElevation}, {135, kIsometricElevation},
}};

// No box: all zeros, or a minimum above its maximum.
bool empty_box(const std::array<float, 6>& box) {
    // All zeros is what view_box returns for empty limits and what MoveTo starts from, so "nothing
    // to show" travels as an ordinary array.
    if (std::all_of(box.begin(), box.end(), [](float v) { return v == 0.0F; })) return true;
    // Only a minimum strictly above its maximum fails, so a flat box, such as one with equal z
    // values, still counts as a box.
    return box[0] > box[1] || box[2] > box[3] || box[4] > box[5];
}

double lerp(double from, double to, int32_t i, int32_t n) { return from + (to - from) * i / n; }


}  // namespace

// The order is minimum then maximum for each axis in turn, which empty_box relies on when it
// compares neighbouring entries.
std::array<float, 6> view_box(const D3_Limits& limits) {
    if (limits.isEmpty()) return {};
    return {static_cast<float>(limits.minX()), static_cast<float>(limits.maxX()), static_cast<float>(limits.minY()),
            static_cast<float>(limits.maxY()), static_cast<float>(limits.minZ()), static_cast<float>(limits.maxZ())};
}

void V3_View::redrawHandle() {
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->redrawHandle(this);
}

// A number outside the table is ignored. Bearing and elevation are both set before F3BDUP and the
// mapping, so the view is drawn once, in its final direction.
void V3_View::setDirection(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(kDirections.size())) return;
    const Direction& d = kDirections[static_cast<std::size_t>(n)];
    V3BEAR(gadget_, static_cast<float>(d.bearing));
    V3ELEV(gadget_, static_cast<float>(d.elevation));
    F3BDUP(gadget_);
    mapAndUpdate();
    V3_ViewRegistry::instance().updateMenuStates();
}

// Targets 0 to 2 give a box at once, while 3 and 4 only arm a pick that zoomToLimits or
// centreOnCursor completes later. The mode is kept in move_mode_ because moveToLimits reads it,
// possibly long after this call has returned.
void V3_View::MoveTo(int32_t target, int32_t mode) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::MoveTo");
    move_mode_ = mode;
    // Saved before anything moves, so that the slot holds the view as it was.
    if (mode == 0) saveView(view_slot::ZOOM);
    element_pick_pending_ = false;
    screen_pick_pending_ = false;
    setCursorStyle(cursor_style::NORMAL);
    std::array<float, 6> box{};
    const GFX_GraphicsManager* manager = gfx_current_manager();
    switch (target) {
        case 0:
            if (manager != nullptr) box = view_box(manager->viewLimits());
            break;
        case 1:
            if (manager != nullptr) box = view_box(manager->drawListLimits());
            break;
        case 2:
            if (manager != nullptr) {
                // With nothing selected, the limits of the whole view stand in for those of the
                // selection.
                box = view_box(GFX_SelectedObjects::instance().isEmpty() ? manager->viewLimits() : manager->selectionLimits());
            }
            break;
        case 3:
            element_pick_pending_ = true;
            setCursorStyle(cursor_style::PICK);
            break;
        case 4:
            screen_pick_pending_ = true;
            setCursorStyle(cursor_style::PICK);
            break;
        default: break;
    }
    // An armed pick leaves the box at zeros, so the camera stays put until the user has picked.
    if (!element_pick_pending_ && !empty_box(box)) moveToLimits(box);
}

// Puts the limits back in the record and in both member copies together; writing only one of them
// would leave the view disagreeing with its record.
void V3_View::restoreLimits(const std::array<float, 6>& limits) {
    HPUTRA(gadget_, view3d_word::LIMITS, limits, 6);
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits_[i] = limits[i];
        clip_limits_[i] = limits[i];
    }
}

// Lets setLimits place the camera, reads where it ended up, and then treats that as the
// destination. An animated move first returns to the starting camera and steps towards it; both
// kinds finish by setting the destination exactly.
void V3_View::moveToLimits(const std::array<float, 6>& box) {
    if (empty_box(box)) return;
    // The limits are copied out before setLimits overwrites them, since most branches below put
    // them back.
    const Limits6 words = view_limits(gadget_);
    const std::array<float, 6> remembered{words[0], words[1], words[2], words[3], words[4], words[5]};
    const double range0 = range(), radius0 = radius();
    const D3_Point through0 = throughPoint();
    int32_t unchanged = 0;
    setLimits(box, unchanged);
    const D3_Point through1 = throughPoint();
    double radius1 = radius(), range1 = range();
    // Mode 2 keeps radius and range, so only the through point moves. Mode 0 keeps the range but
    // takes the new radius. Any other mode takes both, and puts the old limits back when the new
    // range is the smaller one.
    if (move_mode_ == 2) {
        radius1 = radius0;
        range1 = range0;
        restoreLimits(remembered);
    } else if (move_mode_ == 0) {
        range1 = range0;
        restoreLimits(remembered);
    } else if (range1 < range0) {
        restoreLimits(remembered);
    }
    if (animated_) {
        setRange(range0);
        setRadius(radius0);
        setThroughPoint(through0);
        // The first frame is drawn at the starting camera and timed; its cost decides how many
        // frames the animation can afford.
        const std::clock_t start = std::clock();
        mapView();
        redrawHandle();
        pelvane::VRG_update(0);
        const double dt = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // Each squared difference is cut to a whole number, so a change of less than 1 adds
        // nothing to the distance.
        const auto square = [](double a, double b) { return std::trunc((a - b) * (a - b)); };
        const double distance = square(radius1, radius0) + square(through1.x(), through0.x()) +
                                square(through1.y(), through0.y()) + square(through1.z(), through0.z());
        // The count grows with the logarithm of the distance. A shift of 300 along x with an
        // unchanged radius gives 10 * ln(4), or 13 frames.
        auto frames = static_cast<int64_t>(std::trunc(10.0 * std::log(std::sqrt(distance) / 100.0 + 1.0)));
        // A frame drawn in no measurable time says nothing of the speed: the
        // count stays as computed, within the cap.
        if (dt > 0.0 && frames * dt > kAnimationSeconds) frames = static_cast<int64_t>(std::trunc(kAnimationSeconds / dt));
        const auto n = static_cast<int32_t>(std::min<int64_t>(frames, kMostFrames));
        if (n > kLeastFrames) {
            // Stops at n - 1, because the last position is set after the loop from the exact
            // values rather than from an interpolation.
            for (int32_t i = 1; i < n; ++i) {
                setThroughPoint({lerp(through0.x(), through1.x(), i, n), lerp(through0.y(), through1.y(), i, n),
                                 lerp(through0.z(), through1.z(), i, n)});
                setRadius(lerp(radius0, radius1, i, n));
                setRange(lerp(range0, range1, i, n));
                mapView();
                redrawHandle();
                pelvane::VRG_update(0);
            }
        }
    }
    // Mode 1 keeps the new limits, which may have been put back above. This comes before the three
    // setters because setLimits also moves the camera.
    if (move_mode_ == 1) setLimits(box, unchanged);
    setRange(range1);
    setRadius(radius1);
    setThroughPoint(through1);
    mapView();
    redrawHandle();
    pelvane::VRG_update(0);
    changed_ = true;
}

// Ends an awaited element pick whether or not the box was usable, so an empty one does not leave
// the pick cursor showing.
void V3_View::zoomToLimits(const std::array<float, 6>& box) {
    if (!empty_box(box)) {
        moveToLimits(box);
        changed_ = true;
    }
    setCursorStyle(cursor_style::NORMAL);
    element_pick_pending_ = false;
}

// The model point is read first, since it depends on the camera that the next call changes.
void V3_View::centreOnCursor(int32_t x, int32_t y) {
    const D3_Point at = cursorToModel(x, y);
    if (projection() == kPerspective) {
        V3TWDS(gadget_, view_floats(at));
    } else {
        V3THRU(gadget_, view_floats(at));
    }
    mapAndUpdate();
    screen_pick_pending_ = false;
    setCursorStyle(cursor_style::NORMAL);
}

void V3_View::cancelPick() {
    element_pick_pending_ = false;
    screen_pick_pending_ = false;
    setCursorStyle(cursor_style::NORMAL);
}

void V3_View::saveView(int32_t n) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::saveView");
    V3SAVE(gadget_, n);
    // Slots are numbered from 1 and the flags from 0, so slot 1 is kept at index 0.
    if (n >= 1 && n <= view3d_word::kSlotCount) slot_saved_[static_cast<std::size_t>(n - 1)] = true;
    if (n >= 1 && n <= 4) setButtonSensitive("coreRestoreView" + std::to_string(n) + "Button", true);
    V3_ViewRegistry::instance().updateMenuStates();
}

void V3_View::restoreView(int32_t n) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::restoreView");
    V3REST(gadget_, n);
    pelvane::VRG_update(0);
}

bool V3_View::slotSaved(int32_t n) const {
    return n >= 1 && n <= view3d_word::kSlotCount && slot_saved_[static_cast<std::size_t>(n - 1)];
}

// The member flag and the record's flag are cleared together, so slotSaved and the record agree.
void V3_View::forgetSlot(int32_t n) {
    if (n < 1 || n > view3d_word::kSlotCount) return;
    slot_saved_[static_cast<std::size_t>(n - 1)] = false;
    // The record's slot forgets it too, so restoring it does nothing.
    HPUTI1(gadget_, view3d_word::slot_flag(n), 0);
}

// Once the edge-pan slot is forgotten, undoEdgePan has nothing to return to and the view stays
// where it is.
void V3_View::resetMouse() {
    forgetSlot(view_slot::EDGE_PAN);
    forgetSlot(view_slot::ZOOM);
    setCursorStyle(cursor_style::NORMAL);
    hideErrorTooltip();
    pelvane::VRG_update(0);
}

}  // namespace krv
