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

namespace {

// Before the engine starts (and after its scopes went at exit) the entries
// still work on variables, through a store of their own. Apart, so that the
// asking of a running engine saves no registers for the first use of it.
[[gnu::noinline]] ZEKLocalVariableStore& store_before_start(ZekRunState& state) {
    static LastingRecord<ZEKLocalVariableStore> before_start;
    state.store_before_start = &before_start.get();
    return before_start.get();
}

}  // namespace

ZEKLocalVariableStore& zek_current_store() {
    ZekRunState& state = zek_run_state();
    if (!state.stack.empty()) [[likely]] return state.stack.back()->store();
    if (state.store_before_start != nullptr) [[likely]] return *state.store_before_start;
    return store_before_start(state);
}

}  // namespace krv
