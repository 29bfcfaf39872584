// A balanced tee's sides: where the route meets it, which directions are
// settled from the corners on either side or from the connected branch's
// port, the second choice of direction, and where the tee must stand so
// that the connected branch runs beside this one.
#include <cmath>
#include <memory>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kMcDebugLabel = 850;
constexpr int kMcListBuilt = 11;
// Answers of resolveBranchPort as setMultiPortDirection reads them: the next three constants make
// it give up, while a value outside this group is reported and the work goes on.
constexpr int kMcPortFromConnectedEnd = 0;
constexpr int kMcPortNoConnectedBranch = 1;
constexpr int kMcPortNotDerived = 2;
constexpr int kMcPortUnusable = 7;
constexpr int kMcPortIsConnectedHead = 6;

// Tells a leg along one axis (1) from one lying diagonally in a plane (2), which still has two
// axes to choose from. The test is within rr_isZero's tolerance, so tiny parts do not count.
int mc_non_zero_count(const D3_Vector& v) {
    return (krv::rr_isZero(v.x()) ? 0 : 1) + (krv::rr_isZero(v.y()) ? 0 : 1) + (krv::rr_isZero(v.z()) ? 0 : 1);
}

// The signed unit vectors along v's first two non-zero components, x
// before y before z; false when v has fewer than two.
bool mc_axis_parts(const D3_Vector& v, D3_Vector& f, D3_Vector& g) {
    // A zero part gets a negative unit vector here, which does no harm because the loop skips that
    // axis.
    const D3_Vector axes[3] = {D3_Vector(v.x() > 0 ? 1 : -1, 0, 0), D3_Vector(0, v.y() > 0 ? 1 : -1, 0),
                               D3_Vector(0, 0, v.z() > 0 ? 1 : -1)};
    const double parts[3] = {v.x(), v.y(), v.z()};
    int found = 0;
    for (int i = 0; i < 3 && found < 2; ++i) {
        if (krv::rr_isZero(parts[i])) continue;
        (found == 0 ? f : g) = axes[i];
        ++found;
    }
    // A third non-zero part is ignored: (3, -2, 5) gives f = (1, 0, 0) and g = (0, -1, 0).
    return found == 2;
}

// The side set from the branch port: `own` the unit vector to the corner on
// the unsettled side, `other` to the settled side's corner.
bool mc_side_from_port(const D3_Vector& other, const D3_Vector& own, const D3_Vector& d, const D3_Vector& b,
                       D3_Vector& chosen) {
    // The port lies straight on from the settled leg, on the far side of the tee. If the port also
    // points along that line, it tells nothing about which way the open side should turn.
    if (krv::rr_vectorsEqual(d, -other)) {
        if (krv::rr_vectorsEqual(other, b) || krv::rr_vectorsEqual(other, -b)) return false;
        // The axis part the helper gives keeps the corner's length along it;
        // a direction must be a unit vector.
        chosen = krv::rr_getOrthogonalVector(own).unit();
        return !krv::rr_isZeroVector(chosen);
    }
    D3_Vector f;
    D3_Vector g;
    switch (mc_non_zero_count(d)) {
    case 1:
        if (!mc_axis_parts(own, f, g)) return false;
        // The open side takes one of its corner's two axis parts. If the port points across d and
        // along one part, the other part is taken; the sign must match too. If it points along d,
        // the part lying along d is taken. With own = (0.6, 0.8, 0), d = (0, 1, 0) and b = (1, 0,
        // 0), b equals f, so the choice is g = (0, 1, 0).
        if (krv::rr_isZero(b.dot(d))) {
            if (krv::rr_vectorsEqual(b, f)) {
                chosen = g;
            } else if (krv::rr_vectorsEqual(b, g)) {
                chosen = f;
            } else {
                return false;
            }
        } else {
            chosen = krv::rr_isZero(d.dot(f)) ? g : f;
        }
        return true;
    case 2:
        // A diagonal d is accepted just when the port faces straight back at the tee; the side
        // then gets the port's own direction.
        if (!krv::rr_vectorsEqual(d, -b)) return false;
        chosen = -d;
        return true;
    default:
        // Reached when d has no non-zero part or three of them; the side stays open.
        krv::rr_reportMessage(kMcDebugLabel, "setMultiPortDirection () - got default case for vector_component_count switch");
        return false;
    }
}

// One axis choice towards constraint c from the tee: s runs from the tee
// towards c, the along-axis vectors are s's parts, q is c's own direction
// on the side facing the tee and `settled` the tee's other side.
struct MC_Choice {
    D3_Vector primary;
    D3_Vector alternative;
};

// The settled side is taken to lie along one axis, and the part of s along that axis plays no
// role. An empty alternative means that there is no second direction to try. With settled = (1, 0,
// 0), s = (50, 300, -800) and q = (1, 0, 0), the longer part wins: primary (0, 0, -1), alternative
// (0, 1, 0).
MC_Choice mc_choose(const D3_Vector& s, const D3_Vector& settled, const D3_Vector& q, const RR_RouteConstraint& c) {
    const double t = rr_getTolerance();
    const auto large = [t](double value) { return std::abs(value) >= t; };
    const D3_Vector ax(s.x(), 0, 0);
    const D3_Vector ay(0, s.y(), 0);
    const D3_Vector az(0, 0, s.z());
    const auto* plane = c.isPlaneConstraint() ? static_cast<const RR_PlaneConstraint*>(&c) : nullptr;
    // Of the two axes u and v left across the settled side (v the vertical
    // one when there is one): the pair in the order the rules give.
    const auto pick = [&](const D3_Vector& u, double su, double qu, const D3_Vector& v, double sv, double qv,
                          bool planeApplies) -> MC_Choice {
        // A part shorter than the tolerance cannot give a direction, so the other axis is the sole
        // choice. This must come before the rules below, which take both parts as usable.
        if (!large(sv)) return {u.unit(), {}};
        if (!large(su)) return {v.unit(), {}};
        // A plane whose travel is horizontal gets the vertical axis, one with vertical travel the
        // horizontal axis, and neither leaves an alternative.
        if (planeApplies && plane != nullptr)
            return {krv::rr_isZero(plane->getTravelDirection().z()) ? v.unit() : u.unit(), {}};
        // The axis that c itself does not run along goes first. When q has no part on either axis
        // the longer part decides, and equal lengths go to u.
        if (!krv::rr_isZero(qu)) return {v.unit(), u.unit()};
        if (!krv::rr_isZero(qv)) return {u.unit(), v.unit()};
        if (std::abs(sv) > std::abs(su)) return {v.unit(), u.unit()};
        return {u.unit(), v.unit()};
    };
    if (!krv::rr_isZero(settled.x())) return pick(ay, s.y(), q.y(), az, s.z(), q.z(), true);
    if (!krv::rr_isZero(settled.y())) return pick(ax, s.x(), q.x(), az, s.z(), q.z(), true);
    // Both remaining axes are horizontal here, so the plane rule, which weighs vertical against
    // horizontal, is switched off.
    return pick(ax, s.x(), q.x(), ay, s.y(), q.y(), false);
}

}  // namespace

// ---- Sides -------------------------------------------------------------------------------

bool RR_MultiPortConstraint::getArrivePosition(D3_Point& point) {
    // Until both sides are settled the tee gives no position of its own and the question goes on
    // to the next constraint; with no next one the answer is false.
    if (arriveSettled != 0 && leaveSettled != 0) return firstComponent->getArrivePosition(point);
    return getNext() != nullptr && getNext()->getArrivePosition(point);
}

bool RR_MultiPortConstraint::getArriveDirection(D3_Vector& direction) {
    // A direction needs just its own side settled, unlike the position above.
    if (arriveSettled != 0) return firstComponent->getArriveDirection(direction);
    return getNext() != nullptr && getNext()->getArriveDirection(direction);
}

bool RR_MultiPortConstraint::getLeavePosition(D3_Point& point) {
    if (arriveSettled != 0 && leaveSettled != 0) return lastComponent->getLeavePosition(point);
    return getPrevious() != nullptr && getPrevious()->getLeavePosition(point);
}

bool RR_MultiPortConstraint::getLeaveDirection(D3_Vector& direction) {
    if (leaveSettled != 0) return lastComponent->getLeaveDirection(direction);
    return getPrevious() != nullptr && getPrevious()->getLeaveDirection(direction);
}

bool RR_MultiPortConstraint::getPosition(D3_Point& point) {
    point = position;
    return true;
}

// These lengths, bores and diameters come from the outermost members, since prepareArrive and
// prepareLeave may have put a reducer in place of the tee as first or last component.
double RR_MultiPortConstraint::getArriveMinBendLength() { return getBendLengthForArriveBore(firstComponent); }
double RR_MultiPortConstraint::getLeaveMinBendLength() { return getBendLengthForLeaveBore(lastComponent); }
double RR_MultiPortConstraint::getArriveMinTubeLength() { return firstComponent->getArriveMinTubeLength(); }
double RR_MultiPortConstraint::getLeaveMinTubeLength() { return lastComponent->getLeaveMinTubeLength(); }
double RR_MultiPortConstraint::getLeaveOutsideDiameter() { return lastComponent->getOutsideDiameter(); }
double RR_MultiPortConstraint::getArriveBore() { return firstComponent->getArriveBore(); }
double RR_MultiPortConstraint::getLeaveBore() { return lastComponent->getLeaveBore(); }

bool RR_MultiPortConstraint::legDirectionsFit(const D3_Vector& toBefore, const D3_Vector& toAfter) const {
    // An open side accepts a leg from any direction; a settled one accepts only its own.
    if (arriveSettled != 0 && !krv::rr_vectorsEqual(toBefore, arriveDirection)) return false;
    return leaveSettled == 0 || krv::rr_vectorsEqual(toAfter, leaveDirection);
}

// ---- Settling at a corner ------------------------------------------------------------------

bool RR_MultiPortConstraint::setMultiPortDirection(const D3_Point& corner) {
    // The corner is kept as the position even when the method goes on to return false.
    position = corner;
    D3_Point required;
    D3_Vector port_direction;
    unsigned char exact = 0;
    const int state = multiport->resolveBranchPort(required, port_direction, exact);
    if (state == kMcPortNoConnectedBranch || state == kMcPortNotDerived || state == kMcPortUnusable) return false;
    if (state != kMcPortFromConnectedEnd)
        krv::rr_reportMessage(kMcDebugLabel, "RR_Branch::findMultiPortConstraints () shouldn't get this case");

    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    D3_Point before;
    D3_Vector before_direction;
    D3_Point after;
    D3_Vector after_direction;
    // The neighbour's point is moved on by its smallest bend length, to where the pipe can first
    // turn: from (0, 0, 0) along (1, 0, 0) with length 150 it becomes (150, 0, 0). If either
    // question fails the corner stands in, which leaves no vector to judge.
    if (previous != nullptr && previous->getLeavePosition(before) && previous->getLeaveDirection(before_direction))
        before = before + before_direction * previous->getLeaveMinBendLength();
    else
        before = corner;
    if (next != nullptr && next->getArrivePosition(after) && next->getArriveDirection(after_direction))
        after = after + after_direction * next->getArriveMinBendLength();
    else
        after = corner;
    const D3_Vector a = (before - corner).unit();
    const D3_Vector n = (after - corner).unit();

    // A leg along one axis settles the side at once. With before at (150, 0, 0), a corner at (150,
    // 400, 0) gives a = (0, -1, 0), settled; a corner at (500, 400, 0) is diagonal and leaves the
    // side open. In the default case the flag keeps its earlier value.
    switch (mc_non_zero_count(a)) {
    case 1:
        arriveDirection = a;
        arriveSettled = 1;
        break;
    case 2:
        arriveSettled = 0;
        break;
    default:
        krv::rr_reportMessage(kMcDebugLabel,
                              "setMultiPortDirection () - got default case for prev_constraint_component_count "
                              "switch, meaning vector_to_prev_constraint was (0,0,0)");
    }
    switch (mc_non_zero_count(n)) {
    case 1:
        leaveDirection = n;
        leaveSettled = 1;
        break;
    case 2:
        leaveSettled = 0;
        break;
    default:
        krv::rr_reportMessage(kMcDebugLabel,
                              "setMultiPortDirection () - got default case for next_constraint_component_count "
                              "switch, meaning vector_to_next_constraint was (0,0,0)");
    }
    // With both sides known the branch port has nothing to decide, so the lookup below is not
    // needed.
    if (arriveSettled != 0 && leaveSettled != 0) return true;

    // Any branch does for a tee that lists no branches; one that lists them
    // names this branch among them.
    float bore = 0;
    int type = 0;
    if (getBranch() == nullptr || !multiport->getBranchPortData(*getBranch(), nullptr, nullptr, bore, type))
        return false;
    // Unit vector from the tee's corner to the point the branch port requires; both helpers
    // compare it with the legs.
    const D3_Vector d = (required - corner).unit();
    if (arriveSettled != 0)
        setLeaveFromBranchPort(a, n, d, port_direction);
    else
        setArriveFromBranchPort(a, n, d, port_direction);
    // True even when the port gave no direction. The open side's flag is then still 0, and
    // prepareArrive chooses the direction from the neighbouring constraint.
    return true;
}

void RR_MultiPortConstraint::setLeaveFromBranchPort(const D3_Vector& a, const D3_Vector& n, const D3_Vector& d,
                                                    const D3_Vector& b) {
    // The arriving side is the settled one here. On failure leaveSettled stays as it was.
    if (mc_side_from_port(a, n, d, b, leaveDirection)) leaveSettled = 1;
}

void RR_MultiPortConstraint::setArriveFromBranchPort(const D3_Vector& a, const D3_Vector& n, const D3_Vector& d,
                                                     const D3_Vector& b) {
    // The same rules with the sides exchanged: n is taken as the settled leg and a is split into
    // its axis parts.
    if (mc_side_from_port(n, a, d, b, arriveDirection)) arriveSettled = 1;
}

void RR_MultiPortConstraint::chooseArriveDirection() {
    RR_RouteConstraint* c = getPrevious();
    D3_Point from;
    // Without a previous constraint or its position, both the direction and its alternative stay
    // unchanged.
    if (c == nullptr || !c->getLeavePosition(from)) return;
    D3_Vector q;
    c->getLeaveDirection(q);
    // Towards c: the along-axis parts of -s, s running from c to the tee.
    const MC_Choice choice = mc_choose(from - position, leaveDirection, q, *c);
    arriveDirection = choice.primary;
    // Overwritten even when the choice has no second direction, so an alternative from an earlier
    // choice cannot linger and be offered by createAlternative.
    alternativeArriveDirection = choice.alternative;
}

void RR_MultiPortConstraint::chooseLeaveDirection() {
    RR_RouteConstraint* c = getNext();
    D3_Point to;
    if (c == nullptr || !c->getArrivePosition(to)) return;
    D3_Vector q;
    c->getArriveDirection(q);
    // Mirror of the arriving side: the vector runs from the tee to the next constraint, and the
    // arriving direction is the one that rules out an axis.
    const MC_Choice choice = mc_choose(to - position, arriveDirection, q, *c);
    leaveDirection = choice.primary;
    alternativeLeaveDirection = choice.alternative;
}

// ---- Alternatives ---------------------------------------------------------------------------

RR_RouteConstraint* RR_MultiPortConstraint::createAlternative() {
    // A zero vector marks a side without a second choice. With none on either side there is
    // nothing to try, and the caller gets null.
    if (krv::rr_isZeroVector(alternativeArriveDirection) && krv::rr_isZeroVector(alternativeLeaveDirection))
        return nullptr;
    // Nothing here keeps the new object, so it is the caller's to manage.
    auto* copy = new RR_MultiPortConstraint(*this);
    copy->positionAlternative();
    return copy;
}

// Turns just one side, the arriving one first if both have an alternative. The branch direction is
// the reverse of the side that stays put, as in prepareArrive. The direction members keep the
// primary choice, which restorePrimaryPlacement needs to turn the tee back.
void RR_MultiPortConstraint::positionAlternative() {
    if (!krv::rr_isZeroVector(alternativeArriveDirection))
        multiport->orientPorts(position, alternativeArriveDirection, leaveDirection, -leaveDirection);
    else if (!krv::rr_isZeroVector(alternativeLeaveDirection))
        multiport->orientPorts(position, arriveDirection, alternativeLeaveDirection, -arriveDirection);
}

void RR_MultiPortConstraint::restorePrimaryPlacement() {
    // Must test the sides in the same order as positionAlternative, so that the branch direction
    // again belongs to the side that was held. With no alternative the tee was not turned and is
    // left alone.
    if (!krv::rr_isZeroVector(alternativeArriveDirection))
        multiport->orientPorts(position, arriveDirection, leaveDirection, -leaveDirection);
    else if (!krv::rr_isZeroVector(alternativeLeaveDirection))
        multiport->orientPorts(position, arriveDirection, leaveDirection, -arriveDirection);
}

// ---- Where the tee stands ---------------------------------------------------------------------

double RR_MultiPortConstraint::getChainOffset() {
    // The room a tee takes along the run: its branch port offset plus one bend length. An offset
    // of 120 and a bend of 150 give 270, the distance resolveGeometry moves a tee standing beyond
    // it.
    double offset = multiport->getBranchPortOffset();
    if (multiport->getPortState() == kMcPortIsConnectedHead)
        offset += getNext() != nullptr ? getNext()->getArriveMinBendLength() : 0.0;
    else
        offset += getBendLengthForArriveBore(multiport);
    return offset;
}

bool RR_MultiPortConstraint::resolveGeometry() {
    if (routedAsConstraint == 0) return true;
    RR_Branch* own = getBranch();
    if (own == nullptr) return false;
    bool ok = false;
    bool head_here = false;
    {
        // The connected branch is owned here and is deleted when this block ends, before
        // prepareArrive runs; no pointer into it may be kept past that.
        const std::unique_ptr<RR_Branch> connected(multiport->getFirstConnectedBranch());
        if (connected == nullptr) return false;
        ok = connected->createConstraintList(nullptr, nullptr) == kMcListBuilt;
        if (ok) {
            const DB_Element head = connected->getHeadReference();
            // When the connected branch has its head at this tee, the two tails are compared and
            // the leaving side is settled. Otherwise the heads are compared and the arriving side
            // is settled.
            head_here = !head.isNull() && head->ref() == multiport->ref();
            RR_RouteConstraint* e = head_here ? getNext() : getPrevious();
            const D3_Point r = head_here ? own->getTailPosition() : own->getHeadPosition();
            const D3_Point r2 = head_here ? connected->getTailPosition() : connected->getHeadPosition();
            const D3_Vector w = head_here ? own->getTailDirection() : own->getHeadDirection();
            const D3_Vector d = r - r2;
            D3_Vector settled;
            // True when the end direction runs across the main axis of the offset between the two
            // ends, so the branches start side by side.
            if (e != nullptr && std::abs(w.dot(krv::dominantAxis(d))) <= 1e-6) {
                D3_Point s;
                if (head_here) {
                    e->getArrivePosition(s);
                } else {
                    e->getLeavePosition(s);
                }
                const double b = head_here ? e->getArriveMinBendLength() : e->getLeaveMinBendLength();
                // Halfway between the branches and one bend length out. With own end and s at (0,
                // 1000, 0), the other end at the origin, w = (1, 0, 0) and b = 150, the tee stands
                // at (150, 500, 0) and its settled side faces (0, 1, 0), towards its own end.
                position = s - d * 0.5 + w * b;
                // The tees balanced beyond stand off the run one after the other.
                for (RR_RouteConstraint* c = e; c != nullptr && c->isMultiPortConstraint();
                     c = head_here ? c->getNext() : c->getPrevious()) {
                    auto* tee = static_cast<RR_MultiPortConstraint*>(c);
                    // A tee not routed as a constraint adds nothing but does not stop the walk;
                    // the first constraint of another kind does. One tee with offset 270 would
                    // move the example above to (420, 500, 0).
                    if (tee->routedAsConstraint != 0) position = position + w * tee->getChainOffset();
                }
                settled = d.unit();
            } else {
                // The ends face along the offset, or there is no neighbour: the tee stands at the
                // midpoint and its settled side looks back against the end direction.
                position = r - d * 0.5;
                settled = -w;
            }
            if (head_here) {
                leaveDirection = settled;
                leaveSettled = 1;
            } else {
                arriveDirection = settled;
                arriveSettled = 1;
            }
        }
    }
    RR_RouteConstraint* other_side = head_here ? getPrevious() : getNext();
    // The side settled above must be in place first: prepareArrive chooses an open side across it,
    // and with a plane as neighbour the plane's travel direction decides. Its answer does not
    // change the result returned here.
    if (ok && other_side != nullptr && other_side->isPlaneConstraint()) prepareArrive();
    return ok;
}
