#include "piping/autorouter/routing_run.h"

#include <algorithm>
#include <sstream>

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

bool same_element(const DB_Element& a, const DB_Element& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a->ref() == b->ref();
}

}  // namespace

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

int RR_ToBeRouted::reset() {
    while (!order_.empty()) order_.pop_back();
    ordered_.clear();
    pending_.clear();
    branches_.clear();
    pipes_.clear();
    cursor_ = 0;
    cursor_valid_ = false;
    return kRunDone;
}

void RR_ToBeRouted::addBranch(const DB_Element& element) {
    if (!element.isNull() && element->hashValue() == kRoutedBranchNoun) {
        branches_.push_back(element);
        return;
    }
    krv::rr_reportMessage(kNotABranch, "element is not a branch", element);
}

void RR_ToBeRouted::addPipe(const DB_Element& element) {
    if (!element.isNull() && element->hashValue() == kRoutedPipeNoun) {
        pipes_.push_back(element);
        return;
    }
    krv::rr_reportMessage(kNotAPipe, "element is not a pipe", element);
}

// The branches of an added pipe are routed too: a branch hanging on one of
// them waits for it as for an added branch.
bool RR_ToBeRouted::isBranchToRoute(const DB_Element& element) const {
    if (element.isNull()) return false;
    if (std::any_of(branches_.begin(), branches_.end(), [&](const auto& b) { return same_element(b, element); }))
        return true;
    const DB_Element owner = element->owner();
    return std::any_of(pipes_.begin(), pipes_.end(), [&](const auto& p) { return same_element(p, owner); });
}

bool RR_ToBeRouted::isOrdered(const DB_Element& element) const {
    if (element.isNull()) return false;
    const DB_Ref reference = element->ref();
    return ordered_.count({reference[0], reference[1]}) != 0;
}

void RR_ToBeRouted::appendToOrder(Owned branch) {
    const DB_Ref reference = branch->ref();
    ordered_.insert({reference[0], reference[1]});
    order_.push_back(std::move(branch));
}

int RR_ToBeRouted::tryEndComponent(RR_Branch& branch, RR_MUVOComponent* component, bool at_tail) {
    const int state = at_tail ? branch.tailState() : branch.headState();
    if (component == nullptr) return state == kEndLockedState ? kRunDone : kRunWaiting;
    DB_Element end;
    if (component->isBranchBranchConnection()) {
        if (state == kTailFreeState || state == kEndLockedState) return kRunDone;
        end = component->element();
        if (!isBranchToRoute(end)) return kRunDone;
    } else {
        bool positioned = false;
        const int code = checkPositionAndOrientation(*component, positioned);
        if (code != kRunDone) return code;
        if (!component->isPipingComponent()) return positioned ? kRunDone : kRunWaiting;
        auto& piping = static_cast<RR_PipingComponent&>(*component);
        if (!piping.hasConnectedBranches()) {
            krv::rr_reportMessage(krv::kFirstDebugMessage,
                                  "RR_ToBeRouted::tryEndComponent () was passed a piping component that is not a "
                                  "multiport");
            return kRunNotMultiport;
        }
        end = component->owner();
        if (state == 0 && !isBranchToRoute(end)) return positioned ? kRunDone : kRunWaiting;
        if (positioned) {
            const int placement = piping.placementState();
            if (placement != 1 && placement != 2) return kRunDone;
            if (!isBranchToRoute(end)) return kRunDone;
        }
    }
    return isOrdered(end) ? kRunDone : kRunWaiting;
}

int RR_ToBeRouted::tryHeadComponent(RR_Branch& branch) { return tryEndComponent(branch, branch.getHeadPtr(), false); }

int RR_ToBeRouted::tryTailComponent(RR_Branch& branch) {
    const int code = tryEndComponent(branch, branch.getTailPtr(), true);
    // A free tail is derived from the branch's last component.
    return code == kRunWaiting && branch.getTailPtr() == nullptr ? kRunDone : code;
}

int RR_ToBeRouted::makeBranch(const DB_Element& element, Owned& branch) {
    branch.reset(RRconstructBranchForRouter(element));
    if (branch == nullptr) return kRunNoBranchObject;
    int code = kRunBranchInvalid;
    if (branch->ok()) {
        code = tryHeadComponent(*branch);
        if (code == kRunDone || code == kRunWaiting) {
            const int tail = tryTailComponent(*branch);
            code = tail == kRunWaiting ? kRunDone : tail;
        }
    }
    if (code != kRunDone) branch.reset();
    return code;
}

int RR_ToBeRouted::tryBranch(const DB_Element& element) {
    Owned branch;
    const int code = makeBranch(element, branch);
    if (code == kRunDone) pending_.push_back(std::move(branch));
    return code;
}

int RR_ToBeRouted::orderPendingBranches() {
    while (!pending_.empty()) {
        bool moved = false;
        for (auto at = pending_.begin(); at != pending_.end();) {
            const int head = tryHeadComponent(**at);
            const int tail = tryTailComponent(**at);
            if (head == kRunWaiting || tail == kRunWaiting) {
                ++at;
                continue;
            }
            if (head != kRunDone) return head;
            if (tail != kRunDone) return tail;
            appendToOrder(std::move(*at));
            at = pending_.erase(at);
            moved = true;
        }
        if (!moved) break;
    }
    return kRunDone;
}

std::vector<DB_Element> RR_ToBeRouted::getPipeBranches(const DB_Element& pipe) const {
    std::vector<DB_Element> members;
    if (pipe.isNull()) return members;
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
    pending_.clear();
    for (const DB_Element& element : branches_) {
        const int code = tryBranch(element);
        if (code != kRunDone) {
            debug_reference("tryBranch failed on: ", element);
            return code;
        }
    }
    orderPendingBranches();
    for (const DB_Element& pipe : pipes_) {
        for (const DB_Element& element : getPipeBranches(pipe))
            if (tryBranch(element) != kRunDone) debug_reference("tryBranch failed on: ", element);
        orderPendingBranches();
    }
    if (pending_.empty()) {
        if (krv::rr_isDebugBitSet(krv::kDebugProgress)) {
            krv::rr_debugLine(krv::kDebugProgress, "RR_ToBeRouted::prioritiseBranches(): will route in this order:");
            for (const Owned& branch : order_) krv::rr_debugLine(krv::kDebugProgress, reference_text(branch->element()));
        }
        cursor_valid_ = false;
        return kRunDone;
    }
    krv::rr_debugLine(krv::kDebugProgress, "RR_ToBeRouted::prioritiseBranches(): could not route " +
                                               std::to_string(pending_.size()) + " branches :");
    for (const Owned& branch : pending_) {
        debug_reference("", branch->element());
        if (tryHeadComponent(*branch) == kRunWaiting) {
            krv::rr_reportMessage(kHeadNotDerivable, "head position cannot be derived", branch->element());
        } else {
            krv::rr_reportMessage(kTailNotDerivable, "tail position cannot be derived", branch->element());
        }
    }
    return kRunSomeUnordered;
}

DB_Element RR_ToBeRouted::nextBranch() {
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
    if (prioritiseBranches() != kRunDone || order_.empty()) return false;
    return order_.front()->getWorkPointName(index - 1, text);
}

int RR_ToBeRouted::routeAll() {
    if (order_.empty()) prioritiseBranches();
    for (const Owned& branch : order_) {
        branch->prepareForRouting();
        branch->route(nullptr, nullptr);
    }
    return kRunDone;
}
