// ---- Component placing -------------------------------------------------------------
// The auto-router's placing is not built: nothing is placed and nothing
// changes; the call is only remembered.
#include <algorithm>

#include "piping/autorouter/router/component_placing.h"

namespace krv {
namespace {

constexpr int32_t kNothingPlaced = 1;

RomdexArguments& romdex_record() {
    static RomdexArguments record;
    return record;
}

}  // namespace

void ROMDEX(std::span<const int32_t, 2> element, std::span<const float, 3> arrive, std::span<const float, 3> leave,
            std::span<const float, 3> position, float selection, int32_t& status) {
    RomdexArguments& record = romdex_record();
    record.element = {element[0], element[1]};
    std::copy(arrive.begin(), arrive.end(), record.arrive.begin());
    std::copy(leave.begin(), leave.end(), record.leave.begin());
    std::copy(position.begin(), position.end(), record.position.begin());
    record.selection = selection;
    ++record.calls;
    status = kNothingPlaced;
}

const RomdexArguments& romdex_last_arguments() { return romdex_record(); }

void romdex_forget_arguments() { romdex_record() = RomdexArguments{}; }

}  // namespace krv

// ---- The entry interface ---------------------------------------------------------------
// The router object model is not built: a run keeps the branches and pipes
// added to it, orders the branches as they were added, and routes nothing.
#include "piping/autorouter/routing_entry.h"

namespace krv {
namespace {

constexpr int32_t kAllOrdered = 8;
constexpr int32_t kNoFurtherBranch = 1;

}  // namespace

RoutingRunRecord& routing_run_record() {
    static RoutingRunRecord record;
    return record;
}

void rr_createToBeRouted() {
    routing_run_record() = RoutingRunRecord{};
    routing_run_record().exists = true;
}

void rr_addBranch(std::span<const int32_t, 2> branch) { routing_run_record().branches.push_back({branch[0], branch[1]}); }

void rr_addPipe(std::span<const int32_t, 2> pipe) { routing_run_record().pipes.push_back({pipe[0], pipe[1]}); }

int32_t rr_prioritiseBranches() {
    RoutingRunRecord& run = routing_run_record();
    run.order = run.branches;
    run.next = 0;
    return kAllOrdered;
}

void rr_getNextBranch(std::span<int32_t, 2> branch, int32_t& status) {
    RoutingRunRecord& run = routing_run_record();
    if (run.next < run.order.size()) {
        branch[0] = run.order[run.next][0];
        branch[1] = run.order[run.next][1];
        ++run.next;
        status = 0;
        return;
    }
    branch[0] = 0;
    branch[1] = 0;
    status = kNoFurtherBranch;
    run.branches.clear();
    run.pipes.clear();
    run.order.clear();
    run.next = 0;
}

int32_t rr_addConnectedBranches() {
    RoutingRunRecord& run = routing_run_record();
    run.order.assign(run.branches.begin(), run.branches.begin() + (run.branches.empty() ? 0 : 1));
    run.next = 0;
    return kAllOrdered;
}

void rr_getWorkPointName(int32_t /*index*/, std::span<char> /*text*/, int32_t /*size*/, int32_t& /*length*/,
                         int32_t& status) {
    status = kNoFurtherBranch;
}

int32_t rr_routeBranches() {
    ++routing_run_record().routed;
    return kAllOrdered;
}

void rr_deleteToBeRouted() { routing_run_record() = RoutingRunRecord{}; }

}  // namespace krv
