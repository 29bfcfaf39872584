// Where the route meets a point constraint, the direction it passes in when
// the user gave none, and the dummy bend that holds the route's corner there.
#include <cmath>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kBendNotPositioned = 850;
constexpr double kAcrossSquareTolerance = 0.000001;
constexpr int kInsideSquare = 0;
constexpr int kInside = 1;
constexpr int kOutsideWithBend = 2;
constexpr int kOutside = 10;

const D3_Vector kPlusX(1.0, 0.0, 0.0);
const D3_Vector kPlusY(0.0, 1.0, 0.0);
const D3_Vector kPlusZ(0.0, 0.0, 1.0);

// A direction for the dummy bend's other leg that cannot be the point's own.
D3_Vector free_direction(const D3_Vector& along) {
    // The result need not be square to the given direction, just not parallel to it: -Y gives +X,
    // and any direction off the Y axis gives +Y.
    return krv::rr_vectorsEqual(along, kPlusY) || krv::rr_vectorsEqual(along, -kPlusY) ? kPlusX : kPlusY;
}

// The nearest constraint behind (ahead of) the point that tells where the
// route leaves (arrives); a plane tells its position, crossed upwards.
bool previous_reference(RR_RouteConstraint* from, D3_Point& at, D3_Vector& direction) {
    // Constraints that cannot give both a position and a direction are skipped, so the walk may
    // pass several before it finds one.
    for (RR_RouteConstraint* c = from->getPrevious(); c != nullptr; c = c->getPrevious()) {
        if (c->isPlaneConstraint()) {
            c->getPosition(at);
            direction = kPlusZ;
            return true;
        }
        if (c->getLeavePosition(at) && c->getLeaveDirection(direction)) return true;
    }
    // A skipped constraint may have written one of the two values, so both are reset before the
    // failure is returned.
    at = D3_Point();
    direction = D3_Vector();
    return false;
}

bool next_reference(RR_RouteConstraint* from, D3_Point& at, D3_Vector& direction) {
    for (RR_RouteConstraint* c = from->getNext(); c != nullptr; c = c->getNext()) {
        if (c->isPlaneConstraint()) {
            c->getPosition(at);
            direction = kPlusZ;
            return true;
        }
        if (c->getArrivePosition(at) && c->getArriveDirection(direction)) return true;
    }
    at = D3_Point();
    direction = D3_Vector();
    return false;
}

double component(const D3_Vector& v, int axis) { return axis == 0 ? v.x() : axis == 1 ? v.y() : v.z(); }

D3_Vector unit_axis(int axis, double sign) {
    // A zero sign counts as positive.
    const double s = sign < 0.0 ? -1.0 : 1.0;
    return axis == 0 ? kPlusX * s : axis == 1 ? kPlusY * s : kPlusZ * s;
}

// How well the point's side fits the plane's span across it.
int point_plane_fit(const D3_Point& at, const D3_Vector& direction, bool turned, const RR_RouteConstraint* other) {
    const auto* plane = dynamic_cast<const RR_PlaneConstraint*>(other);
    // The cast also gives null when there is no neighbour at all, so the first and last points of
    // a route end here too.
    if (plane == nullptr) return RR_RouteConstraint::kNoPlaneFit;
    const D3_Vector& across = plane->getAcrossDirection();
    const double s = across.dot(at - D3_Point());
    const double s1 = across.dot(plane->getStartCorner() - D3_Point());
    const double s2 = across.dot(plane->getEndCorner() - D3_Point());
    // The corners may come in either order, and a point exactly on an edge is inside. With across
    // +Y and corners at y 500 and 0, a point at y 200 is inside and one at y 700 is not.
    const bool inside = (s1 <= s && s <= s2) || (s2 <= s && s <= s1);
    if (!inside) return turned ? kOutsideWithBend : kOutside;
    // Square means that the direction has next to no part across the plane: +X against across +Y
    // gives 0 and passes, while a direction along +Y gives 1 and falls through to kInside.
    if (turned && std::abs(direction.dot(across)) <= kAcrossSquareTolerance) return kInsideSquare;
    return kInside;
}

}  // namespace

bool RR_PointConstraint::getArrivePosition(D3_Point& at) {
    // With a bend, the position is the corner, and the pipe meets the bend one bend length before
    // it, since arriveDirection points back against the flow. For a corner at (1000,0,0), arrive
    // direction -X and length 150, this is (850,0,0). Without a bend, the route arrives at the
    // point itself.
    at = hasBend != 0 ? position + arriveDirection * getLeaveMinBendLength() : position;
    return true;
}

bool RR_PointConstraint::getArriveDirection(D3_Vector& direction) {
    // For a point with no given direction this value comes from resolveGeometry, which must have
    // run for it to mean anything.
    direction = arriveDirection;
    return true;
}

bool RR_PointConstraint::getLeavePosition(D3_Point& at) {
    // Here the step is forwards: the same corner with leave direction +Y gives (1000,150,0).
    at = hasBend != 0 ? position + leaveDirection * getLeaveMinBendLength() : position;
    return true;
}

bool RR_PointConstraint::getLeaveDirection(D3_Vector& direction) {
    direction = leaveDirection;
    return true;
}

bool RR_PointConstraint::getPosition(D3_Point& at) {
    at = position;
    return true;
}

// The dummy bend is the one member this constraint adds, so it is both the first and the last.
// Without it both calls fall back on afterComponent, which may be null.
RR_PipingComponent* RR_PointConstraint::getLastComponentPtr() {
    if (dummy_bend_ptr_ != nullptr) return dummy_bend_ptr_;
    krv::rr_debugLine(krv::kDebugProgress, "dummy_bend_ptr_ is null in RR_PointConstraint::getLastComponentPtr ()");
    return afterComponent;
}

RR_PipingComponent* RR_PointConstraint::getFirstComponentPtr() {
    if (dummy_bend_ptr_ != nullptr) return dummy_bend_ptr_;
    krv::rr_debugLine(krv::kDebugProgress, "dummy_bend_ptr_ is null in RR_PointConstraint::getFirstComponentPtr ()");
    return afterComponent;
}

// The pipe has one bore at a point: the one leaving the member before it,
// or before the first member whatever the constraint before leaves with.
double RR_PointConstraint::getArriveMinBendLength() { return getLeaveMinBendLength(); }

// With no member before the point, the question passes back from constraint to constraint. At the
// start of the chain the length is 0.0, and the arrive and leave positions then fall on the point
// even if it has a bend. The tube length, diameter and bore below are found in the same way.
double RR_PointConstraint::getLeaveMinBendLength() {
    if (afterComponent != nullptr) return getBendLengthForLeaveBore(afterComponent);
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinBendLength() : 0.0;
}

double RR_PointConstraint::getArriveMinTubeLength() { return getLeaveMinTubeLength(); }

double RR_PointConstraint::getLeaveMinTubeLength() {
    if (afterComponent != nullptr) return afterComponent->getLeaveMinTubeLength();
    return getPrevious() != nullptr ? getPrevious()->getLeaveMinTubeLength() : 0.0;
}

double RR_PointConstraint::getLeaveOutsideDiameter() {
    if (afterComponent != nullptr) return afterComponent->getOutsideDiameter();
    return getPrevious() != nullptr ? getPrevious()->getLeaveOutsideDiameter() : 0.0;
}

double RR_PointConstraint::getArriveBore() { return getLeaveBore(); }

double RR_PointConstraint::getLeaveBore() {
    if (afterComponent != nullptr) return afterComponent->getLeaveBore();
    return getPrevious() != nullptr ? getPrevious()->getLeaveBore() : 0.0;
}

// Writes into the caller's string and returns that same string, so index 3 gives "point 3" and the
// earlier text is lost.
std::string& RR_PointConstraint::getDescription(std::string& text) { return text = "point " + std::to_string(index); }

bool RR_PointConstraint::maybeCreateDummyBend() {
    // A repeated call keeps the existing bend, so the constraint does not gather several.
    if (dummy_bend_ptr_ != nullptr) return true;
    RR_Branch* branch = getBranch();
    RR_BendOrElbow* bend = nullptr;
    if (afterComponent != nullptr)
        bend = rr_createBendOrElbow(0, *afterComponent);
    else if (branch != nullptr)
        bend = rr_createBendOrElbow(0, *branch);
    if (bend == nullptr) return false;
    bend->isConstraintBend = true;
    dummy_bend_ptr_ = bend;
    // Only a point with a given bend has both legs known by now. For other points the bend is
    // placed by prepareArrive and prepareLeave.
    if (hasBend != 0 && !rr_repositionBend(*bend, position, arriveDirection, leaveDirection, -1.0)) {
        krv::rr_reportMessage(kBendNotPositioned,
                              "in RR_PointConstraint::maybeCreateDummyBend (): rr_repositionBend () returned an error");
        return false;
    }
    // With no member to follow, the bend becomes the first of the branch.
    if (branch != nullptr) {
        if (afterComponent != nullptr)
            branch->insertMemberAfter(afterComponent, bend);
        else
            branch->insertMemberFirst(bend);
    }
    return true;
}

bool RR_PointConstraint::prepareArrive() {
    if (hasBend != 0 || dummy_bend_ptr_ == nullptr) return true;
    const D3_Point centre = position - arriveDirection * getLeaveMinBendLength();
    rr_repositionBend(*dummy_bend_ptr_, centre, arriveDirection, free_direction(arriveDirection), -1.0);
    return true;
}

// Turns the bend round for routing onwards from the point, or deletes it if the member before
// already leaves from the point in the right direction. Callers must not keep a pointer to the
// bend across this call.
void RR_PointConstraint::prepareLeave() {
    if (hasBend != 0 || dummy_bend_ptr_ == nullptr) return;
    // The object before may be something other than a piping component, so its kind is checked
    // before the cast.
    DB_RouterObject* before = dummy_bend_ptr_->previousObject();
    auto* member = before != nullptr && before->isPipingComponent() ? static_cast<RR_PipingComponent*>(before)
                                                                    : nullptr;
    D3_Point leave_at;
    D3_Vector leave;
    // Both place and direction must match within tolerance. A member that ends at the point but
    // heads another way still needs the bend.
    if (member != nullptr && member->getLeavePosition(leave_at) && member->getLeaveDirection(leave) &&
        (leave_at - position).length() < rr_getTolerance() && krv::rr_vectorsEqual(leave, leaveDirection)) {
        // The database element and the object are removed separately, and the pointer is cleared
        // so that getLastComponentPtr falls back on afterComponent. The member before is then
        // passed on as the one to follow.
        dummy_bend_ptr_->deleteElement();
        delete dummy_bend_ptr_;
        dummy_bend_ptr_ = nullptr;
        updateAfterComponent(member);
        return;
    }
    // The centre now lies before the point: leaving along +X from (1000,0,0) with length 150 puts
    // it at (850,0,0), so the outgoing leg ends at the point.
    const D3_Point centre = position - leaveDirection * getLeaveMinBendLength();
    krv::rr_debugLine(krv::kDebugProgress, "repositioning:");
    rr_repositionBend(*dummy_bend_ptr_, centre, free_direction(leaveDirection), leaveDirection, -1.0);
}

// A bend the user gave is kept. For a dummy bend, the member before it takes over as the one the
// constraint follows, or null if no piping component stands there.
void RR_PointConstraint::removeDummyBend() {
    if (dummy_bend_ptr_ == nullptr || hasBend != 0) return;
    // This has to be read before the bend is deleted, since its place in the database is lost with
    // it.
    DB_RouterObject* before = dummy_bend_ptr_->previousObject();
    auto* member = before != nullptr && before->isPipingComponent() ? static_cast<RR_PipingComponent*>(before)
                                                                    : nullptr;
    dummy_bend_ptr_->deleteElement();
    delete dummy_bend_ptr_;
    dummy_bend_ptr_ = nullptr;
    updateAfterComponent(member);
}

// Picks a direction along one of the main axes for a point that was given none, from where the
// route comes from and where it goes next. Given directions are left as they are.
bool RR_PointConstraint::resolveGeometry() {
    if (directionsResolved != 0) return true;
    // The flag is set before the work, so the choice is made once and later calls keep it even if
    // the neighbours have moved.
    directionsResolved = 1;
    if (hasDirection != 0) return true;

    const double tolerance = rr_getTolerance();
    D3_Point previous_at;
    D3_Vector previous_direction;
    D3_Point next_at;
    D3_Vector next_direction;
    // The results are not tested: with no reference behind or ahead, the default position and
    // direction are used in the sums below.
    previous_reference(this, previous_at, previous_direction);
    next_reference(this, next_at, next_direction);
    const D3_Vector u = position - previous_at;
    const D3_Vector v = next_at - position;
    // The next constraint's arrive direction points back towards this point, so its opposite is
    // the way the route flows into it.
    const D3_Vector flow_in = -next_direction;

    bool marked[3];
    // An axis is marked when the route would come in one way and go back the other: 500 in and
    // -300 out gives a negative product. If all three axes turn back, the marks could not tell
    // them apart, so they are dropped.
    for (int k = 0; k < 3; ++k) marked[k] = component(u, k) * component(v, k) < 0.0;
    if (marked[0] && marked[1] && marked[2]) marked[0] = marked[1] = marked[2] = false;
    for (int k = 0; k < 3; ++k)
        if (component(v, k) < tolerance) marked[k] = true;

    const auto long_enough = [&](int k) { return std::abs(component(u, k)) > tolerance; };
    // The sign follows the way to the point, so the route goes on as it came: a y part of -800
    // gives -Y.
    const auto candidate = [&](int k) { return unit_axis(k, component(u, k)); };
    const auto acceptable = [&](const D3_Vector& c) {
        // Refuses an axis that merely repeats the direction the route left the previous reference
        // in or the one it enters the next in.
        return !krv::rr_vectorsEqual(c, previous_direction) && !krv::rr_vectorsEqual(c, flow_in);
    };
    // Each axis in turn; an axis that cannot lead hands over to the first of
    // the other two that the point is off, taken without the test.
    const auto try_axis = [&](int k, D3_Vector& taken) {
        // Take a previous reference at the origin leaving +X, the point at (1000,500,0) and the
        // next at (2000,1500,0) entered along +Y. X and Y are refused by the test, Z is marked
        // because it has no length, and Z then hands over to X, so +X is taken after all.
        if (!marked[k] && long_enough(k)) {
            if (!acceptable(candidate(k))) return false;
            taken = candidate(k);
            return true;
        }
        // The other two axes are tried in ascending order: 1 and 2 for axis 0, 0 and 2 for axis 1,
        // 0 and 1 for axis 2.
        const int first = k == 0 ? 1 : 0;
        const int second = k == 2 ? 1 : 2;
        if (long_enough(first)) {
            taken = candidate(first);
            return true;
        }
        if (long_enough(second)) {
            taken = candidate(second);
            return true;
        }
        return false;
    };

    constexpr int kPasses = 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        D3_Vector taken;
        for (int k = 0; k < 3; ++k) {
            if (try_axis(k, taken)) {
                leaveDirection = taken;
                // The arrive direction is the opposite of the leave direction, so the route runs
                // straight through the point.
                arriveDirection = -taken;
                return true;
            }
        }
        marked[0] = marked[1] = marked[2] = false;
    }
    // Reached when the point lies within tolerance of the previous reference on all three axes, as
    // no axis then gives a direction. +X is a fixed fallback, so the caller gets a usable
    // direction in this case too.
    leaveDirection = kPlusX;
    arriveDirection = -kPlusX;
    return true;
}

// Measures from where the route leaves, so for a point with a bend the position tested is one bend
// length past the corner.
int RR_PointConstraint::getNextPlaneFit() {
    D3_Point at;
    D3_Vector direction;
    getLeavePosition(at);
    getLeaveDirection(direction);
    return point_plane_fit(at, direction, hasBend != 0, getNext());
}

int RR_PointConstraint::getPreviousPlaneFit() {
    D3_Point at;
    D3_Vector direction;
    getArrivePosition(at);
    getArriveDirection(direction);
    return point_plane_fit(at, direction, hasDirection != 0, getPrevious());
}

// The three makers differ in what is known of the point: both directions, the direction of travel,
// or the position alone. Each returns a new object and keeps no pointer to it, so the receiver has
// to see to its lifetime.
RR_RouteConstraint* rr_makePointConstraint(const D3_Point& position, const D3_Vector& arrive,
                                           const D3_Vector& leave, RR_PipingComponent* after, int number,
                                           bool /*stored*/) {
    return new RR_PointConstraint(position, arrive, leave, after, number);
}

RR_RouteConstraint* rr_makeTravelPointConstraint(const D3_Point& position, const D3_Vector& travel,
                                                 RR_PipingComponent* after, int number, bool /*stored*/) {
    return new RR_PointConstraint(position, travel, after, number);
}

RR_RouteConstraint* rr_makePositionConstraint(const D3_Point& position, RR_PipingComponent* after, int number,
                                              bool /*stored*/) {
    return new RR_PointConstraint(position, after, number);
}
