// The reset of every compile action before a command and after one was
// abandoned, so that a half-compiled expression, position or identifier
// leaves nothing behind.
#include "language/expressions/compile_state.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/position_actions.h"
#include "language/expressions/save_stack.h"
#include "model/catalogue/ppoint_results.h"
#include "module/idact/identification_list.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

[[gnu::hot]] void MLAINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("expract/MLAINI");
    ATPINI();
    EXAINI();
    DPAINI();
    IDAINI();
    PPAINI();
}

// The flags the routines above trace under.
bool compile_reset_traced() {
    return trace_flag<kDatabaseAccessFlag>() != 0 || trace_flag<kActionsFlag>() != 0 ||
           trace_flag<kLibrariesFlag>() != 0;
}

}  // namespace krv
