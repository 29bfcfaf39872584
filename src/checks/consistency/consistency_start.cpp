/*
 * Puts the checker's shared state at its start values and runs OPTDEF and CATDEF, so that a run
 * begins with default options, no group depth and no tail due.
 */
#include "checks/consistency/consistency_start.h"

#include "checks/consistency/consistency_options.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/error_list.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv {

void DNINIT() {
    const DataconTrace trace("datacon/DNINIT");
    DCSTAT& state = check_state();
    state.savedRef = {0, 0};
    OPTDEF();
    CATDEF();
    state.groupDepth = 0;
    state.baseIndent = 8;
    state.tailDue = false;
    representation_settings().angle_tolerance[0] = 0.001F;
}

}  // namespace krv
