// The section-plane frame's move arithmetic: from the feature under the
// cursor to the target of a slide along an axis, in a plane or a turn about
// an axis, rounded to the increments.
#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "runtime/console/console.h"

namespace krv {

namespace {

// At or below this cosine a line runs too nearly along a plane to meet it.
constexpr double kSPGrazingCosine = 0.02;
// An arm or aim of this length or less gives no usable direction for a turn.
constexpr double kSPShortestAim = 0.001;
constexpr double kSPParallelArms = 0.01;
constexpr double kSPArmNearX = 0.9;

bool sp_meet(const D3_Plane& plane, const D3_Point& point, const D3_Vector& direction, D3_Point& at) {
    const D3_Vector along = direction.unit();
    if (std::abs(along.dot(plane.normal().unit())) <= kSPGrazingCosine) return false;
    return plane.intersect(point, along, at);
}

// The four kinds the moves tell apart; a feature of none of them (a face,
// the cursor's own null feature) is met along the line of sight.
bool sp_is_line(const GFX_Feature& f) { return f.isLineKind() || f.hasDirectedKind(); }
bool sp_is_ppoint(const GFX_Feature& f) { return f.isPipeConnectionKind(); }
bool sp_has_kind(const GFX_Feature& f) { return f.isPointKind() || sp_is_line(f) || sp_is_ppoint(f); }

// A feature without a direction of its own borrows the line of sight, so callers can intersect
// along the result in either case.
D3_Vector sp_direction_of(const GFX_Feature& f, const D3_Vector& view_direction) {
    return f.direction().isZero() ? view_direction : f.direction();
}

}  // namespace

// Last step of each mover and of the point-to-point case. A target that was not found and a move
// that calcMove refuses end alike, in a failure wrapped with the start as both points, so the
// plane has nowhere to go.
void GFX_SP_FrameOfRef::keepResult(GFX_Feature& feature, bool found, const D3_Point& target, const D3_Point& start,
                                   const GFX_SetIncrement& increments) {
    if (!found) {
        GFX_FeatureManager::instance().wrapFailure(start, start);
        return;
    }
    // calcMove changes both points, so it is given copies; the caller's start must stay intact for
    // the failure below.
    D3_Point to = target;
    D3_Point from = start;
    D3_Transform move;
    if (!calcMove(increments, move, to, from)) {
        GFX_FeatureManager::instance().wrapFailure(start, start);
        return;
    }
    // Point A is the target and point B the start, both after rounding. makeMove subtracts B from
    // A to get the displacement, so the two must not be swapped.
    feature.setPointA(to);
    feature.setPointB(from);
    feature.setTransform(move);
}

// Picks the mover for the move mode. True means that the mode was handled, not that a target was
// found: the movers return true after leaving a failure as well. False comes from a missing
// feature, from no move mode, or from a mode that no branch takes.
bool GFX_SP_FrameOfRef::calcXForm(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    GFX_Feature* feature = features.currentFeature();
    if (feature == nullptr) return false;
    const GFX_Movemode& mode = getMoveMode() != nullptr ? *getMoveMode() : GFX_Movemode::NoMove();
    if (mode == GFX_Movemode::NoMove()) {
        console_error_line("ERROR - dont want NO_MOVE");
        return false;
    }
    bool handled = false;
    if (mode == GFX_Movemode::PtToPt()) {
        // Point to point carries the frame's origin itself onto the feature, so the start is the
        // origin even when the drag began elsewhere on the handle.
        keepResult(*feature, true, feature->getPosition(), origin_at_move_start_, increments);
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

// Slides within the drag plane that startMove set up, by bringing the feature onto that plane. The
// line used to reach the plane depends on the kind of feature.
bool GFX_SP_FrameOfRef::moveInPlaneToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const D3_Point start = fromOrigin() ? origin_at_move_start_ : move_start_point_;
    const D3_Point position = feature.basePosition();
    D3_Point target = position;
    bool found = false;
    if (feature.isPointKind()) {
        // A point drops square onto the plane: with the plane z = 0, the point (3, 4, 7) gives the
        // target (3, 4, 0).
        found = sp_meet(drag_plane_, position, drag_plane_.normal(), target);
    } else if (sp_is_line(feature)) {
        found = sp_meet(drag_plane_, position, sp_direction_of(feature, view_direction), target);
    } else if (!sp_has_kind(feature)) {
        found = sp_meet(drag_plane_, position, view_direction, target);
    }
    keepResult(feature, found, target, start, increments);
    return true;
}

// Slides along the drag direction. Each kind of feature first yields some point near or on the
// axis, and the closest point on the axis to it then becomes the target.
bool GFX_SP_FrameOfRef::moveAlongToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const D3_Vector d = sp_direction_of(feature, view_direction);
    // The double cross product keeps the part of d that is square to the axis, so the plane
    // contains the axis and faces d as nearly as it can. With the axis (1, 0, 0) and d (1, 0, 1)
    // the normal is (0, 0, 1). This replaces the plane from startMove, and calcMove reads its
    // normal afterwards.
    drag_plane_ = D3_Plane(drag_direction_.cross(d).cross(drag_direction_), origin_at_move_start_);
    const D3_Point start = fromOrigin() ? origin_at_move_start_ : move_start_point_;
    const D3_Point position = feature.basePosition();
    D3_Point target = position;
    bool found = false;
    if (feature.isPointKind()) {
        found = true;
    } else if (sp_is_line(feature)) {
        found = sp_meet(drag_plane_, position, d, target);
    } else if (sp_is_ppoint(feature)) {
        // Here the plane belongs to the feature, square to its direction, and the axis is the line
        // that cuts it. The cosine test refuses an axis that runs almost within that plane, where
        // the crossing would be very far off or absent.
        if (std::abs(drag_direction_.unit().dot(d.unit())) > kSPGrazingCosine)
            found = D3_Plane(d, position).intersect(origin_at_move_start_, drag_direction_, target);
    } else {
        const D3_Plane facing(drag_direction_.cross(view_direction).cross(drag_direction_), origin_at_move_start_);
        found = sp_meet(facing, position, view_direction, target);
    }
    // Whatever the feature, the target stays on the axis.
    if (found && !drag_direction_.isZero()) {
        // For an X axis through (0, 0, 0), a point feature at (5, 2, 1) gives the target (5, 0,
        // 0).
        target = D3_Line(origin(), drag_direction_, 0).closestPoint(target);
    } else {
        found = false;
    }
    keepResult(feature, found, target, start, increments);
    return true;
}

// Finds two directions from the origin, the arm that is turned and the aim it is turned towards,
// and expresses the turn as a start and a target point. A rotation mode keeps the drag plane it
// was given; the other modes work out a plane of their own.
bool GFX_SP_FrameOfRef::rotateToFeature(const GFX_SetIncrement& increments, const D3_Vector& view_direction) {
    GFX_Feature& feature = *GFX_FeatureManager::instance().currentFeature();
    const GFX_Movemode& mode = *getMoveMode();
    const D3_Point position = feature.basePosition();
    const D3_Vector d = sp_direction_of(feature, view_direction);
    const bool directed = sp_is_line(feature) || sp_is_ppoint(feature);
    D3_Vector arm;
    D3_Vector aim;
    if (mode.isRotation()) {
        const D3_Vector& n = drag_plane_.normal();
        arm = fromOrigin() ? drag_direction_ : move_start_point_ - origin_at_move_start_;
        if (directed) {
            // Crossing with the normal twice leaves the part of d that lies in the plane of the
            // turn. With n (0, 0, 1) and d (1, 0, 1) the aim is (1, 0, 0).
            aim = n.cross(d.cross(n));
        } else if (feature.isPointKind()) {
            aim = n.cross((position - origin_at_move_start_).cross(n));
        } else {
            D3_Point on_plane;
            if (sp_meet(drag_plane_, position, view_direction, on_plane)) aim = on_plane - origin_at_move_start_;
        }
    } else {
        arm = move_start_point_ - origin_at_move_start_;
        aim = directed ? d : position - origin_at_move_start_;
        // The axis square to both arm and aim gives the direct turn from one to the other. It
        // vanishes when they are parallel, which the next test catches.
        D3_Vector axis = arm.cross(aim).unit();
        if (axis.length() < kSPParallelArms) {
            // Parallel: the turn keeps to the frame's X axis, or to its Z
            // when the arm itself runs along +X.
            const D3_Vector local_arm = inverse().applyToVector(arm).nearestAxis();
            axis = D3_Vector(1, 0, 0).dot(local_arm) > kSPArmNearX ? zAxis() : xAxis();
        }
        // calcMove takes the axis of the turn from this plane's normal, so it must be stored
        // before keepResult runs.
        drag_plane_ = D3_Plane(axis, origin_at_move_start_);
    }
    const bool found = aim.length() > kSPShortestAim && arm.length() > kSPShortestAim;
    D3_Point target = move_start_point_;
    D3_Point start = move_start_point_;
    if (found) {
        // Start and target are put at the same distance from the origin, so that only the angle
        // differs between them. With a reach of 5, an arm along X and an aim along Y, the points
        // lie 5 along X and 5 along Y from the origin, a quarter turn.
        const double reach = origin_at_move_start_.distance(move_start_point_);
        start = origin_at_move_start_ + arm.unit() * reach;
        target = origin_at_move_start_ + aim.unit() * reach;
    }
    keepResult(feature, found, target, start, increments);
    return true;
}

// Relies on the mover having left the right normal in the drag plane. The negated flag asks for
// rounding only when the move is not measured from the origin.
bool GFX_SP_FrameOfRef::calcMove(const GFX_SetIncrement& increments, D3_Transform& transform, D3_Point& target,
                                 D3_Point& start) {
    return moveFromTo(increments, !fromOrigin(), drag_plane_.normal(), transform, target, start);
}

}  // namespace krv
