#include "platform/os/faults.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "platform/os/errors.h"

namespace os {
namespace {

struct PlannedFault {
    int countdown = 0;  // calls left until the failing one; 0 when none is planned
    int error_code = 0;
    bool sticky = false;
    bool failing = false;  // a sticky fault has begun
};

// The one plan of the process, one entry per kind of call.
struct FaultPlan {
    std::array<PlannedFault, kFaultedCallKinds> faults;
    std::array<int, kFaultedCallKinds> kill_countdowns{};  // calls left until the last one; 0: none
    std::array<int, kFaultedCallKinds> completed{};
};

FaultPlan& fault_plan() {
    static FaultPlan plan;
    return plan;
}

PlannedFault& fault_of(FaultedCall call) { return fault_plan().faults[static_cast<std::size_t>(call)]; }

}  // namespace

void inject_fault(FaultedCall call, int nth, int error_code, bool sticky) {
    PlannedFault& fault = fault_of(call);
    fault = PlannedFault{};
    if (nth < 1) return;
    fault.countdown = nth;
    fault.error_code = error_code;
    fault.sticky = sticky;
}

void clear_faults() { fault_plan() = FaultPlan{}; }

bool fault_due(FaultedCall call) {
    PlannedFault& fault = fault_of(call);
    bool fails = fault.failing;
    if (!fails && fault.countdown > 0 && --fault.countdown == 0) {
        fails = true;
        fault.failing = fault.sticky;
    }
    if (!fails) return false;
    errno = fault.error_code;
    set_last_error(fault.error_code);
    return true;
}

void inject_kill_after(FaultedCall call, int nth) {
    fault_plan().kill_countdowns[static_cast<std::size_t>(call)] = nth < 1 ? 0 : nth;
}

void call_done(FaultedCall call) {
    ++fault_plan().completed[static_cast<std::size_t>(call)];
    int& countdown = fault_plan().kill_countdowns[static_cast<std::size_t>(call)];
    if (countdown > 0 && --countdown == 0) ::kill(::getpid(), SIGKILL);
}

int completed_calls(FaultedCall call) { return fault_plan().completed[static_cast<std::size_t>(call)]; }

}  // namespace os
