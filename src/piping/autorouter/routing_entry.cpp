/*
 * Passes the router commands on to one RR_ToBeRouted held in a function-local static pointer,
 * turning reference words into elements on the way in and back into words on the way out. A run
 * has to be created before branches or pipes are added, since without one they are silently
 * dropped.
 */
#include "piping/autorouter/routing_entry.h"

#include <algorithm>
#include <memory>
#include <string>

#include "database/project/muvo_mrb/database_type_codes.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/routing_run.h"

namespace krv {
namespace {

constexpr int32_t kDebugTraceFlag = 21;
constexpr int32_t kNothingFurther = 1;

std::unique_ptr<RR_ToBeRouted>& run_pointer() {
    static std::unique_ptr<RR_ToBeRouted> run;
    return run;
}

DB_Element element_of(std::span<const int32_t, 2> words) { return DB_Element(DB_Ref(words[0], words[1])); }

}  // namespace

RR_ToBeRouted* rr_currentRun() { return run_pointer().get(); }

void rr_createToBeRouted() {
    // The old run is destroyed before the new one is constructed, so a pointer taken earlier from
    // rr_currentRun must not be used after this.
    run_pointer().reset();
    run_pointer() = std::make_unique<RR_ToBeRouted>();
    rr_debugFlags() = TRFLAG(kDebugTraceFlag);
}

void rr_addBranch(std::span<const int32_t, 2> branch) {
    if (RR_ToBeRouted* run = rr_currentRun()) run->addBranch(element_of(branch));
}

void rr_addPipe(std::span<const int32_t, 2> pipe) {
    if (RR_ToBeRouted* run = rr_currentRun()) run->addPipe(element_of(pipe));
}

int32_t rr_prioritiseBranches() {
    RR_ToBeRouted* run = rr_currentRun();
    return run != nullptr ? run->prioritiseBranches() : kRunDone;
}

void rr_getNextBranch(std::span<int32_t, 2> branch, int32_t& status) {
    RR_ToBeRouted* run = rr_currentRun();
    const DB_Element next = run != nullptr ? run->nextBranch() : DB_Element();
    if (!next.isNull()) {
        const DB_Ref reference = next->ref();
        branch[0] = reference[0];
        branch[1] = reference[1];
        status = 0;
        return;
    }
    branch[0] = 0;
    branch[1] = 0;
    status = kNothingFurther;
    // Reaching the end drops the added branches and pipes as well as the order, so stepping
    // through again means adding them anew.
    if (run != nullptr) run->reset();
}

int32_t rr_addConnectedBranches() {
    if (RR_ToBeRouted* run = rr_currentRun()) run->addConnectedBranches();
    return kRunDone;
}

void rr_getWorkPointName(int32_t index, std::span<char> text, int32_t size, int32_t& length, int32_t& status) {
    std::string name;
    RR_ToBeRouted* run = rr_currentRun();
    // The run subtracts 1 from the index, so 0 and below are turned away here.
    if (run == nullptr || index < 1 || !run->getWorkPointName(index, name)) {
        status = kNothingFurther;
        return;
    }
    // The caller's length is believed only as far as its text reaches.
    const std::size_t room = std::min(text.size(), static_cast<std::size_t>(std::max(size, 0)));
    // A text of 10, a size of 6 and a name of 8 characters copy 6; a negative size counts as 0 and
    // gives length 0 with status 0.
    const std::size_t copied = std::min(room, name.size());
    std::copy_n(name.begin(), copied, text.begin());
    length = static_cast<int32_t>(copied);
    status = 0;
}

int32_t rr_routeBranches() {
    if (RR_ToBeRouted* run = rr_currentRun()) run->routeAll();
    return kRunDone;
}

void rr_deleteToBeRouted() { run_pointer().reset(); }

}  // namespace krv
