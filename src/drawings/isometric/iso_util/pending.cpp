// ---- Cut-list job ------------------------------------------------------------------------
// The cut list is not built: the job reports that it did not run.
#include "drawings/isometric/iso_util/cut_list_job.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

int32_t IPPRPT(std::string_view /*unique*/) {
    const RoutineTrace<kIsometricExtractionFlag> trace("ippcut/IPPRPT");
    return 12;
}

}  // namespace krv
