// A tee's branch port: where the branch connected to it needs it, and
// whether the tee can be a routing target of its own. Both build the
// connected branch's constraint list, whose tees may in turn build their
// connected branches' lists; a chain that comes back to a branch already
// being built is cut with message 842, so tees joined in a ring cannot
// recurse without end.
#include <array>
#include <cmath>
#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

// Two questions about a tee are answered here, and both share the cached portState.
// resolveBranchPort builds a router object for the connected branch, has its constraint list built
// and searches from the connected end for a fixed point, keeping position, direction and exactness
// in the tee. canBeMultiPortConstraint builds the same list to compare the two branches, and on
// success moves port 3 into the run and records which connected end the tee serves. The rest reads
// bores, sets port numbers, orients the tee and shifts it clear of obstructions.
constexpr int kPortUnresolved = -1;
constexpr int kPortFromConnectedEnd = 0;
constexpr int kPortNoConnectedBranch = 1;
constexpr int kPortNotDerived = 2;
constexpr int kPortOtherEndUnplaced = 3;
constexpr int kPortFromOtherTee = 4;
constexpr int kPortIsConnectedTail = 5;
constexpr int kPortIsConnectedHead = 6;
constexpr int kListBuilt = 11;
constexpr int kTeeRing = 842;
constexpr int kBranchPortNumber = 3;
// No real plant nests tees this deep; a chain this long is taken as a ring.
constexpr int kLongestTeeChain = 64;

// Whether the branch's list is being built already, for a tee of a branch
// that led to this one.
bool mp_list_in_progress(const RR_PipingComponent& tee, const DB_Element& branch) {
    const RR_PipingComponent* at = &tee;
    // Climbs from tee to owning branch to the tee that branch is being resolved for. If T1 on
    // branch A leads to B, and T2 on B leads back to A, the walk from T2 sees B, then T1, then A,
    // and reports the ring.
    for (int steps = 0; at != nullptr; ++steps) {
        if (steps == kLongestTeeChain) return true;
        const auto* owner = dynamic_cast<const RR_Branch*>(at->ownerObject());
        if (owner == nullptr) return false;
        if (owner->ref() == branch->ref()) return true;
        at = owner->resolvingFor();
    }
    return false;
}

// A router object for the component's first connected branch, made for it.
std::unique_ptr<RR_Branch> mp_connected_branch(const RR_PipingComponent& tee) {
    const std::vector<DB_Element> branches = tee.getConnectedBranches();
    // Only the first connected branch is considered, even when there are several.
    if (branches.empty() || branches.front().isNull()) return nullptr;
    if (mp_list_in_progress(tee, branches.front())) {
        krv::rr_reportMessage(kTeeRing, "Branch comes back to itself through tees", branches.front());
        return nullptr;
    }
    std::unique_ptr<RR_Branch> branch(RRconstructBranchForRouter(branches.front()));
    // This link is what the ring check climbs, so it must be set before the branch's constraint
    // list is built.
    if (branch != nullptr) branch->setResolvingFor(&tee);
    return branch;
}

// Callers take false to mean that the tee sits at the branch's tail; the tail reference itself is
// not compared.
bool mp_is_head_of(const RR_PipingComponent& tee, const RR_Branch& branch) {
    const DB_Element head = branch.getHeadReference();
    return !head.isNull() && head->ref() == tee.ref();
}

// The bore is meaningful only when ok comes back true.
float mp_bore(const RR_PipingComponent& tee, int number, bool& ok) {
    D3_Point position;
    D3_Vector direction;
    float bore = 0;
    int type = 0;
    ok = tee.getPPoint(number, position, direction, bore, type);
    return bore;
}

// The bores are compared exactly, and a port that cannot be read never counts as equal.
bool mp_same_bore(const RR_PipingComponent& tee, int first, int second) {
    bool first_ok = false;
    bool second_ok = false;
    const float a = mp_bore(tee, first, first_ok);
    const float b = mp_bore(tee, second, second_ok);
    return first_ok && second_ok && a == b;
}

// Two components without a specification match each other; one with and one without do not.
bool mp_same_specification(const RR_PipingComponent& a, const RR_PipingComponent& b) {
    DB_Element first;
    DB_Element second;
    const bool has_first = a.element()->getAtt(*ATT_SPRE, first) && !first.isNull();
    const bool has_second = b.element()->getAtt(*ATT_SPRE, second) && !second.isNull();
    if (has_first != has_second) return false;
    return !has_first || first->ref() == second->ref();
}

RR_PipingComponent* mp_first_member(const RR_Branch& branch) {
    DB_RouterObject* first = branch.firstMemberObject();
    if (first == nullptr) return nullptr;
    return first->isPipingComponent() ? static_cast<RR_PipingComponent*>(first)
                                      : krv::piping_member_beside(first, true);
}

// Components the router made are not the user's, so they are passed over when members are
// compared. A null member is accepted and returned.
RR_PipingComponent* mp_skip_router_made(RR_PipingComponent* member, bool next) {
    while (member != nullptr && member->isCreatedByRouter()) member = krv::piping_member_beside(member, next);
    return member;
}

// Nothing but multiport constraints between the list's head and tail.
bool mp_runs_straight(const RR_Branch& branch, bool& alone) {
    // Head followed by tail gives true with alone set. Head, multiport, tail also gives true, but
    // clears alone. Another kind of constraint in between, or a missing head, gives false.
    alone = true;
    RR_RouteConstraint* head = branch.getHeadConstraintPtr();
    if (head == nullptr) return false;
    RR_RouteConstraint* next = head->getNext();
    for (; next != nullptr && next->isMultiPortConstraint(); next = next->getNext()) alone = false;
    return next != nullptr && next->isTailConstraint();
}

}  // namespace

// Only the result 11 counts as a built list; other results make the callers treat the branch as
// not derivable or not suitable.
bool RR_MultiPort::buildsConstraintList(RR_Branch& connected) {
    return connected.createConstraintList(nullptr, nullptr) == kListBuilt;
}

// The caller owns the returned object and must delete it; a null return means no branch, or one
// cut off as a ring.
RR_Branch* RR_MultiPort::getFirstConnectedBranch() const { return mp_connected_branch(*this).release(); }

// The answer is worked out once and then read from the cache. The outputs are filled from the
// stored members in every state, so a caller must look at the returned state before using them.
int RR_MultiPort::resolveBranchPort(D3_Point& position, D3_Vector& direction, unsigned char& exact) {
    // An unplaced other end is asked about again on each call, because it may have been positioned
    // since; the other states are final here.
    if (portState == kPortUnresolved || portState == kPortOtherEndUnplaced) {
        portState = kPortUnresolved;
        const std::unique_ptr<RR_Branch> branch(getFirstConnectedBranch());
        if (branch == nullptr) {
            // A ring of tees has a branch, but no end to be derived.
            portState = getConnectedBranches().empty() ? kPortNoConnectedBranch : kPortNotDerived;
        } else if (!buildsConstraintList(*branch)) {
            portState = kPortNotDerived;
        } else {
            const bool head_here = mp_is_head_of(*this, *branch);
            // When both ends of the connected branch share one owner, the point wanted may simply
            // be the branch port of the tee at the other end.
            if (branch->headAndTailShareOwner()) {
                RR_MUVOComponent* other = head_here ? branch->getTailPtr() : branch->getHeadPtr();
                if (other != nullptr && other->isPositioned()) {
                    auto* tee = dynamic_cast<RR_MultiPort*>(other);
                    float bore = 0;
                    int type = 0;
                    if (tee != nullptr &&
                        tee->getBranchPortData(*branch, &branchPortPosition, &branchPortDirection, bore, type))
                        portState = kPortFromOtherTee;
                } else if (other != nullptr) {
                    portState = kPortOtherEndUnplaced;
                }
            }
            // Also reached when the other end is positioned but is no tee, or its port data cannot
            // be read; the point is then searched for along the connected branch.
            if (portState == kPortUnresolved) {
                float bore = 0;
                int type = 0;
                // Without a readable branch port the end keeps the bore it has.
                const bool port_read = getBranchPortData(*branch, nullptr, nullptr, bore, type);
                bool derived = false;
                bool found = false;
                // The search runs away from this tee: downstream when the tee is at the branch's
                // head, upstream when it is at the tail.
                if (head_here) {
                    if (port_read) {
                        branch->setHeadBore(bore);
                        branch->setHeadConnectionType(type);
                    }
                    found = branch->findFixedPointDownstream(nullptr, branchPortPosition, branchPortDirection, derived);
                } else {
                    if (port_read) {
                        branch->setTailBore(bore);
                        branch->setTailConnectionType(type);
                    }
                    found = branch->findFixedPointUpstream(nullptr, branchPortPosition, branchPortDirection, derived);
                }
                branchPortExact = derived;
                portState = found ? kPortFromConnectedEnd : kPortNotDerived;
            }
        }
    }
    position = branchPortPosition;
    direction = branchPortDirection;
    exact = branchPortExact ? 1 : 0;
    return portState;
}

// A true result changes the tee: its arrive or leave port becomes 3 and portState records the
// connected end. Later calls then return at once, and resolveBranchPort gives that state back
// without a new search.
bool RR_MultiPort::canBeMultiPortConstraint() {
    if (portState == kPortIsConnectedTail || portState == kPortIsConnectedHead) return true;
    const int earlier_state = portState;
    if (hasBranchReferences() || !mp_same_bore(*this, 1, 2)) return false;
    bool result = false;
    bool alone = true;
    bool head_here = false;
    {
        // The enclosing block frees this branch object, and the list built for it, before one is
        // built for the neighbouring tee.
        const std::unique_ptr<RR_Branch> branch(getFirstConnectedBranch());
        if (branch == nullptr) return false;
        head_here = mp_is_head_of(*this, *branch);
        // The tests run in this order because the later ones need a built list, and
        // mp_runs_straight also fills alone.
        result = buildsConstraintList(*branch) && mp_runs_straight(*branch, alone) &&
                 endsAligned(*branch, head_here) && membersMatch(*branch, head_here);
        if (result) {
            const int arrive = getInt(*ATT_ARRI);
            const int leave = getInt(*ATT_LEAV);
            if (head_here) {
                if (arrive != kBranchPortNumber) {
                    result = mp_same_bore(*this, 1, kBranchPortNumber);
                    // Leave must not stay on port 3 once arrive moves there, so it takes the old
                    // arrive number. Arrive 1 and leave 3 become 3 and 1, which needs ports 1 and
                    // 3 to have the same bore; arrive 1 and leave 2 become 3 and 2.
                    if (result && leave == kBranchPortNumber) putAtt(*ATT_LEAV, arrive);
                }
                if (result) {
                    putAtt(*ATT_ARRI, kBranchPortNumber);
                    portState = kPortIsConnectedHead;
                }
            } else {
                if (leave != kBranchPortNumber) {
                    result = mp_same_bore(*this, 1, kBranchPortNumber);
                    // The same exchange for the tail: arrive 3 and leave 1 become 1 and 3.
                    if (result && arrive == kBranchPortNumber) putAtt(*ATT_ARRI, leave);
                }
                if (result) {
                    putAtt(*ATT_LEAV, kBranchPortNumber);
                    portState = kPortIsConnectedTail;
                }
            }
        }
    }
    if (!result || !alone) return result;
    // Two tees of one specification side by side serving branches that both
    // qualify: only the one the other does not lean on becomes a target.
    RR_PipingComponent* neighbour = krv::piping_member_beside(this, !head_here);
    if (neighbour == nullptr || !mp_same_specification(*neighbour, *this)) return true;
    const std::unique_ptr<RR_Branch> rival = mp_connected_branch(*neighbour);
    if (rival == nullptr || !buildsConstraintList(*rival)) return true;
    RR_RouteConstraint* head = rival->getHeadConstraintPtr();
    // Stricter than the test for this tee: the rival's list must hold nothing at all between head
    // and tail.
    const bool direct = head != nullptr && head->getNext() != nullptr && head->getNext()->isTailConstraint();
    if (!(direct && endsAligned(*rival, head_here) && membersMatch(*rival, head_here))) return true;
    // The rival is the target: this tee must not turn into one when asked again.
    portState = earlier_state;
    return false;
}

// Compares the far ends of the two branches, the tails when the tee is at the connected head and
// the heads otherwise. The line between them and the end direction must both lie along an axis.
bool RR_MultiPort::endsAligned(const RR_Branch& connected, bool headHere) const {
    const auto* own = dynamic_cast<const RR_Branch*>(ownerObject());
    if (own == nullptr) return false;
    const D3_Point here = headHere ? own->getTailPosition() : own->getHeadPosition();
    const D3_Point there = headHere ? connected.getTailPosition() : connected.getHeadPosition();
    const D3_Vector here_direction = headHere ? own->getTailDirection() : own->getHeadDirection();
    const D3_Vector there_direction = headHere ? connected.getTailDirection() : connected.getHeadDirection();
    const D3_Vector u = (here - there).unit();
    if (!krv::isAxisAligned(u) || !krv::isAxisAligned(here_direction)) return false;
    // Ends with the same direction must stand side by side. With direction (1,0,0), ends at
    // (1000,0,0) and (1000,500,0) give u (0,-1,0) and a product of 0, which passes; ends at
    // (1000,0,0) and (3000,0,0) give 1 in size and fail.
    if (krv::rr_vectorsEqual(here_direction, there_direction)) return std::abs(here_direction.dot(u)) <= 0.5;
    // Opposed ends pass unless u equals the reverse of the connected direction. Here at x 0 and
    // there at x 1000 with direction (-1,0,0) give u (-1,0,0) against (1,0,0), which passes; with
    // the two positions exchanged it fails.
    if (krv::rr_vectorsEqual(here_direction, -there_direction)) return !krv::rr_vectorsEqual(u, -there_direction);
    return false;
}

// Steps through both branches side by side, away from the tee, comparing specifications pair by
// pair.
bool RR_MultiPort::membersMatch(const RR_Branch& connected, bool headHere) const {
    RR_PipingComponent* mine = mp_skip_router_made(krv::piping_member_beside(this, headHere), headHere);
    RR_PipingComponent* theirs =
        mp_skip_router_made(headHere ? mp_first_member(connected) : connected.lastMemberComponent(), headHere);
    while (mine != nullptr && theirs != nullptr) {
        // A component positioned by something other than the router fixes its branch, so the two
        // cannot be treated as alike.
        if (mine->isPositioned() && !mine->isRouterPositioned()) return false;
        if (theirs->isPositioned() && !theirs->isRouterPositioned()) return false;
        if (!mp_same_specification(*mine, *theirs)) return false;
        mine = mp_skip_router_made(krv::piping_member_beside(mine, headHere), headHere);
        theirs = mp_skip_router_made(krv::piping_member_beside(theirs, headHere), headHere);
    }
    // Both must run out together, so a surplus member on either side is a mismatch; two empty rows
    // match.
    return mine == nullptr && theirs == nullptr;
}

// When the run bores differ or cannot be read, the port numbers stay as they are and false is
// returned.
bool RR_MultiPort::setStraightThroughPorts() {
    if (!mp_same_bore(*this, 1, 2)) return false;
    putAtt(*ATT_ARRI, 1);
    putAtt(*ATT_LEAV, 2);
    return true;
}

// Unlike the exact comparison above, this one goes through rr_isZero on the difference.
bool RR_MultiPort::isEqualTee() const {
    bool run_ok = false;
    bool port_ok = false;
    const float run = mp_bore(*this, 1, run_ok);
    const float port = mp_bore(*this, kBranchPortNumber, port_ok);
    return run_ok && port_ok && krv::rr_isZero(static_cast<double>(run) - port);
}

double RR_MultiPort::getBranchPortOffset() const {
    D3_Point first;
    D3_Point port;
    D3_Vector direction;
    D3_Vector port_direction;
    float bore = 0;
    int type = 0;
    if (!getPPoint(1, first, direction, bore, type) || !getPPoint(kBranchPortNumber, port, port_direction, bore, type))
        return 0.0;
    // Only the part along the port's direction counts: port 1 at (-100,0,0) and port 3 at (0,0,80)
    // facing (0,0,1) give 80. An unreadable port gives 0.
    return (port - first).dot(port_direction);
}

// Chooses which ports carry arrive and leave from how the branch direction relates to them. If the
// branch goes on against arrive, the route turns from port 1 to 3; if against leave, from port 3
// to 1. In other cases that are not a straight run, the present port numbers are kept.
bool RR_MultiPort::orientPorts(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                               const D3_Vector& branchDirection) {
    D3_Vector passed_leave = leave;
    if (krv::rr_vectorsEqual(arrive, -branchDirection)) {
        putAtt(*ATT_ARRI, 1);
        putAtt(*ATT_LEAV, kBranchPortNumber);
    } else if (krv::rr_vectorsEqual(leave, -branchDirection)) {
        putAtt(*ATT_ARRI, kBranchPortNumber);
        putAtt(*ATT_LEAV, 1);
    } else if (krv::rr_vectorsEqual(arrive, leave)) {
        putAtt(*ATT_ARRI, 1);
        putAtt(*ATT_LEAV, kBranchPortNumber);
        // In a straight run arrive and leave share one line and cannot fix the turn about it. The
        // branch direction therefore stands in for leave, with port 3 as the leave port, while the
        // fitting is positioned.
        passed_leave = branchDirection;
    }
    if (!rr_positionFitting(*this, position, arrive, passed_leave, -1.0F)) return false;
    // Only the straight run passed a different direction, so only there is leave set to port 2,
    // the real end of the run.
    if (!krv::rr_vectorsEqual(passed_leave, leave)) putAtt(*ATT_LEAV, 2);
    return true;
}

int RR_MultiPort::getMultiPortStatus(int side) {
    constexpr int kMajorOrientationRule = 834016;
    constexpr int kElevationRule = 968441;
    constexpr int kHorizontalPositionRule = 553728;
    // The rules are tested in a fixed order and the first that fails decides the code: 5, 1 or 2.
    // The tee is oriented only when all three hold.
    if (!rr_testRule(element(), kMajorOrientationRule)) return 5;
    if (!rr_testRule(element(), kElevationRule)) return 1;
    if (!rr_testRule(element(), kHorizontalPositionRule)) return 2;
    return orient(side);
}

bool RR_MultiPort::clearObstructions() {
    std::array<D3_Point, 3> at;
    std::array<D3_Vector, 3> towards;
    float bore = 0;
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (!getPPoint(i + 1, at[i], towards[i], bore, type)) return false;
    const double diameter = getOutsideDiameter();
    D3_Limits box(at[0], at[1], at[2]);
    // The normal to the plane of ports 1 and 3 gives the flat box of three points its thickness,
    // one diameter to each side.
    const D3_Vector normal = towards[0].cross(towards[2]).unit();
    box.add(at[2] + normal * diameter);
    box.add(at[2] - normal * diameter);
    const D3_Transform to_world = getWorldTransform();
    // Obstructions are looked up in world coordinates, then brought back so that they can be
    // measured along the port in the tee's own frame.
    const D3_Transform to_owner = to_world.inverse();
    const std::vector<RR_Obstruction> found = rr_getObstructions(to_world.applyToLimits(box));
    if (found.empty()) return true;
    const D3_Vector& port = towards[2];
    double far = 0;
    bool first = true;
    for (const RR_Obstruction& obstruction : found) {
        const D3_Limits local = to_owner.applyToLimits(obstruction.box);
        for (const D3_Point& corner : {local.minCorner(), local.maxCorner()}) {
            const double along = (corner - D3_Point()).dot(port);
            // The first corner is taken unconditionally because coordinates along the port can be
            // negative: port (0,0,-1) and a box from z 200 to 500 give -200 and -500, so far is
            // -200 rather than a starting 0.
            if (first || along > far) far = along;
            first = false;
        }
    }
    const D3_Point old_position = getPosition();
    D3_Vector arrive;
    D3_Vector leave;
    if (!getArriveDirection(arrive) || !getLeaveDirection(leave)) return false;
    // Moves the tee centre past the farthest corner by half a diameter plus 1. With far at 800,
    // the tee at 500 and a diameter of 100 the shift is 351, which puts the centre at 851.
    const double shift = far - (old_position - D3_Point()).dot(port) + diameter * 0.5 + 1.0;
    if (!orientPorts(old_position + port * shift, arrive, leave, port)) return false;
    if (checkClash() != 0) {
        // A clash at the new place sends the tee back to its old position with the same
        // directions, and the caller is told that it was not cleared.
        orientPorts(old_position, arrive, leave, port);
        return false;
    }
    return true;
}
