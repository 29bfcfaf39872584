// ---- Text transfer file ----------------------------------------------------------------
// The text form of the transfer records is not built: no record can be
// formatted.
#include "drawings/isometric/iso_util/transfer_text.h"

namespace krv {

bool TRFLIN(std::span<int32_t, kTransferRecordWords> /*record*/, std::string_view /*version*/, std::string& line) {
    line.clear();
    return false;
}

}  // namespace krv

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
