/*
 * Keeps one placement together with the values derived from it, and turns a drag between two
 * points into a slide or a turn of that placement. A pointer press first picks a part of the
 * handle as the move mode; the drag's start is then brought onto a plane, and moveFromTo works out
 * the transform from the mode, the axes and the origin at the move's start. Calls for drawing and
 * picking do nothing, or give a neutral result, while no handle is set. The feature manager is a
 * shared instance, so feature size, current feature and targets changed here are changed for its
 * other users too.
 */
#include "graphics/handles/gfx_frame_of_ref.h"

#include <cmath>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr double kShownAsZero = 0.001;

D3_Point shown(const D3_Point& p) {
    // The comparison is strict: -0.0004 becomes 0 and exactly 0.001 stays.
    const auto clean = [](double v) { return std::fabs(v) < kShownAsZero ? 0.0 : v; };
    return {clean(p.x()), clean(p.y()), clean(p.z())};
}

}  // namespace

GFX_FrameOfRef::GFX_FrameOfRef(int32_t /*unused*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::GFX_FrameOfRef");
    setTransform(D3_Transform());
}

GFX_FrameOfRef::~GFX_FrameOfRef() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::~GFX_FrameOfRef");
    // The handle is left alone because the derived frame owns it; only the shared targets are
    // dropped.
    GFX_FeatureManager::instance().clearTargets();
}

// Not virtual in the constructor's call: a mode frame's own form would run
// before its fields exist.
void GFX_FrameOfRef::setTransform(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::setTransform");
    // Inverse, origin, rotation and axes all follow from this one transform, so a new placement
    // must come through here to keep them in step. The axes are computed last because they use the
    // new rotation.
    transform_ = transform;
    inverse_ = transform.inverse();
    origin_ = D3_Point() + transform.shift();
    rotation_ = transform.rotation();
    x_axis_ = rotation_ * D3_Vector(1.0, 0.0, 0.0);
    y_axis_ = rotation_ * D3_Vector(0.0, 1.0, 0.0);
    z_axis_ = rotation_ * D3_Vector(0.0, 0.0, 1.0);
}

void GFX_FrameOfRef::setSize(double size) {
    if (handle_ != nullptr) handle_->setSize(size);
    // Reaches the features even without a handle, so candidates are sized before one exists.
    GFX_FeatureManager::instance().setFeatureSize(size);
}

void GFX_FrameOfRef::createHandle(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::createHandle(D3_Transform&)");
    setTransform(transform);
    // Clears the current feature and sets the rotation angle back to zero as well.
    setFeature(nullptr);
    if (handle_ != nullptr) handle_->create(transform_);
}

bool GFX_FrameOfRef::drawHandle() { return handle_ != nullptr && handle_->draw(transform_); }

void GFX_FrameOfRef::fitToView(V3_View& view) {
    // A view without limits has no pixel size: the handle keeps its size
    // rather than shrink to a point nothing can pick.
    const double size = view.modelSizeOfPixels();
    if (size > 0.0 && std::isfinite(size)) setSize(size);
    // Comes after the size is set, so the redraw uses the new one, and before the update that
    // shows it.
    if (handle_ != nullptr) handle_->redraw();
    view.update();
}

bool GFX_FrameOfRef::pickMoveMode(int32_t x, int32_t y, V3_View* view) {
    if (handle_ == nullptr || view == nullptr) {
        // The mode is reset too, so a failed pick cannot leave the last part's mode in force.
        setMoveMode(GFX_Movemode::NoMove());
        return false;
    }
    const GFX_Movemode& picked = handle_->pick(x, y, *view);
    setMoveMode(picked);
    return picked != GFX_Movemode::NoMove();
}

void GFX_FrameOfRef::makeHandleMenu(V3_Popup& popup) {
    popup.addSeparator();
    GFX_InteractionManager* manager = GFX_InteractionManager::instance();
    // With a single mode there is nothing to change to, so only the separator is added.
    if (manager != nullptr && manager->getAvailableModesCurrentSelectionSet().size() > 1) {
        popup.addPullright(gfx_resource_text("ID_PRESENTATION_CHANGE_TO", {}), true);
        popup.noop();
    }
}

bool GFX_FrameOfRef::moveFromTo(const GFX_SetIncrement& increments, bool rounded, const D3_Vector& normal,
                                D3_Transform& transform, D3_Point& target, D3_Point& start) {
    constexpr double kHalfTurn = 3.14159265358979323846;
    constexpr double kSmallestTurn = 0.001;
    // No move mode counts as a slide.
    if (move_mode_ == nullptr || !move_mode_->isRotationLike()) {
        D3_Vector d = target - start;
        if (rounded) {
            D3_Vector kept;
            // Each component along the frame's own axes is rounded separately and the results are
            // summed, so a rotated frame steps along its axes and not the world's.
            for (const D3_Vector* axis : {&x_axis_, &y_axis_, &z_axis_}) kept += *axis * increments.roundToIncrement(d.dot(*axis));
            d = kept;
            target = start + d;
        }
        transform = D3_Transform(D3_IdentityMatrix, d);
        return true;
    }
    D3_Vector arm = start - origin_at_move_start_;
    const D3_Vector u = arm.unit();
    const D3_Vector w = (target - origin_at_move_start_).unit();
    // The cursor on the axis leaves no arm to turn: no target, never a turn
    // by an angle of nothing.
    if (u.isZero() || w.isZero()) return false;
    double angle = u.angle(w) * 180.0 / kHalfTurn;
    // The angle between two vectors has no sign; the normal supplies it. From (1,0,0) to (0,1,0)
    // is +90 about (0,0,1) and -90 about (0,0,-1).
    if (normal.dot(u.cross(w)) < 0.0) angle = -angle;
    if (rounded) angle = increments.roundToAngle(angle);
    const double length = arm.length();
    // The arm goes into the frame's axes, snaps to the nearest, and comes back at its old length:
    // in an unrotated frame (3,4,0) becomes (0,5,0). The angle was measured before this, from the
    // points as given.
    arm = rotation_ * inverse_.applyToVector(arm).nearestAxis() * length;
    start = origin_at_move_start_ + arm;
    if (std::abs(angle) > kSmallestTurn && !normal.isZero()) {
        const double radians = angle * kHalfTurn / 180.0;
        const D3_Transform turn = gfx_axis_rotation(normal, std::sin(radians), std::cos(radians));
        const D3_Vector to_origin = origin_ - D3_Point();
        // Read from the right: move the origin to zero, turn, move back. With origin (10,0,0) and
        // 90 degrees about Z, (11,0,0) goes through (1,0,0) and (0,1,0) to (10,1,0).
        transform = D3_Transform(D3_IdentityMatrix, to_origin) * turn * D3_Transform(D3_IdentityMatrix, -to_origin);
        target = origin_at_move_start_ + turn.applyToVector(arm);
    } else {
        angle = 0.0;
        transform = D3_Transform();
        target = start;
    }
    rotation_angle_ = angle;
    return true;
}

void GFX_FrameOfRef::placeDragStart(const D3_Vector& line, const D3_Vector& drag_direction, D3_Plane& drag_plane) {
    // Copied because the intersection writes its result to the same member.
    const D3_Point from = move_start_point_;
    if (!isLinearMove()) {
        drag_plane.intersect(from, line, move_start_point_);
        return;
    }
    // The normal is the part of the sight line square to the axis: axis (1,0,0) and line (0,0,1)
    // give (0,0,1). The plane passed in is replaced for a slide, but used as given for other
    // moves.
    drag_plane = D3_Plane(drag_direction.cross(line).cross(drag_direction), origin_at_move_start_);
    drag_plane.intersect(from, line, move_start_point_);
    // A zero direction defines no line to project onto, so the start then stays on the plane.
    if (!drag_direction.isZero()) move_start_point_ = D3_Line(origin_, drag_direction, 0).closestPoint(move_start_point_);
}

D3_Vector GFX_FrameOfRef::axisOrDrag(const GFX_Movemode* mode, const D3_Vector& drag) const {
    if (mode == nullptr || *mode == GFX_Movemode::XAxis()) return x_axis_;
    if (*mode == GFX_Movemode::YAxis()) return y_axis_;
    if (*mode == GFX_Movemode::ZAxis()) return z_axis_;
    return drag;
}

void GFX_FrameOfRef::makeFeatureMenu(V3_Popup& popup, int32_t tag) {
    GFX_FeatureManager::instance().makeFeatureMenu(popup, tag);
}

bool GFX_FrameOfRef::setMoveMode(const GFX_Movemode& mode) {
    // The copy is taken first: the mode given may be the copy held.
    std::unique_ptr<GFX_Movemode> copy = mode.clone();
    move_mode_ = std::move(copy);
    return true;
}

const GFX_Movemode* GFX_FrameOfRef::getHandleMoveMode() const {
    return handle_ != nullptr ? &handle_->getMoveMode() : nullptr;
}

void GFX_FrameOfRef::setFeature(const GFX_Feature* feature) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_FrameOfRef::setFeature");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    // The current feature given again stays as it is.
    if (feature != features.currentFeature() || feature == nullptr) {
        // The manager receives a clone, so the caller keeps the feature it passed.
        features.setCurrent(feature != nullptr ? feature->clone() : nullptr);
    }
    rotation_angle_ = 0.0;
}

double GFX_FrameOfRef::handleSize() const { return handle_ != nullptr ? handle_->size() : 0.0; }

void GFX_FrameOfRef::lock(bool on) {
    if (handle_ != nullptr) handle_->setLocked(on);
}

bool GFX_FrameOfRef::isHandleSegment(const GFX_SegmentName& name) const {
    return handle_ != nullptr && handle_->ownsSegment(name);
}

void GFX_FrameOfRef::setCursor(V3_View& view) {
    if (handle_ != nullptr) handle_->setCursor(view);
}

void GFX_FrameOfRef::setHandleColour(int32_t colour) {
    if (handle_ != nullptr) handle_->setColour(colour);
}

D3_Point GFX_FrameOfRef::localDragOffset() const {
    return handle_ != nullptr ? shown(handle_->localPosition()) : D3_Point();
}

D3_Point GFX_FrameOfRef::worldDragPosition() const {
    // Without a handle the frame's origin stands in, and its small components are not set to zero.
    return handle_ != nullptr ? shown(handle_->currentPosition()) : origin_;
}

}  // namespace krv
