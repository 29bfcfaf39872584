/*
 * A function-local static holds one message for the whole process, and each later failure
 * overwrites the earlier one.
 */
#include "module/startup_error.h"

namespace krv {

StartupErrorRecord& startup_error() {
    static StartupErrorRecord record;
    return record;
}

bool keep_startup_error(const StatusPair& status) {
    if (status == StatusPair{}) return false;
    startup_error().message.CopyFromRoutineLayer(status.module, status.number);
    return true;
}

}  // namespace krv
