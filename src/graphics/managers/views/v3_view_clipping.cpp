// The view's depth clipping from its limits and its six model clip planes.
#include <algorithm>
#include <cmath>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/view_floats.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr double kNearest = 1.0;
constexpr int32_t kPlaneOn = 1;
constexpr int32_t kPlaneOff = 0;
constexpr int32_t kPlanesShown = 3;
constexpr int32_t kPlanesHidden = 2;


}  // namespace

// The distance d is the radius of a sphere about the through point that holds the whole box of
// limits: each axis gives its farther limit, and the three combine as a diagonal. With limits 0 to
// 10 on each axis and the point at (5, 5, 5), each extent is 5 and d is about 8.66; a range of 20
// then puts the planes at about 11.34 and 28.66.
void V3_View::setClippingPlanes() {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::setClippingPlanes");
    const D3_Point t = throughPoint();
    const std::array<double, 3> at{t.x(), t.y(), t.z()};
    double squares = 0.0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double extent = std::max(std::abs(clip_limits_[2 * axis] - at[axis]), std::abs(clip_limits_[2 * axis + 1] - at[axis]));
        squares += extent * extent;
    }
    const double d = std::sqrt(squares);
    // When the eye is inside that sphere, range minus d goes negative, so the near plane is held
    // at 1; the far plane is kept at least 1 beyond it, so the depth never collapses even for an
    // empty box.
    const double near_plane = std::max(range() - d, kNearest);
    const double far_plane = std::max(range() + d, near_plane + kNearest);
    pelvane::VRG_set_clipping_planes(window_, static_cast<float>(far_plane), static_cast<float>(near_plane));
}

void V3_View::setClippingVolume(const D3_Point& p1, const D3_Point& p2, const D3_Point& p3, const D3_Point& p4,
                                const D3_Point& p5, const D3_Point& p6) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::setClippingVolume");
    const D3_Point c((p1.x() + p2.x()) / 2, (p1.y() + p2.y()) / 2, (p1.z() + p2.z()) / 2);
    // The first point of each pair takes planes 1 to 3 and the second takes 4 to 6, so p2 defines
    // plane 4, not plane 2.
    const std::array<const D3_Point*, 6> planes{&p1, &p3, &p5, &p2, &p4, &p6};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // The normal runs from the plane's point towards the midpoint of p1 and p2, so it points
        // into the volume: with p1 at (0, 0, 0) and p2 at (10, 10, 10), plane 1 gets (5, 5, 5) and
        // plane 4 gets (-5, -5, -5).
        pelvane::VRG_define_model_clipplane(window_, static_cast<int32_t>(i + 1), view_floats(*planes[i]), view_floats(c - *planes[i]));
    }
    setClipping(true);
}

void V3_View::setClipping(bool on) {
    clipping_ = on;
    for (int32_t plane = 1; plane <= 6; ++plane) pelvane::VRG_set_clipplane_attribute(window_, on ? kPlaneOn : kPlaneOff, plane);
}

void V3_View::toggleClipPlaneDisplay() {
    clip_plane_display_ = !clip_plane_display_;
    for (int32_t plane = 1; plane <= 6; ++plane) {
        // Display goes through the same attribute call as on and off but with its own pair of
        // values, and clipping_ is left alone.
        pelvane::VRG_set_clipplane_attribute(window_, clip_plane_display_ ? kPlanesShown : kPlanesHidden, plane);
    }
    pelvane::VRG_update(0);
    V3_ViewRegistry::instance().updateMenuStates();
}

// Defines and switches a single plane, numbered from 1 as above, without touching clipping_.
void V3_View::setClipPlane(int32_t index, const D3_Point& point, const D3_Vector& normal, bool on) {
    pelvane::VRG_define_model_clipplane(window_, index, view_floats(point), view_floats(normal));
    pelvane::VRG_set_clipplane_attribute(window_, on ? kPlaneOn : kPlaneOff, index);
}

}  // namespace krv
