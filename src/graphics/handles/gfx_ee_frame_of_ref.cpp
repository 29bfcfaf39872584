/*
 * Carries one drag of the equipment editor's frame from the pick to the final placement. startMove
 * records the grabbed point, the origin, and the drag line and plane, and the later steps measure
 * from these. Each step's result is stored in the feature manager's current feature; makeMove
 * reads it back to move the handle and draw the feedback, while the frame itself stays where it
 * was. endMove then applies the transform to the frame, and quitMove drops it and redraws the
 * handle at the unchanged placement. Nudges feed in by setting a null feature at a computed point
 * or by changing the clearance.
 */
#include "graphics/handles/gfx_ee_frame_of_ref.h"

#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// The feedback of a pick shows a turn from and to this far along the drag.
constexpr double kEEPickFeedbackLength = 1000.0;
// Angles up to this size count as no turn in nudge.
constexpr double kEESmallestNudge = 0.001;

// A ring's turn about the axis of the linear mode picked: the one the
// feedback of a pick shows.
const GFX_Movemode& ee_turn_shown_for(const GFX_Movemode& mode) {
    if (mode.isRotationLike()) return mode;
    if (mode == GFX_Movemode::XAxis()) return GFX_Movemode::XAboutY();
    if (mode == GFX_Movemode::YAxis()) return GFX_Movemode::YAboutZ();
    return GFX_Movemode::ZAboutX();
}

}  // namespace

GFX_EE_FrameOfRef::GFX_EE_FrameOfRef(int32_t segment_number) : handle_(segment_number, kHandleColour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::GFX_FrameOfRef");
    // The base is constructed before handle_, so the handle is handed over here in the body. The
    // base receives the address of a member, which ties it to this object.
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_EE_FrameOfRef::~GFX_EE_FrameOfRef() { const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::~GFX_FrameOfRef"); }

// Looks up the drag line, the plane normal and a third axis in the frame's current axes. A linear
// mode has no plane of its own, so its normal is zero and third is an axis square to the drag; for
// a ring, normal and third are both the rotation axis. Planar directions are diagonals such as x +
// y and not of unit length. A mode without a row returns false and leaves the outputs untouched.
bool GFX_EE_FrameOfRef::dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Vector& normal,
                                     D3_Vector& third) const {
    const D3_Vector& x = xAxis();
    const D3_Vector& y = yAxis();
    const D3_Vector& z = zAxis();
    const struct {
        const GFX_Movemode& mode;
        D3_Vector direction, normal, third;
    } rows[] = {
        {GFX_Movemode::XAxis(), x, {}, y},           {GFX_Movemode::YAxis(), y, {}, x},
        {GFX_Movemode::ZAxis(), z, {}, x},           {GFX_Movemode::PlanarXY(), x + y, z, x},
        {GFX_Movemode::PlanarYZ(), y + z, x, y},     {GFX_Movemode::PlanarZX(), z + x, y, x},
        {GFX_Movemode::YAboutX(), y, x, x},          {GFX_Movemode::ZAboutX(), z, x, x},
        {GFX_Movemode::XAboutY(), x, y, y},          {GFX_Movemode::ZAboutY(), z, y, y},
        {GFX_Movemode::XAboutZ(), x, z, z},          {GFX_Movemode::YAboutZ(), y, z, z},
    };
    for (const auto& row : rows) {
        if (row.mode != mode) continue;
        direction = row.direction;
        normal = row.normal;
        third = row.third;
        return true;
    }
    return false;
}

bool GFX_EE_FrameOfRef::pickMoveMode(int32_t x, int32_t y, V3_View* view) {
    if (view != nullptr) {
        const GFX_Movemode& picked = handle_.pick(x, y, *view);
        if (picked.isRotationLike() || picked.isLinear()) {
            // Loaded with the current drag first, because dragGeometry leaves them alone for a
            // mode it has no row for.
            D3_Vector direction = drag_direction_;
            D3_Vector normal = drag_plane_.normal();
            D3_Vector third;
            dragGeometry(picked, direction, normal, third);
            const D3_Vector along = direction * kEEPickFeedbackLength;
            // From and to are the same vector, so the preview shows the relationship with no turn
            // in it yet.
            handle_.drawRotationRelationship(ee_turn_shown_for(picked), third, along, along);
        }
    }
    // The base class makes the pick that counts, with or without a view; the block above only adds
    // feedback.
    return GFX_FrameOfRef::pickMoveMode(x, y, view);
}

bool GFX_EE_FrameOfRef::startMove(const GFX_Movemode& mode, bool from_origin, const D3_Point& start,
                                  const GFX_Movemode& axis_mode, const D3_Vector& view_direction) {
    move_start_point_ = start;
    // Kept as a copy so that every step of the drag is measured from the same origin.
    origin_at_move_start_ = origin();
    setSnapState(from_origin ? 1 : 0);
    // nudgeLinear adds to the clearance, so what an earlier drag built up has to be cleared here.
    setClearance(0.0);
    setMoveMode(mode);
    setOffsetMode(0);
    setPlaneKind(0);
    if (showStartFeedback()) handle_.startMove(mode.id(), axis_mode.id());
    D3_Vector normal;
    D3_Vector third;
    // The mode must already be set, since it is read back through getMoveMode(). A mode without a
    // row keeps the former line and plane; rotateToFeature makes its own plane for rotation-like
    // modes that are not rings.
    if (dragGeometry(*getMoveMode(), drag_direction_, normal, third))
        drag_plane_ = D3_Plane(normal, origin_at_move_start_);
    // Without a view direction the third axis takes its place, which for a linear mode is square
    // to the drag.
    placeDragStart(view_direction.isZero() ? third : view_direction, drag_direction_, drag_plane_);
    return true;
}

void GFX_EE_FrameOfRef::makeMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_FrameOfRef::makeMove");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform transform;
    features.getFeatureTransform(transform);
    // The handle is moved even when there is no current feature; the feedback below needs both a
    // feature and a mode.
    handle_.makeMove(transform);
    const GFX_Feature* feature = features.currentFeature();
    const GFX_Movemode* mode = getMoveMode();
    if (feature != nullptr && mode != nullptr) {
        // These are the points keepResult stored: pointA the target, pointB the source.
        const D3_Point target = feature->pointA();
        const D3_Point source = feature->pointB();
        const D3_Vector& normal = drag_plane_.normal();
        if (showMoveRelationship()) {
            if (mode->isRotationLike()) {
                // The turn is drawn from arms measured from the origin, so the origin is taken off
                // both points.
                handle_.drawRotationRelationship(*mode, normal, source - origin_at_move_start_,
                                                 target - origin_at_move_start_);
            } else {
                // The origin is shifted by the same step as the grabbed point: origin (1,1,0),
                // source (2,0,0) and target (7,0,0) give (6,1,0).
                handle_.drawMoveRelationship(*mode, origin_at_move_start_ + (target - source));
            }
        }
        if (showFeedbackText()) {
            if (mode->isLinear()) {
                handle_.drawThroughFeatureRelationship(*mode, *feature, featurePlane(), drag_direction_, clearance(),
                                                       getThroughFeatureText());
            } else {
                handle_.drawAlignWithFeatureRelationship(*mode, *feature, normal);
            }
        }
    }
    // With a feature the emphasis passes from the ring to the turned arm. For modes that are not
    // rotations the call has no effect.
    handle_.setRotationEmphasis(features.hasFeature());
}

void GFX_EE_FrameOfRef::endMove() {
    D3_Transform placed = transform();
    D3_Transform moved;
    if (GFX_FeatureManager::instance().getFeatureTransform(moved) && !moved.isIdentity()) {
        // The move is expressed in the space the frame is placed in, so it goes on the left and
        // acts after the present placement. The reverse order would apply it along the frame's own
        // axes.
        placed = moved * placed;
        setTransform(placed);
    }
    // Called for an identity move too, so the handle finishes its drag even when the frame has not
    // moved.
    handle_.endMove(placed);
}

void GFX_EE_FrameOfRef::quitMove() {
    GFX_FeatureManager::instance().clearPossibles();
    handle_.quitMove();
    // The drag moved the handle but not the frame, so drawing at transform() puts the handle back
    // where it began.
    handle_.draw(transform());
    setRotationAngle(0.0);
    setFeature(nullptr);
    if (const GFX_Movemode* mode = getMoveMode()) handle_.prelight(*mode);
}

void GFX_EE_FrameOfRef::nudgeLinear(double distance, V3_View* /*view*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_EE_FrameOfRef::nudgeLinear");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    const GFX_Feature* feature = features.currentFeature();
    // A point, direction or edge feature holds the move; the nudge keeps it
    // further off and the next step shows it.
    if (feature != nullptr && (feature->isPointKind() || feature->isLineKind() || feature->hasDirectedKind())) {
        // moveAlongToFeature reads the clearance and shifts its plane by it, so repeated nudges
        // add up: 5 and then 5 keeps the frame 10 off.
        setClearance(clearance() + distance);
        return;
    }
    const D3_Point from = feature != nullptr ? feature->pointA() : move_start_point_;
    // unit() makes the step the asked distance even for a planar diagonal: 10 along (1,1,0) moves
    // about 7.07 on each axis, not 10.
    features.setNullFeature(from + drag_direction_.unit() * distance);
}

void GFX_EE_FrameOfRef::nudgeAngle(double degrees, V3_View* /*view*/) {
    // nudge expects the whole angle from the start of the drag, so a step is added to the angle so
    // far: 15 and then 15 asks for 30. With no current feature the count starts again from this
    // step.
    nudge(GFX_FeatureManager::instance().hasCurrent() ? degrees + rotationAngle() : degrees);
}

void GFX_EE_FrameOfRef::nudge(double degrees) {
    D3_Transform turn;
    if (std::abs(degrees) > kEESmallestNudge) {
        const GFX_Movemode* mode = getMoveMode();
        D3_Matrix rotation;
        if (mode != nullptr) {
            if (*mode == GFX_Movemode::YAboutX() || *mode == GFX_Movemode::ZAboutX()) rotation.rotateX(degrees);
            if (*mode == GFX_Movemode::XAboutY() || *mode == GFX_Movemode::ZAboutY()) rotation.rotateY(degrees);
            if (*mode == GFX_Movemode::XAboutZ() || *mode == GFX_Movemode::YAboutZ()) rotation.rotateZ(degrees);
        }
        // Read from the right: into the frame's own space, turn about its axis, and back out. With
        // an unrotated frame at (10,0,0), a half turn about Z takes (12,0,0) to local (2,0,0),
        // then (-2,0,0), then (8,0,0).
        turn = transform() * D3_Transform(rotation, D3_Vector()) * inverse();
    }
    // The turn is applied to the grabbed point and not to the last position, so rounding does not
    // pile up over many nudges. This is why degrees has to be the total.
    GFX_FeatureManager::instance().setNullFeature(turn.apply(move_start_point_));
    setRotationAngle(degrees);
}

void GFX_EE_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const {
    direction = axisOrDrag(mode, drag_direction_);
}

// Loads the present plane kind and side into a temporary rule, lets it switch along the drag line,
// and stores the resulting kind. moveAlongToFeature reads planeKind() on its next step, so the
// change shows there.
void GFX_EE_FrameOfRef::setDerivedPlane() {
    IntersectionPlane plane(GFX_FeatureManager::instance().currentFeature());
    plane.setPlaneType(planeKind());
    plane.setOffsetSide(offsetMode());
    plane.switchPlaneType(origin(), drag_direction_, 0.0);
    setPlaneKind(plane.getPlaneType());
}

}  // namespace krv
