// The trials of one sub-route's candidates: each candidate's corners become
// the bends of the branch's pool, positioned and tested for clashes; a
// clash becomes a limit on the leg it lies on, so the next candidate keeps
// clear of it. Pool entry i serves corner i of every candidate, so a trial
// moves bends rather than making and deleting them.
#include <memory>
#include <string>
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/candidate_choice.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/services/database_services.h"

namespace {

// trimBendPool answers with this value whatever number of bends it removed.
constexpr int kListDone = 11;
constexpr int kAllRoutesFailed = 721;
constexpr int kMinimumTubeViolated = 815;
constexpr int kSpaceConstricted = 816;
constexpr int kSpaceConstrictedOnRack = 817;
constexpr int kHalfTurnBend = 850;
// Further level-3 candidates compared for a better one, at most.
constexpr int kComparedCandidates = 64;
constexpr int kMaxCandidates = 100000;

// The order of the values matters: routeSubRoute tests a <= kClashNearEnd to find the results for
// which alternative end placements are worth trying. tryRoutes goes on to another candidate on
// kLimited and on kLimitedAtFirst, which it turns into kLimited, so its callers do not see the
// latter.
enum TrialResult : int {
    kBuilt = 0,
    kLimited = 1,
    kClashNearStart = 2,
    kClashNearEnd = 3,
    kLimitedAtFirst = 4,
    kConstricted = 5,
    kNoBend = 6,
};

DB_Element trial_owner_of(const RR_MUVOComponent* component) {
    return component != nullptr ? component->element()->mrbOwner() : DB_Element();
}

}  // namespace

// ---- The pool ------------------------------------------------------------------------------

int RR_Branch::trimBendPool(int count) {
    // A negative count empties the pool, as 0 does. Bends go from the back, so the entries that
    // stay still match their corners: with 5 bends and a count of 3, entries 4 and 3 are deleted
    // and entries 0 to 2 are untouched.
    const auto keep = static_cast<size_t>(count < 0 ? 0 : count);
    while (bend_pool_.size() > keep) {
        RR_BendOrElbow* bend = bend_pool_.back();
        bend_pool_.pop_back();
        // The bend leaves the pool and the branch's member list before its element and then the
        // object itself are deleted, so neither list is left holding a dead pointer.
        removeMember(bend);
        bend->deleteElement();
        delete bend;
    }
    // createOrRepositionBend adds at most one bend and then indexes the pool with bends_used_. A
    // count left above the pool's size would make it read past the end.
    if (bends_used_ > static_cast<int32_t>(bend_pool_.size())) bends_used_ = static_cast<int32_t>(bend_pool_.size());
    return kListDone;
}

// The bends stay in the pool and in the branch; a trial that follows takes them up again from
// entry 0, once bends_used_ has been reset.
int RR_Branch::unpositionPooledBends() {
    for (RR_BendOrElbow* bend : bend_pool_) bend->unposition();
    return static_cast<int>(bend_pool_.size());
}

// Takes the pool entry at bends_used_, making one when all are in use, and places it. On success
// the count is one higher. On failure the count is as before: a bend made by this call is deleted
// and the pointer nulled, while a reused one stays in the pool for a later trial.
bool RR_Branch::createOrRepositionBend(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                                       int bendKind, double bore, RR_PipingComponent* after, RR_BendOrElbow*& bend) {
    bool made = false;
    // With 2 bends in the pool and both used, the third corner finds 2 >= 2, so a new bend becomes
    // entry 2 and the count goes to 3.
    if (static_cast<size_t>(bends_used_) >= bend_pool_.size()) {
        RR_BendOrElbow* created =
            after != nullptr ? rr_createBendOrElbow(bendKind, *after) : rr_createBendOrElbow(bendKind, *this);
        if (created == nullptr) return false;
        // Only a new bend is linked into the branch; a reused one keeps its place in the member
        // order. If the insertion is refused the bend goes to the end of the list, so that it is
        // still a member.
        const bool linked = after != nullptr ? insertMemberAfter(after, created) : insertMemberFirst(created);
        if (!linked) appendMember(created);
        bend_pool_.push_back(created);
        made = true;
    }
    bend = bend_pool_[static_cast<size_t>(bends_used_)];
    ++bends_used_;

    const D3_Vector a = krv::rr_getOrthogonalVector(arrive);
    D3_Vector l = krv::rr_getOrthogonalVector(leave);
    // Both directions look away from the corner, so equal ones mean a half turn and opposite ones
    // a straight run.
    if (krv::rr_vectorsEqual(l, a) || krv::rr_vectorsEqual(-l, a)) {
        // One bend cannot turn back or run straight on: it turns square.
        krv::rr_reportMessage(kHalfTurnBend,
                              "RR_Branch::createOrRepositionBend (): attempting to create a 180 degree bend");
        // The replacement must not be parallel to the arrive direction. For an arrive direction
        // along X the cross product with X is zero and Y is taken; for one along Z it is not zero
        // and X is taken.
        l = krv::rr_isZeroVector(a.cross(D3_XAxis)) ? D3_YAxis : D3_XAxis;
    }
    if (rr_repositionBend(*bend, position, a, l, bore)) return true;
    // A bend made in this call was pushed last, so popping the back of the pool removes exactly
    // that one.
    if (made) {
        bend_pool_.pop_back();
        removeMember(bend);
        bend->deleteElement();
        delete bend;
        bend = nullptr;
    }
    --bends_used_;
    return false;
}

// ---- One candidate --------------------------------------------------------------------------------

namespace {

// The elements a bend at the point may touch: the equipment of a nozzle it
// leaves or arrives at, and the end component itself.
void ends_to_ignore(const RR_SubRoute& route, const RR_Branch& branch, const RR_SubRoute::PointRecord& point,
                    std::vector<DB_Element>& first, std::vector<DB_Element>& second) {
    // The callers reuse the two lists from corner to corner, so what the corner before put there
    // must go first.
    first.clear();
    second.clear();
    // Head and tail are mirrored: a nozzle point fills the first list at the head and the second
    // at the tail, and a start or end point does the opposite. One corner can match several of the
    // tests, as on a route with a single bend. What is added is the owner of the end's element.
    if (branch.getHeadPtr() != nullptr) {
        if (route.isHeadNozzlePoint(point)) first.push_back(trial_owner_of(branch.getHeadPtr()));
        if (route.isHeadStartPoint(point)) second.push_back(trial_owner_of(branch.getHeadPtr()));
    }
    if (branch.getTailPtr() != nullptr) {
        if (route.isTailNozzlePoint(point)) second.push_back(trial_owner_of(branch.getTailPtr()));
        if (route.isTailEndPoint(point)) first.push_back(trial_owner_of(branch.getTailPtr()));
    }
}

}  // namespace

// Lays the candidate corner by corner and stops at the first clash that a leg accepts as a limit,
// since the candidate is then given up; later corners are not laid. A clash that no leg accepts is
// remembered and the laying goes on, so the route stands complete when a clash near one end is
// answered. Without clash checks the answer is kBuilt or kNoBend.
int RR_Branch::applyRoute(RR_PipingComponent* startAfter, bool checkClashes, RR_SubRoute& route, int bendKind) {
    const double bore = route.getBore();
    const int n = route.pointCount();
    trimBendPool(n);
    // Every candidate starts at the pool's first bend.
    bends_used_ = 0;
    if (n == 0) return kBuilt;
    const RR_SubRoute::PointList points = route.getPointArray();
    D3_Point previous = route.getStartPosition().point;
    const D3_Point end = route.getEndPosition().point;
    RR_PipingComponent* after = startAfter;
    bool clash_seen = false;
    int last_clash = -1;
    std::vector<DB_Element> first;
    std::vector<DB_Element> second;
    for (int i = 0; i < n; ++i) {
        const RR_SubRoute::PointRecord& current = points[static_cast<size_t>(i)];
        const D3_Point next = i + 1 < n ? points[static_cast<size_t>(i + 1)].point : end;
        // Both vectors start at the corner. For a corner at (1000,0,0) between (0,0,0) and
        // (1000,500,0) the differences are (-1000,0,0) towards the previous point and (0,500,0)
        // towards the next.
        const D3_Vector arrive = krv::rr_getOrthogonalVector(previous - current.point).unit();
        const D3_Vector leave = krv::rr_getOrthogonalVector(next - current.point).unit();
        RR_BendOrElbow* bend = nullptr;
        if (!createOrRepositionBend(current.point, arrive, leave, bendKind, bore, after, bend)) return kNoBend;
        // A bend made for the next corner is linked behind this one, which keeps the members in
        // the order of the corners.
        after = bend;
        ends_to_ignore(route, *this, current, first, second);
        if (checkClashes) {
            D3_Limits before_box;
            D3_Limits after_box;
            // Bit 2 goes with the leg before the bend, bit 4 with the leg after it and bit 1 with
            // the bend itself. With flags 6 the leg before is tried first; if it takes its box,
            // the box after is dropped and that obstacle has to be met again by a later candidate.
            const int flags = bend->clashFlags(first, second, &before_box, &after_box);
            if (flags != 0) {
                clash_seen = true;
                last_clash = i;
                if ((flags & 2) != 0 && route.setBBoxBeforePoint(current, before_box))
                    return i == 0 ? kLimitedAtFirst : kLimited;
                if ((flags & 4) != 0 && route.setBBoxAfterPoint(current, after_box)) return kLimited;
                if ((flags & 1) != 0 && route.setBBoxForPoint(current)) return kLimited;
                // No leg takes this clash: it cannot be avoided here.
            }
        }
        previous = current.point;
    }
    if (!clash_seen) return kBuilt;
    // The last clash decides which end is blamed. With 3 corners, clashes at corners 0 and 2 count
    // as near the end, and one at corner 0 alone as near the start. A single corner counts as near
    // the end.
    return n == 1 || last_clash != 0 ? kClashNearEnd : kClashNearStart;
}

// The trial for straight cases. Unlike applyRoute it lays all corners before it answers, so one
// trial can gather limits from several clashes, and it sets them on the line rather than on a leg.
// A clash at any corner gives kLimited, which sends tryRoutes to the next candidate.
int RR_Branch::tryLineRoute(RR_PipingComponent* startAfter, RR_SubRoute& route) {
    const int n = route.pointCount();
    if (krv::rr_isDebugBitSet(krv::kDebugProgress))
        krv::rr_debugLine(krv::kDebugProgress, "try line route through points: " + std::to_string(n));
    trimBendPool(n);
    bends_used_ = 0;
    RR_RouteConstraint* from = route.getStartConstraint();
    RR_RouteConstraint* to = route.getEndConstraint();
    std::vector<DB_Element> first;
    std::vector<DB_Element> second;
    bool clash_seen = false;
    // Without corners there is no bend to test, so the component before the route is asked about
    // the tube that leaves it, or the branch itself when there is no such component. That is why
    // only the bit for the side after is looked at.
    if (n == 0) {
        if (from->isHeadConstraint() && getHeadPtr() != nullptr) first.push_back(trial_owner_of(getHeadPtr()));
        if (to->isTailConstraint() && getTailPtr() != nullptr) first.push_back(trial_owner_of(getTailPtr()));
        D3_Limits before_box;
        D3_Limits after_box;
        const RR_MUVOComponent& tested =
            startAfter != nullptr ? static_cast<const RR_MUVOComponent&>(*startAfter) : *this;
        const int flags = tested.clashFlags(first, second, &before_box, &after_box);
        if ((flags & 4) != 0) {
            route.setBBoxForLine(after_box);
            return kLimited;
        }
        return kBuilt;
    }
    const RR_SubRoute::PointList points = route.getPointArray();
    D3_Point previous = route.getStartPosition().point;
    const D3_Point end = route.getEndPosition().point;
    RR_PipingComponent* after = startAfter;
    for (int i = 0; i < n; ++i) {
        const RR_SubRoute::PointRecord& current = points[static_cast<size_t>(i)];
        const D3_Point next = i + 1 < n ? points[static_cast<size_t>(i + 1)].point : end;
        const D3_Vector arrive = krv::rr_getOrthogonalVector(previous - current.point).unit();
        const D3_Vector leave = krv::rr_getOrthogonalVector(next - current.point).unit();
        // The neighbouring plane's slot bend gives up its position before this corner's bend is
        // placed and tested. The same is done at the last corner for a plane at the end; with a
        // single corner both apply.
        if (i == 0 && from->isPlaneConstraint() && from->getSlotEndBendPtr() != nullptr)
            from->getSlotEndBendPtr()->unposition();
        if (i == n - 1 && to->isPlaneConstraint() && to->getSlotStartBendPtr() != nullptr)
            to->getSlotStartBendPtr()->unposition();
        RR_BendOrElbow* bend = nullptr;
        if (!createOrRepositionBend(current.point, arrive, leave, 0, route.getBore(), after, bend)) return kNoBend;
        after = bend;
        ends_to_ignore(route, *this, current, first, second);
        D3_Limits before_box;
        D3_Limits after_box;
        const int flags = bend->clashFlags(first, second, &before_box, &after_box);
        if (flags != 0) {
            clash_seen = true;
            if (route.isAtLevel1()) {
                if ((flags & 2) != 0) route.setBBoxForLine(before_box);
                if ((flags & 4) != 0) route.setBBoxForLine(after_box);
                // clashFlags hands back boxes for the two legs only, so for the bend itself a box
                // is made from the corner point.
                if ((flags & 1) != 0)
                    route.setBBoxForLine(D3_Limits(current.point, D3_Vector(1.0, 1.0, 1.0)));
            }
        }
        previous = current.point;
    }
    return clash_seen ? kLimited : kBuilt;
}

// ---- The search ---------------------------------------------------------------------------------------

int RR_Branch::tryRoutes(RR_SubRoute& route, RR_PipingComponent* startAfter) {
    int result = kLimited;
    // The search ends by itself; the count only guards a search that would not.
    for (int candidate = 0; candidate < kMaxCandidates && route.getNextRoute(); ++candidate) {
        unpositionPooledBends();
        bends_used_ = 0;
        // Tested before any bend of this candidate is placed. routeSubRoute gives up on this
        // result without laying a default route.
        if (route.allAxesShort() && !route.allAxesFlat() && !route.collinearFacing()) {
            RR_RouteConstraint* from = route.getStartConstraint();
            RR_RouteConstraint* to = route.getEndConstraint();
            if (from->isPlaneConstraint() && to->isPlaneConstraint() && to->isTravelPlane())
                krv::rr_reportMessage(kSpaceConstrictedOnRack,
                                      "Space too constricted to route - is overhang on pipe rack too small?",
                                      element());
            else
                krv::rr_reportMessage(kSpaceConstricted, "Space too constricted to route", element());
            return kConstricted;
        }
        result = route.straightCase() ? tryLineRoute(startAfter, route) : applyRoute(startAfter, true, route, 0);
        rr_updateGraphics();
        if (result == kLimitedAtFirst) result = kLimited;
        if (result != kLimited) break;
    }
    return result;
}

void RR_Branch::useDefaultRoute(RR_SubRoute& route, RR_PipingComponent* startAfter) {
    krv::rr_reportMessage(kAllRoutesFailed, "All routes failed - using the default route", element());
    // After the reset the search starts over, and the candidate it then gives is laid with clash
    // checks off, so no limit is set and the bends go in whatever they touch.
    route.reset();
    route.getNextRoute();
    bends_used_ = 0;
    applyRoute(startAfter, false, route, 0);
}

// The message depends on the kind of constraint at the chosen end. The elbow named in the general
// message is the component next to the route: the last one of the start constraint or the first
// one of the end constraint. A missing constraint also ends in that message, with an empty element
// for the elbow.
void RR_Branch::reportUnavoidableClash(RR_SubRoute& route, bool atStart) {
    RR_RouteConstraint* c = atStart ? route.getStartConstraint() : route.getEndConstraint();
    RR_PipingComponent* bend =
        c == nullptr ? nullptr : (atStart ? c->getLastComponentPtr() : c->getFirstComponentPtr());
    const DB_Element branch = element();
    const auto element_of = [](const RR_MUVOComponent* component) {
        return component != nullptr ? component->element() : DB_Element();
    };
    if (c != nullptr && c->isHeadConstraint()) {
        krv::rr_reportMessage(773, "Unavoidable clash near head", branch);
    } else if (c != nullptr && c->isTailConstraint()) {
        krv::rr_reportMessage(774, "Unavoidable clash near tail", branch);
    } else if (c != nullptr && c->isPointConstraint()) {
        krv::rr_reportMessage(756, "Unavoidable clash near point constraint", branch);
    } else if (c != nullptr && c->isComponentConstraint()) {
        krv::rr_reportMessage(769, "Unavoidable clash near fixed component", element_of(c->getComponentPtr()),
                              branch);
    } else if (c != nullptr && c->isMultiPortConstraint()) {
        const auto* multiport = static_cast<RR_MultiPortConstraint*>(c);
        krv::rr_reportMessage(823, "Unavoidable clash near balanced tee",
                              element_of(multiport->getMultiPort()), branch);
    } else {
        krv::rr_reportMessage(751, "Unavoidable clash on elbow near constraint", branch, element_of(bend));
    }
}

// Answers true when a route stands, even one with a reported clash, and false when space is too
// tight, when the default route had to be used, or when the limits left no route to a multi-port
// constraint.
bool RR_Branch::routeSubRoute(RR_SubRoute& route, RR_PipingComponent* startAfter) {
    const int a = tryRoutes(route, startAfter);
    if (a == kConstricted) return false;

    // A clean route of up to 2 corners is kept without trying alternatives; a longer one is tried
    // against them for fewer corners. kNoBend lies above kClashNearEnd and goes straight to the
    // switch.
    if (a <= kClashNearEnd && (a != kBuilt || route.pointCount() > 2)) {
        RR_RouteConstraint* from = route.getStartConstraint();
        RR_RouteConstraint* to = route.getEndConstraint();
        // The alternatives live until this function returns. An end without one keeps its ordinary
        // constraint in the second trial.
        std::unique_ptr<RR_RouteConstraint> from_alternative(from->createAlternative());
        std::unique_ptr<RR_RouteConstraint> to_alternative(to->createAlternative());
        if (from_alternative != nullptr || to_alternative != nullptr) {
            RR_SubRoute alternative(this, from_alternative != nullptr ? from_alternative.get() : from,
                                    to_alternative != nullptr ? to_alternative.get() : to,
                                    route.getMultiPortConstraint(), route.isBoreFromEnd());
            // This trial uses the same bend pool, so the bends of the first route are lost. Each
            // way back to that route below has to lay it again.
            const int b = tryRoutes(alternative, startAfter);
            const auto restore = [&] {
                if (from_alternative != nullptr) from->restorePrimaryPlacement();
                if (to_alternative != nullptr) to->restorePrimaryPlacement();
            };
            if (b != kBuilt) {
                restore();
                if (a == kLimited) {
                    useDefaultRoute(route, startAfter);
                    return false;
                }
                // The outcome of this route is already known from the first trial, so it is laid
                // without clash checks and a is reported afterwards.
                bends_used_ = 0;
                applyRoute(startAfter, false, route, 0);
                if (a == kClashNearStart) reportUnavoidableClash(route, true);
                if (a == kClashNearEnd) reportUnavoidableClash(route, false);
                if (a == kBuilt && route.hasMinimumTubeProblem())
                    krv::rr_reportMessage(kMinimumTubeViolated, "Violates Minimum Tube Length", element());
                return true;
            }
            // On equal corners the first route wins: 4 against 3 takes the alternative, 3 against
            // 3 does not. If the first trial had failed, a built alternative is taken whatever its
            // number of corners.
            if (a == kBuilt && alternative.pointCount() >= route.pointCount()) {
                restore();
                bends_used_ = 0;
                applyRoute(startAfter, false, route, 0);
                return true;
            }
            if (from_alternative != nullptr) from->positionAlternative();
            if (to_alternative != nullptr) to->positionAlternative();
            if (alternative.hasMinimumTubeProblem())
                krv::rr_reportMessage(kMinimumTubeViolated, "Violates Minimum Tube Length", element());
            return true;
        }
    }

    switch (a) {
    case kBuilt: {
        if (!route.tryAnotherLevel3Route()) return true;
        RR_CandidateChoice best(route);
        for (int compared = 0; compared < kComparedCandidates; ++compared) {
            // Only candidates that were built are offered; a failed trial leaves the kept one as
            // it was.
            if (tryRoutes(route, startAfter) == kBuilt) best.offer(route);
            if (!route.tryAnotherLevel3Route()) break;
        }
        // The pool holds the bends of the last trial, which need not be the best one, so the kept
        // corners are put back into the route and laid once more.
        route.setPointArray(best.points());
        unpositionPooledBends();
        bends_used_ = 0;
        if (route.straightCase())
            tryLineRoute(startAfter, route);
        else
            applyRoute(startAfter, false, route, 0);
        rr_updateGraphics();
        return true;
    }
    case kClashNearStart: reportUnavoidableClash(route, true); return true;
    case kClashNearEnd: reportUnavoidableClash(route, false); return true;
    case kLimited:
        // A failure in front of a multi-port constraint goes back to the caller without a default
        // route or its message.
        if (route.getEndConstraint()->isMultiPortConstraint()) return false;
        break;
    default: break;
    }
    useDefaultRoute(route, startAfter);
    return false;
}
