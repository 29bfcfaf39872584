// After a tee the branch is stacked again from the tee's constraint on; an
// elbow before the restacked run is tried in quarter turns (five tries at
// most) until nothing clashes and every member meets its orientation
// rules, and what still breaks them is reported.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/services/database_services.h"

namespace placement = krv::placement;

namespace {

constexpr int kTries = 5;
constexpr double kQuarterTurn = 90.0;
constexpr int kRestackedMemberClashes = 739;
constexpr int kBreaksMinor = 775;
constexpr int kBreaksMajor = 737;

}  // namespace

// Restacks the run behind the constraint until a pass succeeds, then reports what is still wrong.
// start is passed by reference to restackFrom, which finds it anew each time, so it may change
// between passes and may become null.
void RR_Branch::balanceTeeAfter(RR_RouteConstraint* from) {
    if (from == nullptr) return;
    from->prepareLeave();
    RR_PipingComponent* p = from->getLastComponentPtr();
    RR_PipingComponent* start = p != nullptr ? neighbourComponent(p, 0) : krv::first_member(*this);
    const bool at_head = p == nullptr;
    if (start == nullptr) return;
    RR_BendOrElbow* elbow = nullptr;
    int tries = 0;
    // Pass 0 runs without an elbow. If it fails the elbow goes in, and passes 1 to 4 try it, with
    // a quarter turn after each failure; the turn made after pass 4 is not tried. Leaving by break
    // keeps tries below kTries, which skips the removal of the elbow below.
    for (; tries < kTries; ++tries) {
        restackFrom(start);
        if ((elbow == nullptr || elbow->checkClash() == 0) && allMembersOriented(start)) break;
        if (elbow != nullptr) {
            elbow->turnAboutEnd(kQuarterTurn, 1);
            continue;
        }
        // With start null the last member serves as the model for the elbow, which is then
        // appended.
        RR_PipingComponent* before = start != nullptr ? start : lastMemberComponent();
        elbow = before != nullptr ? rr_createBendOrElbow(1, *before) : nullptr;
        if (elbow == nullptr) break;
        if (start != nullptr)
            insertMemberBefore(start, elbow);
        else
            appendMember(elbow);
        // The elbow is first set at the origin, turned from +X to +Y, so that it has a geometry
        // before it is joined to the run. If that fails it is deleted, and the run stays as the
        // last pass stacked it.
        if (!rr_repositionBend(*elbow, D3_Point(), D3_Vector(1.0, 0.0, 0.0), D3_Vector(0.0, 1.0, 0.0), -1.0)) {
            krv::delete_member(elbow);
            elbow = nullptr;
            break;
        }
        RR_PipingComponent* outermost = nullptr;
        if (at_head)
            elbow->stackToHead();
        else
            elbow->insertConnectionComponentsAndPosition(1, outermost);
    }
    if (tries == kTries) {
        // Five quarter turns found no clear, upright run: the elbow goes and
        // the run is stacked once more without it.
        krv::delete_member(elbow);
        restackFrom(start);
    }
    reportBreaches(start);
}

// Stacks from start to the branch's end, each member against near, the outermost component placed
// so far. Connection components may be put in on the way, so start is found again at the end from
// kept, the nearest upstream member that the router did not insert.
void RR_Branch::restackFrom(RR_PipingComponent*& start) {
    RR_PipingComponent* x = start;
    RR_PipingComponent* near = neighbourComponent(start, 1);
    bool at_head = near == nullptr;
    RR_PipingComponent* keep = near;
    while (keep != nullptr && keep->isInsertedByRouter()) keep = neighbourComponent(keep, 1);
    // keep moves on with the loop below, so the member ahead of the run is held separately.
    RR_PipingComponent* const kept = keep;
    while (x != nullptr) {
        if (x->isRouterPositioned()) x->unposition();
        RR_PipingComponent* out = x;
        if (at_head) {
            x->stackToHead();
            at_head = false;
        } else {
            // The flip comes before the connection is made, since it changes which end faces the
            // member before.
            if (x->getInt(*ATT_ACON) == kNoConnectionType) x->flip();
            x->insertConnectionComponentsAndPosition(1, out);
            if (out == nullptr) out = x;
        }
        // Members the router inserted are not moved along the leg and never become keep, so the
        // next moveAlongLeg still refers to a member of the user's own.
        if (x->isInsertedByRouter()) {
            out = x;
        } else {
            RR_PipingComponent* placed = out;
            x->moveAlongLeg(near, keep, 0, placed, -1.0);
            if (placed != nullptr) out = placed;
            keep = x;
        }
        near = out;
        // The walk goes on from out, not x, which steps over connection components already placed
        // behind x.
        x = neighbourComponent(out, 0);
    }
    if (RR_PipingComponent* last = lastMemberComponent(); last != nullptr) last->connectionComponentsAtTail();
    start = kept != nullptr ? neighbourComponent(kept, 0) : krv::first_member(*this);
}

// Not a plain question: orient is called on the members as they are tested. The first failure ends
// the walk and leaves later members unoriented by this call; an empty run counts as oriented.
bool RR_Branch::allMembersOriented(RR_PipingComponent* start) {
    for (RR_PipingComponent* m = start; m != nullptr; m = neighbourComponent(m, 0))
        if (m->orient(1) != 0 || !m->testRule(placement::kMajorOrientationRule)) return false;
    return true;
}

void RR_Branch::reportBreaches(RR_PipingComponent* start) {
    for (RR_PipingComponent* m = start; m != nullptr; m = neighbourComponent(m, 0)) {
        if (m->checkClash() != 0) krv::rr_reportMessage(kRestackedMemberClashes, "Clash on component ", m->element());
        // Clashes are reported for inserted members too, orientation only for the others, with at
        // most one orientation message for a member: the major rule is tested when the minor one
        // holds.
        if (m->isInsertedByRouter()) continue;
        if (!m->testRule(placement::kMinorOrientationRule))
            krv::rr_reportMessage(kBreaksMinor, "Breaking minor orientation rule ", m->element());
        else if (!m->testRule(placement::kMajorOrientationRule))
            krv::rr_reportMessage(kBreaksMajor, "Cannot find position with correct major orientation", m->element());
    }
}
