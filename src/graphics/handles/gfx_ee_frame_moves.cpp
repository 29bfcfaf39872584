// The equipment editor's move arithmetic: from the cursor's feature to the
// target of a drag along a line, in a plane or about an axis, rounded to
// the increments.
#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_ee_frame_of_ref.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "runtime/console/console.h"

namespace krv {

namespace {

// Below this cosine a line runs too nearly along a plane to meet_guarded it.
constexpr double kGrazingCosine = 0.02;
constexpr double kShortestTurnArm = 0.001;
constexpr double kParallelTurnArms = 0.01;
constexpr double kArmNearY = 0.9;

// The point moved along the direction onto the plane, unless the direction
// runs within the grazing cosine of the plane (or either has no length).
bool meet_guarded(const D3_Plane& plane, const D3_Point& point, const D3_Vector& direction, D3_Point& at) {
    // Made a unit vector so that the dot product below is a cosine and the limit does not depend
    // on how long the caller's direction is.
    const D3_Vector along = direction.unit();
    // 0.02 is the sine of about 1.15 degrees, so a line closer than that to the plane is refused;
    // its meeting point would run far away for a tiny cursor movement. This exit leaves at as the
    // caller passed it.
    if (std::abs(along.dot(plane.normal())) <= kGrazingCosine) return false;
    return plane.intersect(point, along, at);
}

// Kinds grouped as the moves see them: points, lines and directed features
// (an edge or a direction of some kind), faces, and no feature at all.
bool move_to_point(const GFX_Feature& f) { return f.isPointKind(); }
bool move_along_line(const GFX_Feature& f) { return f.isLineKind() || f.hasDirectedKind(); }
bool move_to_face(const GFX_Feature& f) { return f.isFaceKind(); }
bool move_to_nothing(const GFX_Feature& f) { return !f.isSnappable(); }

// The feature's direction, or the view's for a feature without one.
D3_Vector move_direction_of(const GFX_Feature& f, const D3_Vector& view_direction) {
    return f.direction().isZero() ? view_direction : f.direction();
}

}  // namespace

// Leaves the outcome of a step where makeMove picks it up: pointA is the target, pointB the
// source. Swapping them would reverse the feedback makeMove draws. A failed step writes nothing to
// the feature and reports a failure at the start point instead.
void GFX_EE_FrameOfRef::keepResult(GFX_Feature& feature, bool found, const D3_Point& target, const D3_Point& source,
                                   const D3_Transform& transform, const D3_Point& start) {
    if (!found) {
        GFX_FeatureManager::instance().wrapFailure(start, start);
        return;
    }
    feature.setPointA(target);
    feature.setPointB(source);
    feature.setTransform(transform);
}

// Picks the arithmetic for the current mode and returns whether some branch took the step on. The
// three helpers return true even when they find no target, because keepResult has then already
// reported the failure; the block at the end is for modes that no branch handles.
bool GFX_EE_FrameOfRef::calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    GFX_Feature* feature = features.currentFeature();
    if (feature == nullptr) return false;
    // A missing mode becomes NoMove, so the helpers below can dereference getMoveMode() without
    // testing it.
    const GFX_Movemode& mode = getMoveMode() != nullptr ? *getMoveMode() : GFX_Movemode::NoMove();
    bool handled = false;
    if (mode == GFX_Movemode::NoMove()) {
        console_error_line("ERROR - dont want NO_MOVE");
    } else if (mode == GFX_Movemode::PtToPt()) {
        D3_Point target = feature->getPosition();
        // Point to point carries the frame's origin itself to the feature, whatever point was
        // grabbed.
        D3_Point source = origin_at_move_start_;
        D3_Transform move;
        calcMove(increments, move, target, source);
        keepResult(*feature, true, target, source, move, source);
        handled = true;
    } else if (mode.isPlanar()) {
        handled = moveInPlaneToFeature(increments, view_direction);
    } else if (mode.isLinear()) {
        handled = moveAlongToFeature(increments, view_direction);
    } else if (mode.isRotationLike()) {
        handled = rotateToFeature(increments, view_direction);
    }
    if (!handled) {
        std::unique_ptr<GFX_Feature> fail = features.newFailFeature();
        features.wrapFailure(fail->basePosition(), move_start_point_);
    }
    return handled;
}

// The feature's kind decides the direction in which its position is brought onto the drag plane. A
// face matches none of the cases, so found stays false and the step ends as a failure at the
// start.
bool GFX_EE_FrameOfRef::moveInPlaneToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const D3_Point start = fromOrigin() ? origin_at_move_start_ : move_start_point_;
    const D3_Point position = feature.basePosition();
    D3_Point target = position;
    bool found = false;
    if (move_to_point(feature)) {
        // A point drops square onto the plane: with the plane z = 0, (4,5,9) gives (4,5,0).
        found = meet_guarded(drag_plane_, position, drag_plane_.normal(), target);
    } else if (move_along_line(feature)) {
        // A line is followed along its own direction to where it pierces the plane, so one that
        // runs nearly within the plane gives no target.
        found = meet_guarded(drag_plane_, position, move_direction_of(feature, view_direction), target);
    } else if (move_to_nothing(feature)) {
        found = meet_guarded(drag_plane_, position, view_direction, target);
    }
    D3_Point source = start;
    D3_Transform move;
    // calcMove takes target and source by reference and may adjust them, so what is kept is the
    // pair after the call.
    if (found) found = calcMove(increments, move, target, source);
    keepResult(feature, found, target, source, move, start);
    return true;
}

bool GFX_EE_FrameOfRef::moveAlongToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const D3_Vector v = move_direction_of(feature, view_direction);
    // The double cross product is the part of v square to the drag, so the plane contains the drag
    // line and faces v. With the drag (1,0,0) and v (1,0,1) the normal is (0,0,1). calcMove reads
    // this plane, so it is set before anything else is worked out.
    drag_plane_ = D3_Plane(drag_direction_.cross(v).cross(drag_direction_), origin_at_move_start_);
    D3_Point start = fromOrigin() ? origin_at_move_start_ : move_start_point_;
    D3_Point target = feature.basePosition();
    bool found = false;
    bool through_plane = false;
    if (feature.isSnappable() && !feature.isPipeConnectionKind()) {
        IntersectionPlane rules(&feature);
        rules.setPlaneType(planeKind());
        rules.setOffsetSide(offsetMode());
        D3_Point at;
        D3_Plane plane;
        // The drag line is cut with the plane the rules derive from the feature; if that fails,
        // the code further down falls back to the cursor's position.
        if (rules.intersect(origin_at_move_start_, drag_direction_, 0.0, at, plane)) {
            // The plane kept at the offset, on the side the drag runs to.
            const D3_Vector& n = plane.normal();
            // The sign makes a positive clearance push the plane onward along the drag whichever
            // way its normal faces. With the drag (1,0,0), normal (-1,0,0) and clearance 5, side
            // is -5 and the plane moves by (5,0,0).
            const double side = n.dot(drag_direction_) > 0.0 ? clearance() : -clearance();
            const D3_Plane kept(n, at + n * side);
            target = at;
            kept.intersect(origin_at_move_start_, drag_direction_, target);
            // The target was found on the line through the origin, so the move has to be measured
            // from the origin too. Measured from the grabbed point it would be out by the distance
            // between them.
            start = origin_at_move_start_;
            // makeMove passes this plane on to the feedback for linear moves.
            setFeaturePlane(plane);
            found = through_plane = true;
        }
    }
    if (!through_plane) {
        // This plane holds the drag line and is turned towards the viewer, so the position moved
        // along the view lands on it under the cursor. A drag straight along the view gives a zero
        // normal, and meet_guarded refuses it.
        const D3_Plane facing(drag_direction_.cross(view_direction).cross(drag_direction_), origin_at_move_start_);
        found = meet_guarded(facing, feature.basePosition(), view_direction, target);
    }
    D3_Point source = start;
    D3_Transform move;
    if (found && !drag_direction_.isZero()) {
        // Only the part along the drag counts: with the line along X through (0,0,0), a target of
        // (7,3,0) becomes (7,0,0).
        target = D3_Line(origin(), drag_direction_, 0).closestPoint(target);
        found = calcMove(increments, move, target, source);
    } else {
        found = false;
    }
    keepResult(feature, found, target, source, move, start);
    return true;
}

// Turns the arm, a direction from the origin, onto the aim, the direction the feature asks for. A
// ring keeps the drag plane set by startMove and flattens the aim into it; the other rotation-like
// modes derive the plane from arm and aim.
bool GFX_EE_FrameOfRef::rotateToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const GFX_Movemode& mode = *getMoveMode();
    const D3_Point position = feature.basePosition();
    const D3_Vector v = move_direction_of(feature, view_direction);
    const D3_Vector& normal = drag_plane_.normal();
    D3_Vector arm;
    D3_Vector aim;
    bool aimed = true;
    const bool directed = move_along_line(feature) || move_to_face(feature);
    if (mode.isRotation()) {
        arm = fromOrigin() ? drag_direction_ : move_start_point_ - origin_at_move_start_;
        if (directed) {
            // This leaves the part of v that lies in the ring's plane: with normal (0,0,1), v
            // (3,4,5) gives (3,4,0). A direction along the axis gives zero, which the length test
            // below rejects.
            aim = normal.cross(v.cross(normal));
        } else if (move_to_point(feature)) {
            aim = normal.cross((position - origin_at_move_start_).cross(normal));
        } else {
            D3_Point on_plane;
            // If the view misses the plane, on_plane holds no meeting point; aimed keeps the aim
            // made from it out of use.
            aimed = meet_guarded(drag_plane_, position, view_direction, on_plane);
            aim = on_plane - origin_at_move_start_;
        }
    } else {
        arm = move_start_point_ - origin_at_move_start_;
        aim = directed ? v : position - origin_at_move_start_;
        // The cross product is square to both directions and so gives the axis of the turn. It
        // vanishes when they are parallel, which includes the half turn between opposite
        // directions.
        D3_Vector turn_normal = arm.cross(aim).unit();
        if (turn_normal.length() < kParallelTurnArms) {
            // The arm and the aim are parallel: the turn keeps to the frame's
            // Y axis, or to Z when the arm itself runs along Y.
            const D3_Vector local_arm = inverse().applyToVector(arm).nearestAxis();
            // The axis must not run along the arm, or the turn would leave the arm where it is. An
            // arm along the frame's X turns about Y; one along plus or minus Y turns about Z.
            turn_normal = std::abs(local_arm.dot(D3_Vector(0, 1, 0))) > kArmNearY ? zAxis() : yAxis();
        }
        drag_plane_ = D3_Plane(turn_normal, origin_at_move_start_);
    }
    D3_Point target = move_start_point_;
    D3_Point source = move_start_point_;
    D3_Transform move;
    bool found = aimed && aim.length() > kShortestTurnArm && arm.length() > kShortestTurnArm;
    if (found) {
        // Both points are set at the same distance from the origin, so the step is a pure turn.
        // With the origin at zero, the grabbed point and arm at (3,4,0) and an aim of (0,2,0),
        // reach is 5, source (3,4,0) and target (0,5,0).
        const double reach = origin_at_move_start_.distance(move_start_point_);
        source = origin_at_move_start_ + arm.unit() * reach;
        target = origin_at_move_start_ + aim.unit() * reach;
        found = calcMove(increments, move, target, source);
    }
    keepResult(feature, found, target, source, move, move_start_point_);
    return true;
}

// The normal comes from drag_plane_ as it stands, so a caller that needs another plane must set it
// before calling.
bool GFX_EE_FrameOfRef::calcMove(const GFX_SetIncrement& increments, D3_Transform& transform, D3_Point& target,
                                 D3_Point& source) {
    return moveFromTo(increments, !fromOrigin(), drag_plane_.normal(), transform, target, source);
}

}  // namespace krv
