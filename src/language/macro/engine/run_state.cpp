#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/varstore/local_variable_store.h"
#include "support/lasting_record.h"

namespace krv {

bool zek_need_scope() {
    ZekRunState& state = zek_run_state();
    if (!state.stack.empty()) return true;
    if (!state.not_started_noted) {
        state.not_started_noted = true;
        zek_error_stream("ZEK engine not started");
    }
    return false;
}

ZEKLocalVariableStore& zek_current_store() {
    ZekRunState& state = zek_run_state();
    if (!state.stack.empty()) return state.stack.back()->store();
    // Before the engine starts (and after its scopes went at exit) the
    // entries still work on variables, through a store of their own.
    static LastingRecord<ZEKLocalVariableStore> before_start;
    return before_start.get();
}

}  // namespace krv
