// The tracer's command action: CPU timing, the CPU report, the trace flags
// of the layers with the kernel's call tracing, and the echo of trace lines.
#include "database/dictionary/attribute_operand.h"
#include "database/kernel/interface/configuration.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"

namespace krv {
namespace {

// The layer flags that step 7 switches on; the kernel's calls are traced
// from flag 2 on.
constexpr int32_t kLastLayerFlag = 6;
constexpr int32_t kKernelCallsMask = 1;

}  // namespace

void MTRACT(int32_t& step) {
    const RoutineTrace<kGeneralCommandsFlag> trace("attactlib/MTRACT");
    switch (step) {
        case 2:
            MTRSCP(false);
            return;
        case 3:
        case 4:
        case 5:
        case 6:
            MTROCP("DEBUG");
            MTRSCP(true);
            return;
        case 7:
            for (int32_t flag = 1; flag <= kLastLayerFlag; ++flag) {
                MTRSFL(flag, 1);
                if (flag == kDatabaseInterfaceFlag) DSTTRC(kKernelCallsMask);
            }
            MTRSTB(true);
            MTRSOU(true);
            return;
        case 8:
            MTRSTB(true);
            MTRSOU(false);
            return;
        default:
            MTRSCP(true);
            return;
    }
}

}  // namespace krv
