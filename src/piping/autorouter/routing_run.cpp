/*
 * Turns the elements handed to a run into branch objects, sorts them so that a branch whose end
 * hangs on another comes after it, and routes them in that order. Each object is made in a Pending
 * entry together with what its head and tail wait for, and moves to order_ once neither end waits;
 * its reference in ordered_ then releases the entries that hang on it. Asking for a work point
 * name or for routing starts the ordering if the order is still empty. An order that holds a
 * branch is kept until reset, so elements have to be added before it is made.
 */
#include "piping/autorouter/routing_run.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <queue>
#include <sstream>
#include <utility>

#include "database/dictionary/attribute_definitions.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/component_factories.h"
#include "system/text/name_codes.h"

namespace {

constexpr int kRoutedBranchNoun = krv::name_code("BRAN");
constexpr int kRoutedPipeNoun = krv::name_code("PIPE");
constexpr int kNotABranch = 729;
constexpr int kNotAPipe = 730;
constexpr int kOrientedNotPositioned = 735;
constexpr int kPositionedNotOriented = 736;
constexpr int kHeadNotDerivable = 812;
constexpr int kTailNotDerivable = 813;

constexpr int kHeadFreeState = 3;
constexpr int kEndLockedState = 1;
constexpr int kTailFreeState = 2;

std::string reference_text(const DB_Element& element) {
    std::ostringstream text;
    if (!element.isNull()) text << element->ref();
    return text.str();
}

void debug_reference(std::string_view label, const DB_Element& element) {
    krv::rr_debugLine(krv::kDebugProgress, std::string(label) + reference_text(element));
}

std::pair<int32_t, int32_t> reference_of(const DB_Element& element) {
    const DB_Ref reference = element->ref();
    return {reference[0], reference[1]};
}

// A need that hangs on no branch: its code stands whatever joins the order later.
RR_ToBeRouted::EndNeed settled(int code) { return {code, false, DB_Element()}; }

RR_ToBeRouted::EndNeed waiting_for(const DB_Element& branch) { return {kRunWaiting, true, branch}; }

// One switch for the whole process, shared by all runs and untouched by reset.
bool& by_readiness() {
    static bool on = true;
    return on;
}

}  // namespace

void set_routing_order_by_readiness(bool on) { by_readiness() = on; }

int checkPositionAndOrientation(const RR_MUVOComponent& component, bool& positioned) {
    positioned = component.isPositioned();
    const bool oriented = component.isOriented();
    if (positioned == oriented) return kRunDone;
    krv::rr_reportMessage(positioned ? kPositionedNotOriented : kOrientedNotPositioned,
                          positioned ? "component positioned but not oriented" : "component oriented but not positioned",
                          component.element());
    return kRunHalfPlaced;
}

bool isInList(const DB_Element& element, const std::vector<std::unique_ptr<RR_Branch>>& list) {
    if (element.isNull()) return true;
    return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b->ref() == element->ref(); });
}

RR_ToBeRouted::RR_ToBeRouted() = default;

RR_ToBeRouted::~RR_ToBeRouted() { reset(); }

// Destroys the ordered branch objects from the last to the first, then the pending ones, and
// forgets the added elements, leaving the run as newly constructed.
int RR_ToBeRouted::reset() {
    while (!order_.empty()) order_.pop_back();
    ordered_.clear();
    pending_.clear();
    branches_.clear();
    pipes_.clear();
    added_branches_.clear();
    added_pipes_.clear();
    cursor_ = 0;
    cursor_valid_ = false;
    return kRunDone;
}

void RR_ToBeRouted::addBranch(const DB_Element& element) {
    if (!element.isNull() && element->hashValue() == kRoutedBranchNoun) {
        branches_.push_back(element);
        // An element added twice is kept once in this set but twice in branches_, so two branch
        // objects are made for it; orderByReadiness allows for that.
        added_branches_.insert(reference_of(element));
        return;
    }
    krv::rr_reportMessage(kNotABranch, "element is not a branch", element);
}

void RR_ToBeRouted::addPipe(const DB_Element& element) {
    if (!element.isNull() && element->hashValue() == kRoutedPipeNoun) {
        pipes_.push_back(element);
        added_pipes_.insert(reference_of(element));
        return;
    }
    krv::rr_reportMessage(kNotAPipe, "element is not a pipe", element);
}

// The branches of an added pipe are routed too: a branch hanging on one of
// them waits for it as for an added branch.
bool RR_ToBeRouted::isBranchToRoute(const DB_Element& element) const {
    if (element.isNull()) return false;
    if (added_branches_.count(reference_of(element)) != 0) return true;
    if (added_pipes_.empty()) return false;
    const DB_Element owner = element->owner();
    return !owner.isNull() && added_pipes_.count(reference_of(owner)) != 0;
}

bool RR_ToBeRouted::isOrdered(const DB_Element& element) const {
    if (element.isNull()) return false;
    const DB_Ref reference = element->ref();
    return ordered_.count({reference[0], reference[1]}) != 0;
}

void RR_ToBeRouted::appendToOrder(Owned branch) {
    // The reference is read before the move, which leaves the pointer empty. The set and the
    // vector are filled together because isOrdered looks at the set alone.
    const DB_Ref reference = branch->ref();
    ordered_.insert({reference[0], reference[1]});
    order_.push_back(std::move(branch));
}

// Goes from the end's own state to the thing it hangs on. Each early return settles the end with a
// fixed code; reaching the bottom means that the end depends on another branch joining the order.
RR_ToBeRouted::EndNeed RR_ToBeRouted::endNeed(RR_Branch& branch, RR_MUVOComponent* component, bool at_tail) {
    const int state = at_tail ? branch.tailState() : branch.headState();
    // With no component, state 1 alone settles as 8. Any other state gives a 5 that names no
    // branch, so nothing joining the order can lift it.
    if (component == nullptr) return settled(state == kEndLockedState ? kRunDone : kRunWaiting);
    DB_Element end;
    if (component->isBranchBranchConnection()) {
        // For a direct connection the component's element is the other branch. States 1 and 2 do
        // not wait for it, and neither does any state when that branch is not among those to
        // route.
        if (state == kTailFreeState || state == kEndLockedState) return settled(kRunDone);
        end = component->element();
        if (!isBranchToRoute(end)) return settled(kRunDone);
    } else {
        bool positioned = false;
        const int code = checkPositionAndOrientation(*component, positioned);
        if (code != kRunDone) return settled(code);
        if (!component->isPipingComponent()) return settled(positioned ? kRunDone : kRunWaiting);
        // The cast relies on the isPipingComponent test just above.
        auto& piping = static_cast<RR_PipingComponent&>(*component);
        if (!piping.hasConnectedBranches()) {
            krv::rr_reportMessage(krv::kFirstDebugMessage,
                                  "RR_ToBeRouted::tryEndComponent () was passed a piping component that is not a "
                                  "multiport");
            return settled(kRunNotMultiport);
        }
        // At a multiport the branch to wait for is the component's owner, not the component
        // itself.
        end = component->owner();
        // In state 0, a multiport whose branch is not to be routed is judged by its present
        // placement: 8 when positioned, 5 when not.
        if (state == 0 && !isBranchToRoute(end)) return settled(positioned ? kRunDone : kRunWaiting);
        if (positioned) {
            const int placement = piping.placementState();
            // A multiport that already has a position is still waited for when its placementState
            // is 1 or 2 and its branch is to be routed; with other values its position is taken as
            // it stands.
            if (placement != 1 && placement != 2) return settled(kRunDone);
            if (!isBranchToRoute(end)) return settled(kRunDone);
        }
    }
    return waiting_for(end);
}

int RR_ToBeRouted::answer(const EndNeed& need) const {
    if (!need.waits) return need.code;
    return isOrdered(need.on) ? kRunDone : kRunWaiting;
}

RR_ToBeRouted::EndNeed RR_ToBeRouted::headNeed(RR_Branch& branch) {
    return endNeed(branch, branch.getHeadPtr(), false);
}

RR_ToBeRouted::EndNeed RR_ToBeRouted::tailNeed(RR_Branch& branch) {
    // A free tail is derived from the branch's last component.
    if (branch.getTailPtr() == nullptr) return settled(kRunDone);
    return endNeed(branch, branch.getTailPtr(), true);
}

int RR_ToBeRouted::makeBranch(const DB_Element& element, Pending& made) {
    Owned& branch = made.branch;
    // The entry takes ownership of the new object. Since branch is a reference to made.branch, the
    // reset on failure below empties the caller's entry too.
    branch.reset(RRconstructBranchForRouter(element));
    if (branch == nullptr) return kRunNoBranchObject;
    int code = kRunBranchInvalid;
    if (branch->ok()) {
        made.head = headNeed(*branch);
        code = answer(made.head);
        if (code == kRunDone || code == kRunWaiting) {
            made.tail = tailNeed(*branch);
            const int tail = answer(made.tail);
            // Waiting does not count as failure: a head of 5 with a tail of 5 or 8 gives 8, and
            // the branch is kept as pending. A tail of 7 or 10 is handed back and the object
            // destroyed, as is a head with such a code, whose tail is then not asked.
            code = tail == kRunWaiting ? kRunDone : tail;
        }
    }
    if (code != kRunDone) branch.reset();
    return code;
}

int RR_ToBeRouted::tryBranch(const DB_Element& element) {
    Pending made;
    const int code = makeBranch(element, made);
    if (code == kRunDone) pending_.push_back(std::move(made));
    return code;
}

int RR_ToBeRouted::orderPendingBranches() { return by_readiness() ? orderByReadiness() : orderByPasses(); }

// The passes as the ordering is described: every pending branch's ends asked
// again in each, a branch moving to the routing order when neither waits.
int RR_ToBeRouted::orderByPasses() {
    while (!pending_.empty()) {
        // A pass that moves nothing ends the loop, because the next would get the same answers.
        // Branches that wait for each other therefore stay pending instead of looping for ever.
        bool moved = false;
        for (auto at = pending_.begin(); at != pending_.end();) {
            const int head = answer(headNeed(*at->branch));
            const int tail = answer(tailNeed(*at->branch));
            if (head == kRunWaiting || tail == kRunWaiting) {
                ++at;
                continue;
            }
            // Any code but 8 and 5 stops the ordering at once; branches moved before it stay in
            // the order and the rest stay pending.
            if (head != kRunDone) return head;
            if (tail != kRunDone) return tail;
            // The branch counts as ordered straight away, so one further down the list that hangs
            // on it can follow in the same pass.
            appendToOrder(std::move(at->branch));
            at = pending_.erase(at);
            moved = true;
        }
        if (!moved) break;
    }
    return kRunDone;
}

// The order the passes give, each branch's needs taken from when it was
// made. A pass takes the pending branches in list order, so a branch moves
// in the first pass in which every branch it waits for moved before it:
// the pass of the one that moved last, or the pass after when that one
// stands later in the list. Branches are moved in the order of (pass,
// place in the list), each as the last it waits for moves.
int RR_ToBeRouted::orderByReadiness() {
    // Pointers into pending_ stay valid because it is a list and nothing is erased from it until
    // the queue has run dry.
    std::vector<Pending*> waiting;
    for (Pending& pending : pending_) {
        // Only codes 8 and 5 are kept for pending branches; any other asks
        // for the passes, which end at it.
        for (const EndNeed* need : {&pending.head, &pending.tail}) {
            if (!need->waits && need->code != kRunDone && need->code != kRunWaiting) return orderByPasses();
        }
        waiting.push_back(&pending);
    }
    const std::size_t count = waiting.size();
    // Counts waiting ends, not branches: a branch with both ends on the same other branch has 2
    // here and stands twice among that one's waiters, so both are taken off when it moves.
    std::vector<int> unmet(count, 0);
    std::vector<bool> blocked(count, false);
    std::vector<std::size_t> pass(count, 1);
    std::map<std::pair<int32_t, int32_t>, std::vector<std::size_t>> waiters;
    using Turn = std::pair<std::size_t, std::size_t>;  // pass, place
    // With std::greater the smallest turn is on top: the lowest pass first, and within a pass the
    // lowest place.
    std::priority_queue<Turn, std::vector<Turn>, std::greater<>> ready;
    for (std::size_t place = 0; place < count; ++place) {
        for (const EndNeed* need : {&waiting[place]->head, &waiting[place]->tail}) {
            if (!need->waits) {
                // A blocked place is kept out of the queue for good, as its 5 depends on no branch
                // that could still move. A wait on the null element is treated the same, since
                // isOrdered denies it at any time.
                if (need->code == kRunWaiting) blocked[place] = true;
            } else if (need->on.isNull()) {
                blocked[place] = true;
            } else if (!isOrdered(need->on)) {
                ++unmet[place];
                waiters[reference_of(need->on)].push_back(place);
            }
        }
        if (!blocked[place] && unmet[place] == 0) ready.push({1, place});
    }
    std::vector<bool> moved(count, false);
    while (!ready.empty()) {
        const auto [turn, place] = ready.top();
        ready.pop();
        const std::pair<int32_t, int32_t> reference = reference_of(waiting[place]->branch->element());
        // Has to be asked before appendToOrder, which makes isOrdered true for this element. A
        // second object for the same element releases nobody, as the first has already done so.
        const bool first_of_its_element = !isOrdered(waiting[place]->branch->element());
        appendToOrder(std::move(waiting[place]->branch));
        moved[place] = true;
        if (!first_of_its_element) continue;
        const auto found = waiters.find(reference);
        if (found == waiters.end()) continue;
        for (const std::size_t later : found->second) {
            // If place 3 moves in pass 1, a waiter at place 5 can still move in pass 1, but one at
            // place 2 has been passed over and gets pass 2. The maximum keeps the later result
            // when the two ends wait for different branches.
            pass[later] = std::max(pass[later], later > place ? turn : turn + 1);
            if (--unmet[later] == 0 && !blocked[later]) ready.push({pass[later], later});
        }
        waiters.erase(found);
    }
    std::size_t place = 0;
    // The place advances with every entry, erased or kept, so it matches the numbering given
    // above. Entries that moved have an empty branch pointer and must go; the others keep their
    // object.
    for (auto at = pending_.begin(); at != pending_.end(); ++place) at = moved[place] ? pending_.erase(at) : std::next(at);
    return kRunDone;
}

std::vector<DB_Element> RR_ToBeRouted::getPipeBranches(const DB_Element& pipe) const {
    std::vector<DB_Element> members;
    if (pipe.isNull()) return members;
    // Members are taken in the pipe's own sequence, which becomes their place in the pending list
    // and so decides between branches that are ready in the same pass.
    for (DB_Element member = pipe->firstMember(); !member.isNull(); member = member->next()) {
        if (member->hashValue() == kRoutedBranchNoun) {
            debug_reference("pipe contains branch: ", member);
            members.push_back(member);
        } else {
            debug_reference("pipe contains unknown ref: ", member);
        }
    }
    return members;
}

int RR_ToBeRouted::prioritiseBranches() {
    if (!order_.empty()) return kRunDone;
    // An earlier call may have left branches pending without ordering any; they are made afresh
    // from branches_ here, so they must not stay in the list as well.
    pending_.clear();
    for (const DB_Element& element : branches_) {
        const int code = tryBranch(element);
        // An added branch that cannot be made ends the ordering before anything has moved, whereas
        // a failing branch of a pipe, further down, is noted in the debug output and passed over.
        if (code != kRunDone) {
            debug_reference("tryBranch failed on: ", element);
            return code;
        }
    }
    orderPendingBranches();
    for (const DB_Element& pipe : pipes_) {
        for (const DB_Element& element : getPipeBranches(pipe))
            if (tryBranch(element) != kRunDone) debug_reference("tryBranch failed on: ", element);
        // Ordering again after each pipe gives branches left over from earlier rounds another
        // chance, as the one they wait for may have come with this pipe.
        orderPendingBranches();
    }
    if (pending_.empty()) {
        if (krv::rr_isDebugBitSet(krv::kDebugProgress)) {
            krv::rr_debugLine(krv::kDebugProgress, "RR_ToBeRouted::prioritiseBranches(): will route in this order:");
            for (const Owned& branch : order_) krv::rr_debugLine(krv::kDebugProgress, reference_text(branch->element()));
        }
        // Makes the next call of nextBranch start at the first branch of the new order.
        cursor_valid_ = false;
        return kRunDone;
    }
    krv::rr_debugLine(krv::kDebugProgress, "RR_ToBeRouted::prioritiseBranches(): could not route " +
                                               std::to_string(pending_.size()) + " branches :");
    for (const Pending& pending : pending_) {
        const RR_Branch& branch = *pending.branch;
        debug_reference("", branch.element());
        // The stored need is looked up against the finished order. One message is given per
        // branch, so when both ends wait the head alone is named.
        if (answer(pending.head) == kRunWaiting) {
            krv::rr_reportMessage(kHeadNotDerivable, "head position cannot be derived", branch.element());
        } else {
            krv::rr_reportMessage(kTailNotDerivable, "tail position cannot be derived", branch.element());
        }
    }
    return kRunSomeUnordered;
}

DB_Element RR_ToBeRouted::nextBranch() {
    // With two branches in the order, successive calls give the first, the second, the null
    // element and then the first again, because the end makes the cursor invalid.
    if (cursor_valid_) {
        ++cursor_;
    } else {
        cursor_ = 0;
        cursor_valid_ = true;
    }
    if (cursor_ >= order_.size()) {
        cursor_valid_ = false;
        return DB_Element();
    }
    return order_[cursor_]->element();
}

bool RR_ToBeRouted::getWorkPointName(int index, std::string& text) {
    // The name comes from the first branch of the order, so the order is made here if there is
    // none yet; a failed or empty ordering gives no name.
    if (prioritiseBranches() != kRunDone || order_.empty()) return false;
    return order_.front()->getWorkPointName(index - 1, text);
}

int RR_ToBeRouted::routeAll() {
    // The result is not looked at: branches that could be ordered are routed even when others
    // remain pending.
    if (order_.empty()) prioritiseBranches();
    for (const Owned& branch : order_) {
        // Each branch is prepared after those before it have been routed, since its end may hang
        // on one of them; preparing all of them first would lose that.
        branch->prepareForRouting();
        branch->route(nullptr, nullptr);
    }
    return kRunDone;
}
