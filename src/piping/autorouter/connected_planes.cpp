/*
 * Settles the pipe's lane through a run of consecutive travel planes. solve() sweeps the run
 * forward or backward, depending on the plane fits reported by the constraints just outside it. At
 * each step the current plane is classified against the neighbour the sweep has just passed, and
 * its lane is derived from that neighbour's lanePoint, so the neighbour must be settled first. A
 * second walk, first to last in either case, trims the slots and builds the occupancy. The steps
 * share current_, backward_, the repeat count and the stored turn normal, so they depend on being
 * called in this order.
 */
#include "piping/autorouter/connected_planes.h"

#include <cmath>
#include <utility>

#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/plane_projection.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"

namespace {

// Below this a direction test counts as square, and a difference of level
// or width as none.
constexpr double kConnectedTolerance = 1e-6;

// cp_warn picks its text by comparing with this number, so any other number passed to it gets the
// text about widths.
constexpr int kDifferentNormals = 832;
constexpr int kDifferentWidths = 833;

// Gives null both for a null pointer and for a constraint of another kind, so callers need only
// one test.
RR_PlaneConstraint* cp_plane(RR_RouteConstraint* constraint) {
    return constraint != nullptr && constraint->isPlaneConstraint() ? static_cast<RR_PlaneConstraint*>(constraint)
                                                                    : nullptr;
}

// The absolute value makes opposite directions count as well: (1,0,0) with (-1,0,0) passes,
// (1,0,0) with (0,1,0) does not. Skew directions pass too, which classifyPair has to sort out.
bool cp_carries(const D3_Vector& a, const D3_Vector& b) { return std::abs(a.dot(b)) > kConnectedTolerance; }

DB_Element cp_plane_element(const RR_PlaneConstraint& plane) {
    const RR_RoutingPlane* routing_plane = plane.getRoutingPlane();
    return routing_plane != nullptr ? routing_plane->element() : DB_Element();
}

// The lane is still carried over; the user is only told the planes differ.
void cp_warn(int number, const RR_PlaneConstraint& neighbour, const RR_PlaneConstraint& current) {
    krv::rr_reportInfo(number,
                       number == kDifferentNormals ? "Warning - planes #F and #F have different z - directions"
                                                   : "Warning - planes #F and #F have different widths",
                       cp_plane_element(neighbour), cp_plane_element(current));
}

}  // namespace

RR_ConnectedPlanes::RR_ConnectedPlanes(RR_RouteConstraint* first, RR_RouteConstraint* last, int backward)
    : first_(first), last_(last), backward_(backward) {
    forEachPlane([this](RR_PlaneConstraint& plane) { plane.connectedPlanes = this; });
}

// The destructor walks the constraint list again, so the constraints of the run must outlive the
// group.
RR_ConnectedPlanes::~RR_ConnectedPlanes() {
    forEachPlane([this](RR_PlaneConstraint& plane) {
        // A plane that another group has claimed since keeps its pointer to that group.
        if (plane.connectedPlanes == this) plane.connectedPlanes = nullptr;
    });
}

// Both ends are included and constraints that are not planes are passed over. The next pointer is
// read after the step, so a step must not unlink its own plane.
template <typename F>
void RR_ConnectedPlanes::forEachPlane(F&& step) {
    for (RR_RouteConstraint* c = first_; c != nullptr; c = c->getNext()) {
        if (RR_PlaneConstraint* plane = cp_plane(c)) step(*plane);
        if (c == last_) break;
    }
}

// With acrossDirection (0,1,0) and edges at y = 100 and y = 700 this gives 600, whichever edge is
// called the minimum.
double RR_ConnectedPlanes::getPlaneWidth(const RR_PlaneConstraint& plane) {
    return std::abs((plane.acrossMin - plane.acrossMax).dot(plane.acrossDirection));
}

// Only the adjacent constraint is looked at, so any other kind of constraint between two planes
// breaks the pair and classifyPair then answers 0.
RR_PlaneConstraint* RR_ConnectedPlanes::neighbour() const {
    if (current_ == nullptr) return nullptr;
    return cp_plane(backward_ != 0 ? current_->getNext() : current_->getPrevious());
}

void RR_ConnectedPlanes::solve() {
    if (first_ == nullptr || last_ == nullptr) return;
    RR_RouteConstraint* before = first_->getPrevious();
    RR_RouteConstraint* after = last_->getNext();
    const int a = before != nullptr ? before->getNextPlaneFit() : RR_RouteConstraint::kNoPlaneFit;
    const int b = after != nullptr ? after->getPreviousPlaneFit() : RR_RouteConstraint::kNoPlaneFit;
    // A tie goes forward: fits of 2 and 2 sweep from first_, while 2 before the run and 1 after it
    // sweep from last_.
    if (b >= a) {
        backward_ = 0;
        // In a forward pass the first plane is not paired and keeps the lane it came with; only
        // the backward pass sets its starting plane, through startFromLast.
        current_ = cp_plane(first_);
        for (RR_RouteConstraint* c = first_; c != last_ && c != nullptr;) {
            c = c->getNext();
            if ((current_ = cp_plane(c)) != nullptr) processPair();
        }
    } else {
        backward_ = 1;
        current_ = cp_plane(last_);
        if (current_ != nullptr) startFromLast();
        for (RR_RouteConstraint* c = last_; c != first_ && c != nullptr;) {
            c = c->getPrevious();
            if ((current_ = cp_plane(c)) != nullptr) processPair();
        }
    }
    // Finishing waits until the whole sweep is over, because a backward side-by-side step still
    // writes the slot start of the neighbour, a plane the sweep has already passed.
    forEachPlane([this](RR_PlaneConstraint& plane) {
        current_ = &plane;
        finishPlane();
    });
}

void RR_ConnectedPlanes::startFromLast() {
    RR_PlaneConstraint& c = *current_;
    c.slotPlaced = 0;
    if (RR_RouteConstraint* next = c.getNext()) {
        // Lane point and lane base start out equal, so the offset finishPlane measures comes only
        // from later changes to either.
        const D3_Point p = next->getArriveForPlane(c.acrossDirection);
        c.lanePoint = p;
        c.laneBase = p;
    }
    c.slotPlaced = 1;
}

void RR_ConnectedPlanes::processPair() {
    // Codes 0, 1, 2 and 8 leave the lane alone, but classifying them still updates the repeat
    // count.
    switch (classifyPair()) {
    case kTurnWithinLevel:
        placeAtTurn();
        break;
    case kAcrossLevels:
        placeAcrossLevels();
        break;
    case kSideBySide:
        placeSideBySide();
        break;
    default:
        break;
    }
}

// Travel x across y, then travel y across x, gives 1 + 2 = 3, a turn. Travel x then z, both across
// y, gives 4, a change of level. Travel x across y for both gives 4 + 8 = 12. Call it once per
// pair: a second call would count as a repeat and freeze the turn normal.
int RR_ConnectedPlanes::classifyPair() {
    const RR_PlaneConstraint* n = neighbour();
    int code = 0;
    if (n != nullptr && current_ != nullptr) {
        const RR_PlaneConstraint& c = *current_;
        if (cp_carries(n->acrossDirection, c.travelDirection)) code += 1;
        if (cp_carries(n->travelDirection, c.acrossDirection)) code += 2;
        if (cp_carries(n->acrossDirection, c.acrossDirection)) code += 4;
        if (cp_carries(n->travelDirection, c.travelDirection)) code += 8;
        // Skew pairs set mixed bits, such as all four (15) for planes at 45 degrees in one level,
        // and are treated as unrelated.
        if (code != 1 && code != 2 && code != 3 && code != 4 && code != 8 && code != 12) code = 0;
    }
    previous_code_ = current_code_;
    current_code_ = code;
    // Codes 3, 3, 12 give counts 0, 1, 0, so a change of code makes getTurnNormal work out a fresh
    // normal.
    repeat_count_ = previous_code_ == current_code_ ? repeat_count_ + 1 : 0;
    return code;
}

D3_Vector RR_ConnectedPlanes::signedTravel(const RR_PlaneConstraint& plane) const {
    return backward_ != 0 ? -plane.travelDirection : plane.travelDirection;
}

int RR_ConnectedPlanes::sideOfTurn() {
    const RR_PlaneConstraint* n = neighbour();
    if (n == nullptr || current_ == nullptr) return 0;
    const D3_Vector d = signedTravel(*current_);
    D3_Point e;
    if (backward_ != 0) {
        if (RR_RouteConstraint* after = last_->getNext()) after->getArrivePosition(e);
    } else {
        if (RR_RouteConstraint* before = first_->getPrevious()) before->getLeavePosition(e);
    }
    const D3_Point q = n->getEntryEndFor(d);
    const D3_Point r = n->getExitEndFor(d);
    const D3_Point s = krv::rr_pointAlong(e, d);
    // The product is negative when s lies between the two ends. On one line along d with q at 0
    // and r at 600, s at 200 gives 1, s at 900 gives 0 and s at -100 gives 2.
    if ((s - q).dot(s - r) <= 0.0) return 1;
    return (s - q).dot(d) >= 0.0 ? 0 : 2;
}

D3_Vector RR_ConnectedPlanes::getTurnNormal() {
    const RR_PlaneConstraint* n = neighbour();
    // Within a run of equal codes the first normal is kept. In a staircase travelling x, y, x the
    // cross product changes sign at the second turn while the normal does not, and that is how
    // placeAtTurn tells the two turns apart.
    if (repeat_count_ == 0 && n != nullptr) {
        const RR_PlaneConstraint& c = *current_;
        D3_Vector normal = c.absNormal;
        // Travel x then y with absNormal z keeps +z; x then -y turns it to -z. Parallel travels
        // have a zero cross product and also take the negated normal.
        if (signedTravel(*n).cross(signedTravel(c)).dot(c.absNormal) <= 0.0) normal = -normal;
        turn_side_ = sideOfTurn();
        if (turn_side_ == 2) normal = -normal;
        turn_normal_ = normal;
    }
    return turn_normal_;
}

bool RR_ConnectedPlanes::atSameLevel(const RR_PlaneConstraint& n, const RR_PlaneConstraint& c) {
    return std::abs((c.startCorner - n.startCorner).dot(n.absNormal)) <= kConnectedTolerance;
}

void RR_ConnectedPlanes::placeAtTurn() {
    RR_PlaneConstraint* n = neighbour();
    if (n == nullptr) return;
    RR_PlaneConstraint& c = *current_;
    c.slotPlaced = 0;
    if (atSameLevel(*n, c)) {
        if (!krv::rr_vectorsEqual(n->normal, c.normal)) cp_warn(kDifferentNormals, *n, c);
        const D3_Vector tn = signedTravel(*n);
        const D3_Vector tc = signedTravel(c);
        const bool positive = tn.cross(tc).dot(getTurnNormal()) > 0.0;
        D3_Point lane;
        if (std::abs(getPlaneWidth(*n) - getPlaneWidth(c)) <= kConnectedTolerance) {
            // The distance is measured from opposite ends on the two planes: a lane 500 from the
            // exit end of the neighbour lies 500 from the entry end of this plane. A negative turn
            // mirrors this, from entry end to exit end, stepping against tn.
            const D3_Point f = positive ? n->getExitEndFor(tc) : n->getEntryEndFor(tc);
            const D3_Point g = positive ? c.getEntryEndFor(tn) : c.getExitEndFor(tn);
            const D3_Vector u = positive ? tn : -tn;
            lane = g + u * (n->lanePoint - f).length();
        } else {
            cp_warn(kDifferentWidths, *n, c);
            // With unequal widths the distance is not carried over and the lane starts on the end
            // itself.
            lane = positive ? c.getEntryEndFor(tn) : c.getExitEndFor(tn);
        }
        c.lanePoint = lane;
        c.restartLaneRangeAtLane();
    }
    c.slotPlaced = 1;
}

void RR_ConnectedPlanes::placeAcrossLevels() {
    RR_PlaneConstraint* n = neighbour();
    if (n == nullptr) return;
    RR_PlaneConstraint& c = *current_;
    c.slotPlaced = 0;
    const D3_Point p = backward_ != 0 ? n->getArriveForPlane(c.acrossDirection)
                                      : n->getLeaveForPlane(c.acrossDirection);
    // The distances to both edges add up to the width only if p lies between them. For a width of
    // 600, 200 + 400 leaves 0 and the lane is taken; a point 100 outside leaves 100 + 700 - 600 =
    // 200 and the lane stays as it was.
    const double spread = (p - c.acrossMin).length() + (p - c.acrossMax).length() - getPlaneWidth(c);
    if (std::abs(spread) <= kConnectedTolerance) {
        c.lanePoint = p;
        c.restartLaneRangeAtLane();
    }
    c.slotPlaced = 1;
}

void RR_ConnectedPlanes::placeSideBySide() {
    RR_PlaneConstraint* n = neighbour();
    if (n == nullptr) return;
    RR_PlaneConstraint& c = *current_;
    c.slotPlaced = 0;
    if (atSameLevel(*n, c)) {
        if (!krv::rr_vectorsEqual(n->normal, c.normal)) cp_warn(kDifferentNormals, *n, c);
        if (std::abs(getPlaneWidth(*n) - getPlaneWidth(c)) > kConnectedTolerance) cp_warn(kDifferentWidths, *n, c);

        // The lane keeps its distance from the edge the two planes share the sense of.
        D3_Point c_min = c.acrossMin;
        D3_Point c_max = c.acrossMax;
        // Planes whose across directions oppose each other have their edges swapped here, so that
        // the distance below is measured from matching sides.
        if ((n->acrossMax - n->acrossMin).dot(c_max - c_min) <= 0.0) std::swap(c_min, c_max);
        c.lanePoint = c_min + (c_max - c_min).unit() * (n->lanePoint - n->acrossMin).length();
        c.restartLaneRangeAtLane();

        // Planes beside each other: the slot starts as far past the turn
        // as the lane lies from the edge nearest the other plane, so that
        // the pipes turning across do not cross. Planes in line share that
        // edge's place and keep the slot start they were given. The turn
        // normal is taken for either, since a pair in line starts the
        // repeat that the side-by-side pair after it keeps the normal of.
        const D3_Vector turn_normal = getTurnNormal();
        const D3_Vector beside = c_min - n->acrossMin;
        if (!krv::rr_isZeroVector(beside)) {
            const D3_Vector tn = signedTravel(*n);
            const D3_Vector tc = signedTravel(c);
            const double width = getPlaneWidth(*n);
            D3_Point o;
            D3_Point t2;
            // o and t2 lie one neighbour width apart along the travel. Forward along x, with the
            // neighbour ending at 5000 and 600 wide, o is 5000 and t2 is 5600; backward, with this
            // plane ending at 5000, t2 is 5000 and o is 5600.
            if (backward_ != 0) {
                t2 = c.travelMax;
                o = t2 - tc * width;
            } else {
                o = n->travelMax;
                t2 = o + tc * width;
            }
            const D3_Vector w = beside.unit();
            const bool positive = tn.cross(w).dot(turn_normal) > 0.0;
            const D3_Point edge = positive ? n->getExitEndFor(w) : n->getEntryEndFor(w);
            const D3_Point base = positive ? o : t2;
            const D3_Vector u = positive ? tn : -tn;
            // With those numbers and a lane 200 from the edge, a forward pass starts at 5200 on a
            // positive turn and at 5600 - 200 = 5400 on a negative one.
            const D3_Point start = base + u * (n->lanePoint - edge).length();
            // The slot start belongs to the later plane in list order, which in a backward pass is
            // the neighbour.
            RR_PlaneConstraint& downstream = backward_ != 0 ? *n : c;
            downstream.slotStart = start;
            downstream.placedSlotStart = start;
        }
    }
    c.slotPlaced = 1;
}

void RR_ConnectedPlanes::finishPlane() {
    RR_PlaneConstraint& c = *current_;
    const D3_Vector& t = c.travelDirection;
    if (RR_RouteConstraint* previous = c.getPrevious()) {
        const D3_Point a = previous->getLeaveForPlane(-t);
        // The slot is only ever trimmed inwards: a start at 1000 moves to 1400 if the previous
        // constraint leaves there, but stays if it leaves at 700. The end is treated the same way
        // in reverse.
        if (krv::rr_coordinateAlong(c.slotStart, t) < krv::rr_coordinateAlong(a, t)) c.slotStart = a;
    }
    if (RR_RouteConstraint* next = c.getNext()) {
        const D3_Point b = next->getArriveForPlane(t);
        if (krv::rr_coordinateAlong(c.slotEnd, t) > krv::rr_coordinateAlong(b, t)) c.slotEnd = b;
    }
    // A plane too short for the slot was refused when its geometry was
    // resolved; here it keeps the slot its neighbours left.
    c.keepSlotOfFourBends();
    // Copied after trimming, so this replaces the value placeSideBySide may have stored.
    c.placedSlotStart = c.slotStart;
    c.placedSlotEnd = c.slotEnd;
    c.buildOccupancy();
    c.placeLane();
    c.laneOffset = (c.laneBase - c.lanePoint).length();
}
