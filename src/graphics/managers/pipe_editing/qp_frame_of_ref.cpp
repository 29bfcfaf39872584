// The quick-routing frame's settings, drag set-up, nudges and plane
// controls.
#include <cmath>
#include <vector>

#include "geometry/planar/d3_line.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_view.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {

// Holds the settings of the quick-routing frame and carries its handle through a move. Many
// accessors pass straight to handle_, while slope, leg positions and plane choices live in the
// frame, the plane choices being copied to the handle as well. A move begins with startMove(),
// which records the starting point and has setDragGeometry() derive the drag direction and plane.
// makeMove() then moves the handle by the feature manager's transform and draws the feedback, and
// the nudges set a new null feature or change the clearance. endMove() applies the result to the
// frame, while quitMove() clears the feature and angle.
GFX_QP_FrameOfRef::GFX_QP_FrameOfRef(int32_t graphics_number) : handle_(graphics_number, kHandleColour) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::GFX_QP_FrameOfRef");
    // The base class receives the address of a member, which is valid only for this very object; a
    // copied or moved frame would need its own setHandle() call.
    setHandle(&handle_);
    setMoveMode(GFX_Movemode::NoMove());
}

GFX_QP_FrameOfRef::~GFX_QP_FrameOfRef() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::~GFX_QP_FrameOfRef");
}

// Only the shift of the given transform is passed on. Any rotation in it is dropped, so the route
// direction has to be set separately, by vector or by angles.
void GFX_QP_FrameOfRef::createHandle(const D3_Transform& transform) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::createHandle");
    D3_Transform placed;
    placed.translate(transform.shift());
    GFX_FrameOfRef::createHandle(placed);
}

void GFX_QP_FrameOfRef::setFreeRotate(bool on) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setFreeRotate");
    handle_.setFreeRotate(on);
    // The redraw is tied to existing geometry, so the flag can be set before the handle has been
    // created.
    if (handle_.geometrySegmentExists()) handle_.redraw();
}
bool GFX_QP_FrameOfRef::getFreeRotate() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getFreeRotate");
    return handle_.getFreeRotate();
}
// Only stores the flag. It takes effect at the next startMove(), through setDragGeometry(), and at
// the next switch of plane or side; a drag already under way keeps its direction.
void GFX_QP_FrameOfRef::setAutoSlope(bool on) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setAutoSlope");
    auto_slope_ = on;
}
bool GFX_QP_FrameOfRef::getAutoSlope() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getAutoSlope");
    return auto_slope_;
}
// The slope is in degrees and has no effect while auto slope is off. A slope of 0 also leaves the
// drag direction as it is.
void GFX_QP_FrameOfRef::setSlope(double degrees) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setSlope");
    slope_ = degrees;
}
double GFX_QP_FrameOfRef::getSlope() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getSlope");
    return slope_;
}
void GFX_QP_FrameOfRef::setPipeBore(double bore) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setPipeBore");
    handle_.setPipeBore(bore);
}
double GFX_QP_FrameOfRef::getPipeBore() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getPipeBore");
    return handle_.getPipeBore();
}
void GFX_QP_FrameOfRef::setInactiveModeHighlighting(bool on) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setInactiveModeHighlighting");
    handle_.setInactiveModeHighlighting(on);
}
bool GFX_QP_FrameOfRef::getInactiveModeHighlighting() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getInactiveModeHighlighting");
    return handle_.getInactiveModeHighlighting();
}
// Sets the type directly and, unlike switchDisplayInfoType(), does not mark it as switched.
void GFX_QP_FrameOfRef::setDisplayInfoType(int32_t type) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setDisplayInfoType");
    handle_.setDisplayInfoType(type);
}
void GFX_QP_FrameOfRef::setHandleState(int32_t state) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setHandleState");
    handle_.setHandleState(state);
}
int32_t GFX_QP_FrameOfRef::getHandleState() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getHandleState");
    return handle_.getHandleState();
}
// The leg origin is fed to the move feedback and also decides whether switchDisplayInfoType()
// offers the distance from origin.
void GFX_QP_FrameOfRef::setLegOriginPosition(const D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setLegOriginPosition");
    leg_origin_position_ = position;
}
D3_Point GFX_QP_FrameOfRef::getLegOriginPosition() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getLegOriginPosition");
    return leg_origin_position_;
}
void GFX_QP_FrameOfRef::setLegPreviousElementPosition(const D3_Point& position) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setLegPreviousElementPosition");
    leg_previous_element_position_ = position;
}
D3_Point GFX_QP_FrameOfRef::getLegPreviousElementPosition() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getLegPreviousElementPosition");
    return leg_previous_element_position_;
}

void GFX_QP_FrameOfRef::setHandleRoutingVector(const D3_Vector& v) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setHandleRoutingVector");
    handle_.setDirection(v);
    handle_.applyIncrements();
}
// The angles are turned into a vector first, so this ends in the same two handle calls as
// setHandleRoutingVector(). getHandleAngles() goes the opposite way.
void GFX_QP_FrameOfRef::setHandleAngles(double elevation, double azimuth) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setHandleAngles");
    handle_.setDirection(GFX_QP_Handle::anglesToDir(elevation, azimuth));
    handle_.applyIncrements();
}
void GFX_QP_FrameOfRef::getHandleAngles(double& elevation, double& azimuth) const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getHandleAngles");
    GFX_QP_Handle::dirToAngles(handle_.direction(false), elevation, azimuth);
}
D3_Vector GFX_QP_FrameOfRef::getRoutingVector() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getRoutingVector");
    return handle_.direction(false);
}
// The mode is ignored and the answer is the route direction of the handle, not drag_direction_.
// During a drag along an axis the two can differ.
void GFX_QP_FrameOfRef::getDragDirection(D3_Vector& direction, const GFX_Movemode* /*mode*/) const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getDragDirection");
    direction = handle_.direction(false);
}
// Reports the place and direction recorded by the last endMove(). A move that is still running or
// was quit does not show here.
void GFX_QP_FrameOfRef::getLastMovement(D3_Point& position, D3_Vector& direction) const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getLastMovement");
    position = last_position_;
    direction = last_direction_;
}

// The side is held by both the frame and the handle. Change it through this method, or the handle
// would go on showing the former choice.
void GFX_QP_FrameOfRef::setPlaneOffsetFromFeature(int32_t side) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setPlaneOffsetFromFeature");
    plane_offset_from_feature_ = side;
    handle_.setPlaneOffsetChoice(side);
}
int32_t GFX_QP_FrameOfRef::getPlaneOffsetFromFeature() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::getPlaneOffsetFromFeature");
    return plane_offset_from_feature_;
}
// A temporary plane object works out which side comes next, so the rule for the order lives in
// IntersectionPlane. It gets the current side and, with auto slope on, the slope, but not the kind
// of plane.
void GFX_QP_FrameOfRef::switchPlaneOffsetFromFeature() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::switchPlaneOffsetFromFeature");
    IntersectionPlane plane;
    plane.setOffsetSide(plane_offset_from_feature_);
    if (auto_slope_) {
        plane.setSlopeAllowed(true);
        plane.setSlopeAngle(slope_);
    }
    setPlaneOffsetFromFeature(plane.nextOffsetSide());
}

// Steps to the next kind of plane for the current feature. The choice depends on the handle's
// origin, direction and bore; the cursor position and view are not used.
void GFX_QP_FrameOfRef::switchIntersectionPlane(int32_t /*x*/, int32_t /*y*/, V3_View& /*view*/) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::switchIntersectionPlane");
    IntersectionPlane plane(GFX_FeatureManager::instance().currentFeature());
    // The slope is allowed only after the kind is set, so a stored sloped
    // kind is refused and the switch starts from unset.
    plane.setPlaneType(intersection_plane_type_);
    plane.setOffsetSide(plane_offset_from_feature_);
    if (auto_slope_) {
        plane.setSlopeAllowed(true);
        plane.setSlopeAngle(slope_);
    }
    plane.switchPlaneType(handle_.origin(), handle_.direction(false), handle_.getPipeBore());
    intersection_plane_type_ = plane.getPlaneType();
    // The handle keeps its own copy of the kind, so it must be told after every change, as
    // startMove() does when it resets both.
    handle_.setIntersectionPlaneKind(intersection_plane_type_);
}

// Flips the choice and recalculates nothing itself; a second call restores the former one.
void GFX_QP_FrameOfRef::switchToFeatureIntersection() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::switchToFeatureIntersection");
    first_cone_crossing_ = !first_cone_crossing_;
}

// Steps through the types 0, 1, 2 and back to 0, leaving out some that the positions rule out.
// With the previous element at the leg origin and the handle 500 away, 0 goes directly to 2 and
// then back to 0. With all three at one place the type stays 0.
int32_t GFX_QP_FrameOfRef::switchDisplayInfoType() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::switchDisplayInfoType");
    constexpr double kSamePlace = 1e-6;
    const int32_t type = handle_.getDisplayInfoType();
    const D3_Point here = handle_.origin();
    // A previous element at the handle itself rules out type 2, whichever type the step starts
    // from.
    const bool previous_at_handle = leg_previous_element_position_.distance(here) <= kSamePlace;
    int32_t next = 0;
    if (type == 0) {
        if (leg_previous_element_position_.distance(leg_origin_position_) <= kSamePlace) {
            next = previous_at_handle ? 0 : 2;
        } else {
            next = 1;
        }
    } else if (type == 1) {
        next = previous_at_handle ? 0 : 2;
    }
    // The flag records a real change only, so a step that ends on the same type leaves both handle
    // and flag untouched.
    if (next != type) {
        handle_.setDisplayInfoType(next);
        display_info_switched_ = true;
    }
    return next;
}

// ---- Picking --------------------------------------------------------------------------

bool GFX_QP_FrameOfRef::inactiveHandlePicked(int32_t x, int32_t y, V3_View& view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::inactiveHandlePicked");
    return handle_.pick(x, y, view) == GFX_QP_Movemodes::QP_Inactive();
}

// Returns null when the pick misses the inactive handle. Otherwise the caller owns a new feature
// built from the handle's origin and direction at the time of the pick.
std::unique_ptr<GFX_QPR_EndHandleFeature> GFX_QP_FrameOfRef::pickInactiveHandleFeature(int32_t x, int32_t y,
                                                                                       V3_View& view) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::pickInactiveHandleFeature");
    if (!inactiveHandlePicked(x, y, view)) return nullptr;
    return std::make_unique<GFX_QPR_EndHandleFeature>(handle_.origin(), handle_.direction(false));
}

// Turns a picked offset handle into the side number that setPlaneOffsetFromFeature() takes: 0
// original, 1 in front, 2 behind. On a miss it returns false and leaves choice untouched, so
// callers must check the result first.
bool GFX_QP_FrameOfRef::pickPlaneOffsetFromFeature(int32_t x, int32_t y, V3_View& view, int32_t& choice) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::pickPlaneOffsetFromFeature");
    const GFX_Movemode& picked = handle_.pick(x, y, view);
    if (picked == GFX_QP_Movemodes::QP_HandleOriginal()) {
        choice = 0;
    } else if (picked == GFX_QP_Movemodes::QP_HandleInFront()) {
        choice = 1;
    } else if (picked == GFX_QP_Movemodes::QP_HandleBehind()) {
        choice = 2;
    } else {
        return false;
    }
    return true;
}

// Places the offset handles at the feature's position or, for a line, at the point of the line
// that lies under the cursor. Without a feature nothing changes.
void GFX_QP_FrameOfRef::placeOffsetHandles(int32_t x, int32_t y, V3_View& view) {
    const GFX_Feature* feature = currentFeature();
    if (feature == nullptr) return;
    D3_Point p = feature->getPosition();
    if (feature->isLineKind()) {
        int32_t choice = 0;
        // While the cursor is on one of the offset handles they stay where they are; otherwise
        // they would slide along the line as the user tries to pick one.
        if (pickPlaneOffsetFromFeature(x, y, view, choice)) return;
        const D3_Point a = feature->getStart();
        const D3_Vector d = (feature->getEnd() - a).unit();
        const D3_Vector e = view.viewDirection();
        // The plane holds the cursor point and the view direction and crosses the line squarely as
        // seen on screen. For a line along (1,0,0) viewed along (0,0,-1) the normal is (1,0,0), so
        // a cursor at x = 30 gives the point at x = 30 on the line.
        const D3_Plane under_cursor(e.cross(d.cross(e)), view.cursorToModel(x, y));
        D3_Point crossing;
        // If the line has no length or no crossing is found, p keeps the feature's own position.
        if (!d.isZero() && under_cursor.intersect(a, d, crossing)) p = crossing;
    }
    handle_.setPlaneOffsetPoint(p);
}

// ---- Move cycle -----------------------------------------------------------------------

bool GFX_QP_FrameOfRef::startMove(const GFX_Movemode& mode, bool exact, const D3_Point& start,
                                  const GFX_Movemode& axis_mode, const D3_Vector& eye) {
    // The id of the axis mode serves as the handle argument, so both forms share one set-up.
    return startMove(mode, exact, start, axis_mode.id(), eye);
}

bool GFX_QP_FrameOfRef::startMove(const GFX_Movemode& mode, bool exact, const D3_Point& start,
                                  int32_t handle_argument, const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::startMove");
    // The start point and the handle origin are recorded before anything moves. makeMove() adds
    // its displacement to this origin, so it must stay fixed for the whole move.
    move_start_point_ = start;
    origin_at_move_start_ = handle_.origin();
    exact_ = exact;
    // Clearance, side and kind of plane belong to a single move. They are cleared in the frame and
    // in the handle alike, so that nothing chosen for the previous feature carries over.
    feature_offset_ = 0.0;
    display_offset_handles_ = false;
    plane_offset_from_feature_ = 0;
    intersection_plane_type_ = 0;
    handle_.setPlaneOffsetChoice(0);
    handle_.setIntersectionPlaneKind(0);
    setMoveMode(mode);
    // Only the handle's start feedback is optional; the drag geometry below is set up in either
    // case.
    if (showStartFeedback()) handle_.startMove(mode, handle_argument);
    if (mode == GFX_QP_Movemodes::QP_ExplicitDir()) handle_.drawExplicitDirectionRelationship(mode);
    // This comes last because it reads the mode, the start point and the origin set above.
    setDragGeometry(eye);
    return true;
}

// Finds the direction and plane of the drag from the move mode, then projects the start point onto
// that plane along the eye direction. Requires that a mode has been set, since getMoveMode() is
// dereferenced without a test.
void GFX_QP_FrameOfRef::setDragGeometry(const D3_Vector& eye) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::setDragGeometry");
    const GFX_Movemode& m = *getMoveMode();
    const D3_Point& s0 = origin_at_move_start_;
    const D3_Vector& x = xAxis();
    const D3_Vector& y = yAxis();
    const D3_Vector& z = zAxis();
    D3_Vector e0;
    bool line_mode = true;
    if (m == GFX_Movemode::AboutY()) {
        // A rotation about Y swings in the upright plane through the route. With z = (0,0,1) and a
        // horizontal direction of (1,0,0) the plane normal is (0,1,0).
        drag_direction_ = handle_.horizontalDirection(false);
        e0 = z.cross(drag_direction_);
        drag_plane_ = D3_Plane(e0, s0);
        line_mode = false;
    } else if (m == GFX_Movemode::AboutZ()) {
        drag_direction_ = handle_.horizontalDirection(false);
        e0 = z;
        drag_plane_ = D3_Plane(z, s0);
        line_mode = false;
    } else if (m == GFX_Movemode::XAxis() || m == GFX_Movemode::XAxisNeg()) {
        // In the axis modes the fallback eye direction is another axis of the frame, never the one
        // dragged along, because a parallel eye would leave the drag plane without a normal.
        drag_direction_ = m == GFX_Movemode::XAxis() ? x : -x;
        e0 = y;
    } else if (m == GFX_Movemode::YAxis() || m == GFX_Movemode::YAxisNeg()) {
        drag_direction_ = m == GFX_Movemode::YAxis() ? y : -y;
        e0 = x;
    } else if (m == GFX_Movemode::ZAxis() || m == GFX_Movemode::ZAxisNeg()) {
        drag_direction_ = m == GFX_Movemode::ZAxis() ? z : -z;
        e0 = x;
    } else if (m == GFX_QP_Movemodes::QP_RoutingVector() || m == GFX_Movemode::DirectWithFeature()) {
        drag_direction_ = handle_.direction(false);
        e0 = x;
    } else if (m == GFX_QP_Movemodes::QP_DirectToFeature()) {
        // This mode is handled as a drag along z, which is why it is also let through the test for
        // linear modes below.
        drag_direction_ = z;
        e0 = x;
    } else {
        line_mode = false;
    }
    if (line_mode) drag_plane_ = D3_Plane();

    // Vertical drags are left out: a slope applies only to legs that run level, along X, Y or the
    // route.
    const bool slopable = m == GFX_Movemode::XAxis() || m == GFX_Movemode::XAxisNeg() || m == GFX_Movemode::YAxis() ||
                          m == GFX_Movemode::YAxisNeg() || m == GFX_QP_Movemodes::QP_RoutingVector();
    // Only a route within 0.001 of level is sloped, so one already rising at 5 degrees keeps its
    // elevation. The increments have to be set before the direction is read again, because that
    // reading is what brings the slope into the drag direction.
    if (auto_slope_ && slope_ != 0.0 && std::fabs(handle_.getElevation()) <= 0.001 && slopable) {
        handle_.setIncrements(slope_, 0.0);
        drag_direction_ = handle_.direction(false);
        e0 = x;
    }

    // A zero eye vector means that no view direction was given, and the fallback chosen with the
    // mode is used.
    const D3_Vector e = eye.isZero() ? e0 : eye;
    // A copy is needed because intersect() writes its result into move_start_point_ while
    // projecting from the old point.
    const D3_Point from = move_start_point_;
    if (!m.isLinear() && m != GFX_QP_Movemodes::QP_DirectToFeature()) {
        drag_plane_.intersect(from, e, move_start_point_);
        return;
    }
    const D3_Vector& d = drag_direction_;
    // The double cross product removes from the eye direction its part along d, giving a plane
    // that contains the drag line and faces the viewer as far as possible. With d = (1,0,0) and e
    // = (1,1,-1) the normal is (0,1,-1).
    drag_plane_ = D3_Plane(d.cross(e).cross(d), s0);
    drag_plane_.intersect(from, e, move_start_point_);
    // The start point is then pulled onto the drag line itself, so the grab point's sideways
    // distance from the line does not enter the move. A zero direction defines no line and is
    // skipped.
    if (!d.isZero()) move_start_point_ = D3_Line(origin(), d, 0).closestPoint(move_start_point_);
}

// Moves the handle and draws the feedback that fits the mode. The transform of the frame is not
// set here; that is left to endMove().
void GFX_QP_FrameOfRef::makeMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::makeMove");
    GFX_FeatureManager& features = GFX_FeatureManager::instance();
    D3_Transform move;
    features.getFeatureTransform(move);
    handle_.makeMove(move);
    const GFX_Feature* feature = currentFeature();
    // The handle has already moved at this point, so a missing feature or switched-off feedback
    // only suppresses the relationship drawing.
    if (feature == nullptr || !showMoveRelationship()) return;
    const GFX_Movemode& m = *getMoveMode();
    const D3_Point target = feature->pointA();
    const D3_Point start = feature->pointB();
    // Feedback positions are this origin plus the displacement from start to target. With the
    // origin at (100,0,0), start (110,5,0) and target (160,5,0), the result is (150,0,0), so
    // grabbing the handle off its centre causes no jump.
    const D3_Point& s0 = origin_at_move_start_;
    const D3_Point& previous = leg_previous_element_position_;
    const D3_Point& leg_origin = leg_origin_position_;
    if (m == GFX_Movemode::PtToPt()) {
        handle_.drawMoveRelationship(m, s0 + (target - start), previous, leg_origin);
        return;
    }
    const bool through = GFX_QP_Handle::isThroughFeatureMode(m);
    // Without a real feature the drag is free, and only rotations and linear moves have something
    // to draw.
    if (!features.hasFeature()) {
        if (m.isRotationLike()) {
            handle_.drawRotationRelationship(m, feature, drag_plane_.normal(), start - s0, target - s0);
        } else if (m.isLinear()) {
            handle_.drawMoveRelationship(m, s0 + (target - start), previous, leg_origin);
        }
        return;
    }
    // The direction modes are tested ahead of the general linear case, so that they get their own
    // drawing whatever isLinear() says about them.
    if (m == GFX_QP_Movemodes::QP_DirectToFeature() || m == GFX_Movemode::DirectWithFeature()) {
        handle_.drawDirectWithToFeatureRelationship(m, feature);
    } else if (m == GFX_QP_Movemodes::QP_DirectNormalToFeature()) {
        handle_.drawDirectNormalToFeatureRelationship(m, feature);
    } else if (through || m.isLinear()) {
        std::vector<D3_Point> route;
        GFX_QP_GraphicsManager* manager = gfx_qp_current_manager();
        // The complete route is previewed only at zero clearance, when the plane passes through
        // the feature itself.
        if (feature_offset_ == 0.0 && manager != nullptr && manager->getShowCompleteRouteFeedback()) {
            // With the inactive handle picked, the intersections for a complete route are tried
            // first. A negative result or an empty list falls back to the connect-and-complete
            // points, as does any other pick. The route may still be empty when it is passed on
            // below.
            if (!manager->inactiveHandlePicked() || manager->getIntersectionsForCompleteRoute(route) < 0 ||
                route.empty()) {
                manager->getConnectAndCompleteRoutePoints(route);
            }
            if (!route.empty()) handle_.drawCompleteRoute(route);
        }
        handle_.drawThroughFeatureRelationship(m, feature, derived_plane_, previous, leg_origin,
                                               display_offset_handles_, feature_offset_, getThroughFeatureText(),
                                               route);
    } else if (m.isRotationLike()) {
        handle_.drawRotationRelationship(m, feature, drag_plane_.normal(), start - s0, target - s0);
    }
}

// Makes the move final: the frame takes over the feature transform first, then the handle is given
// the frame's result.
void GFX_QP_FrameOfRef::endMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::endMove");
    D3_Transform moved = transform();
    // If the manager applies nothing, the frame keeps its transform and the handle is ended at the
    // old place.
    if (GFX_FeatureManager::instance().applyFeatureTransform(moved)) setTransform(moved);
    handle_.endMove(transform());
    // Recorded after the frame's transform is set, so that getLastMovement() reports where the
    // move ended.
    last_position_ = origin();
    last_direction_ = handle_.direction(false);
    if (GFX_QP_Handle::isThroughFeatureMode(*getMoveMode())) handle_.setHandlePositionsShown(false);
    // Only the handle's quitMove() runs here. The frame's own would also clear the candidates, the
    // feature and the rotation angle.
    handle_.quitMove();
}

// Drops the move without setting the frame's transform. The move mode is kept, which is why its
// part of the handle is highlighted again after the redraw.
void GFX_QP_FrameOfRef::quitMove() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::quitMove");
    GFX_FeatureManager::instance().clearPossibles();
    handle_.quitMove();
    drawHandle();
    setRotationAngle(0.0);
    setFeature(nullptr);
    handle_.highlightMoveMode(*getMoveMode());
    if (GFX_QP_Handle::isThroughFeatureMode(*getMoveMode())) handle_.setHandlePositionsShown(false);
}

// Has two meanings: against a point, line or directed feature it changes the clearance, otherwise
// it places a null feature further along the drag direction.
void GFX_QP_FrameOfRef::nudgeLinear(double distance) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::nudgeLinear");
    const GFX_Feature* feature = currentFeature();
    D3_Point p = move_start_point_;
    if (feature != nullptr) {
        if (feature->isPointKind() || feature->isLineKind() || feature->hasDirectedKind()) {
            // Against a feature the nudge moves the clearance, not the handle.
            const D3_Vector against_route = -handle_.direction(false);
            // The sign depends on how the plane faces the route. If the normal points along the
            // route, a nudge of 10 takes the clearance from 0 to -10; if it points against it, to
            // 10, or to -10 on the BEHIND side.
            if (derived_plane_.normal().dot(against_route) > 0.0) {
                feature_offset_ += plane_offset_from_feature_ == IntersectionPlane::BEHIND ? -distance : distance;
            } else {
                feature_offset_ -= distance;
            }
            return;
        }
        exact_ = true;
        // With another kind of feature present the step is counted from its pointA, not from the
        // start of the move.
        p = feature->pointA();
    }
    // The direction is scaled to unit length, so distance is the true step: along (0,0,2) a nudge
    // of 5 adds (0,0,5).
    GFX_FeatureManager::instance().setNullFeature(p + drag_direction_.unit() * distance);
}

// resetFeature() expects the total angle since the start of the move, so the angle reached so far
// is added: 30 and a nudge of 15 give 45. Without a current feature the count begins afresh.
void GFX_QP_FrameOfRef::nudgeAngle(double angle) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::nudgeAngle");
    resetFeature(GFX_FeatureManager::instance().hasCurrent() ? angle + rotationAngle() : angle);
}

// Places a null feature where the start point comes to lie after a turn by the given total angle
// in degrees. It works from move_start_point_ each time, so repeated calls do not pile up.
void GFX_QP_FrameOfRef::resetFeature(double angle) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_FrameOfRef::resetFeature");
    D3_Transform turn;
    const GFX_Movemode& m = *getMoveMode();
    D3_Vector axis;
    if (m == GFX_Movemode::AboutY()) {
        // The axis is level and square to the route: for a horizontal direction of (1,0,0) it is
        // (0,-1,0).
        axis = handle_.horizontalDirection(true).cross(D3_Vector(0.0, 0.0, 1.0));
    } else if (m == GFX_Movemode::AboutZ()) {
        axis = D3_Vector(0.0, 0.0, 1.0);
    }
    // A turn of 0.001 degrees or less, or a mode without an axis, skips the rotation and leaves
    // turn as constructed.
    if (std::fabs(angle) > 0.001 && !axis.isZero()) {
        const double radians = angle * 0.017453292519943295;
        // The axis is given in the frame's own coordinates. The point is therefore taken into the
        // frame by the inverse, turned there, and brought back by the transform, so the turn is
        // about the frame's origin. The factor above converts degrees to radians, 90 becoming
        // about 1.5708.
        turn = transform() * gfx_axis_rotation(axis.unit(), std::sin(radians), std::cos(radians)) * inverse();
    }
    GFX_FeatureManager::instance().setNullFeature(turn.apply(move_start_point_));
    // The total is stored for the rotation text and as the base for the next nudgeAngle().
    setRotationAngle(angle);
}

}  // namespace krv
