// RETURN, the on-error modes and the errors a macro raises or sets aside.
#include <string>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/statement_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// Every open block cleans up, back to the scope; then, when lines run, the
// scope ends.
void return_from(ZEKFileScope& scope) {
    if (zek_run_state().execution) {
        scope.finish();
        return;
    }
    for (ZEKBaseScope* block = scope.currentBlock(); block != &scope; block = block->owner()) {
        block->exitCleanUp(scope.store());
        scope.setCurrentBlock(block->owner());
    }
}

}  // namespace

void zek_return_action(ZEKFileScope& scope, int32_t action) {
    switch (action) {
        case 20: zek_fatal_error("ZEK Action 20 was invoked - was thought to be obsolete.", 20, "scopes");
        case 21: return_from(scope); return;
        case 30: scope.setOnErrorMode(0); return;
        case 31: scope.setOnErrorMode(1); return;
        case 32:
            scope.setOnErrorMode(2);
            scope.setOnErrorText(zek_statement_name());
            return;
        case 38: zek_restore_saved_error(); return;
        case 39: zek_raise_error(-1, zek_token_integer(), " "); return;
        case 40: zek_raise_error(-1, zek_token_integer(), zek_statement_text()); return;
        case 43: scope.setOnErrorMode(4); return;
        case 47: zek_silence_pending_error(); return;
        default: return;
    }
}

}  // namespace krv
