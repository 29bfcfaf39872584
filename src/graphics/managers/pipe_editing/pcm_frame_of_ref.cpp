// The component modification frame: binding to the selection and its
// route, the handle's placement, the move cycle, nudges and picking.
#include <cmath>
#include <memory>
#include <string>

#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

namespace {

// kPcmParallel is the tolerance of the direction tests, kPcmGrazing a bound on the cosine between
// view and leg, and kPcmNoAngle an angle in degrees below which a rotation counts as none.
constexpr double kPcmParallel = 1e-6;
constexpr double kPcmGrazing = 0.02;
constexpr double kPcmNoAngle = 0.001;
constexpr double kPcmRadiansPerDegree = 3.141592653589793 / 180.0;
const D3_Vector kPcmWorldX{1.0, 0.0, 0.0};
const D3_Vector kPcmWorldY{0.0, 1.0, 0.0};
const D3_Vector kPcmWorldZ{0.0, 0.0, 1.0};

// True for two directions on the same line, whichever way they point.
bool pcm_along(const D3_Vector& a, const D3_Vector& b) {
    return a.isParallel(b, kPcmParallel) || a.isAntiParallel(b, kPcmParallel);
}

}  // namespace

// The z axis must not lie along the leave direction, which becomes the handle's x axis, or the two
// would not fix an orientation. A zero or parallel pdir is replaced by world Z, and on a vertical
// pipe by world Y: leave (0,0,1) with a zero pdir gives (0,1,0), leave (1,0,0) gives (0,0,1). The
// result need not be perpendicular to the leave direction.
D3_Vector gfx_pcm_handle_z_axis(const D3_Vector& leave, const D3_Vector& pdir) {
    if (!pdir.isZero() && !pcm_along(pdir, leave)) return pdir;
    return pcm_along(kPcmWorldZ, leave) ? kPcmWorldY : kPcmWorldZ;
}

GFX_PCM_FrameOfRef::GFX_PCM_FrameOfRef(int32_t segment_number) : handle_(segment_number, kHandleColour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::GFX_PCM_FrameOfRef");
    // The base class is given the address of a member, so base and frame work on one and the same
    // handle.
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_PCM_FrameOfRef::~GFX_PCM_FrameOfRef() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::~GFX_PCM_FrameOfRef");
}

GFX_Feature* GFX_PCM_FrameOfRef::currentFeature() const { return GFX_FeatureManager::instance().currentFeature(); }

// ---- Binding --------------------------------------------------------------------------

bool GFX_PCM_FrameOfRef::bindSelection() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::bindSelection");
    MUVO_ElementList selection;
    GFX_SelectedObjects::instance().getSelectedObjects(selection);
    // The ends must be taken before the route is built, because build reads them, and the earlier
    // model reads are dropped because they belong to the previous selection.
    selected_ends_ = MUVO_SelectionEnds(selection);
    forgetModelReads();
    dragging_ = false;
    MUVO_PipeBranchSegment* leg = route_.build(selection, handle_.origin(), selected_ends_, false);
    current_branch_segment_ = leg;
    // The bound leg remembers where the selection started, while the current leg may change;
    // restoreBoundSegment goes back to the bound one. When no leg is found both become null and
    // the handle keeps its segment index.
    bound_branch_segment_ = leg;
    if (leg == nullptr) return false;
    handle_.setCurrentSegment(leg->index());
    return true;
}

bool GFX_PCM_FrameOfRef::setDistanceReference(int32_t kind) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::setDistanceReference");
    distance_reference_ = kind;
    // Dropped before measuring, so the distance is not taken from values read earlier.
    forgetModelReads();
    D3_Point point;
    D3_Point reference;
    // The new kind is kept even if nothing can be measured with it; only a successful measurement
    // stores a distance here, and the answer is true either way.
    if (measureDistance(point, reference, kind)) {
        last_distance_ = static_cast<float>(point.distance(reference));
        last_distance_valid_ = true;
    }
    return true;
}

void GFX_PCM_FrameOfRef::restoreBoundSegment() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::restoreBoundSegment");
    // With no bound leg the current leg becomes null too, and the handle's segment index is left
    // alone.
    current_branch_segment_ = bound_branch_segment_;
    if (bound_branch_segment_ != nullptr) handle_.setCurrentSegment(bound_branch_segment_->index());
    refreshRoute();
}

MUVO_PipeBranchSegment* GFX_PCM_FrameOfRef::currentHandleSegment() const {
    // Goes by the index held in the handle, not by current_branch_segment_.
    return route_.segmentAt(handle_.currentSegment());
}

void GFX_PCM_FrameOfRef::refreshRoute() { handle_.highlightRoute(GFX_FeatureManager::instance().isHighlighted()); }

bool GFX_PCM_FrameOfRef::directWithFeatureMode() const {
    return getMoveMode() != nullptr && *getMoveMode() == GFX_Movemode::DirectWithFeature();
}

bool GFX_PCM_FrameOfRef::findSelectionNeighbours(std::unique_ptr<MUVO_Element>& upstream,
                                                 std::unique_ptr<MUVO_Element>& downstream) const {
    // Emptied first, so that an early return does not leave the caller with elements from a
    // previous call.
    upstream.reset();
    downstream.reset();
    if (current_branch_segment_ == nullptr) return false;
    MUVO_ElementList selection;
    GFX_SelectedObjects::instance().getSelectedObjects(selection);
    // The handle may stand off the leg, so the neighbours are sought from its projection onto the
    // leg.
    const D3_Point foot = current_branch_segment_->projectPoint(handle_.origin());
    MUVO_Element* before = nullptr;
    MUVO_Element* after = nullptr;
    const bool found = route_.findNeighbours(selection, foot, before, after, current_branch_segment_);
    if (current_branch_segment_->constraintCount() == 0) {
        // The leg's own end wrappers: the caller gets copies.
        if (before != nullptr) upstream.reset(before->objectCopy());
        if (after != nullptr) downstream.reset(after->objectCopy());
    } else {
        // With constraints on the leg the wrappers found are handed over and the caller's pointers
        // take them as they are. The two cases must not be swapped: taking the leg's own wrappers
        // would delete them under the leg, and copying these would leak them.
        upstream.reset(before);
        downstream.reset(after);
    }
    return found;
}

// ---- The handle -----------------------------------------------------------------------

void GFX_PCM_FrameOfRef::createHandle(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::createHandle");
    D3_Transform placed = transform;
    // An identity transform asks for a placement from the selection: origin at the component's
    // position, x along its leave direction. With no current object, one that is not a pipe
    // element, or a mapping that fails, the identity stays.
    if (transform.isIdentity()) {
        const MUVO_Element* current = GFX_SelectedObjects::instance().currentObject();
        const auto* component = dynamic_cast<const MUVO_PipeElement*>(current);
        if (component != nullptr) {
            const D3_Vector x = component->getLDIR();
            const D3_Vector z = gfx_pcm_handle_z_axis(x, component->getPDIR());
            D3_Transform mapped;
            if (mapped.setMappingByAxes(D3_Point(), component->getPosition(), kPcmWorldX, x, kPcmWorldZ, z)) {
                placed = mapped;
            }
        }
        // Only done for a placement from the selection, and read from selected_ends_, so
        // bindSelection has to run first.
        handle_.setSelectedEnds(selected_ends_.firstArrivePosition(), selected_ends_.lastLeavePosition());
    }
    GFX_FrameOfRef::createHandle(placed);
    if (current_branch_segment_ != nullptr) {
        handle_.setCurrentSegment(current_branch_segment_->index());
    } else {
        // Without a leg the index is cleared, so the handle does not go on showing the segment of
        // an earlier selection.
        handle_.clearCurrentSegment();
    }
    handle_.setRoute(&route_);
}

bool GFX_PCM_FrameOfRef::pickMoveMode(int32_t x, int32_t y, V3_View* view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::pickMoveMode");
    if (current_branch_segment_ == nullptr) return false;
    // The base class does the picking and sets the mode, so getMoveMode may only be read after
    // this call has succeeded.
    if (!GFX_FrameOfRef::pickMoveMode(x, y, view)) return false;
    const GFX_Movemode& m = *getMoveMode();
    if (m.isLinear()) {
        // The vectors are left zero because drawMoveRelationship ignores them and measures the
        // distance itself.
        drawMoveRelationship(D3_Vector(), D3_Vector(), D3_Vector());
    } else if (m.isRotationLike()) {
        // From and to are the same vector, so the rotation starts out shown with no angle between
        // them.
        drawRotationRelationship(xAxis(), zAxis() * 1000.0, zAxis() * 1000.0);
    }
    return true;
}

std::string GFX_PCM_FrameOfRef::getRotationText() const {
    const GFX_Movemode* m = getMoveMode();
    // The text is empty without a mode and for modes other than these two.
    if (m == nullptr || (*m != GFX_Movemode::AboutX() && *m != GFX_Movemode::DirectWithFeature())) return {};
    return gfx_resource_text("ID_PRESENTATION_F_ROTATION_ABOUT_PIPE", {rotationAngle()});
}

void GFX_PCM_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const {
    // No mode counts as the positive x axis. Modes other than the two axis modes give the
    // direction stored for the drag.
    if (mode == nullptr || *mode == GFX_Movemode::XAxis()) {
        direction = xAxis();
    } else if (*mode == GFX_Movemode::XAxisNeg()) {
        direction = -xAxis();
    } else {
        direction = drag_direction_;
    }
}

// ---- Move cycle -----------------------------------------------------------------------

bool GFX_PCM_FrameOfRef::startMove(const GFX_Movemode& mode, bool exact, const D3_Point& pick_point,
                                   const GFX_Movemode& handle_mode, const D3_Vector& view_direction) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::startMove");
    // The pick point and the origin are kept as they were at the start; rotateTo turns the one,
    // and makeMove and pickAllowedRoute measure from the other.
    move_start_point_ = pick_point;
    origin_at_move_start_ = handle_.origin();
    exact_ = exact;
    // nudgeLinear adds to the clearance, so what an earlier move left there has to be removed.
    setClearance(0.0);
    setMoveMode(mode);
    setPlaneKind(0);
    setOffsetMode(0);
    if (showStartFeedback()) handle_.startMove(mode, handle_mode.id());
    // Comes last, once the new mode is set and the plane kind and offset mode are back at 0.
    setDragGeometry(view_direction);
    return true;
}

void GFX_PCM_FrameOfRef::makeMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::makeMove");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform move;
    features.getFeatureTransform(move);
    handle_.makeMove(move);
    const GFX_Feature* feature = currentFeature();
    const GFX_Movemode& m = *getMoveMode();
    // With a feature in force the feedback relates the handle to that feature. Otherwise a current
    // feature serves only as the drag position, and the move is shown against its start, if that
    // display is on.
    if (feature != nullptr && features.hasFeature()) {
        if (m.isLinear()) {
            handle_.drawPlaneFeedback(*feature, featurePlane(), drag_direction_, clearance(),
                                      getThroughFeatureText());
        } else if (m == GFX_Movemode::DirectWithFeature()) {
            handle_.drawDirectionFeedback(*feature, move_plane_.normal());
        } else if (m.isRotationLike()) {
            handle_.drawRotationFeatureFeedback(*feature, move_plane_.normal());
        }
    } else if (feature != nullptr && showMoveRelationship()) {
        if (m.isLinear()) {
            drawMoveRelationship(D3_Vector(), D3_Vector(), D3_Vector());
        } else {
            // Both arms of the angle start at the origin the handle had before the move, not at
            // its present one, and turn about the normal of the drag plane.
            drawRotationRelationship(move_plane_.normal(), feature->pointB() - origin_at_move_start_,
                                     feature->pointA() - origin_at_move_start_);
        }
    }
    handle_.highlightRotationParts(features.hasFeature());
}

void GFX_PCM_FrameOfRef::endMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::endMove");
    D3_Transform moved = transform();
    // The frame takes the transform only if the feature manager applied one, but the handle is
    // ended with the local value in both cases. The model reads are dropped afterwards, as they
    // were made for the old position.
    if (GFX_FeatureManager::instance().applyFeatureTransform(moved)) setTransform(moved);
    handle_.endMove(moved);
    forgetModelReads();
    dragging_ = false;
}

void GFX_PCM_FrameOfRef::quitMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::quitMove");
    // Unlike endMove this applies no feature transform: it clears the candidates, draws the handle
    // again and resets angle and feature. The move mode stays set and is highlighted again.
    GFX_FeatureManager::instance().clearPossibles();
    forgetModelReads();
    dragging_ = false;
    handle_.quitMove();
    drawHandle();
    setRotationAngle(0.0);
    setFeature(nullptr);
    handle_.highlightMoveMode(*getMoveMode());
}

void GFX_PCM_FrameOfRef::nudgeLinear(double distance) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::nudgeLinear");
    const GFX_Feature* feature = currentFeature();
    // Against a point, directed or line feature a nudge changes the clearance, and nudges add up:
    // twice 10 from a clearance of 0 gives 20.
    if (feature != nullptr && (feature->isPointKind() || feature->hasDirectedKind() || feature->isLineKind())) {
        setClearance(clearance() + distance);
        return;
    }
    // Otherwise the nudge sets a null feature, starting from the current feature's point or,
    // without one, from the pick point. The direction is made a unit vector first: from (0,0,0)
    // along (2,0,0) a distance of 5 gives (5,0,0).
    const D3_Point p = feature != nullptr ? feature->pointA() : move_start_point_;
    GFX_FeatureManager::instance().setNullFeature(p + drag_direction_.unit() * distance);
}

void GFX_PCM_FrameOfRef::nudgeAngle(double angle) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::nudgeAngle");
    // With a current feature the nudge adds to the angle reached, so 15 after 30 gives 45; without
    // one the angle counts from the start and gives 15.
    rotateTo(GFX_FeatureManager::instance().hasCurrent() ? angle + rotationAngle() : angle);
}

void GFX_PCM_FrameOfRef::rotateTo(double angle) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::rotateTo");
    D3_Transform turn;
    const GFX_Movemode& m = *getMoveMode();
    // For a tiny angle or another mode the turn stays the identity, and the null feature lands on
    // the pick point itself; the angle is recorded all the same.
    if (std::fabs(angle) > kPcmNoAngle && (m == GFX_Movemode::AboutX() || m == GFX_Movemode::ZAboutX())) {
        const double radians = angle * kPcmRadiansPerDegree;
        // Read from the right: into the handle's frame, a turn about its own x axis, and back to
        // the model. Turning about kPcmWorldX alone would rotate about a line through the model
        // origin.
        turn = transform() * gfx_axis_rotation(kPcmWorldX, std::sin(radians), std::cos(radians)) * inverse();
    }
    // The turned pick point becomes the null feature, so a typed angle reaches makeMove through
    // the feature manager.
    GFX_FeatureManager::instance().setNullFeature(turn.apply(move_start_point_));
    setRotationAngle(angle);
}

// ---- Relationships --------------------------------------------------------------------

void GFX_PCM_FrameOfRef::drawMoveRelationship(const D3_Vector& /*normal*/, const D3_Vector& /*from*/,
                                              const D3_Vector& /*to*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::drawMoveRelationship");
    D3_Point point;
    D3_Point reference;
    // The vector parameters are not used: point and reference come from the distance reference in
    // force, and nothing is drawn when they cannot be measured.
    if (!measureDistance(point, reference, distance_reference_)) return;
    const GFX_Movemode& m = *getMoveMode();
    handle_.drawLinearFeedback(point, reference, std::string(), distance_reference_, increment_, m,
                               isBranchEndReference(m));
}

void GFX_PCM_FrameOfRef::drawRotationRelationship(const D3_Vector& axis, const D3_Vector& from,
                                                  const D3_Vector& to) {
    handle_.drawRotationRelationship(axis, from, to);
}

// ---- Picking a leg and the derived plane ----------------------------------------------

MUVO_PipeBranchSegment* GFX_PCM_FrameOfRef::pickAllowedRoute(int32_t x, int32_t y, V3_View& view, D3_Point& point) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::pickAllowedRoute");
    // No leg is offered while a feature is highlighted or when the selection is bound to no leg.
    // Further on, a miss or a leg of zero length also gives null.
    if (GFX_FeatureManager::instance().isHighlighted() || current_branch_segment_ == nullptr) return nullptr;
    MUVO_PipeBranchSegment* leg = route_.segmentAt(handle_.pickRouteSegment(x, y, view));
    if (leg == nullptr) return nullptr;
    const D3_Vector d = (leg->storedEnd() - leg->storedStart()).unit();
    if (d.isZero()) return nullptr;
    const D3_Vector v = view.viewDirection();
    const D3_Point cursor = view.cursorToModel(x, y);
    D3_Point on_ray = cursor;
    // When the view is square to the leg, sliding along the line of sight does not shift the
    // nearest point on the leg, so the cursor point can be used as it is.
    if (std::fabs(v.unit().dot(d)) > kPcmGrazing) {
        // The normal is the part of the view direction perpendicular to the leg, so the plane
        // contains the leg and faces the viewer: d (1,0,0) and v (1,0,-1) give (0,0,-1). If the
        // line of sight misses it, the cursor point is kept.
        const D3_Plane plane(d.cross(v).cross(d), leg->storedStart());
        if (!plane.intersect(cursor, v, on_ray)) on_ray = cursor;
    }
    // Written before the constraints are checked, so the caller's point may have changed even when
    // null is returned.
    point = leg->closestPoint(on_ray);
    const D3_Vector current_direction =
        (current_branch_segment_->end() - current_branch_segment_->start()).unit();
    D3_Transform jump;
    // Carries the origin at the start of the move to the picked point and turns the current leg's
    // direction into the new one. A current leg of zero length has no direction, and d is used
    // twice, which leaves out the turn.
    if (!jump.setMapping(origin_at_move_start_, point, current_direction.isZero() ? d : current_direction, d)) {
        return nullptr;
    }
    // The component's own transform acts first and the jump second; the selection's first arrive
    // and last leave positions are then tested where they would end up.
    const D3_Transform total = jump * component_transform_;
    const D3_Point a = total.apply(selected_ends_.firstArrivePosition());
    const D3_Point l = total.apply(selected_ends_.lastLeavePosition());
    if (leg->satisfyConstraints(a, l)) return leg;
    D3_Point a2;
    D3_Point l2;
    // A second chance on the same leg when the ends do not fit at the picked point. Only the yes
    // or no counts; the positions in a2 and l2 are dropped.
    if (leg->findAlternativePosition(d, point, a, l, a2, l2)) return leg;
    return nullptr;
}

void GFX_PCM_FrameOfRef::switchDerivedPlane() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_PCM_FrameOfRef::switchDerivedPlane");
    // A local plane is loaded with the frame's present kind and offset, switched, and read back.
    // The new kind goes to both the frame and the handle, which would otherwise show a different
    // plane from the one in force.
    IntersectionPlane plane(currentFeature());
    plane.setPlaneType(planeKind());
    plane.setOffsetSide(offsetMode());
    plane.switchPlaneType(handle_.origin(), drag_direction_, handle_.derivedPlaneBore());
    setPlaneKind(plane.getPlaneType());
    handle_.setDerivedPlaneKind(plane.getPlaneType());
}

bool GFX_PCM_FrameOfRef::referencesCoincide(int32_t kind_a, int32_t kind_b) const {
    D3_Point point_a;
    D3_Point reference_a;
    D3_Point point_b;
    D3_Point reference_b;
    // Two references cannot coincide if either of them cannot be measured in the present state.
    if (!measureDistance(point_a, reference_a, kind_a) || !measureDistance(point_b, reference_b, kind_b)) {
        return false;
    }
    // Compares the reference points only, not the points measured from. References 0.05 apart
    // count as one, 0.2 apart as two.
    return reference_a.distance(reference_b) < 0.1;
}

}  // namespace krv
