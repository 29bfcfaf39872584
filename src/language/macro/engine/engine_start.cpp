// The engine's start and the end of its scopes.
#include <optional>
#include <string>

#include "database/access/getattlib/kept_text_reads.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/attribute_shortcuts.h"
#include "language/macro/command_engine.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_trace.h"
#include "language/macro/scopes/line_trace.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "platform/os/environment.h"

namespace krv {
namespace {

// The comparison is exact and an unset variable matches nothing. A switch read as
// environment_is(name, "ON") is therefore off by default, and one read as !environment_is(name,
// "OFF") is on by default and stays on for "off" in small letters.
bool environment_is(std::string_view name, std::string_view value) {
    const std::optional<std::string> setting = os::get_environment(name);
    return setting && *setting == value;
}

}  // namespace

// Empties the stack from the top down and clears the error and result state that belonged to it.
// Unlike zek_take_off_top_scope it writes no exit lines or timings, so it is for discarding a run,
// not for ending a scope normally.
void zek_drop_scopes() {
    ZekRunState& state = zek_run_state();
    while (!state.stack.empty()) state.stack.pop_back();
    state.pending_error = 0;
    state.saved_error = 0;
    state.reported_error = 0;
    state.function_result = 0;
    state.abandon = false;
    state.running_actions = 0;
}

void zek_start_engine(void (*fatal)()) {
    ZekRunState& state = zek_run_state();
    // The engine can be started more than once in a process; the flag keeps the exit routine from
    // being registered again.
    if (!state.exit_registered) {
        state.exit_registered = true;
        zek_register_exit(zek_destroy_all_scopes);
    }
    zek_drop_scopes();
    zek_trace_line("Instantiating engine object");
    // This scope becomes the front of the stack, which must be empty here: zek_queue_command falls
    // back on the front scope when the top one is no command, and the built-in types below go into
    // its store.
    state.stack.push_back(std::make_unique<ZEKInteractiveScope>("Input"));
    // Without a library there is nothing to load, and a session that uses
    // none is not told so at every start: the rehash and reload commands say it.
    if (os::get_environment("ZEKLIB")) zek_file_manager().reloadIndex();
    ZEKTOF();
    state.execution = true;
    if (environment_is("ZEKTRACE", "ON")) {
        ZEKTON();
    } else if (environment_is("ZEKTRACE", "TIMES")) {
        // From here on zek_enter_top_scope and zek_take_off_top_scope keep the scope timers.
        state.timing = true;
        zek_line_trace().openTimingFile("ZEKTRACE_TIMINGS");
    }
    state.debug_handle = environment_is("ZEKDEBUGHANDLE", "ON");
    state.debug = environment_is("ZEKDEBUG", "ON");
    state.keep_parses = !environment_is("ZEKKEEPPARSES", "OFF");
    state.take_kept_lines = !environment_is("ZEKKEPTLINES", "OFF");
    // Depends on the switch above: ZEKKEPTLINES=OFF turns both off, whatever ZEKKEPTPASSES says.
    state.take_kept_passes = state.take_kept_lines && !environment_is("ZEKKEPTPASSES", "OFF");
    state.run_kept_lines = !environment_is("ZEKKEPTRUNS", "OFF");
    state.steady_kept_runs = !environment_is("ZEKSTEADYRUNS", "OFF");
    state.plan_kept_steps = !environment_is("ZEKPLANNEDSTEPS", "OFF");
    state.keep_two_parses = !environment_is("ZEKTWOPARSES", "OFF");
    state.owe_access_paths = !environment_is("ZEKOWEDPATHS", "OFF");
    state.constant_remainders = !environment_is("ZEKCONSTANTREMAINDERS", "OFF");
    set_attribute_shortcuts(!environment_is("ZEKATTSHORTCUTS", "OFF"));
    set_getter_kept_texts(!environment_is("ZEKKEPTTEXTREADS", "OFF"));
    state.compile_lines = !environment_is("ZEKCOMPILEDLINES", "OFF");
    state.direct_appends = !environment_is("ZEKDIRECTAPPENDS", "OFF");
    state.arguments_in_place = !environment_is("ZEKARGUMENTSINPLACE", "OFF");
    state.frames_in_place = !environment_is("ZEKFRAMESINPLACE", "OFF");
    state.compile_calls = !environment_is("ZEKCOMPILEDCALLS", "OFF");
    set_world_reference_kept(!environment_is("ZEKKEPTWORLD", "OFF"));
    set_name_look_ups_kept(!environment_is("ZEKKEPTNAMES", "OFF"));
    db3_set_lookups_kept(!environment_is("ZEKKEPTLOOKUPS", "OFF"));
    zek_engine_data().token_runs = !environment_is("ZEKTOKENRUNS", "OFF");
    zek_top_scope().store().defineBuiltInTypes(fatal);
    zek_take_waiting_error();
}

// The scopes stay on the stack; each is only told to release its source.
void zek_release_sources() {
    for (const std::unique_ptr<ZEKScope>& scope : zek_run_state().stack) scope->releaseSource();
}

// Registered by zek_start_engine to run at exit. The globals are destroyed while the scopes still
// stand, and the stack is emptied after them.
void zek_destroy_all_scopes() {
    zek_trace_line("Destroying Global Variables and All Scopes ... ");
    ZEKVariableStore::destroyGlobals();
    zek_drop_scopes();
}

}  // namespace krv
