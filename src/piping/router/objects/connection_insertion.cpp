// Connection components between a component and its neighbour, offered by
// the trial connector one after another until the ends fit. Four at one end
// are the most a fit may take: a fifth is never inserted, so that a
// specification that cannot close the gap ends the search.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/connection_ends.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/objects/traced_operation.h"
#include "piping/router/objects/trial_connector.h"
#include "runtime/console/console.h"

namespace {

constexpr int kMostConnectionComponents = 4;

void report_too_many(const RR_PipingComponent& component) {
    krv::rr_reportMessage(kConnectionMessage, "Too many connection components added", component.element());
}

void report_none_found(const RR_PipingComponent& component) {
    krv::rr_reportMessage(kConnectionMessage, "No suitable connection component found", component.element());
}

void print_connection_end(const RR_PipingComponent& component, int end) {
    if (!krv::rr_isDebugBitSet(krv::kDebugConnectionLines)) return;
    krv::console_output_line(end == 0 ? "Leave of " : end == 1 ? "Arrive of " : "Sub-branch of ");
    component.print(0);
}

// The side connectToNeighbour takes for the neighbour at the end: the
// previous member for the arrive end, else the next.
int side_towards(int end) { return end == 1 ? 1 : 0; }
// The side a component beyond the end takes to meet this one.
int side_back(int end) { return end == 1 ? 0 : 1; }

// Links the taken candidate beyond last in the member list.
bool link_beyond(RR_PipingComponent& last, RR_PipingComponent* candidate, int end) {
    DB_RouterObject* list = last.ownerObject();
    if (list == nullptr) return false;
    return end == 1 ? list->insertMemberBefore(&last, candidate) : list->insertMemberAfter(&last, candidate);
}

// Every component from last back to the first one connected towards the end.
void connect_back(RR_PipingComponent* last, const RR_PipingComponent* first, int end) {
    for (RR_PipingComponent* c = last; c != nullptr;
         c = c == first ? nullptr : RR_Branch::neighbourComponent(c, side_back(end)))
        c->connectToNeighbour(side_towards(end));
}

// The connection search from the component towards the side: candidates
// are offered one after another and each that fits is linked beyond the
// last one taken, until one closes the gap. Its users differ in how a
// candidate is connected, what a plain tube does, when the gap is closed
// and what a failure undoes.
template <class Connect, class OnTube, class Closes, class OnFail>
int search_connection(RR_PipingComponent& component, int side, const Connect& connect, const OnTube& onTube,
                      const Closes& closes, const OnFail& onFail) {
    RR_PipingComponent* last = &component;
    std::optional<RR_TrialConnector> connector(std::in_place, last, side);
    int count = 0;
    for (;;) {
        if (count >= kMostConnectionComponents) {
            onFail();
            report_too_many(component);
            return kConnectionFailed;
        }
        bool tube = false;
        RR_PipingComponent* candidate = connector->nextConnector(tube);
        if (candidate == nullptr) {
            if (!tube) {
                onFail();
                report_none_found(component);
                return kConnectionFailed;
            }
            if (const std::optional<int> answer = onTube(*last)) return *answer;
            continue;
        }
        connect(*candidate);
        const int fit = last->getConnectionCompatibility(side);
        if (fit == 0) continue;
        if (fit == 2) {
            candidate->flip();
            connect(*candidate);
        }
        connector->release();
        if (!link_beyond(*last, candidate, side)) {
            krv::delete_member(candidate);
            onFail();
            report_none_found(component);
            return kConnectionFailed;
        }
        last = candidate;
        ++count;
        if (closes(*last)) return kConnectionDone;
        connector.emplace(last, side);
    }
}

}  // namespace

int RR_PipingComponent::insertConnectionComponents(int end) {
    const RR_TracedOperation traced("router/insertConnectionComponents");
    print_connection_end(*this, end);
    // A closed end meets nothing: nothing is inserted against it.
    if (needsNoConnection(end)) return kConnectionDone;
    const int side = side_towards(end);
    RR_PipingComponent* neighbour = RR_Branch::neighbourComponent(this, side);
    if (neighbour == nullptr || !isPositioned()) return kConnectionNotApplicable;
    const bool neighbour_free = !neighbour->isPositioned();
    if (connectsDirectly(side)) return kConnectionDone;
    const double length = rr_minTubeAtEnd(*this, side);
    if (neighbour_free) {
        neighbour->connectToNeighbour(side_back(end));
        if (connectsDirectly(side)) return kConnectionDone;
        neighbour->moveBy(length, end == 1 ? 1 : 0);
    }
    const auto release_neighbour = [&] {
        if (neighbour_free) neighbour->unposition();
    };
    return search_connection(
        *this, side,
        [&](RR_PipingComponent& candidate) {
            candidate.connectToNeighbour(side_back(end));
            if (neighbour_free) neighbour->connectToNeighbour(side_back(end));
        },
        [&](RR_PipingComponent& last) -> std::optional<int> {
            if (neighbour_free)
                neighbour->moveBy(length, end == 1 ? 1 : 0);
            else if (connectsPastConstraintBend(end))
                return kConnectionDone;
            if (!last.connectsDirectly(side)) return std::nullopt;
            rr_setExtensionAtEnd(last, side, length);
            release_neighbour();
            return kConnectionDone;
        },
        [&](RR_PipingComponent& last) {
            if (!last.connectsDirectly(side)) return false;
            release_neighbour();
            return true;
        },
        release_neighbour);
}

int RR_PipingComponent::insertConnectionComponentsAndPosition(int end, RR_PipingComponent*& last) {
    const RR_TracedOperation traced("router/insertConnectionComponentsAndPosition");
    print_connection_end(*this, end);
    last = this;
    const int side = side_towards(end);
    RR_PipingComponent* neighbour = RR_Branch::neighbourComponent(this, side);
    if (neighbour == nullptr) return kConnectionNotApplicable;
    if (isPositioned()) return connectsDirectly(side) ? kConnectionDone : kConnectionNotApplicable;
    if (!neighbour->isPositioned()) return kConnectionNotApplicable;
    connectToNeighbour(side);
    if (connectsDirectly(side)) return kConnectionDone;
    const double length = rr_minTubeAtEnd(*this, side);
    const int move_end = end != 1 ? 1 : 0;
    moveBy(length, move_end);
    if (connectsDirectly(side)) {
        neighbour->insertConnectionComponents(side_back(end));
        connectToNeighbour(side);
        if (!connectsDirectly(side)) {
            moveBy(length, move_end);
            rr_setExtensionAtEnd(*this, side, length);
        }
        return kConnectionDone;
    }
    // What the router put against the fixed neighbour before gives way.
    for (RR_PipingComponent* beyond = RR_Branch::neighbourComponent(neighbour, side);
         beyond != nullptr && neighbour->isInsertedByRouter();
         beyond = RR_Branch::neighbourComponent(neighbour, side)) {
        krv::delete_member(neighbour);
        neighbour = beyond;
        connectToNeighbour(side);
        if (connectsDirectly(side)) return kConnectionDone;
    }
    auto connector = std::make_unique<RR_TrialConnector>(this, side);
    int count = 0;
    for (;;) {
        if (count >= kMostConnectionComponents) {
            report_too_many(*this);
            return kConnectionFailed;
        }
        bool tube = false;
        RR_PipingComponent* candidate = connector->nextConnector(tube);
        if (candidate == nullptr) {
            if (!tube) {
                report_none_found(*this);
                return kConnectionFailed;
            }
            last->connectToNeighbour(side);
            last->moveBy(length, move_end);
            if (last->connectsDirectly(side)) {
                neighbour->insertConnectionComponents(side_back(end));
                last->connectToNeighbour(side);
                last->moveBy(length, move_end);
                connect_back(last, this, end);
                rr_setExtensionAtEnd(*last, side, length);
                return kConnectionDone;
            }
            continue;
        }
        // Linked while on trial: the connector's deleting a refused one
        // takes it out of the list again; its next candidate is linked already.
        if (candidate->ownerObject() == nullptr && !link_beyond(*last, candidate, side)) {
            report_none_found(*this);
            return kConnectionFailed;
        }
        candidate->connectToNeighbour(side);
        connect_back(last, this, end);
        const int fit = last->getConnectionCompatibility(side);
        if (fit == 0) continue;
        if (fit == 2) {
            candidate->flip();
            candidate->connectToNeighbour(side);
            connect_back(last, this, end);
        }
        connector->release();
        last = candidate;
        if (last->connectsDirectly(side)) return kConnectionDone;
        ++count;
        connector = std::make_unique<RR_TrialConnector>(last, side);
    }
}

int RR_PipingComponent::connectionComponentsAtTail() {
    const RR_TracedOperation traced("router/connectionComponentsAtTail");
    if (needsNoConnection(0)) return kConnectionDone;
    if (!isPositioned()) return kConnectionNotApplicable;
    if (connectsDirectly(0)) {
        reserveMinTubeAtEnd(0);
        return kConnectionDone;
    }
    const auto* branch = dynamic_cast<const RR_Branch*>(ownerObject());
    const DB_Element branch_element = owner();
    const bool open_tail = !branch_element.isNull() && branch_element->getInt(*ATT_TCON) == 0;
    return search_connection(
        *this, 0, [](RR_PipingComponent& candidate) { candidate.connectToNeighbour(1); },
        [&](RR_PipingComponent& last) -> std::optional<int> {
            if (!last.connectsDirectly(0)) return std::nullopt;
            last.setLeaveExtension(branch != nullptr ? branch->getTailMinTubeLength() : 0.0);
            return kConnectionDone;
        },
        [&](const RR_PipingComponent& last) {
            return last.connectsDirectly(0) || (open_tail && last.needsNoConnection(0));
        },
        [] {});
}
