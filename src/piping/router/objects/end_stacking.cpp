// The branch's first member brought against the branch head, and its last
// against the tail: flipped to face it, connected, and either set off by the
// shortest tube with the connection components the end needs, or, at a
// free end, given a connection component that fits, found by trial.
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/trial_connector.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kFits = 1;
constexpr int kHeadTypeNotSet = 732;
constexpr int kFixedToHead = 743;
constexpr int kFixedToTail = 744;
constexpr int kMostOffers = 1000;

// The first candidate of the end's connection search whose end towards the
// branch end fits it (flipped once when it fits the other way round); the
// connector keeps no hold on it. Null when the search runs out.
RR_PipingComponent* fitting_end_component(RR_Branch& branch, int end) {
    const int towards = end == 0 ? 1 : 0;
    RR_TrialConnector connector(&branch, end);
    // The connector's type order is short; the bound only keeps a connector
    // that kept answering a tube from holding the walk.
    for (int offered = 0; offered < kMostOffers; ++offered) {
        bool tube = false;
        RR_PipingComponent* candidate = connector.nextConnector(tube);
        if (candidate == nullptr) {
            if (tube) continue;
            return nullptr;
        }
        candidate->connectToNeighbour(towards);
        if (rr_getConnectionFit(*candidate, towards) != kFits) {
            candidate->flip();
            candidate->connectToNeighbour(towards);
        }
        if (rr_getConnectionFit(*candidate, towards) == kFits) return connector.release();
    }
    return nullptr;
}

}  // namespace

void RR_PipingComponent::stackToHead() {
    if (previousObject() != nullptr) return;
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return;
    const bool movable = isFree();
    if (movable) {
        if (getInt(*ATT_LCON) == kNoConnectionType && nextObject() != nullptr) flip();
        connectToNeighbour(1);
    }
    if (branch->getInt(*ATT_HCON) == 0) {
        if (!isCreatedByRouter() && getInt(*ATT_ACON) != kNoConnectionType)
            krv::rr_reportMessage(kHeadTypeNotSet, "Head connection-type not set for Branch ", branch->element());
        return;
    }
    if (rr_getConnectionFit(*this, 1) == kFits) return;
    if (!movable) {
        krv::rr_reportMessage(kFixedToHead, "Trying to stack fixed component to head", element());
        return;
    }
    const double length = branch->getHeadMinTubeLength();
    moveBy(length, 0);
    if (rr_getConnectionFit(*branch, 0) != 0) {
        if (auto* head = dynamic_cast<RR_HeadConstraint*>(branch->getHeadConstraintPtr()); head != nullptr)
            head->setEndOffset(length);
        RR_PipingComponent* first = nullptr;
        connectionComponentsForFixed(1, first, nullptr);
        if (first == nullptr || first == this) return;
        const D3_Point remembered = first->getPosition();
        first->connectToNeighbour(1);
        if (rr_getConnectionFit(*first, 1) == kFits) {
            for (RR_PipingComponent* at = RR_Branch::neighbourComponent(first, 0); at != nullptr;
                 at = RR_Branch::neighbourComponent(at, 0)) {
                at->connectToNeighbour(1);
                if (at == this) break;
            }
            return;
        }
        first->setPosition(remembered);
        const double total = krv::length_up_to(first, 0, this);
        for (RR_PipingComponent* at = this; at != nullptr; at = RR_Branch::neighbourComponent(at, 1))
            at->moveBy(total, 0);
        return;
    }
    RR_PipingComponent* chosen = fitting_end_component(*branch, 0);
    if (chosen == nullptr) {
        krv::rr_reportMessage(kConnectionMessage, "No suitable connection component found", element());
        return;
    }
    branch->insertMemberFirst(chosen);
    unposition();
    RR_PipingComponent* first = nullptr;
    chosen->connectionComponentsForFixed(0, first, nullptr);
    insertConnectionComponentsAndPosition(1, first);
}

void RR_PipingComponent::stackToTail() {
    if (nextObject() != nullptr) return;
    RR_Branch* branch = krv::owning_branch(*this);
    if (branch == nullptr) return;
    const bool movable = isFree();
    if (movable) {
        if (getInt(*ATT_ACON) == kNoConnectionType) flip();
        connectToNeighbour(0);
    }
    if (branch->getInt(*ATT_TCON) == 0) return;
    if (rr_getConnectionFit(*this, 0) == kFits) return;
    if (!movable) {
        krv::rr_reportMessage(kFixedToTail, "Trying to stack fixed component to tail", element());
        return;
    }
    const double length = branch->getTailMinTubeLength();
    moveBy(length, 1);
    if (rr_getConnectionFit(*branch, 1) != 0) {
        if (auto* tail = dynamic_cast<RR_TailConstraint*>(branch->getTailConstraintPtr()); tail != nullptr)
            tail->setEndOffset(length);
        RR_PipingComponent* last = nullptr;
        connectionComponentsForFixed(0, last, nullptr);
        if (last == nullptr || last == this) return;
        const double total = krv::length_up_to(last, 1, this);
        for (RR_PipingComponent* at = this; at != nullptr; at = RR_Branch::neighbourComponent(at, 0))
            at->moveBy(total, 1);
        return;
    }
    RR_PipingComponent* chosen = fitting_end_component(*branch, 1);
    if (chosen == nullptr) {
        krv::rr_reportMessage(kConnectionMessage, "No suitable connection component found", element());
        return;
    }
    branch->appendMember(chosen);
    RR_PipingComponent* last = nullptr;
    chosen->connectionComponentsForFixed(1, last, nullptr);
    insertConnectionComponentsAndPosition(0, last);
}
