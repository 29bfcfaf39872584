// Construction, the record's words and the camera: the push of the record to
// the segment library, limits and the view's frames.
#include "graphics/managers/views/v3_view.h"

#include <algorithm>
#include <cmath>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/view_floats.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_kinds.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Beyond 89 degrees up or down the view is treated as exactly vertical.
constexpr double kSteepElevation = 89.0;
constexpr double kZoomFieldOfView = 70.0;
// Half of kZoomFieldOfView; the two must change together, since one gives the least range and the
// other the angle that goes with it.
constexpr double kHalfZoomField = 35.0;
constexpr double kPi = 3.1415927;
constexpr float kSmallestSide = 1.0F;
constexpr int32_t kStatusAll = 2;

double real_word(int32_t gadget, int32_t word) { return HGETRF(gadget, word); }


// Infinity has to be refused as well as zero, negatives and NaN, which the comparison alone would
// not do.
bool positive(double value) { return std::isfinite(value) && value > 0.0; }

}  // namespace

// No library window is fetched here: window_ stays 0 until mapView() first succeeds in getting
// one.
V3_View::V3_View(int32_t gadget) : gadget_(gadget) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::V3_View");
    trace.Trace("   View id = ");
    trace.Trace(gadget);
    readLimits();
    initToolbar();
    kandor::UI_set_pointer_motion_events(1);
    setMouseMode(mouse_mode::ROTATE);
    pelvane::VRG_width(2.0F);
}

void V3_View::readLimits() {
    const Limits6 words = view_limits(gadget_);
    for (std::size_t i = 0; i < words.size(); ++i) {
        limits_[i] = words[i];
        // Both boxes start out equal. extendLimits() grows from this one, so it needs a real box
        // before the first call.
        clip_limits_[i] = words[i];
    }
}

// ---- Record words ----------------------------------------------------------------------

D3_Point V3_View::throughPoint() const {
    const Vector3 t = view_vector(gadget_, view3d_word::THROUGH);
    return {t[0], t[1], t[2]};
}
void V3_View::setThroughPoint(const D3_Point& point) { V3THRU(gadget_, view_floats(point)); }
double V3_View::radius() const { return real_word(gadget_, view3d_word::RADIUS); }
// The record holds single precision, so a value read back can differ slightly from the one given:
// 0.1 comes back as about 0.1000000015.
void V3_View::setRadius(double radius) { HPUTR1(gadget_, view3d_word::RADIUS, static_cast<float>(radius)); }
double V3_View::range() const { return real_word(gadget_, view3d_word::RANGE); }
void V3_View::setRange(double range) { HPUTR1(gadget_, view3d_word::RANGE, static_cast<float>(range)); }
double V3_View::bearing() const { return real_word(gadget_, view3d_word::BEARING); }
double V3_View::elevation() const { return real_word(gadget_, view3d_word::ELEVATION); }
int32_t V3_View::projection() const { return HGETI1(gadget_, view3d_word::PROJECTION); }
int32_t V3_View::drawingStyle() const { return HGETI1(gadget_, view3d_word::MODE); }
int32_t V3_View::background() const { return HGETI1(gadget_, view_word::BACKGROUND); }
bool V3_View::borders() const { return HGETI1(gadget_, view3d_word::BORDERS) == 1; }
bool V3_View::eyeMode() const { return HGETI1(gadget_, view3d_word::WALK) == 1; }
double V3_View::step() const { return real_word(gadget_, view3d_word::STEP); }

D3_Vector V3_View::viewDirection() const {
    std::array<float, 3> d{};
    V3XDIR(gadget_, d);
    return {d[0], d[1], d[2]};
}

// ---- Mapping -----------------------------------------------------------------------------

void V3_View::mapView() {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::mapView");
    if (window_ == 0) {
        if (FQUMPD(gadget_) == 0) return;
        window_ = pelvane::VRG_get_window(HGETI1(gadget_, view3d_word::VIEW_NUMBER));
        // With window_ still 0, the next call tries again from the start.
        if (window_ == 0) return;
        // The canvas must be known before the cursor is set, because setCursorStyle() addresses
        // canvas_.
        canvas_ = HGETI1(gadget_, gadget_word::WIDGET);
        setCursorStyle(cursor_style::NORMAL);
        toggleTooltips();
    }
    const double r = radius();
    double eye_range = range();
    // A zero or broken radius or range would reach the library as 1 / 0:
    // the camera stays as it was.
    if (!positive(r) || !positive(eye_range)) return;
    pelvane::VRG_set_view_centre(window_, view_floats(throughPoint()));
    const D3_Vector d = viewDirection();
    pelvane::VRG_set_view_scale(window_, static_cast<float>(1.0 / r));
    const double a = HGETI1(gadget_, view3d_word::AREA_WIDTH);
    const double b = HGETI1(gadget_, view3d_word::AREA_HEIGHT);
    // The angle is taken from the radius over the range, and in a tall area the radius is first
    // stretched by height over width. With radius 50, range 200 and an area 400 wide by 800 high,
    // half is atan(100 / 200), about 26.6 degrees; in a wide area it is atan(50 / 200), about
    // 14.0. A width of 0 takes the second form and so avoids the division.
    const double half = b >= a && a > 0.0 ? std::atan2(r * b / a, eye_range) : std::atan2(r, eye_range);
    // Kept in degrees until the library call, where it is turned back into radians.
    double angle = 2.0 * half * 180.0 / kPi;
    const int32_t mode = getMouseMode();
    if (projection() == kPerspective && (mode == mouse_mode::ZOOMRECT || mode == mouse_mode::ZOOM)) {
        // In those modes the field of view never exceeds 70 degrees.
        const double least = r / std::tan(kHalfZoomField * kPi / 180.0);
        // With radius 50 the least range is 50 / tan 35, about 71.4. A range of 40 is raised to
        // that and the angle becomes 70 degrees; a range of 100 is left alone.
        if (eye_range < least) {
            eye_range = least;
            angle = kZoomFieldOfView;
        }
    }
    pelvane::VRG_set_view_angle(window_, static_cast<float>(angle * kPi / 180.0));
    // The range may have been raised above, so it goes back into the record to keep record and
    // library in agreement.
    setRange(eye_range);
    setClippingPlanes();
    const double e = elevation();
    const double g = bearing();
    const auto twist = [](double degrees) { return static_cast<float>(degrees * kPi / 180.0); };
    // Looking straight along z, the direction can no longer express the bearing, so the bearing is
    // passed as a twist instead. Elevation 89.5 with bearing 30 gives direction (0, 0, -1) and a
    // twist of about 0.52 radians.
    if (e > kSteepElevation) {
        pelvane::VRG_set_view_twist(window_, twist(g));
        pelvane::VRG_set_view_direction(window_, std::array<float, 3>{0, 0, -1}, static_cast<float>(eye_range));
    } else if (e < -kSteepElevation) {
        // Seen from the opposite side the same bearing turns the other way, hence the sign.
        pelvane::VRG_set_view_twist(window_, twist(-g));
        pelvane::VRG_set_view_direction(window_, std::array<float, 3>{0, 0, 1}, static_cast<float>(eye_range));
    } else {
        pelvane::VRG_set_view_twist(window_, 0.0F);
        // The library is given the reverse of the record's direction, which matches the fixed
        // vectors of the two steep cases.
        pelvane::VRG_set_view_direction(window_, view_floats(-d), static_cast<float>(eye_range));
    }
    pelvane::VRG_set_view_projection(window_, projection());
    pelvane::VRG_set_view_style(window_, drawingStyle());
}

void V3_View::mapAndUpdate() {
    mapView();
    update();
}

void V3_View::update() { pelvane::VRG_update(0); }

// ---- Limits --------------------------------------------------------------------------------

void V3_View::setLimits(const std::array<float, 6>& limits, int32_t& unchanged) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::setLimits");
    unchanged = 0;
    // One side of a full unit is enough: 0.5 by 0.5 by 1 is accepted, 0.5 on all three axes is
    // not. The absolute value lets a pair given in reverse order count by its size.
    const bool big_enough = std::abs(limits[1] - limits[0]) >= kSmallestSide ||
                            std::abs(limits[3] - limits[2]) >= kSmallestSide ||
                            std::abs(limits[5] - limits[4]) >= kSmallestSide;
    if (!big_enough) {
        unchanged = 1;
        return;
    }
    // Stored before setWindowView(), which computes the camera from limits_.
    for (std::size_t i = 0; i < limits.size(); ++i) {
        limits_[i] = limits[i];
        clip_limits_[i] = limits[i];
    }
    setWindowView();
    HPUTRA(gadget_, view3d_word::LIMITS, limits, 6);
}

void V3_View::setWindowView() {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::setWindowView");
    const D3_Point low(limits_[0], limits_[2], limits_[4]);
    const D3_Point high(limits_[1], limits_[3], limits_[5]);
    // Half the box's diagonal, so a sphere of this radius about the centre encloses the box. A box
    // 30 by 40 by 0 starting at the origin gives h = 25, through point (15, 20, 0), range 100 and
    // radius 25. Only the record changes here; the library sees it at the next mapView().
    const double h = low.distance(high) / 2.0;
    setThroughPoint(D3_Point((low.x() + high.x()) / 2, (low.y() + high.y()) / 2, (low.z() + high.z()) / 2));
    setRange(4.0 * h);
    setRadius(h);
    V3STAT(gadget_, kStatusAll);
    changed_ = true;
}

void V3_View::extendLimits(const std::vector<D3_Point>& points) {
    // Starting from the present clipping box means the box can grow but never shrink. If x runs
    // from 0 to 10, a point at x = 15 moves only xmax. An empty list still passes the old box to
    // setLimits(), which centres the camera on it again.
    std::array<float, 6> box = clip_limits_;
    for (const D3_Point& p : points) {
        const std::array<float, 3> at = view_floats(p);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const float v = at[axis];
            box[2 * axis] = std::min(box[2 * axis], v);
            box[2 * axis + 1] = std::max(box[2 * axis + 1], v);
        }
    }
    int32_t unchanged = 0;
    // The answer in unchanged is not used: the view is mapped whether the box was taken or
    // refused.
    setLimits(box, unchanged);
    mapView();
    changed_ = true;
}

// ---- Frames ----------------------------------------------------------------------------------

D3_Transform V3_View::viewMatrix() const {
    std::array<float, 16> m{};
    pelvane::VRG_get_view_matrix(window_, m);
    std::vector<double> twelve;
    for (std::size_t row = 0; row < 4; ++row) {
        // Drops the last entry of each row of four, keeping elements 0 to 2, 4 to 6, 8 to 10 and
        // 12 to 14 in that order.
        for (std::size_t col = 0; col < 3; ++col) twelve.push_back(m[4 * row + col]);
    }
    return D3_Transform(twelve);
}

D3_Transform V3_View::viewAxes() const {
    D3_Transform axes;
    // Rotations do not commute, so the order of these three calls is part of the result.
    axes.rotateX(-90.0);
    axes.rotateY(bearing());
    axes.rotateX(elevation());
    return axes;
}

void V3_View::lookAt(const D3_Vector& direction) {
    // The record comes first, since mapAndUpdate() reads the camera from there.
    V3DIRN(gadget_, view_floats(direction));
    mapAndUpdate();
}

void V3_View::setThroughAndDirection(const D3_Point& point, const D3_Vector& direction) {
    // Both words are set before the single mapping, so the library never gets the new point with
    // the old direction.
    V3THRU(gadget_, view_floats(point));
    V3DIRN(gadget_, view_floats(direction));
    mapAndUpdate();
}

}  // namespace krv
