// The relationships of a quick-routing drag step: where the end of the
// route goes, or how its routing direction turns, relative to the feature
// under the cursor. Each step ends by recording a target, a start and a
// move on the feature it ends with: the picked one, or a null or fail
// feature that replaces it and is then wrapped in it.
#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// A line closer to a plane than this (the cosine to its normal) is taken
// as lying in it.
constexpr double kQptGrazing = 0.02;
constexpr double kQptDegreesPerRadian = 57.29577951308232;
constexpr double kQptRadiansPerDegree = 0.017453292519943295;
// Compared with rotation angles and elevations in degrees, and also handed as the tolerance to the
// parallel tests against the vertical.
constexpr double kQptNoAngle = 0.001;
constexpr double kQptNoArm = 0.001;
constexpr double kQptHalfPi = 1.5707963267948966;
const D3_Vector kQptUp{0.0, 0.0, 1.0};

D3_Transform qpt_translation(const D3_Vector& v) { return D3_Transform(D3_IdentityMatrix, v); }

bool qpt_finite(const D3_Point& p) { return std::isfinite(p.x()) && std::isfinite(p.y()) && std::isfinite(p.z()); }

// Where the line through p along d meets the plane, unless it grazes it.
bool qpt_meet(const D3_Plane& plane, const D3_Point& p, const D3_Vector& d, D3_Point& at) {
    const D3_Vector n = plane.normal();
    if (n.isZero() || std::fabs(d.unit().dot(n)) <= kQptGrazing) return false;
    return plane.intersect(p, d, at);
}

bool qpt_along_vertical(const D3_Vector& d, double tolerance) {
    return d.isParallel(kQptUp, tolerance) || d.isAntiParallel(kQptUp, tolerance);
}

}  // namespace

GFX_Feature* GFX_QP_FrameOfRef::currentFeature() const { return GFX_FeatureManager::instance().currentFeature(); }

// The new feature is only held here. The picked feature stays current until recordResult wraps it,
// so a feature pointer fetched earlier in the step can still be read after this call.
void GFX_QP_FrameOfRef::replaceWithFail() { replacement_ = GFX_FeatureManager::instance().newFailFeature(); }

void GFX_QP_FrameOfRef::replaceWithNull(const D3_Point& point) {
    replacement_ = std::make_unique<GFX_NullFeature>(point);
}

// Sole exit for the outcome of a step. Callers that want a fail or null feature must set
// replacement_ before calling, because the values are written to the replacement if there is one
// and to the current feature otherwise.
void GFX_QP_FrameOfRef::recordResult(const D3_Point& target, const D3_Point& start, const D3_Transform& move) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Point t = target;
    D3_Point b = start;
    D3_Transform m = move;
    // A degenerate feature must never move the handle to a point that is
    // not one: the step fails and the handle stays where the drag began.
    if (!qpt_finite(t) || !qpt_finite(b) || !m.isFinite()) {
        // One bad component discards all three values together, so target, start and move stay
        // consistent with each other. This also overrides a null feature that the step had already
        // chosen.
        replaceWithFail();
        t = move_start_point_;
        b = move_start_point_;
        m = D3_Transform();
    }
    GFX_Feature* result = replacement_ != nullptr ? replacement_.get() : features.currentFeature();
    if (result == nullptr) return;
    result->setPointA(t);
    result->setPointB(b);
    result->setTransform(m);
    // The values are set before the wrap, while replacement_ still owns the feature, since
    // ownership is handed on here.
    if (replacement_ != nullptr) {
        features.wrapCurrent(std::move(replacement_));
        features.highlightFeature(true);
    }
}

// The return value tells whether there was a feature to work on, not whether the step succeeded: a
// failed step still returns true and shows itself through the fail feature.
bool GFX_QP_FrameOfRef::calcXForm(const GFX_SetIncrement& increment, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXForm");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    if (!features.hasCurrent()) return false;
    // The step starts again from the picked feature, not from what the
    // step before put in its place.
    features.unwrapCurrent();
    // A replacement left over here would be taken by recordResult in preference to the picked
    // feature.
    replacement_.reset();
    const GFX_Movemode& m = *getMoveMode();
    bool result = false;
    // The first matching test wins, so the order of the branches matters for a mode that answers
    // to more than one of them. A mode that matches none leaves result false and ends in the fail
    // feature below.
    if (!handle_.canStartMove(m)) {
        result = false;
    } else if (m == GFX_Movemode::NoMove()) {
        console_error_line("ERROR - dont want NO_MOVE");
    } else if (m == GFX_Movemode::PtToPt()) {
        const D3_Point target = currentFeature()->getPosition();
        recordResult(target, origin_at_move_start_, qpt_translation(target - origin_at_move_start_));
        result = true;
    } else if (m.isLinear()) {
        result = calcXFormLinear(increment, eye);
    } else if (m.isRotationLike()) {
        result = calcXFormRotation(increment, eye);
    } else if (m == GFX_Movemode::DirectWithFeature()) {
        result = calcXFormDirectWithFeature(increment, eye);
    } else if (m == GFX_QP_Movemodes::QP_DirectToFeature()) {
        result = calcXFormDirectToFeature(increment, eye);
    } else if (m == GFX_QP_Movemodes::QP_DirectNormalToFeature()) {
        result = calcXFormDirectNormalToFeature(increment, eye);
    } else if (GFX_QP_Handle::isThroughFeatureMode(m)) {
        result = calcXFormThroughFeature(increment, eye);
    }
    // The handlers return false only before they have recorded anything. Failures they notice
    // later are recorded by themselves and return true, so a step is not recorded twice.
    if (!result) {
        replacement_.reset();
        replaceWithFail();
        // Taken as a copy before recordResult passes the fail feature on. The target is that
        // feature's own position, while the start stays where the drag began.
        const D3_Point own = replacement_->getPosition();
        recordResult(own, move_start_point_, D3_Transform());
    }
    // The flag holds for one step: calcXFormLinear reads it to skip rounding just after a switch,
    // and the next step rounds again.
    display_info_switched_ = false;
    return true;
}

// Finds where the route from the handle's origin along u crosses the plane derived from the
// feature, shifted by feature_offset_. The crossing and derived_plane_ are written only when both
// the intersection and the offset succeed; the plane kind on the handle is updated even on
// failure.
bool GFX_QP_FrameOfRef::throughFeatureCrossing(const GFX_Feature& feature, const D3_Vector& u, D3_Point& crossing) {
    const D3_Point o = handle_.origin();
    const double bore = handle_.getPipeBore();
    if (intersection_plane_type_ == IntersectionPlane::PLANE_UNSET) {
        // A steep route would run almost along a vertical plane, and a shallow one along a
        // horizontal plane, so the kind it crosses more squarely is chosen. Elevations of 60 and
        // -60 give horizontal; 30, and exactly 45, give vertical. The choice is stored and so also
        // serves later steps.
        intersection_plane_type_ = std::fabs(handle_.currentElevation()) > 45.0 ? IntersectionPlane::PLANE_HORIZONTAL
                                                                               : IntersectionPlane::PLANE_VERTICAL;
    }
    // The plane keeps its own copy of the feature; a drag reuses the one
    // under the cursor from step to step, so the copy is made again only
    // when what the plane rules read of it has changed.
    IntersectionPlane& plane = crossing_plane_;
    // The address alone does not prove it is the same feature, as it may have been changed in
    // place or its memory reused. crossing_source_ is only compared here and not read through, so
    // it may outlive the feature it points to.
    const bool same = crossing_source_ == &feature && plane.feature() != nullptr &&
                      plane.feature()->kind() == feature.kind() &&
                      plane.feature()->basePosition() == feature.basePosition() &&
                      plane.feature()->direction() == feature.direction();
    if (!same) {
        plane.setFeature(&feature);
        crossing_source_ = &feature;
    }
    // Slope, plane kind and offset side can change while the cursor stays on one feature, so they
    // are set on each call, even when the copy is reused.
    plane.setSlopeAllowed(auto_slope_);
    plane.setSlopeAngle(auto_slope_ ? slope_ : 0.0);
    // As on a new plane, a kind the plane refuses leaves it unset.
    plane.setPlaneType(IntersectionPlane::PLANE_UNSET);
    plane.setPlaneType(intersection_plane_type_);
    const bool other_end = dynamic_cast<const GFX_QPR_EndHandleFeature*>(&feature) != nullptr;
    // On another route's end handle the chosen offset side is overridden with ORIGINAL.
    plane.setOffsetSide(other_end ? IntersectionPlane::ORIGINAL : plane_offset_from_feature_);
    // A kind that works is what validation would keep: it is tried first,
    // so that a drag step crosses the plane once rather than twice.
    D3_Point x;
    D3_Plane found;
    bool crossed = plane.intersect(o, u, bore, x, found);
    if (!crossed) {
        // Validation may settle on another kind, after which the crossing is tried once more.
        // intersection_plane_type_ keeps the requested kind, so the next step tries that one first
        // again.
        plane.validate(o, u, bore);
        crossed = plane.intersect(o, u, bore, x, found);
    }
    // Read back from the plane rather than from the member, because validation may have changed
    // it.
    handle_.setIntersectionPlaneKind(plane.getPlaneType());
    if (!crossed) return false;
    D3_Plane moved;
    // From here on x must be the crossing with the offset plane, which is why derived_plane_ takes
    // the moved plane and not the found one.
    if (!offsetPlaneAlongRoute(found, o, u, feature_offset_, moved, x)) return false;
    derived_plane_ = moved;
    crossing = x;
    return true;
}

// Slides the end of the route along the drag line. The feature gives a point, by crossing its
// plane or by projection along the view; that point is dropped onto the drag line and the distance
// is then rounded unless the move is exact.
bool GFX_QP_FrameOfRef::calcXFormLinear(const GFX_SetIncrement& increment, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormLinear");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    const D3_Point& s0 = origin_at_move_start_;
    const D3_Vector& d = drag_direction_;
    const D3_Vector q = feature->direction().isZero() ? eye : feature->direction();
    // The double cross product removes from q its part along d, leaving a plane that holds the
    // drag line and faces q as far as it can. With d = (1,0,0) and q = (1,0,1), d x q is (0,-1,0)
    // and the normal becomes (0,0,1).
    drag_plane_ = D3_Plane(d.cross(q).cross(d), s0);
    D3_Point b = move_start_point_;
    D3_Point t = move_start_point_;
    bool found = false;
    // A local copy, because the fallback below turns exactness off for this step without touching
    // the setting.
    bool ex = exact_;
    const D3_Vector u = handle_.direction(false);
    // The plane through the drag line that faces the viewer.
    auto facing = [&] { return D3_Plane(d.cross(eye).cross(d), s0); };
    if (feature->isPointKind() || feature->isLineKind() || feature->hasDirectedKind()) {
        D3_Point x;
        if (throughFeatureCrossing(*feature, u, x)) {
            b = s0;
            t = x;
            found = true;
        } else {
            // With no crossing, the feature's point is kept as a null feature and seen along the
            // eye onto the facing plane. Such a point is only a cursor guide, so it is rounded
            // even in an exact move.
            const D3_Point at = feature->pointA();
            replaceWithNull(at);
            ex = false;
            found = qpt_meet(facing(), at, eye, t);
        }
    } else {
        found = qpt_meet(facing(), feature->getPosition(), eye, t);
    }
    // Here b is still move_start_point_, since it changes to the origin only together with found.
    // The failure is recorded here, so the method returns true.
    if (!found) {
        replaceWithFail();
        recordResult(b, b, D3_Transform());
        return true;
    }
    // Whatever the source of the point, the result must lie on the drag line; without a drag
    // direction it is left where it was found.
    if (!d.isZero()) t = D3_Line(origin(), d, 0).closestPoint(t);
    D3_Vector m = t - b;
    if (!ex) {
        // Just after the displayed distance changes its meaning, the handle keeps its present
        // position instead of jumping to a round value of the new distance.
        if (display_info_switched_) {
            m = handle_.dragPosition() - s0;
            t = b + m;
        } else if (handle_.getDisplayInfoType() == 0 || handle_.getDisplayInfoType() == 1) {
            const D3_Point& from = handle_.getDisplayInfoType() == 0 ? leg_origin_position_
                                                                     : leg_previous_element_position_;
            // For types 0 and 1 the distance from a reference point is rounded, not the move
            // itself. If the reference projects to 0, the origin is at 130 and the move is 47, the
            // distance is 177; when that rounds to 200, the move becomes 70.
            const D3_Point k = D3_Line(b, u, 0).project(from);
            const D3_Vector w = (s0 + m) - k;
            const double r = increment.roundToIncrement(w.length());
            m = (k + w.unit() * r) - s0;
            t = b + m;
        } else if (handle_.getDisplayInfoType() == 2) {
            // Type 2 rounds the length of the move itself and keeps its direction. Types other
            // than 0, 1 and 2 are not rounded.
            const double r = increment.roundToIncrement(m.length());
            t = b + m.unit() * r;
            m = t - b;
        }
    }
    recordResult(t, b, qpt_translation(m));
    return true;
}

// Unlike the linear move, the target is the crossing itself, neither dropped onto the drag line
// nor rounded. An unsuitable feature returns false and leaves the fail record to calcXForm.
bool GFX_QP_FrameOfRef::calcXFormThroughFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormThroughFeature");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr || !(feature->isPointKind() || feature->isLineKind() || feature->hasDirectedKind())) {
        return false;
    }
    D3_Point x;
    if (throughFeatureCrossing(*feature, handle_.direction(false), x)) {
        recordResult(x, origin_at_move_start_, qpt_translation(x - origin_at_move_start_));
    } else {
        replaceWithFail();
        recordResult(move_start_point_, move_start_point_, D3_Transform());
    }
    return true;
}

// Turns the arm from the origin to the move start point towards the feature. A plain rotation
// works in the drag_plane_ already set, so that must be valid beforehand; axis alignment builds
// its own plane. The result travels through the rotation angle and the handle's increments, as the
// recorded transform is the identity.
bool GFX_QP_FrameOfRef::calcXFormRotation(const GFX_SetIncrement& increment, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormRotation");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    const GFX_Movemode& mode = *getMoveMode();
    const D3_Point& s0 = origin_at_move_start_;
    const D3_Point& p0 = move_start_point_;
    const D3_Point a_point = feature->getPosition();
    const D3_Transform identity;
    D3_Point b = exact_ ? s0 : p0;
    D3_Point t = b;
    D3_Vector r = p0 - s0;
    D3_Vector w;
    if (mode.isRotation()) {
        const D3_Vector n = drag_plane_.normal();
        if (exact_) r = drag_direction_;
        if (feature->hasDirectedKind()) {
            const D3_Vector q = feature->direction().isZero() ? eye : feature->direction();
            // A directed feature gives the routing direction outright, so no angle is worked out
            // and the rotation angle is left alone.
            handle_.setDirection(q.unit());
            recordResult(t, b, identity);
            return true;
        }
        if (feature->isPointKind()) {
            // Projects the offset into the drag plane. With n = (0,0,1) and an offset of (3,4,5),
            // the inner product is (4,-3,0) and w is (3,4,0).
            w = n.cross((a_point - s0).cross(n));
        } else if (qpt_meet(drag_plane_, a_point, eye, t)) {
            w = t - s0;
        }
    } else if (mode == GFX_Movemode::AxisAlign()) {
        w = a_point - s0;
        D3_Vector k = r.cross(w).unit();
        // An arm in line with the feature spans no plane with it, so an axis of the handle's own
        // frame, turned into world coordinates by rotation(), supplies the normal.
        if (k.length() < 0.01) {
            const D3_Vector a = (inverse().applyToVector(r)).nearestAxis();
            const D3_Vector axis = D3_Vector(0.0, 1.0, 0.0).dot(a) > 0.9 ? D3_Vector(0.0, 0.0, 1.0)
                                                                         : D3_Vector(0.0, 1.0, 0.0);
            k = rotation() * axis;
        }
        drag_plane_ = D3_Plane(k, s0);
    }
    // Catches a feature at the origin, and also the cases above that never set w, such as a line
    // of sight that grazes the drag plane.
    if (w.length() <= kQptNoArm) {
        replaceWithFail();
        recordResult(b, b, identity);
        return true;
    }
    // Both ends are put at the same radius, so only the direction to the feature counts and not
    // its distance.
    const double rho = (p0 - s0).length();
    b = s0 + r.unit() * rho;
    t = s0 + w.unit() * rho;
    const D3_Vector tu = (b - s0).unit();
    const D3_Vector v = (t - s0).unit();
    double c = tu.dot(v);
    double s = tu.cross(v).length();
    double angle = std::atan2(s, c) * kQptDegreesPerRadian;
    // atan2 with a length gives 0 to 180 degrees; the plane's normal supplies the sign. For normal
    // +Z, a turn from +X to -Y has a cross product of (0,0,-1), so 90 becomes -90 and s becomes
    // -1.
    if (drag_plane_.normal().dot(tu.cross(v)) < 0.0) {
        angle = -angle;
        s = -s;
    }
    if (!exact_) {
        angle = increment.roundToAngle(angle);
        // The rotation below is built from s and c and not from the angle, so they must follow the
        // rounding or the target would miss the angle shown.
        c = std::cos(angle * kQptRadiansPerDegree);
        s = std::sin(angle * kQptRadiansPerDegree);
    }
    setRotationAngle(angle);
    const D3_Vector g = b - s0;
    // The start is moved from the arm onto the nearest axis of the handle's frame, at the same
    // radius. The target is then turned from that axis, replacing the value computed above.
    const D3_Vector h = rotation() * inverse().applyToVector(g).nearestAxis();
    b = s0 + h * g.length();
    if (std::fabs(angle) > kQptNoAngle) {
        t = s0 + gfx_axis_rotation(drag_plane_.normal(), s, c).applyToVector(b - s0);
        // About Y both the increment and the shown angle take the opposite sign; about Z the sign
        // stays. A turn of 30 gives increments (-30, 0) or (0, 30) respectively.
        if (mode == GFX_Movemode::AboutY()) {
            handle_.setIncrements(-angle, 0.0);
            setRotationAngle(-angle);
        } else if (mode == GFX_Movemode::AboutZ()) {
            handle_.setIncrements(0.0, angle);
        }
    } else {
        // A turn below the threshold counts as none, and increments from an earlier step are
        // cleared so that they do not linger.
        setRotationAngle(0.0);
        t = b;
        handle_.setIncrements(0.0, 0.0);
    }
    recordResult(t, b, identity);
    return true;
}

// Takes over the direction of the feature without moving the end of the route.
bool GFX_QP_FrameOfRef::calcXFormDirectWithFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormDirectWithFeature");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    const D3_Vector q = feature->direction().isZero() ? eye : feature->direction();
    if (feature->isLineKind()) {
        // A line can be followed either way, so the sense leading from the handle towards the
        // feature's position is taken; a directed feature keeps its own sense. reverse_alignment_
        // then flips either of them.
        const D3_Vector c = (feature->getPosition() - handle_.origin()).unit();
        const D3_Vector v = c.dot(q) >= 0.0 ? q.unit() : -q.unit();
        handle_.setDirection(reverse_alignment_ ? -v : v);
    } else if (feature->hasDirectedKind()) {
        const D3_Vector v = q.unit();
        handle_.setDirection(reverse_alignment_ ? -v : v);
    } else {
        replaceWithFail();
    }
    recordResult(origin_at_move_start_, origin_at_move_start_, D3_Transform());
    return true;
}

bool GFX_QP_FrameOfRef::calcXFormDirectToFeature(const GFX_SetIncrement& /*increment*/, const D3_Vector& /*eye*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormDirectToFeature");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    // Done before the feature is examined, so the increments are gone even if the step fails.
    handle_.clearIncrements();
    const D3_Point a = feature->getPosition();
    if (feature->isPointKind()) {
        // Aiming at a point ignores the present elevation, whereas aiming at a line, below, keeps
        // it.
        handle_.setDirection((a - origin_at_move_start_).unit());
    } else if (feature->isLineKind() || feature->hasDirectedKind()) {
        D3_Vector v;
        if (directRoutingVectorToLine(a, feature->direction().unit(), v)) {
            handle_.setDirection(v);
        } else {
            replaceWithFail();
        }
    } else {
        replaceWithFail();
    }
    // These modes change only the handle's direction, so the points carry no information and the
    // move is the identity.
    recordResult(D3_Point(), D3_Point(), D3_Transform());
    return true;
}

bool GFX_QP_FrameOfRef::calcXFormDirectNormalToFeature(const GFX_SetIncrement& /*increment*/,
                                                       const D3_Vector& /*eye*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::calcXFormDirectNormalToFeature");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return false;
    handle_.clearIncrements();
    const D3_Point a = feature->getPosition();
    bool done = false;
    D3_Vector v;
    if (feature->isPointKind()) {
        // A point has no direction to be normal to, so it is treated as a vertical line through
        // it: the route turns towards it in plan and keeps its elevation.
        done = directRoutingVectorToLine(a, kQptUp, v);
    } else if (feature->isLineKind() || feature->hasDirectedKind()) {
        const D3_Vector d = feature->direction().unit();
        if (qpt_along_vertical(d, kQptNoAngle)) {
            done = directRoutingVectorToLine(a, d, v);
        } else {
            // Horizontal and square to the line: d = (1,0,0) gives h = (0,-1,0).
            D3_Vector h = d.cross(kQptUp).unit();
            const D3_Vector g = handle_.direction(false);
            // A vertical route has no heading in plan to turn, so done stays false and the step
            // fails.
            if (!qpt_along_vertical(g, kQptNoAngle)) {
                const D3_Point o = handle_.origin();
                D3_Point x;
                // If the plane through the feature's position lies behind the origin along h, h is
                // flipped so that the route heads towards it.
                if (D3_Plane(h, a).intersect(o, h, x) && h.isAntiParallel((x - o).unit(), 1e-6)) h = -h;
                // Only the heading changes; the horizontal length and the rise are kept. From g =
                // (0.6,0,0.8) and h = (0,-1,0) the result is (0,-0.6,0.8).
                const double gh = D3_Vector(g.x(), g.y(), 0.0).length();
                v = (h * gh + D3_Vector(0.0, 0.0, g.z())).unit();
                done = true;
            }
        }
    }
    if (done && !v.isZero()) {
        handle_.setDirection(v);
    } else {
        replaceWithFail();
    }
    recordResult(D3_Point(), D3_Point(), D3_Transform());
    return true;
}

// Finds the direction from the move's origin that reaches the line through p along d at the
// handle's present elevation. Level, vertical and sloping routes are solved separately, as the
// cone of the sloping case flattens to a plane at 0 and shrinks to a line at 90 degrees.
bool GFX_QP_FrameOfRef::directRoutingVectorToLine(const D3_Point& p, const D3_Vector& d, D3_Vector& v) const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::directRoutingVectorToLine");
    const double s = handle_.getElevation();
    const D3_Point& s0 = origin_at_move_start_;
    if (std::fabs(s) <= kQptNoAngle) {
        D3_Point x;
        // A level route can only reach the line where it passes through the origin's height. A
        // crossing at the origin itself gives no direction and returns false.
        if (!D3_Plane(kQptUp, s0).intersect(p, d, x)) return false;
        v = (x - s0).unit();
        return !v.isZero();
    }
    if (std::fabs(s - 90.0) <= kQptNoAngle || std::fabs(s + 90.0) <= kQptNoAngle) {
        // A vertical leg meets the line only square to it, and then runs
        // along it.
        if (d.cross((s0 - p).unit()).unit().dot(kQptUp) != 1.0) return false;
        v = d.unit();
        return !v.isZero();
    }
    // Turns elevation into the angle from the vertical, with the sign choosing the upper or lower
    // half of the cone: 30 becomes 60 and -30 becomes -60 degrees, then radians.
    const double alpha = (s > 0.0 ? 90.0 - s : -90.0 - s) * kQptRadiansPerDegree;
    D3_Point x1;
    D3_Point x2;
    if (!coneLineIntersection(s0, kQptUp, alpha, p, d, x1, x2)) return false;
    // When only one crossing lies on the wanted half, x1 and x2 are the same point and the choice
    // makes no difference.
    v = ((first_cone_crossing_ ? x1 : x2) - s0).unit();
    return !v.isZero();
}

// Puts q + t w into the cone's equation and solves c2 t^2 + 2 c1 t + c0 = 0. The axis must be a
// unit vector and the angle is in radians. The quadratic covers both halves of the cone, so the
// roots are filtered by the sign of the angle.
bool GFX_QP_FrameOfRef::coneLineIntersection(const D3_Point& apex, const D3_Vector& axis, double angle,
                                             const D3_Point& q, const D3_Vector& w, D3_Point& x1, D3_Point& x2) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::coneLineIntersection");
    if (std::fabs(angle) > kQptHalfPi) return false;
    const double k = std::cos(std::fabs(angle)) * std::cos(std::fabs(angle));
    const D3_Vector& a = axis;
    // w M v with M = a aT - k I.
    auto form = [&](const D3_Vector& l, const D3_Vector& r) { return a.dot(l) * a.dot(r) - k * l.dot(r); };
    const D3_Vector delta = q - apex;
    // Take the apex at 0, axis Z, 45 degrees (k = 0.5), q = (0,0,2) and w = (1,0,0). Then c2 =
    // -0.5, c1 = 0, c0 = 2 and disc = 1, so t is -2 and 2 and the crossings are (-2,0,2) and
    // (2,0,2).
    const double c2 = form(w, w);
    const double c1 = form(w, delta);
    const double c0 = form(delta, delta);
    // A line parallel to the cone's side has no quadratic term and would divide by zero below; it
    // is reported as no crossing.
    if (c2 == 0.0) return false;
    const double disc = c1 * c1 - c2 * c0;
    // A line that only touches the cone is treated like one that misses it.
    if (disc <= 0.0) return false;
    const double root = std::sqrt(disc);
    const D3_Point p1 = q + w * ((root - c1) / c2);
    const D3_Point p2 = q + w * ((-root - c1) / c2);
    auto wanted = [&](const D3_Point& x) {
        const double side = a.dot(x - apex);
        return angle >= 0.0 ? side >= 0.0 : side < 0.0;
    };
    const bool first = wanted(p1);
    const bool second = wanted(p2);
    if (!first && !second) return false;
    // Both outputs are filled on success, with the one valid crossing repeated if the other lies
    // on the wrong half.
    x1 = first ? p1 : p2;
    x2 = second ? p2 : p1;
    return true;
}

// Returns a new feature owned by the caller, or null when the current feature is neither a pipe
// connection nor a point on an element whose pipe end is unconnected.
std::unique_ptr<GFX_PipeConnectionFeature> GFX_QP_FrameOfRef::getPipeConnectionFeature() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getPipeConnectionFeature");
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return nullptr;
    if (feature->kind() == feature_kind::PIPE_CONNECTION) {
        std::unique_ptr<GFX_Feature> copy = feature->clone();
        // The type is checked while copy still owns the clone, so a mismatch frees it; only after
        // that is ownership released to the new pointer.
        if (dynamic_cast<GFX_PipeConnectionFeature*>(copy.get()) == nullptr) return nullptr;
        return std::unique_ptr<GFX_PipeConnectionFeature>(static_cast<GFX_PipeConnectionFeature*>(copy.release()));
    }
    if (feature->kind() != feature_kind::PPOINT) return nullptr;
    GFX_SegmentName reference{};
    feature->getElementRef(reference);
    const GFX_SegmentName pair = feature->number();
    const GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    MUVO_ElementFactory* factory = interaction != nullptr ? interaction->getElementFactory() : nullptr;
    if (factory == nullptr) return nullptr;
    const std::unique_ptr<MUVO_Element> element(factory->asMUVOElement(reference.data()));
    if (element == nullptr) return nullptr;
    // The first number of the pair counts from one and the call is given one less, so 1 becomes 0.
    // Any answer but UNCONNECTED rules the point out.
    if (MUVO_QPR_Operations::instance().isElementPipeEndConnection(element.get(), pair[0] - 1) !=
        MUVO_QPR_Operations::UNCONNECTED) {
        return nullptr;
    }
    const D3_Point position = feature->getPosition();
    return std::make_unique<GFX_PipeConnectionFeature>(position, feature->direction(), std::string(),
                                                       std::vector<D3_Point>{position}, pair, reference);
}

}  // namespace krv
