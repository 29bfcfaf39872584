// The process-wide counter of graph mark numbers.
#include "checks/compare/gh_internal/graph_marks.h"

#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

struct GraphMarkCounter {
    int32_t handed_out = 0;
};

GraphMarkCounter& graph_mark_counter() {
    static GraphMarkCounter counter;
    return counter;
}

}  // namespace

void GHACQM(int32_t& mark, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_internal/GHACQM");
    GraphMarkCounter& counter = graph_mark_counter();
    // Tested before anything is handed out, so a refused request changes neither the counter nor
    // the mark.
    if (counter.handed_out >= kGraphMarks) {
        status = kNoMarkLeft;
        return;
    }
    // The first caller gets 0 and the thirty-second 31, which leaves the counter at the limit.
    mark = counter.handed_out++;
    status = 0;
}

}  // namespace krv
