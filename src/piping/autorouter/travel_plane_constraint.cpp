// The travel plane's own decisions: the lane centre rounded to the router's
// gap unit, the drop to a neighbouring entry or exit plane taken by two
// 45-degree bends where two right-angled bends with the minimum tube between
// do not fit, and its last member when it has no slot end bend.
#include <cmath>
#include <numbers>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"
#include "piping/router/services/trial_component.h"

namespace {

constexpr int kGapNotRounded = 809;
constexpr int kTransferTooConstricted = 816;
constexpr int kUsingFortyFiveDegreeBends = 819;
constexpr double kTransferAngle = 45.0;
constexpr double kUntransferredAngle = 90.0;
constexpr double kNoBendSelection = -1.0;

// A plane without a routing plane gives an empty element, so a report can still be made.
DB_Element routing_plane_element(const RR_PlaneConstraint& plane) {
    const RR_RoutingPlane* routing = plane.getRoutingPlane();
    return routing != nullptr ? routing->element() : DB_Element();
}

DB_Element plane_branch_element(const RR_PlaneConstraint& plane) {
    const RR_Branch* branch = plane.getBranchPtr();
    return branch != nullptr ? branch->element() : DB_Element();
}

}  // namespace

RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second) {
    return new RR_TravelPlaneConstraint(plane, after, end_after, number, branch, stored, second);
}

RR_PipingComponent* RR_TravelPlaneConstraint::getLastComponentPtr() {
    return slot_end_bend_ptr_ != nullptr ? slot_end_bend_ptr_ : endAfterComponent;
}

// Rounds the centre to a multiple of the gap unit if more than half_space then remains to the
// limit. With unit 50, position 100 and half_space 30 the centre is 130: rounding up gives 150 and
// needs a limit above 180, rounding down gives 100 and needs one below 70. Otherwise the failure
// is reported and 130 comes back.
double RR_TravelPlaneConstraint::roundGap(double position, double half_space, bool round_up, double limit) {
    const double centre = position + half_space;
    const double unit = rr_getGapUnit();
    // A unit of zero or less turns rounding off and must be caught before the division.
    if (unit <= 0.0) return centre;
    const double steps = std::trunc(centre / unit);
    if (steps * unit >= centre) return centre;
    if (round_up) {
        const double rounded = (steps + 1.0) * unit;
        if (half_space < limit - rounded) return rounded;
    } else {
        const double rounded = steps * unit;
        if (half_space < rounded - limit) return rounded;
    }
    krv::rr_reportMessage(kGapNotRounded, "roundGap(): gap cannot be rounded on the routing plane",
                          plane_branch_element(*this));
    return centre;
}

// Tests the drop to the plane before (side 1) or after (any other side) without changing either
// bend. offset and angle are set even when the answer is false, so the caller may use them only on
// true.
bool RR_TravelPlaneConstraint::canUse45DegreeBend(int side, double& offset, double& angle) {
    const bool towards_previous = side == 1;
    RR_RouteConstraint* other = towards_previous ? getPrevious() : getNext();
    RR_PipingComponent* own_bend = towards_previous ? slot_start_bend_ptr_ : slot_end_bend_ptr_;
    RR_PipingComponent* other_bend = nullptr;
    // The two bends that face each other across the drop: this plane's start bend with the
    // previous plane's end bend, or its end bend with the next one's start bend.
    if (other != nullptr) other_bend = towards_previous ? other->getSlotEndBendPtr() : other->getSlotStartBendPtr();
    angle = kTransferAngle;
    offset = 0.0;
    // Without both bends there is no drop to measure.
    if (own_bend == nullptr || other_bend == nullptr) return false;
    // The sign places the own bend along the travel: a drop of 50 gives +50 from the previous
    // plane's bend, further on, and -50 from the next one's, further back.
    const double sign = towards_previous ? 1.0 : -1.0;
    offset = sign * std::fabs((own_bend->getPosition() - other_bend->getPosition()).dot(absNormal));

    const double bend = getArriveMinBendLength();
    const double tube = getArriveMinTubeLength();
    const double drop = std::fabs(offset);
    // Two right-angled bends and the tube fit, so nothing is gained by 45 degrees: with a bend
    // length of 60 and a tube of 50, that holds from a drop of 170 upwards.
    if (tube + 2.0 * bend <= drop) return false;
    // A drop that exceeds the two bends by less than the tolerance, such as just over 120 here,
    // also stays with right angles.
    if (drop - 2.0 * bend > 0.0 && rr_getTolerance() > drop - 2.0 * bend) return false;

    // The angle is tried on an elbow made from the own bend, so a refusal leaves the own bend's
    // attributes alone.
    const RR_TrialComponent<RR_BendOrElbow> trial(rr_createBendOrElbow(0, *own_bend));
    if (!trial) return false;
    if (!rr_repositionBend(*trial, D3_Point(), D3_Vector(1, 0, 0), D3_Vector(0, 1, 0), kNoBendSelection))
        return false;
    trial->putAtt(*ATT_ANGL, angle);
    if (!trial->chooseFromSpec()) return false;
    // For a 45-degree bend with equal legs this is the leg length: legs of 25 give 42.7 along the
    // arrive direction less 17.7 across it, which is 25.
    const double excess = trial->getArriveLegExcess();

    // The slanted run between the bends is the drop divided by sin 45, and it must hold the excess
    // and a bend length. With 25 and 60 the drop must be at least 60.1, so 50 is refused and 100
    // accepted.
    if (drop < std::sin(kTransferAngle * std::numbers::pi / 180.0) * (excess + bend)) {
        krv::rr_reportMessage(kTransferTooConstricted, "canUse45DegreeBend(): space too constricted to route",
                              plane_branch_element(*this));
        return false;
    }
    return true;
}

// Makes the change that canUse45DegreeBend allows: the own bend is shifted and both bends are
// turned to face each other along the slant, while the other bend keeps its place. Returns false
// when right angles stay.
bool RR_TravelPlaneConstraint::try45DegreeBend(int side) {
    const bool towards_previous = side == 1;
    auto* other = dynamic_cast<RR_PlaneConstraint*>(towards_previous ? getPrevious() : getNext());
    // The cast fails for a missing neighbour or one that is no plane; another travel plane is
    // refused as well.
    if (other == nullptr || other->isTravelPlane()) return false;
    double offset = 0.0;
    double angle = 0.0;
    if (!canUse45DegreeBend(side, offset, angle)) return false;

    RR_PipingComponent* own_bend = towards_previous ? slot_start_bend_ptr_ : slot_end_bend_ptr_;
    RR_PipingComponent* other_bend = towards_previous ? other->getSlotEndBendPtr() : other->getSlotStartBendPtr();
    // The own bend keeps the direction along this plane.
    D3_Vector kept;
    if (towards_previous ? !own_bend->getLeaveDirection(kept) : !own_bend->getArriveDirection(kept)) return false;

    own_bend->putAtt(*ATT_ANGL, angle);
    // If the specification has no such bend, the angle goes back to 90, so that the attribute
    // again matches a right-angled bend.
    if (!own_bend->chooseFromSpec()) {
        own_bend->putAtt(*ATT_ANGL, kUntransferredAngle);
        return false;
    }
    krv::rr_reportInfo(kUsingFortyFiveDegreeBends, "try45DegreeBend(): using 45 degree bend between routing planes",
                       routing_plane_element(*other), routing_plane_element(*this));

    // Both places are copied before any bend is moved, because the repositioning below needs them
    // as they were.
    const D3_Point own_at = own_bend->getPosition();
    const D3_Point other_at = other_bend->getPosition();
    // Along the travel from the other bend by the drop, then down (or up)
    // to the level of the own bend.
    D3_Point at = other_at + travelDirection * offset;
    // Swaps the level along the normal for the own bend's. With travel +X, normal +Z, the other
    // bend at (100, 0, 50) and the own level 0, an offset of 50 gives (150, 0, 50) and then (150,
    // 0, 0); the line back to the other bend rises at 45 degrees.
    at = at - absNormal * at.asVector().dot(absNormal) + absNormal * own_at.asVector().dot(absNormal);
    const D3_Vector towards_other = (other_at - at).unit();

    D3_Vector other_arrive;
    D3_Vector other_leave;
    // Bends take directions pointing out of their ends, the off-plane axes take the direction of
    // travel. On this side the travel comes from the other bend, so the axes get -towards_other
    // while the own bend arrives facing towards_other.
    if (towards_previous) {
        setSlotStartOffset(travelDirection * offset);
        setArriveOffPlaneAxis(-towards_other);
        rr_repositionBend(*own_bend, at, towards_other, kept, kNoBendSelection);
        other->setLeaveOffPlaneAxis(-towards_other);
        // The other bend's far direction is read before it is repositioned, so that it keeps its
        // line within its own plane and turns only at the end facing this one.
        other_bend->getArriveDirection(other_arrive);
        rr_repositionBend(*other_bend, other_at, other_arrive, -towards_other, kNoBendSelection);
    } else {
        setSlotEndOffset(travelDirection * offset);
        setLeaveOffPlaneAxis(towards_other);
        rr_repositionBend(*own_bend, at, kept, towards_other, kNoBendSelection);
        other->setArriveOffPlaneAxis(towards_other);
        other_bend->getLeaveDirection(other_leave);
        rr_repositionBend(*other_bend, other_at, -towards_other, other_leave, kNoBendSelection);
    }
    return true;
}
