// The engine's own commands: the variable dump, the traces, the library's
// index rebuilds and reload, the debug-handle switch, the loading of object
// and form definitions, and the statements of an object type's definition.
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_trace.h"
#include "language/macro/scopes/statement_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

void load_object(std::string_view type_name) {
    zek_load_object_definition(type_name);
    // The load reports failure through the pending error of the run state, so an error already
    // pending on entry would also lead to error 87.
    if (zek_run_state().pending_error == 0) return;
    zek_set_message_name(1, type_name);
    zek_raise_engine_error(87);
}

// The type being defined is kept as the scope's work text.
void begin_object(ZEKScope& scope) {
    const std::string name = zek_statement_word();
    if (name.empty()) zek_fatal_error("FATAL ERROR - CALL ZOVAN!!!", 100, "scopes");
    // Stored before the checks: define_member and end_object find the type by this text, which
    // must not change until the definition ends.
    scope.workText() = name;
    // A known type may be defined again if it is user definable; other known types are refused
    // with error 92 and no definition is begun.
    if (ZEKVariableStore::isKnownTypeName(name) && !ZEKVariableStore::isUserDefinableType(name)) {
        zek_set_message_name(1, name);
        zek_raise_engine_error(92);
        return;
    }
    scope.store().beginDefinition(name, 0);
}

void define_member(ZEKScope& scope) {
    // The member is read before its type, and both are read before any check.
    const std::string member = zek_statement_member();
    const std::string type = zek_statement_word();
    // The flag belongs to the engine data, not to this scope; a member outside a definition gives
    // error 93.
    if (!zek_engine_data().defining) {
        zek_raise_engine_error(93);
        return;
    }
    // A duplicate member is refused with its name as insert, but the definition stays open for
    // further members.
    if (ZEKVariableStore::hasMember(scope.workText(), member)) {
        zek_set_message_name(1, member);
        zek_raise_engine_error(78);
        return;
    }
    scope.store().defineMemberChecked(member, type);
}

void end_object(ZEKScope& scope) {
    if (!zek_engine_data().defining) {
        zek_raise_engine_error(93);
        return;
    }
    ZEKLocalVariableStore& store = scope.store();
    // The definition is closed before the attribute methods are added to the type named in the
    // work text.
    store.endDefinition();
    store.addAttributeMethods(scope.workText());
}

}  // namespace

// Runs one command by its action number; numbers not listed do nothing. Actions 100, 101 and 102
// form a sequence: begin a type, define its members, end it.
void zek_command_action(ZEKScope& scope, int32_t action) {
    ZekRunState& state = zek_run_state();
    switch (action) {
        case 55: scope.store().dumpVariables(); return;
        case 56: zek_set_macro_trace_level(100); return;
        case 57: zek_set_macro_trace_level(0); return;
        case 58: zek_write_call_trace(); return;
        case 60: zek_file_manager().rehashAll(); return;
        case 61: zek_file_manager().rehashFirst(); return;
        case 66: zek_file_manager().reloadIndex(); return;
        // The switch lives in the run state, so it outlasts the scope that set it; action 64 only
        // reports it.
        case 62: state.debug_handle = true; return;
        case 63: state.debug_handle = false; return;
        case 64:
            OCTEXT(state.debug_handle ? "ZEK DEBUG HANDLE ON" : "ZEK DEBUG HANDLE OFF");
            OCFLSH();
            return;
        // Action 77 takes a plain word as the type name, while 78 takes a variable.
        case 77: load_object(zek_statement_word()); return;
        case 78: zek_show_form_file(zek_statement_variable()); return;
        case 100: begin_object(scope); return;
        case 101: define_member(scope); return;
        case 102: end_object(scope); return;
        default: return;
    }
}

}  // namespace krv
