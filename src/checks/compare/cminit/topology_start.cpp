// The one start of the graph-object and topology routines.
#include "checks/compare/cminit/topology_start.h"

#include "checks/compare/comparison_markers.h"
#include "checks/compare/gh_internal/graph_marks.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// MUINIT fills one process-wide record the first time it gets both marks; from then on started is
// set and each later call returns with status 0.
TopologyStartRecord& topology_start_record() {
    static TopologyStartRecord record;
    return record;
}

void MUINIT(int32_t area, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("mulib/MUINIT");
    status = 0;
    TopologyStartRecord& record = topology_start_record();
    if (record.started) return;
    std::array<int32_t, 2> marks{};
    for (int32_t& mark : marks) {
        GHACQM(mark, status);
        if (status != 0) return;
    }
    // Nothing is stored until both marks are in hand, so a failure on the second leaves the record
    // as it was.
    record.area = area;
    record.marks = marks;
    record.ready = kTopologyReady;
    record.started = true;
}

}  // namespace krv
