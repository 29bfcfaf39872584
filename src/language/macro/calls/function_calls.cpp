// Calling a user function: its file "name.zekfnc" in lower case, found in the
// library, runs in a function scope pushed over the caller, with the
// arguments bound in order; the caller stops at the end of its step so that
// the driver runs the function first. Its result waits for the caller.
#include <string>

#include "language/macro/calls/code_starts.h"
#include "language/macro/current_store.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_variables.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/text/text_utilities.h"

namespace krv {

std::string zek_lower_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

std::string zek_upper_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

void zek_call_function(std::string_view name, std::span<const int32_t> arguments) {
    if (zek_depth() == 0) {
        // Before the engine starts there is no caller to hold a result.
        zek_raise_error(46, 58, "ZEK: Function not found");
        return;
    }
    ZEKScope& caller = zek_top_scope();
    if (caller.takeFunctionResult() != 0) {
        zek_internal_error("ZEK FUNCTION: RESULT NOT POPPED");
        return;
    }
    const std::string lower = zek_lower_case(name);
    auto scope = std::make_unique<ZEKFunctionScope>(lower);
    if (!zek_file_manager().openSource(lower + ".zekfnc", scope->sourceIterator(), true)) {
        scope.reset();
        zek_set_message_name(1, name);
        const int32_t error = zek_current_store().createError(46, 58, "ZEK: Function not found", true, false);
        caller.setResult(error, true);
        return;
    }
    for (const int32_t token : arguments) scope->addArgument(zek_current_store().variableOfToken(token));
    if (caller.onErrorMode() == 1) scope->setOnErrorMode(1);
    if (!zek_push_scope(std::move(scope))) {
        // Too deep: the refusal is the call's result, as a missing function's is.
        caller.setResult(zek_take_pending_error(), true);
        return;
    }
    caller.markFinished();
}

void ZEKFNC(std::string_view name, int32_t length, std::span<const int32_t> arguments, int32_t count) {
    const std::string_view given = name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(
                                                      std::min(length, LENTRM(name)), 0, static_cast<int32_t>(name.size()))));
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(arguments.size())));
    zek_call_function(given, arguments.first(n));
}

int32_t ZEKFRS(std::span<char> type) {
    int32_t token = zek_depth() == 0 ? 0 : zek_top_scope().takeFunctionResult();
    if (zek_run_state().pending_error != 0) token = zek_take_pending_error();
    if (token != 0) ZEKGTY(token, type);
    return token;
}

}  // namespace krv
