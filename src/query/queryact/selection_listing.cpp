// The elements that the last compiled selection finds, one a line.
#include <array>
#include <vector>

#include "database/kernel/interface/stack_guard.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/selection_results.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/query_send_out.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr std::size_t kSelectionWords = 10000;

}  // namespace

void QALL(int32_t /*mode*/) {
    const RoutineTrace<kActionsFlag> trace("queryact/QALL");
    std::vector<int32_t> selection(kSelectionWords);
    int32_t status = 0;
    ATGTST(selection, status);
    if (status != 0) return MOLMES(status);
    EVAATT(selection, false, status);
    if (status != 0) return MOLMES(status);
    const DB_StackGuard kept;
    const int32_t found = EVACNT();
    for (int32_t i = 1; i <= found; ++i) {
        std::array<int32_t, 2> reference{};
        int32_t type = 0;
        EVAGET(i, reference, type);
        QADNL();
        // A selection of a whole plant names more than a level holds: its
        // finished lines go out as they grow.
        query_send_out_when_full();
        if (type == kImpliedTubeType) QADCHN("ILeave tube of ");
        QADRFF(reference, 3, kFullNameFlag);
    }
    if (found <= 0) QADCHS("None");
}

}  // namespace krv
