// Function and method headers: the name checked against the call, each
// declared argument bound to the next actual one as a local reference, the
// result type kept. In an object file read to define, a method header files
// the method's overload with the line of its definition instead, and its
// body is passed over up to ENDMETHOD.
#include <algorithm>
#include <array>
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/statement_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

// The accessor writes one character code per element and returns how many there are. Clamping that
// count to 0..256 keeps the loop inside the buffer: a negative length gives an empty string, and a
// longer text is cut at 256. The mask keeps the low byte, so code 321 becomes 65, 'A'.
std::string token_text(int32_t (*accessor)(std::span<int32_t>)) {
    std::array<int32_t, 256> codes{};
    const int32_t length = std::clamp(accessor(codes), 0, static_cast<int32_t>(codes.size()));
    std::string text;
    for (int32_t i = 0; i < length; ++i) text += static_cast<char>(codes[static_cast<std::size_t>(i)] & 0xFF);
    return text;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    return zek_upper_case(a) == zek_upper_case(b);
}

// A mismatch is published and the scope finished on the spot, unlike the argument errors below,
// which are only raised. The name goes into the message before the error is raised.
void check_function_name(ZEKFileScope& scope) {
    const std::string defined = zek_statement_variable();
    if (same_name_ignoring_case(defined, scope.name())) return;
    zek_set_message_name(1, scope.name());
    zek_raise_engine_error(85);
    zek_collect_call_stack();
    zek_publish_error();
    scope.skipRestOfLine();
    scope.finish();
}

// The duplicate name is looked for first, so a name already in the store returns before any actual
// argument is asked for.
void bind_next_argument(ZEKFileScope& scope) {
    const std::string name = zek_statement_variable();
    zek_trace_line("Instantiating variable name object");
    const bool taken = scope.store().variableOfName(name, false) != nullptr;
    zek_trace_line("Destroying variable name object");
    if (taken) {
        zek_set_message_name(1, name);
        zek_raise_engine_error(86);
        return;
    }
    const std::string type = zek_statement_word();
    ZEKVariable* argument = scope.nextArgument();
    // The call passed fewer arguments than the header declares: with two passed and three
    // declared, the third declaration ends here.
    if (argument == nullptr) {
        zek_raise_engine_error(69);
        return;
    }
    if (!scope.bindArgument(argument, name, type)) {
        zek_set_message_name(1, name);
        zek_set_message_name(2, type);
        zek_raise_engine_error(68);
    }
}

// The opposite case of error 69: an actual argument is still left once the header's list has
// ended, as when three are passed and two declared.
void end_of_arguments(ZEKFileScope& scope) {
    if (scope.nextArgument() != nullptr) zek_raise_engine_error(70);
}

// The result of RETURN with a value: a copy as the declared type, or the
// error the fetch gave; nothing without a declared type.
void return_value(ZEKFileScope& scope) {
    if (scope.declaredType().empty()) {
        scope.setResult(0, false);
        return;
    }
    int32_t token = 0;
    // On failure the token goes on as it is, flagged by whether it lies outside the global token
    // table.
    if (!zek_function_result(scope.declaredType(), token)) {
        scope.setResult(token, !ZEKVariableStore::inGlobalTokenTable(token));
        return;
    }
    ZEKLocalVariableStore& store = zek_current_store();
    // The declared type was already used by the fetch, so the copy starts unnamed and untyped. If
    // it cannot be created, the scope's result is left untouched.
    ZEKVariable* copy = store.CreateVariable("", "UNTYPED", false);
    if (copy == nullptr) return;
    store.copyValue(copy->token(), token);
    scope.setResult(copy->token(), true);
}

// The object's own type, the scope's name in upper case, is filed as the first argument type,
// ahead of the declared ones that action 71 adds. A method with one REAL argument in scope
// `widget` is filed with WIDGET, REAL.
void define_method(ZEKFileScope& scope) {
    ZEKLocalVariableStore& store = scope.store();
    const std::string method = zek_statement_member();
    store.defineLanguageMethod(zek_statement_line(scope), method, zek_run_method);
    const std::string type = zek_upper_case(scope.name());
    if (!ZEKVariableStore::isKnownTypeName(type)) store.declareType(type);
    store.addArgumentType(type);
}

}  // namespace

std::string zek_statement_word() { return token_text(TKWRDA); }
std::string zek_statement_variable() { return token_text(TKVNMA); }
std::string zek_statement_member() { return token_text(TKDNMA); }
std::string zek_statement_name() { return token_text(TKNAMA); }
std::string zek_statement_text() { return token_text(TKNUMA); }

// Actions 70 to 75 serve two readings of a method: defining files its signature, running binds its
// arguments and result type.
void zek_header_action(ZEKFileScope& scope, int32_t action) {
    const bool defining = scope.isDefinitionFile();
    switch (action) {
        case 49: check_function_name(scope); return;
        case 51: bind_next_argument(scope); return;
        case 52:
        case 72: end_of_arguments(scope); return;
        case 53: scope.setDeclaredType(zek_statement_word()); return;
        case 54: return_value(scope); return;
        case 70:
            if (defining) define_method(scope);
            return;
        case 71:
            if (defining) {
                scope.store().addArgumentType(zek_statement_word());
            } else {
                bind_next_argument(scope);
            }
            return;
        case 73:
            if (!defining) scope.setDeclaredType(zek_statement_word());
            return;
        case 74:
            if (defining) {
                // The overload is closed after its last argument type and before execution goes
                // off for the body. When the method is run, this action does nothing and the body
                // executes.
                scope.store().endFunction();
                zek_run_state().execution = false;
                scope.setSkippingMethod(true);
            }
            return;
        case 75:
            if (defining) {
                // Execution comes back on without finishing the scope, so further methods in the
                // same file can be filed; a running method finishes here.
                zek_run_state().execution = true;
                scope.setSkippingMethod(false);
                return;
            }
            scope.finish();
            return;
        case 97: scope.appendText("." + zek_statement_word()); return;
        default: return;
    }
}

}  // namespace krv
