/*
 * Carries a drag of the frame's handle from the pick to the end of the move. startMove stores the
 * start point and the frame's origin and derives the drag line or plane from them; the later steps
 * and nudges work from these, so it has to run first. During the drag the target, the reference
 * and the move's transform are read from the feature manager's singleton. makeMove draws from
 * them, and skips the aids when nothing they show has changed. endMove puts the feature's
 * transform on the frame, while quitMove drops the possible features, the angle and the feature.
 */
#include "graphics/handles/gfx_me_frame_of_ref.h"

#include <cmath>

#include "geometry/planar/d3_line.h"
#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

constexpr int32_t kMagenta = static_cast<int32_t>(0x80de00deU);
constexpr double kNoNudge = 0.001;
// Stretches the picked part's direction before it is drawn as an aid; a direction of length 1
// becomes 1000 long.
constexpr double kLongDirection = 1000.0;

bool aids_drawn_every_step = false;

}  // namespace

void gfx_set_aids_drawn_every_step(bool on) { aids_drawn_every_step = on; }

GFX_ME_FrameOfRef::GFX_ME_FrameOfRef(int32_t segment_number)
    : GFX_FrameOfRef(segment_number), handle_(segment_number, kMagenta) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_FrameOfRef::GFX_ME_FrameOfRef");
    // The base gets a pointer to a member, which exists only after the base constructor has run,
    // so it is handed over here in the body.
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_ME_FrameOfRef::~GFX_ME_FrameOfRef() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_FrameOfRef::~GFX_ME_FrameOfRef");
    // The base must not reach the handle once it is gone.
    setHandle(nullptr);
}

// Looks the mode up in a table of drag direction, plane normal and reference. Axis rows have an
// empty normal, because prepareDrag builds their plane from the view direction. A mode without a
// row, such as NoMove, leaves all three outputs as the caller passed them.
void GFX_ME_FrameOfRef::dragGeometry(const GFX_Movemode& mode, D3_Vector& direction, D3_Plane& plane,
                                     D3_Vector& reference) const {
    const D3_Vector& x = xAxis();
    const D3_Vector& y = yAxis();
    const D3_Vector& z = zAxis();
    const struct {
        const GFX_Movemode& mode;
        D3_Vector direction, normal, reference;
    } rows[] = {
        {GFX_Movemode::XAxis(), x, {}, y},          {GFX_Movemode::YAxis(), y, {}, x},
        {GFX_Movemode::ZAxis(), z, {}, x},          {GFX_Movemode::PlanarXY(), x + y, z, x},
        {GFX_Movemode::PlanarYZ(), y + z, x, y},    {GFX_Movemode::PlanarZX(), z + x, y, x},
        {GFX_Movemode::YAboutX(), y, x, x},         {GFX_Movemode::ZAboutX(), z, x, x},
        {GFX_Movemode::XAboutY(), x, y, y},         {GFX_Movemode::ZAboutY(), z, y, y},
        {GFX_Movemode::XAboutZ(), x, z, z},         {GFX_Movemode::YAboutZ(), y, z, z},
    };
    for (const auto& row : rows) {
        if (row.mode != mode) continue;
        direction = row.direction;
        // The plane goes through the origin saved by startMove, not the present one, so it stays
        // put while the frame moves.
        plane.set(row.normal, origin_at_move_start_);
        reference = row.reference;
        return;
    }
}

// The drawing here is only a preview and needs a view; the result comes from the base's
// pickMoveMode in either case.
bool GFX_ME_FrameOfRef::pickMoveMode(int32_t x, int32_t y, V3_View* view) {
    if (view != nullptr) {
        const GFX_Movemode& picked = handle_.pick(x, y, *view);
        if (picked.isLinear() || picked.isRotationLike()) {
            D3_Vector direction, reference;
            D3_Plane plane;
            dragGeometry(picked, direction, plane, reference);
            direction *= kLongDirection;
            const GFX_Movemode* shown = &picked;
            // A part that is not a rotation borrows a rotation mode for the drawing. The X axis,
            // for example, has direction x and reference y and is shown as XAboutY.
            if (!picked.isRotationLike()) {
                shown = picked == GFX_Movemode::XAxis()   ? &GFX_Movemode::XAboutY()
                        : picked == GFX_Movemode::YAxis() ? &GFX_Movemode::YAboutZ()
                                                          : &GFX_Movemode::ZAboutX();
            }
            // No angle is drawn: the handle labels the direction.
            const std::unique_ptr<GFX_Movemode> copy = shown->clone();
            handle_.drawRotationRelationship(*copy, reference, direction, direction);
        }
    }
    return GFX_FrameOfRef::pickMoveMode(x, y, view);
}

bool GFX_ME_FrameOfRef::startMove(const GFX_Movemode& mode, bool snapped, const D3_Point& start,
                                  const GFX_Movemode& axis_mode, const D3_Vector& view_direction) {
    move_start_point_ = start;
    // Must be saved before prepareDrag, whose planes pass through this point. The snap state,
    // clearance, offset mode and plane kind are reset below so that nothing carries over from the
    // move before.
    origin_at_move_start_ = origin();
    setSnapState(snapped ? 1 : 0);
    setClearance(0.0);
    setMoveMode(mode);
    setOffsetMode(0);
    setPlaneKind(0);
    if (showStartFeedback()) handle_.startMove(mode.id(), axis_mode.id());
    // Comes after setMoveMode because it reads the mode back from the frame.
    prepareDrag(view_direction);
    return true;
}

// Moves the start point along the view direction onto the drag plane, so that the drag is measured
// from a point on the geometry it follows. For a move along a line, the point is then brought onto
// the line itself.
void GFX_ME_FrameOfRef::prepareDrag(const D3_Vector& view_direction) {
    D3_Vector reference;
    dragGeometry(*getMoveMode(), drag_direction_, drag_plane_, reference);
    const D3_Vector& d = view_direction;
    if (!isLinearMove()) {
        drag_plane_.intersect(move_start_point_, d, move_start_point_);
        return;
    }
    // The plane that holds the drag line and faces the viewer; seen along
    // the line there is none and the start stays as it was.
    const D3_Vector normal = drag_direction_.cross(d).cross(drag_direction_);
    drag_plane_.set(normal.isZero() ? normal : normal.unit(), origin_at_move_start_);
    drag_plane_.intersect(move_start_point_, d, move_start_point_);
    // A zero direction defines no line to find the closest point on.
    if (!drag_direction_.isZero()) {
        move_start_point_ = D3_Line(origin(), drag_direction_, D3_Line::infinite).closestPoint(move_start_point_);
    }
}

void GFX_ME_FrameOfRef::makeMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_FrameOfRef::makeMove");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform transform;
    features.getFeatureTransform(transform);
    const GFX_Feature* feature = features.currentFeature();
    // A step at a still cursor draws what the aids show already: they are
    // left as they are, and only the ghost follows.
    std::optional<DrawnAids> aids = aidsToDraw(feature, transform);
    // The write count catches aids changed by something other than this method: equal contents are
    // not enough if the handle has written aids since the last full drawing.
    if (aids && drawn_aids_ && *aids == *drawn_aids_ && handle_.aidWrites() == aid_writes_) {
        handle_.moveGhost(transform);
        handle_.setRotationEmphasis(features.hasFeature());
        // Goes back to the segment that was open after the last full drawing, so both paths leave
        // the same one open.
        pelvane::VRG_goto(open_after_);
        return;
    }
    handle_.makeMove(transform);
    drawAids(feature, aids ? &aids->text : nullptr);
    handle_.setRotationEmphasis(features.hasFeature());
    // Moved only now, because drawAids was given a pointer to the text inside it. The write count
    // is likewise read after the drawing, so that it includes the drawing's own writes.
    drawn_aids_ = std::move(aids);
    aid_writes_ = handle_.aidWrites();
    // The short path above needs open_after_ to return to. If the query gives 0, the stored aids
    // are dropped and the next step draws in full.
    if (pelvane::VRG_get_segment(pelvane::kQueryOpen, open_after_) == 0) drawn_aids_.reset();
}

// Collects the values that drawAids and the handle draw from, for comparison with the last step.
// Anything new that the drawings depend on must be added to DrawnAids as well, or a change in it
// would leave old aids on the screen.
std::optional<GFX_ME_FrameOfRef::DrawnAids> GFX_ME_FrameOfRef::aidsToDraw(const GFX_Feature* feature,
                                                                         const D3_Transform& move) const {
    if (aids_drawn_every_step || MTR_Entry::TestFlag(kGfxTraceChannel)) return std::nullopt;
    const DistanceFormatter distances;
    if (distances.byFormatObject()) return std::nullopt;
    const GFX_FeatureManager& features = GFX_FeatureManager::instance();
    DrawnAids aids;
    const GFX_Movemode* mode = getMoveMode();
    aids.mode = mode != nullptr ? mode->id() : -1;
    aids.move = move;
    aids.show_relationship = showMoveRelationship();
    aids.show_text = showFeedbackText();
    aids.units = distances.unitsCode();
    aids.placement = handle_.transform();
    aids.handle_size = handle_.size();
    aids.ghost = handle_.currentPosition();
    aids.ghost_colour = handle_.ghostColour();
    aids.aid_colour = handle_.aidColour();
    aids.feature_aid_colour = handle_.featureAidColour();
    aids.aid_style = handle_.aidStyle();
    aids.has_feature = feature != nullptr;
    // Without a feature the remaining fields keep their defaults, so two such steps compare by the
    // fields set above.
    if (feature == nullptr) return aids;
    aids.kind = feature->kind();
    aids.start = feature->getStart();
    aids.end = feature->getEnd();
    aids.base = feature->basePosition();
    aids.point_a = feature->pointA();
    aids.direction = feature->direction();
    aids.feature_size = feature->size();
    aids.target = features.currentPosition();
    aids.reference = features.currentReference();
    aids.origin = origin_at_move_start_;
    aids.normal = drag_plane_.normal();
    aids.feature_normal = featurePlane().normal();
    // Together with the normal this pins down the feature's plane; the normal alone would be equal
    // for parallel planes.
    aids.feature_plane_d = featurePlane().distance(D3_Point());
    aids.drag_direction = drag_direction_;
    aids.clearance = clearance();
    // Only a feature that can be snapped to shows the text.
    if (aids.show_text && isLinearMove() && feature->isSnappable()) aids.text = getThroughFeatureText();
    return aids;
}

// Draws nothing without a feature. A null text means that it was not worked out beforehand and is
// fetched here if needed.
void GFX_ME_FrameOfRef::drawAids(const GFX_Feature* feature, const std::string* text) {
    if (feature == nullptr) return;
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    const GFX_Movemode& mode = *getMoveMode();
    const D3_Point& o = origin_at_move_start_;
    const D3_Point target = features.currentPosition();
    const D3_Point reference = features.currentReference();
    const D3_Vector normal = drag_plane_.normal();
    if (showMoveRelationship()) {
        // A rotation is drawn by its two arms from the start origin, a move by where that origin
        // ends up: origin (1,0,0), reference (2,0,0) and target (5,0,0) give (4,0,0).
        if (isRotationMode()) {
            handle_.drawRotationRelationship(mode, normal, reference - o, target - o);
        } else {
            handle_.drawMoveRelationship(mode, o + (target - reference));
        }
    }
    if (showFeedbackText()) {
        if (isLinearMove()) {
            handle_.drawThroughFeatureRelationship(mode, *feature, featurePlane(), drag_direction_, clearance(),
                                                   text != nullptr ? *text : getThroughFeatureText());
        } else {
            handle_.drawAlignWithFeatureRelationship(mode, *feature, normal);
        }
    }
}

void GFX_ME_FrameOfRef::endMove() {
    D3_Transform t = transform();
    // The frame changes only when the manager reports that it applied a transform; the handle ends
    // its move with t either way.
    if (GFX_FeatureManager::instance().applyFeatureTransform(t)) setTransform(t);
    handle_.endMove(t);
}

void GFX_ME_FrameOfRef::quitMove() {
    GFX_FeatureManager::instance().clearPossibles();
    handle_.quitMove();
    drawHandle();
    setRotationAngle(0.0);
    setFeature(nullptr);
    // The move mode is not reset by quitting, so the part that was dragged is the one highlighted
    // again.
    handle_.prelight(*getMoveMode());
}

// With a point, line or directed feature current, the value is added to the clearance. Otherwise
// it shifts the target along the drag line: from (2,0,0) along x, a value of 5 gives (7,0,0). A
// zero drag direction leaves the target where it was.
void GFX_ME_FrameOfRef::nudgeLinear(double value, V3_View* /*view*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_ME_FrameOfRef::nudgeLinear");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Point p = move_start_point_;
    if (features.hasCurrent()) {
        p = features.currentPosition();
        const GFX_Feature* f = features.currentFeature();
        if (f->isPointKind() || f->isLineKind() || f->hasDirectedKind()) {
            setClearance(clearance() + value);
            return;
        }
    }
    const D3_Vector along = drag_direction_.isZero() ? D3_Vector() : drag_direction_.unit();
    features.setNullFeature(p + along * value);
}

void GFX_ME_FrameOfRef::nudgeAngle(double value, V3_View* /*view*/) {
    // nudge turns from the move's start, so it needs the total angle: 10 after an earlier 20
    // passes 30. Without a current feature the count starts again from the value.
    nudge(GFX_FeatureManager::instance().hasCurrent() ? value + rotationAngle() : value);
}

void GFX_ME_FrameOfRef::nudge(double value) {
    D3_Transform t;
    if (std::fabs(value) > kNoNudge) {
        // The rotation is set between the frame's inverse and its transform, so it turns about the
        // frame's own axis through its origin rather than the world's. An angle of 0.001 or less
        // in size skips this and uses the default transform.
        t = inverse();
        const GFX_Movemode& mode = *getMoveMode();
        if (mode == GFX_Movemode::YAboutX() || mode == GFX_Movemode::ZAboutX()) {
            t.rotateX(value);
        } else if (mode == GFX_Movemode::XAboutY() || mode == GFX_Movemode::ZAboutY()) {
            t.rotateY(value);
        } else if (mode == GFX_Movemode::XAboutZ() || mode == GFX_Movemode::YAboutZ()) {
            t.rotateZ(value);
        }
        t = transform() * t;
    }
    // Applied to the stored start point, not the last target, so repeated calls do not add up.
    GFX_FeatureManager::instance().setNullFeature(t.apply(move_start_point_));
    setRotationAngle(value);
}

// Starts from the present plane kind and offset side and lets IntersectionPlane switch from there.
// The result goes to both the frame and the handle to keep the two in step.
void GFX_ME_FrameOfRef::setDerivedPlane(int32_t /*x*/, int32_t /*y*/, V3_View* /*view*/) {
    IntersectionPlane plane(GFX_FeatureManager::instance().currentFeature());
    plane.setPlaneType(planeKind());
    plane.setOffsetSide(offsetMode());
    plane.switchPlaneType(handle_.origin(), drag_direction_, 0.0);
    setPlaneKind(plane.getPlaneType());
    handle_.setPlaneKind(plane.getPlaneType());
}

void GFX_ME_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* mode) const {
    direction = axisOrDrag(mode, drag_direction_);
}

}  // namespace krv
