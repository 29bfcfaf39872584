// The network of branches connected to one branch: through the tees along
// it and through what its head and tail hang on, depth first. The walk keeps
// its own stack, so a long chain of branches cannot exhaust the call stack,
// and a branch already collected is never visited again, which ends cycles.
#include <memory>
#include <vector>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/routing_run.h"
#include "piping/router/objects/component_factories.h"

namespace {

bool router_placed(const RR_PipingComponent& component) {
    const int state = component.placementState();
    return state == 1 || state == 2;
}

// The branch an end leads on to, or the null element.
DB_Element end_neighbour(RR_MUVOComponent* end, bool at_tail) {
    if (end == nullptr) return DB_Element();
    if (end->isPipingComponent()) {
        const auto& piping = static_cast<const RR_PipingComponent&>(*end);
        if ((!piping.isPositioned() || router_placed(piping)) && piping.hasConnectedBranches()) return end->owner();
    }
    if (end->isBranchBranchConnection() && (at_tail || !end->isPositioned())) return end->element();
    return DB_Element();
}

// What a branch leads on to, in the order of the walk.
std::vector<DB_Element> neighbours_of(const RR_Branch& branch) {
    std::vector<DB_Element> found;
    for (const DB_RouterObject* member = branch.firstMemberObject(); member != nullptr;
         member = member->nextObject()) {
        if (!member->isPipingComponent()) continue;
        const auto& piping = static_cast<const RR_PipingComponent&>(*member);
        for (const DB_Element& connected : piping.getConnectedBranches())
            if (connected->isValid()) found.push_back(connected);
    }
    found.push_back(end_neighbour(branch.getHeadPtr(), false));
    found.push_back(end_neighbour(branch.getTailPtr(), true));
    return found;
}

}  // namespace

void RR_ToBeRouted::collectConnectedBranches(Owned branch, std::vector<Owned>& list) {
    struct Frame {
        std::vector<DB_Element> neighbours;
        std::size_t next = 0;
    };
    std::vector<Frame> stack;
    const auto enter = [&](Owned entered) {
        stack.push_back({neighbours_of(*entered)});
        list.push_back(std::move(entered));
    };
    enter(std::move(branch));
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.neighbours.size()) {
            stack.pop_back();
            continue;
        }
        const DB_Element neighbour = frame.neighbours[frame.next++];
        if (isInList(neighbour, list)) continue;
        if (Owned made{RRconstructBranchForRouter(neighbour)}) enter(std::move(made));
    }
}

int RR_ToBeRouted::addConnectedBranches() {
    if (branches_.empty()) return kRunDone;
    Owned first{RRconstructBranchForRouter(branches_.front())};
    if (first == nullptr) return kRunDone;
    std::vector<Owned> collected;
    collectConnectedBranches(std::move(first), collected);
    for (Owned& branch : collected) appendToOrder(std::move(branch));
    return kRunDone;
}
