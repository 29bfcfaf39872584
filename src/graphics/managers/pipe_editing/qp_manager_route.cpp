// The quick-routing route actions: a free end connected to a picked pipe
// connection, the route between the two handles completed with up to two
// corners, the tests the menus ask, and the handle state saved and restored
// around an undo step.
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "geometry/planar/d3_line.h"
#include "geometry/values/d3_plane.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/gfx_qp_route_leg.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "runtime/messages/mr_message.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// Both a length and an angle (radians) in the corner computation.
constexpr double kQpRouteTolerance = 0.01;
// Radians, and much tighter than kQpRouteTolerance: it decides whether a handle still points along
// its element's own direction or has been turned, and so whether a leg is extended or a direction
// change is made.
constexpr double kQpRouteAngle = 1e-6;
constexpr int32_t kQpRouteCursor = 2;
// Shown from connectTo until connect, connectComplete or complete sets kQpRouteCursor again.
constexpr int32_t kQpConnectCursor = 29;
constexpr int32_t kQpPipeConnectionPicks = 4;
constexpr int32_t kQpInactive = 2;

using Ops = MUVO_QPR_Operations;

// Gives the caller its own copy, or null when the element is null or of another kind, such as a
// branch end that is no pipe element. The static_cast relies on objectCopy returning the same kind
// as the object copied.
std::unique_ptr<MUVO_PipeElement> qp_pipe_copy(const MUVO_Element* element) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    if (pipe == nullptr) return nullptr;
    return std::unique_ptr<MUVO_PipeElement>(static_cast<MUVO_PipeElement*>(pipe->objectCopy()));
}

// Null and elements that are no pipe elements answer false, so callers may pass an end element
// without testing it.
bool qp_is_blob(const MUVO_Element* element) {
    const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(element);
    return pipe != nullptr && pipe->isBLOB();
}

}  // namespace

// ---- Actions ----------------------------------------------------------------------------------

void GFX_QP_GraphicsManager::extend() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::extend");
    // The move is ended before the mode is quit; finishAction likewise leaves quitMove for last.
    endMove();
    quitMove();
}

// Only arms the picking: it changes the movement mode, the pickable features and the cursor.
// Nothing in the model is connected until connect or connectComplete runs with the feature found
// under the handle.
void GFX_QP_GraphicsManager::connectTo() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::connectTo");
    connect_pending_ = true;
    setTemporaryHandleOnly(true);
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    if (V3_ViewEntry* entry = registry.currentEntry(); entry != nullptr && handle_event_state_ != nullptr) {
        // The view entry gets a bare pointer while the manager stays the owner, so
        // handle_event_state_ must not be reset as long as the entry may use it.
        entry->setViewEventState(handle_event_state_.get());
    }
    startRotate(&GFX_QP_Movemodes::QP_ConnectTo(), true, &GFX_Movemode::ZAxis());
    GFX_FeatureManager::instance().setMode(kQpPipeConnectionPicks);
    if (V3_View* view = registry.currentView(); view != nullptr) view->setCursorStyle(kQpConnectCursor);
    registry.update();
}

// Common end of connect, connectComplete and complete. The record is the one the caller got from
// startSaveUndoable, and everything the undo step has to cover must be done before endSaveUndoable
// here. Pass refresh_modes as true when the route is finished and its handles should go, false
// when they should stay for more routing.
void GFX_QP_GraphicsManager::finishAction(GFX_Undoable* record, bool refresh_modes) {
    GFX_SelectedObjects::instance().setSelectionNoEvents(MUVO_ElementList());
    GFX_InteractionManager* interaction = GFX_InteractionManager::instance();
    if (interaction != nullptr) interaction->notify();
    krv_flush_zek();
    endSaveUndoable(record);
    quitMove();
    // The modes offered follow the selection, empty now: the interaction
    // manager's following of it takes the handles away.
    if (refresh_modes && interaction != nullptr) interaction->followSelection();
}

// Connects the free end and leaves the route between the two handles open. The results of the two
// connect calls are not looked at: a refused connection still reaches finishAction, so the record
// opened here is closed in either case.
void GFX_QP_GraphicsManager::connect() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::connect");
    GFX_Undoable* record = startSaveUndoable();
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) view->setCursorStyle(kQpRouteCursor);
    connect_pending_ = false;
    if (GFX_QP_FrameOfRef* frame = currentFrame(); frame != nullptr) {
        // The feature is read again at the moment of the action. When the frame has none,
        // picked_connection_ keeps what an earlier pick or setPickedConnectionFeature put there,
        // and the connect calls below work from that.
        if (std::unique_ptr<GFX_PipeConnectionFeature> feature = frame->getPipeConnectionFeature(); feature != nullptr) {
            picked_connection_ = std::move(feature);
            connect_pending_ = true;
        }
    }
    // The active handle is the one that already belongs to a route, so its role tells which end of
    // the branch is free: a START handle gets the tail connected, an END handle the head.
    if (current_role_ == FrameRole::START) connectStartHandleToPickedFeature();
    if (current_role_ == FrameRole::END) connectEndHandleToPickedFeature();
    connect_pending_ = false;
    finishAction(record, false);
}

// Does the work of connect and complete within one record, so that both are undone as one step.
void GFX_QP_GraphicsManager::connectComplete() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::connectComplete");
    GFX_Undoable* record = startSaveUndoable();
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) view->setCursorStyle(kQpRouteCursor);
    connect_pending_ = false;
    if (GFX_QP_FrameOfRef* frame = currentFrame(); frame != nullptr) {
        if (std::unique_ptr<GFX_PipeConnectionFeature> feature = frame->getPipeConnectionFeature(); feature != nullptr) {
            picked_connection_ = std::move(feature);
            connect_pending_ = true;
        }
    }
    if (current_role_ == FrameRole::START) connectStartHandleToPickedFeature();
    if (current_role_ == FrameRole::END) connectEndHandleToPickedFeature();
    // Must follow the connect calls: they make the missing frame and set its position, direction
    // and element, all of which completeRoute reads. If the connection was refused and one frame
    // is still absent, completeRoute returns false without touching the model.
    completeRoute();
    connect_pending_ = false;
    finishAction(record, true);
}

void GFX_QP_GraphicsManager::complete() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::complete");
    GFX_Undoable* record = startSaveUndoable();
    if (V3_View* view = V3_ViewRegistry::instance().currentView(); view != nullptr) view->setCursorStyle(kQpRouteCursor);
    completeRoute();
    // Passes true, unlike connect: with both ends joined there is nothing left for the handles to
    // route.
    finishAction(record, true);
}

void GFX_QP_GraphicsManager::setPickedConnectionFeature(std::unique_ptr<GFX_PipeConnectionFeature> feature) {
    picked_connection_ = std::move(feature);
}

// ---- Tests of the menus -----------------------------------------------------------------------

bool GFX_QP_GraphicsManager::canConnectRoute() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::canConnectRoute");
    const GFX_QP_FrameOfRef* frame = currentFrame();
    // Connecting makes sense only while one end is free, so a route with both frames is refused,
    // as is one without a current frame.
    if (frame == nullptr || (startFrame() != nullptr && endFrame() != nullptr)) return false;
    // An exact comparison, without tolerance: the handle must sit on the feature itself, and any
    // offset from it, however small, refuses the connection.
    if (frame->getFeatureOffset() != 0.0) return false;
    return frame->getPipeConnectionFeature() != nullptr;
}

bool GFX_QP_GraphicsManager::canCompleteRoute() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::canCompleteRoute");
    const GFX_QP_FrameOfRef* start = startFrame();
    const GFX_QP_FrameOfRef* end = endFrame();
    if (start == nullptr || end == nullptr) return false;
    if (currentFrame()->getFeatureOffset() != 0.0) return false;
    D3_Point p1;
    D3_Point p2;
    // The corner count doubles as the test: 0, 1 or 2 corners mean a route exists, -1 means none.
    // This is the same computation completeRoute uses, so the menu offers what the action can lay
    // out.
    return getIntersectionsForCompleteRoute(start_position_, start->getRoutingVector(), end_position_,
                                            end->getRoutingVector(), p1, p2) >= 0;
}

// The feature holds only a reference, which the current factory turns into an element. The caller
// owns the result and must delete it; null means no pick, no reference or no factory.
MUVO_Element* GFX_QP_GraphicsManager::pickedConnectionElement() const {
    if (picked_connection_ == nullptr) return nullptr;
    GFX_SegmentName reference{};
    if (!picked_connection_->getElementRef(reference)) return nullptr;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (factory == nullptr) return nullptr;
    return factory->asMUVOElement(reference.data());
}

// Puts the ends in route order whichever handle exists: a and da are always the start side, b and
// db the end side. With a start frame the feature becomes the end; with only an end frame it
// becomes the start. On false the four outputs are left as they were.
bool GFX_QP_GraphicsManager::connectEndsFor(const GFX_PipeConnectionFeature& feature, D3_Point& a, D3_Vector& da,
                                            D3_Point& b, D3_Vector& db) const {
    GFX_SegmentName reference{};
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    if (!feature.getElementRef(reference) || factory == nullptr) return false;
    // Built only to prove that the reference still leads to an element; it is dropped again on
    // return.
    const std::unique_ptr<MUVO_Element> element(factory->asMUVOElement(reference.data()));
    if (element == nullptr) return false;
    if (const GFX_QP_FrameOfRef* start = startFrame(); start != nullptr) {
        a = start_position_;
        da = start->getRoutingVector();
        b = feature.getPosition();
        db = feature.direction();
        return true;
    }
    if (const GFX_QP_FrameOfRef* end = endFrame(); end != nullptr) {
        a = feature.getPosition();
        da = feature.direction();
        b = end_position_;
        db = end->getRoutingVector();
        return true;
    }
    return false;
}

bool GFX_QP_GraphicsManager::canConnectAndCompleteRoute() const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::canConnectAndCompleteRoute");
    if (frame_ == nullptr || (startFrame() != nullptr && endFrame() != nullptr) || !canConnectRoute()) return false;
    const std::unique_ptr<GFX_PipeConnectionFeature> feature = currentFrame()->getPipeConnectionFeature();
    D3_Point a;
    D3_Point b;
    D3_Vector da;
    D3_Vector db;
    // The route is worked out as if the feature were already the second handle, so the question
    // can be answered without making a frame or changing the model.
    if (feature == nullptr || !connectEndsFor(*feature, a, da, b, db)) return false;
    D3_Point p1;
    D3_Point p2;
    return getIntersectionsForCompleteRoute(a, da, b, db, p1, p2) >= 0;
}

// ---- Point lists of the preview ---------------------------------------------------------------

namespace {

// Turns a corner count into the polyline of the preview and hands the count back. A count of 0
// gives a, b; 1 gives a, p1, b; 2 gives a, p1, p2, b; a negative count adds nothing. It appends,
// so callers clear the list first.
int32_t qp_route_points(int32_t n, const D3_Point& a, const D3_Point& p1, const D3_Point& p2, const D3_Point& b,
                        std::vector<D3_Point>& points) {
    if (n < 0) return n;
    points.push_back(a);
    if (n >= 1) points.push_back(p1);
    if (n == 2) points.push_back(p2);
    points.push_back(b);
    return n;
}

}  // namespace

// For a route with both handles present. The list is emptied before any test, so a -1 result
// leaves no points from an earlier preview.
int32_t GFX_QP_GraphicsManager::getIntersectionsForCompleteRoute(std::vector<D3_Point>& points) const {
    points.clear();
    const GFX_QP_FrameOfRef* start = startFrame();
    const GFX_QP_FrameOfRef* end = endFrame();
    if (start == nullptr || end == nullptr) return -1;
    D3_Point p1;
    D3_Point p2;
    const int32_t n = getIntersectionsForCompleteRoute(start_position_, start->getRoutingVector(), end_position_,
                                                       end->getRoutingVector(), p1, p2);
    return qp_route_points(n, start_position_, p1, p2, end_position_, points);
}

// The counterpart for a route with one free end, where the connection feature under the handle
// stands in for the missing one.
int32_t GFX_QP_GraphicsManager::getConnectAndCompleteRoutePoints(std::vector<D3_Point>& points) const {
    points.clear();
    if (frame_ == nullptr || (startFrame() != nullptr && endFrame() != nullptr) || !canConnectRoute()) return -1;
    const std::unique_ptr<GFX_PipeConnectionFeature> feature = currentFrame()->getPipeConnectionFeature();
    D3_Point a;
    D3_Point b;
    D3_Vector da;
    D3_Vector db;
    // This 0 comes with an empty list, whereas a straight route gives 0 with two points.
    if (feature == nullptr || !connectEndsFor(*feature, a, da, b, db)) return 0;
    D3_Point p1;
    D3_Point p2;
    const int32_t n = getIntersectionsForCompleteRoute(a, da, b, db, p1, p2);
    return qp_route_points(n, a, p1, p2, b, points);
}

// ---- Corners of the completed route -----------------------------------------------------------

int32_t GFX_QP_GraphicsManager::getIntersectionsForCompleteRoute(const D3_Point& a, const D3_Vector& da,
                                                                 const D3_Point& b, const D3_Vector& db, D3_Point& p1,
                                                                 D3_Point& p2) const {
    const GFX_QP_FrameOfRef* frame = currentFrame();
    // The plane kind comes from the active handle, so the same two ends can give different corners
    // depending on which handle is current.
    const int32_t kind = frame != nullptr ? frame->getHandleIntersectionPlaneKind() : IntersectionPlane::PLANE_UNSET;
    return getIntersectionsForCompleteRoute(a, da, b, db, kind, p1, p2);
}

// Returns -1 for no route, otherwise the number of corners. With 1 the corner is in p1, whichever
// end was solved from; with 2 the order is p1, then p2, going from a to b. On -1 and 0 the points
// have no meaning for the caller. Both da and db point out of their ends into the gap to be
// routed.
int32_t GFX_QP_GraphicsManager::getIntersectionsForCompleteRoute(const D3_Point& a, const D3_Vector& da,
                                                                 const D3_Point& b, const D3_Vector& db, int32_t kind,
                                                                 D3_Point& p1, D3_Point& p2) const {
    const GFX_QP_FrameOfRef* start = startFrame();
    const GFX_QP_FrameOfRef* end = endFrame();
    if (start == nullptr && end == nullptr) return -1;
    const D3_Plane plane_a(da, a);
    const D3_Plane plane_b(db, b);
    // The route must arrive at b from the side db points to, so a may not lie behind that plane by
    // more than the tolerance. Directions that point the same way are refused too: the two ends
    // would not face each other.
    if (plane_b.distance(a) < -kQpRouteTolerance || da.isParallel(db, kQpRouteTolerance)) return -1;
    if (da.isAntiParallel(db, kQpRouteTolerance)) {
        // Ends that face each other are joined only when they are in line. With a (0,0,0), da
        // (1,0,0), db (-1,0,0) and b (1000,0,0), the unit vector from a to b equals da and the
        // answer is 0. With b (1000,500,0) it is about (0.89,0.45,0), not parallel to da, and the
        // answer is -1.
        return da.isParallel((b - a).unit(), kQpRouteTolerance) ? 0 : -1;
    }
    IntersectionPlane plane;
    // A cleared plane allows no slope: a sloped kind is refused and the
    // plane stays unset.
    plane.setPlaneType(kind);
    plane.setOffsetSide(IntersectionPlane::ORIGINAL);
    const double bore = frame_ != nullptr ? currentFrame()->getPipeBore() : 0.0;
    D3_Plane used;
    // The corner is solved from the active end, since the plane kind was taken from that handle;
    // the other end serves as the feature the plane refers to.
    if (current_role_ != FrameRole::END) {
        const GFX_QPR_EndHandleFeature other(b, db);
        plane.setFeature(&other);
        // A corner behind a would mean leaving the start backwards, against da, so it is refused.
        if (!plane.intersect(a, da, bore, p1, used) || plane_a.distance(p1) < -kQpRouteTolerance) return -1;
        // The second corner is the foot of the perpendicular from p1 on the line of b, so the
        // middle leg meets the last one at a right angle. Take b (1000,500,300), db (0,-1,0) and
        // p1 (1000,0,0): p2 becomes (1000,0,300) and there are 2 corners. With b (1000,500,0)
        // instead, p2 falls on p1 and there is 1.
        p2 = D3_Line(b, db, 3).project(p1);
        if (p1.closeTo(p2, kQpRouteTolerance)) return p1.closeTo(a, kQpRouteTolerance) ? 0 : 1;
        // The first leg has no length, so the only real corner is p2; it is moved to p1 because
        // callers look there when the count is 1.
        if (p1.closeTo(a, kQpRouteTolerance)) {
            p1 = p2;
            return 1;
        }
        return 2;
    }
    // The same from the other side: p2 is solved on the end's side and p1 is its projection on the
    // line of a. If p2 falls on b the last leg has no length and p1 is already the single corner,
    // so nothing needs moving here.
    const GFX_QPR_EndHandleFeature other(a, da);
    plane.setFeature(&other);
    if (!plane.intersect(b, db, bore, p2, used) || plane_b.distance(p2) < -kQpRouteTolerance) return -1;
    p1 = D3_Line(a, da, 3).project(p2);
    if (p2.closeTo(p1, kQpRouteTolerance)) return p2.closeTo(b, kQpRouteTolerance) ? 0 : 1;
    if (p2.closeTo(b, kQpRouteTolerance)) return 1;
    return 2;
}

// ---- Writing the completed route --------------------------------------------------------------

bool GFX_QP_GraphicsManager::completeRoute() {
    // Writes the legs into the model in three cases by corner count: none, one or two. It needs
    // both frames and a start element that yields a pipe element or a branch; otherwise it returns
    // false before any change.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::completeRoute");
    const GFX_QP_FrameOfRef* start = startFrame();
    const GFX_QP_FrameOfRef* end = endFrame();
    if (start == nullptr || end == nullptr) return false;
    const D3_Point a = start_position_;
    const D3_Point b = end_position_;
    const D3_Vector da = start->getRoutingVector();
    const D3_Vector db = end->getRoutingVector();
    D3_Point p1;
    D3_Point p2;
    const int32_t n = getIntersectionsForCompleteRoute(a, da, b, db, p1, p2);
    Ops& ops = Ops::instance();
    std::unique_ptr<MUVO_PipeElement> e;
    // The element the first leg starts from. A branch head is no element to route from, so its
    // branch is taken instead; a failed selectHSTU is only reported on the console and the route
    // goes on.
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(start_element_.get()); head != nullptr) {
        e.reset(head->getBranch());
        if (e != nullptr && !e->selectHSTU(-1)) console_output_line("HSTU not selected");
    } else {
        e = qp_pipe_copy(start_element_.get());
    }
    if (e == nullptr) return false;
    // Here x is the far point of the new leg and v the direction it runs in, as the calls below
    // show: p1 with da, then b with -db. The returned element is the caller's to own and is the
    // start for the next leg.
    const auto change_dir = [&ops](const MUVO_PipeElement* from, const D3_Point& x, const D3_Vector& v) {
        return ops.changeDirInLeg_FromLDIR(from, x, v);
    };
    // True when the end handle was turned away from the direction it had on its element; a
    // reversed handle counts as turned. The route then arrives at b along -db and needs one more
    // corner to get into the element's own direction.
    const bool end_turns = !end_direction_.isParallel(db, kQpRouteAngle);
    // Adds that extra corner: a leg along -end_direction_, up to the significant element position
    // found from the end element, or up to b when none is found.
    const auto end_corner = [&](const MUVO_PipeElement* from) -> MUVO_PipeElement* {
        D3_Point q;
        const bool found = ops.getPreviousSignificantElementPosition_FromADIR(end_element_.get(), Ops::ARRIVE_POSITION, q);
        return change_dir(from, found ? q : b, -end_direction_);
    };
    bool answer = true;
    // Straight route: only the active end's leg is altered, so that it reaches the other handle.
    if (n == 0) {
        std::unique_ptr<MUVO_PipeElement> s = qp_pipe_copy(start_element_.get());
        std::unique_ptr<MUVO_PipeElement> en = qp_pipe_copy(end_element_.get());
        if (current_role_ != FrameRole::END) {
            // When the start is a branch head that gives no pipe copy, the leg starts from the
            // branch held in e.
            const MUVO_PipeElement* from = s != nullptr ? s.get() : e.get();
            std::unique_ptr<MUVO_PipeElement> r;
            // The handle's routing direction against its original one selects the operation. With
            // start_direction_ (1,0,0), a da of (-1,0,0) shortens the leg back to b, (1,0,0)
            // lengthens it to b, and (0,1,0) makes a direction change.
            if (start_direction_.isAntiParallel(da, kQpRouteAngle)) {
                r.reset(ops.reduceLeg_FromLDIR(from, b));
            } else if (start_direction_.isParallel(da, kQpRouteAngle)) {
                r.reset(ops.extendLeg_FromLDIR(from, b));
            } else {
                r.reset(change_dir(from, b, da));
            }
            if (r != nullptr && end_turns) {
                s.reset(end_corner(r.get()));
            } else {
                s = std::move(r);
            }
        } else {
            const MUVO_PipeElement* from = en.get();
            std::unique_ptr<MUVO_PipeElement> r;
            // Mirror of the start case: the leg is worked from the end element against the arrive
            // direction, and a is the point to reach.
            if (end_direction_.isAntiParallel(db, kQpRouteAngle)) {
                r.reset(ops.reduceLeg_FromADIR(from, a));
            } else if (end_direction_.isParallel(db, kQpRouteAngle)) {
                r.reset(ops.extendLeg_FromADIR(from, a));
            } else {
                r.reset(ops.changeDirInLeg_FromADIR(from, a, db));
            }
            // The start handle was turned, so one more corner is needed there, leading into the
            // start element's own direction.
            if (r != nullptr && !start_direction_.isParallel(da, kQpRouteAngle)) {
                D3_Point q;
                const bool found =
                    ops.getPreviousSignificantElementPosition_FromLDIR(start_element_.get(), Ops::LEAVE_POSITION, q);
                en.reset(ops.changeDirInLeg_FromADIR(r.get(), found ? q : a, -start_direction_));
            } else {
                en = std::move(r);
            }
        }
        // One of s and en now holds the result of the routing, the other is still the copy of its
        // end element. Blobs among them are deleted once the legs are in place, not earlier, since
        // the operations above start from them.
        if (s != nullptr && s->isBLOB()) s->deleteElement_NoUpdate();
        if (en != nullptr && en->isBLOB()) en->deleteElement_NoUpdate();
    } else if (n == 1 || n == 2) {
        // First leg, from the start to p1. An unturned handle just lengthens the existing leg; a
        // turned one needs a direction change to run along da.
        std::unique_ptr<MUVO_PipeElement> r(start_direction_.isParallel(da, kQpRouteAngle)
                                                ? ops.extendLeg_FromLDIR(e.get(), p1)
                                                : change_dir(e.get(), p1, da));
        std::unique_ptr<MUVO_PipeElement> r2;
        // Second leg. With one corner it is also the last and runs from p1 to b along -db, because
        // db points out of the end, against the route. With two it runs from p1 to p2.
        if (r != nullptr) r2.reset(change_dir(r.get(), n == 1 ? b : p2, n == 1 ? -db : (p2 - p1).unit()));
        if (r == nullptr || r2 == nullptr) {
            answer = false;
        } else if (n == 1) {
            if (end_turns) {
                // r takes over the element just made, so that it stays alive while the extra
                // corner is built from it.
                r = std::move(r2);
                r2.reset(end_corner(r.get()));
            }
            if (r2 != nullptr) {
                // The element returned by the last call is removed again after its leg has been
                // laid, together with the end element if that is a blob.
                r2->deleteElement_NoUpdate();
                if (qp_is_blob(end_element_.get())) end_element_->deleteElement_NoUpdate();
            }
        } else {
            r = std::move(r2);
            // Third leg, from p2 to b. For a (0,0,0), p1 (1000,0,0), p2 (1000,0,300), b
            // (1000,500,300) and db (0,-1,0), the three legs run along (1,0,0), (0,0,1) and
            // (0,1,0), the last being -db.
            r2.reset(change_dir(r.get(), b, -db));
            if (end_turns && r2 != nullptr) {
                r = std::move(r2);
                r2.reset(end_corner(r.get()));
            }
            if (r != nullptr && r2 != nullptr) {
                r2->deleteElement_NoUpdate();
                if (qp_is_blob(end_element_.get())) end_element_->deleteElement_NoUpdate();
            } else {
                answer = false;
            }
        }
    }
    // A count of -1 passes both branches with answer still true, so it has to be turned into false
    // here.
    return answer && n >= 0;
}

// ---- Connecting a free end --------------------------------------------------------------------

bool GFX_QP_GraphicsManager::connectStartHandleToPickedFeature() {
    // The start handle already belongs to a branch, so it is that branch's tail that gets joined
    // to the picked element. On success the missing end handle is made at the connection and the
    // manager has both ends; on false the handle state is unchanged.
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::connectStartHandleToPickedFeature");
    if (picked_connection_ == nullptr) return false;
    const std::unique_ptr<MUVO_Element> picked(pickedConnectionElement());
    if (picked == nullptr) return false;
    MR_Message message(61, 13);
    message.Refno(1, picked->element());
    std::unique_ptr<MUVO_PipeElement> branch;
    double bore = 0.0;
    if (const auto* head = dynamic_cast<const MUVO_HposElement*>(start_element_.get()); head != nullptr) {
        // The start element cannot be connected to itself; picking it brings up the alert and
        // stops before the model is touched.
        if (*picked == *head) {
            krv_error_alert_message(message);
            return false;
        }
        branch.reset(head->getBranch());
        if (branch != nullptr) bore = branch->getLBOR();
    } else if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(start_element_.get()); pipe != nullptr) {
        if (*picked == *pipe) {
            krv_error_alert_message(message);
            return false;
        }
        // From a pipe element the route continues on its leave side, hence the parent branch and
        // the leave bore.
        branch.reset(pipe->getParentBranch());
        bore = pipe->getLBOR();
    } else {
        return false;
    }
    if (branch == nullptr) return false;
    const int32_t k = picked_connection_->index();
    const D3_Point p = picked_connection_->getPosition();
    const D3_Vector d = picked_connection_->direction();
    // The model comes first: the frame and the end members below are set only once the connection
    // has been accepted, so they never describe a connection that was refused.
    if (!Ops::instance().connectBranchTailToElement(branch.get(), picked.get(), k, p, d, bore)) return false;
    // The new frame is made inactive, so the start handle stays the active one. The bore comes
    // from the current frame, which is why that frame must still be there.
    makeEndFrame(false, V3_ViewRegistry::instance().currentView(), p, d, currentFrame()->getPipeBore(), kQpInactive,
                 false);
    end_position_ = p;
    end_direction_ = d;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    // The end element is the tail position of the branch, the kind connectEndHandleToPickedFeature
    // looks for first. Without a factory it becomes null.
    end_element_.reset(factory != nullptr ? factory->asMUVOElement(branch.get(), ATT_TPOS) : nullptr);
    return true;
}

bool GFX_QP_GraphicsManager::connectEndHandleToPickedFeature() {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::connectEndHandleToPickedFeature");
    if (picked_connection_ == nullptr) return false;
    const std::unique_ptr<MUVO_Element> picked(pickedConnectionElement());
    if (picked == nullptr) return false;
    MR_Message message(61, 13);
    message.Refno(1, picked->element());
    std::unique_ptr<MUVO_PipeElement> branch;
    double bore = 0.0;
    // The opposite direction: the end handle's branch gets its head joined to the pick, with the
    // arrive bore in place of the leave bore, and the start frame, position, direction and element
    // are filled in.
    if (const auto* tail = dynamic_cast<const MUVO_TposElement*>(end_element_.get()); tail != nullptr) {
        if (*picked == *tail) {
            krv_error_alert_message(message);
            return false;
        }
        branch.reset(tail->getBranch());
        if (branch != nullptr) bore = branch->getABOR();
    } else if (const auto* pipe = dynamic_cast<const MUVO_PipeElement*>(end_element_.get()); pipe != nullptr) {
        if (*picked == *pipe) {
            krv_error_alert_message(message);
            return false;
        }
        branch.reset(pipe->getParentBranch());
        bore = pipe->getABOR();
    } else {
        return false;
    }
    if (branch == nullptr) return false;
    const int32_t k = picked_connection_->index();
    const D3_Point p = picked_connection_->getPosition();
    const D3_Vector d = picked_connection_->direction();
    if (!Ops::instance().connectBranchHeadToElement(branch.get(), picked.get(), k, p, d, bore)) return false;
    makeEndFrame(true, V3_ViewRegistry::instance().currentView(), p, d, currentFrame()->getPipeBore(), kQpInactive,
                 false);
    start_position_ = p;
    start_direction_ = d;
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    start_element_.reset(factory != nullptr ? factory->asMUVOElement(branch.get(), ATT_HPOS) : nullptr);
    return true;
}

// ---- The saved state of an undo step ----------------------------------------------------------

bool GFX_QP_GraphicsManager::saveState(std::unique_ptr<MUVO_Element>& start, std::unique_ptr<MUVO_Element>& end,
                                       bool& start_active) const {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::saveState");
    // The caller owns the copies, so later changes of the manager's end elements do not reach the
    // saved step. Positions and directions are not saved: restoreState rebuilds the handles from
    // the elements alone. A missing end is saved as null.
    start.reset(start_element_ != nullptr ? start_element_->objectCopy() : nullptr);
    end.reset(end_element_ != nullptr ? end_element_->objectCopy() : nullptr);
    start_active = current_role_ == FrameRole::START;
    return true;
}

bool GFX_QP_GraphicsManager::restoreState(const MUVO_Element* start, const MUVO_Element* end, bool start_active) {
    const MTR_Entry trace(kGfxTraceChannel, "GFX_QP_GraphicsManager::restoreState");
    start_handle_active_ = start_active;
    // The present handles and blobs go first, so that the remade handles do not stand beside old
    // ones.
    clearHandlesAndRemoveBlobs();
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    MUVO_ElementList list;
    if (start != nullptr || end != nullptr) {
        // One of the two ends may be null, which is the saved state of a route with a free end.
        const GFX_QP_RouteLeg leg(start, end);
        if (leg.isValid()) {
            // A valid leg need not have an element of its own; the selection then becomes empty,
            // but the handles are still remade.
            if (MUVO_Element* element = leg.getLegElement(); element != nullptr) list.addObjectToList(element);
            GFX_SelectedObjects::instance().setSelectionNoEvents(list);
            remakeHandle(registry.currentView(), leg);
        } else {
            // The saved elements no longer form a leg: the selection is emptied and no handle is
            // made.
            GFX_SelectedObjects::instance().setSelectionNoEvents(MUVO_ElementList());
        }
    } else {
        GFX_SelectedObjects::instance().setSelectionNoEvents(MUVO_ElementList());
    }
    // The selection was set without events in each case above, so the interaction manager is told
    // here, once, after the handles are in place.
    if (GFX_InteractionManager* interaction = GFX_InteractionManager::instance(); interaction != nullptr) {
        interaction->notify();
    }
    krv_flush_zek();
    registry.update();
    showFeedbackText();
    return true;
}

}  // namespace krv
