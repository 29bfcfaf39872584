// The move arithmetic of the model editor's frame: the target of each kind
// of move against the current feature, the rounding to the increments and
// the move's transform.
#include <cmath>

#include "runtime/console/console.h"
#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"

namespace krv {
namespace {

// Lines closer to a plane than this (the cosine to it) do not meet it.
constexpr double kGrazing = 0.02;
// In degrees, as it is compared with the angle after conversion; smaller turns count as none.
constexpr double kNoAngle = 0.001;
constexpr double kNoArm = 0.001;
// Compared with the length of a cross product of unit vectors, that is the sine of the angle
// between them: 0.01 is about 0.57 degrees.
constexpr double kParallel = 0.01;
constexpr double kNearX = 0.9;
constexpr double kDegreesPerRadian = 57.29577951308232;

// A zero vector has no direction, so it is passed through and left for the callers to test.
D3_Vector unit_or_zero(const D3_Vector& v) { return v.isZero() ? v : v.unit(); }

// Where the line through p along d meets the plane, unless it grazes it.
bool meet(const D3_Plane& plane, const D3_Point& p, const D3_Vector& d, D3_Point& at) {
    const D3_Vector n = unit_or_zero(plane.normal());
    // The absolute value accepts a line from either side of the plane. The limit of 0.02 turns
    // away lines within about 1.15 degrees of the plane, where the hit would run far off; a zero
    // direction gives 0 and is refused too.
    if (n.isZero() || std::fabs(unit_or_zero(d).dot(n)) <= kGrazing) return false;
    return plane.intersect(p, d, at);
}

// v without its part along the unit normal n.
D3_Vector in_plane(const D3_Vector& v, const D3_Vector& n) { return n.cross(v.cross(n)); }

}  // namespace

GFX_Feature* GFX_ME_FrameOfRef::resultFeature() {
    // A fail feature made during this calculation takes the results in place of the current
    // feature.
    return failed_ != nullptr ? failed_.get() : GFX_FeatureManager::instance().currentFeature();
}

D3_Vector GFX_ME_FrameOfRef::featureDirection(const D3_Vector& view_direction) const {
    // Features without a direction of their own are followed along the line of sight.
    const D3_Vector w = GFX_FeatureManager::instance().currentDirection();
    return w.isZero() ? view_direction : w;
}

D3_Point GFX_ME_FrameOfRef::defaultReference() const {
    // A snapped move is measured from the frame's origin, a free one from the point where the drag
    // started.
    return snapState() != 0 ? origin_at_move_start_ : move_start_point_;
}

void GFX_ME_FrameOfRef::finish(const GFX_SetIncrement& increments, bool found, D3_Point target, D3_Point reference) {
    D3_Transform t;
    if (found) {
        calcXFormWithIncrements(increments, t, target, reference);
    } else {
        // A miss becomes a feature too: both points sit on the reference and the transform stays
        // the identity, so the frame doesn't move.
        failed_ = GFX_FeatureManager::instance().newFailFeature();
        target = reference;
    }
    // Fetched after the branch above, since failed_ decides which feature receives the points.
    GFX_Feature* f = resultFeature();
    f->setPointA(target);
    f->setPointB(reference);
    f->setTransform(t);
}

bool GFX_ME_FrameOfRef::calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // Callers must have set a current feature; without one nothing is calculated and no feature is
    // changed.
    if (!features.hasCurrent()) return false;
    failed_.reset();
    const GFX_Movemode& mode = *getMoveMode();
    bool ok = false;
    if (mode == GFX_Movemode::NoMove()) {
        console_error_line("ERROR - dont want NO_MOVE");
    } else if (mode == GFX_Movemode::PtToPt()) {
        GFX_Feature* f = features.currentFeature();
        D3_Point target = f->getPosition();
        // Point to point always measures from the frame's origin, whatever the snap state, and
        // writes straight to the current feature.
        D3_Point reference = origin_at_move_start_;
        D3_Transform t;
        calcXFormWithIncrements(increments, t, target, reference);
        f->setPointA(target);
        f->setPointB(reference);
        f->setTransform(t);
        ok = true;
    } else if (mode.isPlanar()) {
        ok = calcXFormPlanar(increments, view_direction);
    } else if (mode.isLinear()) {
        ok = calcXFormLinear(increments, view_direction);
    } else if (mode.isRotationLike()) {
        ok = calcXFormRotation(increments, view_direction);
    }
    // Reached for NoMove and for modes of none of the kinds above. The planar, linear and rotation
    // calculations return true even when they find no target, so true means the mode was handled,
    // not that a target was found.
    if (!ok && failed_ == nullptr) {
        failed_ = features.newFailFeature();
        failed_->setPointA(failed_->basePosition());
        failed_->setPointB(move_start_point_);
        failed_->setTransform(D3_Transform());
    }
    if (failed_ != nullptr) {
        // Ownership of the fail feature passes to the manager, which then has it as the wrapper of
        // the current one when the highlight is set.
        features.wrapCurrent(std::move(failed_));
        features.highlightFeature(true);
    }
    return ok;
}

bool GFX_ME_FrameOfRef::calcXFormPlanar(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    const GFX_Feature& f = *GFX_FeatureManager::instance().currentFeature();
    const D3_Plane& plane = drag_plane_;
    const D3_Point p = f.basePosition();
    D3_Point target;
    bool found = false;
    // Lines are followed along their own direction, points dropped straight down the plane's
    // normal, and other kinds carried along the line of sight. A face kind matches no branch, so
    // found stays false and finish makes a fail feature.
    if (f.isLineOrDirectedKind()) {
        found = meet(plane, p, featureDirection(view_direction), target);
    } else if (f.isPointKind()) {
        found = plane.intersect(p, plane.normal(), target);
    } else if (!f.isFaceKind()) {
        found = meet(plane, p, view_direction, target);
    }
    finish(increments, found, target, defaultReference());
    return true;
}

bool GFX_ME_FrameOfRef::calcXFormLinear(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    const GFX_Feature& f = *GFX_FeatureManager::instance().currentFeature();
    const D3_Point& o = origin_at_move_start_;
    const D3_Vector& dd = drag_direction_;
    const D3_Vector w = featureDirection(view_direction);
    // The double cross product is the part of w at right angles to dd, so the plane holds the drag
    // line and faces w. With dd (1,0,0) and w (1,0,1) the normal is (0,0,1). If w runs along dd,
    // the normal is zero.
    drag_plane_.set(unit_or_zero(dd.cross(w).cross(dd)), o);
    D3_Point target;
    D3_Point reference = defaultReference();
    bool found = false;
    if (f.isRecognisedKind()) {
        IntersectionPlane through(&f);
        through.setPlaneType(planeKind());
        through.setOffsetSide(offsetMode());
        through.validate(o, dd, 0.0);
        // Read back after validate, so the handle carries the plane type the intersection below
        // works with.
        handle_.setPlaneKind(through.getPlaneType());
        D3_Plane plane;
        D3_Plane moved;
        // The second call needs the plane found by the first, so it runs only when that succeeded.
        // It moves the target by the clearance along the drag line.
        if (through.intersect(o, dd, clearance(), target, plane) &&
            offsetPlaneAlongRoute(plane, o, dd, clearance(), moved, target)) {
            // The target was worked out from the frame's origin, so the move is measured from
            // there too, even when the drag is not snapped.
            reference = o;
            setFeaturePlane(plane);
            found = true;
        }
    }
    if (!found) {
        // Fallback when no plane through the feature gives a target: a plane that holds the drag
        // line and faces the viewer, hit by the line of sight through the feature's base position.
        const D3_Plane facing(unit_or_zero(dd.cross(view_direction).cross(dd)), o);
        found = meet(facing, f.basePosition(), view_direction, target);
    }
    // The hit may lie beside the drag line, so it is brought to the nearest point on it. With no
    // drag direction there is no line, and the move fails.
    if (found && !dd.isZero()) target = D3_Line(origin(), dd, D3_Line::infinite).closestPoint(target);
    finish(increments, found && !dd.isZero(), target, reference);
    return true;
}

bool GFX_ME_FrameOfRef::calcXFormRotation(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    const GFX_Feature& f = *GFX_FeatureManager::instance().currentFeature();
    const D3_Point& o = origin_at_move_start_;
    const D3_Point p = f.basePosition();
    D3_Vector r;
    D3_Vector s;
    if (*getMoveMode() == GFX_Movemode::AxisAlign()) {
        // r is the arm to turn from and s the arm to turn to. This mode has no fixed axis, so it
        // is taken at right angles to both arms.
        r = move_start_point_ - o;
        s = f.isLineOrDirectedKind() || f.isFaceKind() ? featureDirection(view_direction) : p - o;
        D3_Vector a = unit_or_zero(r).cross(unit_or_zero(s));
        // Also true for arms pointing opposite ways, where the cross product vanishes as well
        // although half a turn may be needed.
        if (a.length() < kParallel) {
            // Parallel: the frame's X axis, or its Z axis when r lies along X.
            const D3_Vector principal = inverse().applyToVector(r).nearestAxis();
            a = transform().applyToVector(principal.dot({1, 0, 0}) > kNearX ? D3_Vector(0, 0, 1) : D3_Vector(1, 0, 0));
        }
        // calcXFormWithIncrements takes its rotation axis from this plane's normal, so it must be
        // set before finish.
        drag_plane_.set(a.unit(), o);
    } else {
        // The other rotation modes turn about the normal the drag plane already has, so each
        // target direction is first flattened into that plane: with n (0,0,1), (3,4,5) becomes
        // (3,4,0).
        const D3_Vector n = unit_or_zero(drag_plane_.normal());
        r = snapState() != 0 ? drag_direction_ : move_start_point_ - o;
        if (f.isLineOrDirectedKind() || f.isFaceKind()) {
            s = in_plane(featureDirection(view_direction), n);
        } else if (f.isPointKind()) {
            s = in_plane(p - o, n);
        } else {
            D3_Point at;
            // If the line of sight misses the plane, s keeps no length and the test below rejects
            // the move.
            if (meet(drag_plane_, p, view_direction, at)) s = at - o;
        }
    }
    // A cursor on the axis gives no arm to turn to, an arm of 0 none to
    // turn from.
    const bool found = s.length() > kNoArm && r.length() > kNoArm;
    D3_Point reference;
    D3_Point target;
    if (found) {
        // Both points are placed at the radius where the drag started, so only the directions of
        // the arms decide the angle.
        const double e = (move_start_point_ - o).length();
        reference = o + r.unit() * e;
        target = o + s.unit() * e;
    }
    finish(increments, found, target, reference);
    return true;
}

// Changes target and reference as well as the transform, so that the points stored in the feature
// agree with the rounded move and not with the raw one.
void GFX_ME_FrameOfRef::calcXFormWithIncrements(const GFX_SetIncrement& increments, D3_Transform& transform_out,
                                                D3_Point& target, D3_Point& reference) {
    const bool snapped = snapState() != 0;
    if (!getMoveMode()->isRotationLike()) {
        D3_Vector v = target - reference;
        if (!snapped) {
            // Each of the frame's axes is rounded by itself, so a free drag lands on a grid along
            // the frame's axes. A snapped move keeps its exact length.
            const double x = increments.roundToIncrement(v.dot(xAxis()));
            const double y = increments.roundToIncrement(v.dot(yAxis()));
            const double z = increments.roundToIncrement(v.dot(zAxis()));
            v = xAxis() * x + yAxis() * y + zAxis() * z;
        }
        target = reference + v;
        transform_out = D3_Transform();
        transform_out.translate(v);
        return;
    }
    const D3_Point& o = origin_at_move_start_;
    const D3_Vector n = unit_or_zero(drag_plane_.normal());
    const D3_Vector u = unit_or_zero(reference - o);
    const D3_Vector w = unit_or_zero(target - o);
    const D3_Vector across = u.cross(w);
    double c = u.dot(w);
    double s = across.length();
    // The length of the cross product is never negative, so this gives 0 to 180 degrees; the sign
    // comes from the normal. With n (0,0,1), turning from (1,0,0) to (0,-1,0) gives 90 here and
    // -90 after the test below.
    double angle = std::atan2(s, c) * kDegreesPerRadian;
    if (across.dot(n) < 0.0) {
        angle = -angle;
        s = -s;
    }
    if (!snapped) {
        angle = increments.roundToAngle(angle);
        // The matrix is built from c and s, so they must follow the rounded angle; otherwise the
        // frame would turn by a different angle than the one stored.
        c = std::cos(angle / kDegreesPerRadian);
        s = std::sin(angle / kDegreesPerRadian);
    }
    // The reference goes onto the frame's axis nearest to it.
    const D3_Vector arm = reference - o;
    // The arm is taken into the frame's axes, matched to the nearest one and turned back to world.
    // The angle was measured before this, so it doesn't change; only the arm it is shown on does.
    const D3_Vector axis = rotation() * (inverse().rotation() * arm).nearestAxis();
    reference = o + axis * arm.length();
    transform_out = D3_Transform();
    if (std::fabs(angle) > kNoAngle && !n.isZero()) {
        const D3_Transform r = gfx_axis_rotation(n, s, c);
        D3_Transform to_origin;
        to_origin.translate(-transform().shift());
        D3_Transform back;
        back.translate(transform().shift());
        // Applied from right to left: the frame's position goes to the zero point, the turn is
        // made, and the position is put back. The rotation alone would swing the frame around the
        // world's zero point.
        transform_out = back * r * to_origin;
        // The same turn applied to the relocated reference, so the two points span exactly the
        // stored angle.
        target = o + r.applyToVector(reference - o);
    } else {
        // Tiny turns, or a plane without a normal, leave the identity transform, and the stored
        // angle is cleared to match it.
        angle = 0.0;
        target = reference;
    }
    // Reached for rotations alone; the translation branch returns earlier and leaves the stored
    // angle as it was.
    setRotationAngle(angle);
}

}  // namespace krv
