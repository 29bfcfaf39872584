// TXDEST: the destination that the text-output routine of the file and
// variable commands writes composed lines to.
#include "database/project/adminlib/administration_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

OutputDestinationRecord& output_destination() {
    static OutputDestinationRecord record;
    return record;
}

void TXDEST(int32_t mode, int32_t token, std::span<const int32_t> name) {
    const RoutineTrace<kActionsFlag> trace("adminlib/TXDEST");
    OutputDestinationRecord& record = output_destination();
    record.mode = mode;
    record.token = token;
    record.name.assign(name.begin(), name.end());
}

}  // namespace krv
