// A free component placed on the laid route next to one candidate member
// after another, towards its own neighbour: the first trial that leaves
// every rule holding wins; a failed trial leaves no trace (the component
// unpositioned, what the trial inserted deleted), and when none wins the
// component is put next to the best candidate, ties keeping the earlier.
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

namespace pl = krv::placement;

constexpr int kTrialTryingNextTo = 755;
constexpr int kTrialTryingFirst = 762;
constexpr int kTrialBestAvailablePlace = 758;

struct TrialStatusMessage {
    int number;
    const char* label;
};

// Statuses 1 to 11 in order; the others have no message.
constexpr TrialStatusMessage kTrialStatusMessages[] = {
    {752, "Cannot find position with correct elevation"},
    {753, "Cannot find position with correct horizontal position"},
    {741, "Not enough room on sub-route for component"},
    {775, "Cannot find position with correct minor orientation"},
    {737, "Cannot find position with correct major orientation"},
    {738, "Cannot find position with sufficient upstream distance"},
    {749, "Cannot find position with sufficient downstream distance"},
    {765, "Cannot find position with sufficient upstream distance for prev"},
    {766, "Cannot find position with sufficient downstream distance for next"},
    {739, "Cannot find clash-free position for component"},
    {741, "Not enough room on sub-route for component"},
};

// The table index is status minus one, so its order is tied to the status numbers: kNoRoom, 3,
// reads entry 2 and gives message 741. Statuses such as 0, 12 or 20 give nullptr, and both report
// methods then stay silent.
const TrialStatusMessage* trial_status_message(int status) {
    if (status < pl::kElevationFails || status > pl::kNoRoomAtLast) return nullptr;
    return &kTrialStatusMessages[status - 1];
}

// The member a walk towards end starts from: the last one for end 1, otherwise the first.
RR_PipingComponent* trial_end_member(const RR_Branch& branch, int end) {
    return end == 1 ? branch.lastMemberComponent() : krv::first_member(branch);
}

// The router-inserted members from first on towards the direction, up to
// (not including) limit; the walk ends at the first member the router did
// not insert.
void trial_delete_inserted(RR_PipingComponent* first, int direction, const RR_PipingComponent* limit) {
    RR_PipingComponent* at = first;
    while (at != nullptr && at != limit && at->isInsertedByRouter()) {
        // The neighbour is read before the delete, because the walk can't continue from a deleted
        // member.
        RR_PipingComponent* next = RR_Branch::neighbourComponent(at, direction);
        krv::delete_member(at);
        at = next;
    }
}

// Returns from itself when the router did not insert it, and nullptr when the run of inserted
// members reaches the end of the branch.
RR_PipingComponent* trial_first_not_inserted(RR_PipingComponent* from, int direction) {
    while (from != nullptr && from->isInsertedByRouter()) from = RR_Branch::neighbourComponent(from, direction);
    return from;
}

}  // namespace

void RR_PipingComponent::reportPlacementFailure(int status) const {
    if (const TrialStatusMessage* message = trial_status_message(status); message != nullptr)
        krv::rr_reportMessage(message->number, message->label, element());
}

void RR_PipingComponent::reportPlacementProgress(int status) const {
    if (const TrialStatusMessage* message = trial_status_message(status); message != nullptr)
        krv::rr_reportInfo(message->number, message->label, element(), DB_Element());
}

// With before equal to 1 the component goes ahead of other and is connected on side 0, otherwise
// after it and on side 1. A null other means an end of the branch: the tail for 1, the head
// otherwise. No room is checked here, so place can use it as the fallback after every trial has
// failed.
void RR_PipingComponent::putNextTo(RR_PipingComponent* other, int before) {
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return;
    if (before == 1) {
        branch->insertMemberBefore(other, this);
        branch->reorderElementBefore(other, this);
    } else {
        branch->insertMemberAfter(other, this);
        branch->reorderElementAfter(other, this);
    }
    if (other == nullptr) {
        if (before == 1) {
            stackToTail();
        } else {
            stackToHead();
        }
        return;
    }
    RR_PipingComponent* last = nullptr;
    insertConnectionComponentsAndPosition(before == 1 ? 0 : 1, last);
}

// Makes one trial and leaves its result standing; on failure the caller must unposition the
// component and delete what was inserted. End 0 puts the component after the candidate and end 1
// before it, so away is the side facing the candidate. Both candidate and best may be changed to
// other members on return.
int RR_PipingComponent::tryPlaceNextTo(RR_PipingComponent*& candidate, RR_PipingComponent*& best, int end,
                                       RR_PipingComponent*& firstInserted, RR_PipingComponent*& last) {
    last = this;
    firstInserted = nullptr;
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return pl::kNoTrialMade;
    const int away = end == 0 ? 1 : 0;
    int status = pl::kUndecided;
    if (candidate != nullptr) {
        krv::rr_reportInfo(kTrialTryingNextTo, "Trying to place next to ", element(), candidate->element());
    } else {
        krv::rr_reportInfo(kTrialTryingFirst, "Trying to place first", element(), DB_Element());
    }
    if (end == 0) {
        branch->insertMemberAfter(candidate, this);
        branch->reorderElementAfter(candidate, this);
    } else {
        branch->insertMemberBefore(candidate, this);
        branch->reorderElementBefore(candidate, this);
    }
    double free = 0.0;
    RR_PipingComponent* far = nullptr;
    if (candidate == nullptr) {
        free = end == 0 ? branch->getHeadFreeLength() : branch->getTailFreeLength();
        // At a branch end only the free length is tested here, and a gap no larger than the
        // tolerance counts as no room.
        if (rr_getTolerance() >= free) {
            status = pl::kNoRoom;
        } else {
            if (end == 0) {
                stackToHead();
            } else {
                stackToTail();
            }
            // This may be the component itself when stacking put nothing in front of it; the
            // clean-up in place stops at the component, so it then deletes nothing.
            firstInserted = trial_end_member(*branch, end);
        }
    } else {
        if (candidate->isBendOrElbow()) {
            if (RR_PipingComponent* beyond = RR_Branch::neighbourComponent(candidate, away); beyond != nullptr) {
                RR_PipingComponent* given = nullptr;
                beyond->connectionComponentsForFixed(end, given, nullptr);
                // The new piece now stands between beyond and the bend. Were best left on beyond,
                // a later putNextTo would push the component in between beyond and that piece.
                if (beyond == best && given != nullptr) best = given;
            }
        } else {
            far = trial_first_not_inserted(candidate, away);
        }
        free = candidate->getGapToPositioned(end);
        // The length of a router-inserted neighbour on either side counts as available room. With
        // a gap of 100 and an inserted candidate of 50, a component of 140 or exactly 150 goes on,
        // while one of 160 gets kNoRoom.
        const double extra1 = candidate->isInsertedByRouter() ? candidate->getLength() : 0.0;
        RR_PipingComponent* beside = RR_Branch::neighbourComponent(this, end);
        const double extra2 = beside != nullptr && beside->isInsertedByRouter() ? beside->getLength() : 0.0;
        if (getLength() > free + extra1 + extra2) {
            status = pl::kNoRoom;
        } else if (!useDistanceRule) {
            insertConnectionComponentsAndPosition(away, firstInserted);
            RR_PipingComponent* met =
                RR_Branch::neighbourComponent(firstInserted != nullptr ? firstInserted : this, away);
            // Inserting the connection may leave a different member beside the component. The
            // trial then continues against that one, best follows if it was the same candidate,
            // and the old candidate's length is added to the free length.
            if (met != nullptr && met != candidate) {
                if (best == candidate) best = met;
                candidate = met;
                free += extra1;
            }
        } else {
            connectToNeighbour(away);
            const int rule = end == 0 ? pl::kUpstreamDistanceRule : pl::kDownstreamDistanceRule;
            // Used only when the rule answers that it has no action: with 1000 free the component
            // moves 660 for end 0 and 330 for end 1.
            const double fallback = (end == 0 ? pl::kUpstreamShare : pl::kDownstreamShare) * free;
            if (applyRule(rule) == pl::kRuleNoAction) moveBy(fallback, end);
            connectionComponentsForFixed(away, firstInserted, nullptr);
        }
    }
    if (status == pl::kUndecided) {
        status = moveAlongLeg(candidate, far, end, last, free);
        // Read again after the move, starting from the candidate, so the clean-up begins at
        // whatever now stands next to it. With nothing in between this is the component itself.
        if (candidate != nullptr) firstInserted = RR_Branch::neighbourComponent(candidate, end);
    }
    return status;
}

// Returns kPlaced for the first trial that holds, kFixed for a component already positioned and
// kNoTrialMade without a branch. Any other status means failure, even though the fallback has put
// the component somewhere. A null candidate starts the walk at the end of the branch.
int RR_PipingComponent::place(RR_PipingComponent* candidate, int end, bool singleTrial,
                              RR_PipingComponent*& placedNextTo) {
    placedNextTo = this;
    if (isPositioned()) return pl::kFixed;
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return pl::kNoTrialMade;
    // Taken before the first trial, since each trial moves the component in the member order. With
    // A, B, C, this, D and end 0, starting at A, trials are made after A, B and C, and D stops the
    // walk.
    RR_PipingComponent* const stop = RR_Branch::neighbourComponent(this, end);
    useDistanceRule = false;
    int best_status = pl::kNoTrialMade;
    RR_PipingComponent* best = candidate;
    for (bool last_pass = false; !last_pass;) {
        RR_PipingComponent* next =
            candidate != nullptr ? RR_Branch::neighbourComponent(candidate, end) : trial_end_member(*branch, end);
        if (next == this) next = RR_Branch::neighbourComponent(this, end);
        last_pass = next == stop;
        RR_PipingComponent* first_inserted = nullptr;
        int status = tryPlaceNextTo(candidate, best, end, first_inserted, placedNextTo);
        // A lower status counts as better, so this ranks a lack of room at the last place behind
        // the other message statuses: after 6, 3 and 11 the second trial is best.
        if (status == pl::kNoRoom && last_pass) status = pl::kNoRoomAtLast;
        reportPlacementProgress(status);
        if (status == pl::kPlaced) return pl::kPlaced;
        // Once set, the flag holds for the remaining trials of this call; it is cleared only when
        // place starts again.
        if ((status == pl::kDownstreamDistanceFails && end == 0) || (status == pl::kUpstreamDistanceFails && end == 1))
            useDistanceRule = true;
        unposition();
        // What the trial put in on the candidate side, then beyond the component.
        if (first_inserted != nullptr) trial_delete_inserted(first_inserted, end, this);
        // The limit protects next, which is the coming candidate and may itself be
        // router-inserted.
        trial_delete_inserted(RR_Branch::neighbourComponent(this, end), end, next);
        placedNextTo = this;
        // A single trial leaves without the fallback, so the component stays unpositioned.
        if (singleTrial) return pl::kSingleTrialFailed;
        if (status < best_status) {
            best_status = status;
            best = candidate;
        }
        candidate = next;
    }
    placedNextTo = this;
    putNextTo(best, end);
    RR_PipingComponent* far = trial_first_not_inserted(RR_Branch::neighbourComponent(this, end), end);
    // The status of this last move is dropped; the caller still gets the best trial's status.
    if (best_status == pl::kNoRoom)
        moveAlongLeg(RR_Branch::neighbourComponent(this, end), far, end, placedNextTo, -1.0);
    krv::rr_reportInfo(kTrialBestAvailablePlace, "Putting in best available place", element(),
                       far != nullptr ? far->element() : DB_Element());
    return best_status;
}
