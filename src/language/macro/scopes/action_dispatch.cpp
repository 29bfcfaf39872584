// The scope action dispatchers, from the most special scope to the most
// general: a function scope takes its header and return, a file scope the
// control statements, definitions and error modes, every scope the engine's
// own commands; a number no scope takes raises (46, 80) and drops the rest
// of the line. The actions of array loops are the stand-in's.
#include <string>

#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/scope_actions.h"
#include "language/macro/scopes/statement_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

bool in(int32_t action, int32_t from, int32_t to) { return action >= from && action <= to; }

}  // namespace

void ZEKScope::doAction(int32_t action) {
    if (in(action, 55, 58) || in(action, 60, 64) || action == 66 || action == 77 || action == 78 ||
        in(action, 100, 102)) {
        zek_command_action(*this, action);
        return;
    }
    if (action == 59 || action == 65) return;
    zek_set_message_int(1, action);
    zek_raise_engine_error(80);
    skipRestOfLine();
}

void ZEKFileScope::doAction(int32_t action) {
    if ((trace_flag<kMacroEngineFlag>() & 8) != 0) {
        trace_values::text("action number : " + std::to_string(action));
        trace_values::end_line();
    }
    if (in(action, 1, 4)) return zek_if_action(*this, action);
    if (in(action, 5, 11) || action == 98 || action == 99) return zek_do_action(*this, action);
    if (in(action, 12, 15) || action == 19) return zek_loop_exit_action(*this, action);
    if (in(action, 16, 18)) return zek_label_action(*this, action);
    if (in(action, 22, 25) || action == 27 || action == 29 || action == 33 || action == 41) {
        return zek_handle_action(*this, action);
    }
    if (action == 26 || action == 28 || in(action, 34, 37)) return;
    if (in(action, 20, 21) || in(action, 30, 32) || in(action, 38, 40) || action == 43 || action == 47) {
        zek_return_action(*this, action);
        return;
    }
    if (in(action, 70, 75) || action == 97) {
        zek_header_action(*this, action);
        return;
    }
    if (action == 42 || in(action, 44, 46) || action == 48 || action == 67) {
        zek_scope_action(*this, action);
        return;
    }
    ZEKScope::doAction(action);
}

void ZEKFunctionScope::doAction(int32_t action) {
    if (action == 49 || in(action, 51, 54)) {
        zek_header_action(*this, action);
        return;
    }
    if (action == 50) return;
    ZEKFileScope::doAction(action);
}

}  // namespace krv
