// Reports of ERROR objects: the written report on the channel "CPMES" (the
// text, then the call stack: where the error was raised and the line, then
// every caller and its line), the alert, the call stack's collection and
// marking, the public copy in the global ERROR, and the internal error.
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/error_alerts.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine/scope_texts.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/output/channels.h"
#include "system/process/command_mask.h"

namespace krv {
namespace {

constexpr std::size_t kLongestShownLine = 1'023;

}  // namespace

// Writes one channel line for each piece between newlines. Empty text still writes one empty line,
// and "A\n\nB" writes three; at the last piece find gives npos, so substr takes all that is left.
void zek_channel_lines(std::string_view text) {
    while (true) {
        const std::size_t end = text.find('\n');
        OCTEXT(text.substr(0, end));
        OCFLSH();
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Masking sees the whole line and the cut to 1,023 bytes comes after it, so a long line is never
// masked from a shortened text.
std::string zek_shown_line(const CommandText& line) {
    std::string text = mask_command_line(line.bytes());
    if (text.size() > kLongestShownLine) text.resize(kLongestShownLine);
    return text;
}

std::string zek_position_line(std::string_view lead, const ZEKScope& scope) {
    return std::string(lead) + std::to_string(scope.currentLineNumber()) + " of " +
           std::string(scope.description()) + " " + scope.name();
}

void zek_write_error(int32_t token) {
    const ZEKVariable* error = zek_error_object(token);
    // Leaves before OCPUSH, so the push and pop of the channel selection stay paired.
    if (error == nullptr) return;
    OCPUSH();
    OCSEL("CPMES");
    const std::string text = zek_error_member_text(*error, "TEXT");
    // A text that is empty or one blank writes no line, but the call stack below is still written.
    if (!text.empty() && text != " ") zek_channel_lines(text);
    if (const ZEKVariable* stack = zek_call_stack(*error)) {
        const int32_t highest = stack->highestIndex();
        // The array counts from 1. A missing element is written as an empty line, so positions and
        // their command lines keep their alternation.
        for (int32_t i = 1; i <= highest; ++i) {
            const ZEKVariable* element = stack->element(i);
            zek_channel_lines(element == nullptr ? std::string() : zek_string_text(*element));
        }
    }
    OCPOP();
    // The test is needed because zek_top_scope may only be called with a scope on the stack, while
    // an ERROR can also be written before the start.
    if (zek_started()) zek_top_scope().takeFunctionResult();
}

void zek_alert_error(int32_t token) {
    if (const ZEKVariable* error = zek_error_object(token)) zek_show_alert(zek_error_member_text(*error, "TEXT"));
}

// Writes the report in any mode; NOALERT holds back only the alert. The pending, saved and
// reported slots are left alone, so the caller must keep them in step.
void zek_report_error(int32_t token) {
    zek_write_error(token);
    const ZEKVariable* error = zek_error_object(token);
    // In terminal mode the alert would write the text a second time.
    if (error != nullptr && !zek_error_silenced(*error) && zek_graphics_mode()) zek_alert_error(token);
}

// Fills the pending error's CALL_STACK once. A stack that already has an element is kept, so
// marking, reporting and completing can each call this without losing the place found first.
void zek_collect_call_stack() {
    if (!zek_started()) return;
    const ZekRunState& state = zek_run_state();
    ZEKVariable* error = zek_error_object(state.pending_error);
    if (error == nullptr || zek_error_member_text(*error, "MODULE_NAME") == "-1" || zek_error_silenced(*error)) return;
    ZEKVariable* stack = zek_call_stack(*error);
    if (stack == nullptr || stack->highestIndex() >= 1) return;
    // Elements come in pairs: 1 is the position in the top scope and 2 its command line, then two
    // for each caller. zek_mark_error_position and zek_take_waiting_error rely on the command line
    // being element 2.
    const ZEKScope& top = *state.stack.back();
    zek_append_text(*stack, zek_position_line(" In line ", top));
    zek_append_text(*stack, zek_shown_line(top.currentLine()));
    // The top scope is done already and index 0, the "Input" scope, is left out. With three scopes
    // only index 1 is added; with one scope the signed index starts at -1 and the loop does not
    // run.
    for (auto at = static_cast<std::ptrdiff_t>(state.stack.size()) - 2; at >= 1; --at) {
        const ZEKScope& caller = *state.stack[static_cast<std::size_t>(at)];
        zek_append_text(*stack, zek_position_line(" Called from line ", caller));
        zek_append_text(*stack, zek_shown_line(caller.currentLine()));
    }
}

void zek_mark_error_position(int32_t position, std::string_view text) {
    if (!zek_started()) {
        zek_mark_waiting_error(position, text);
        return;
    }
    if (zek_run_state().pending_error == 0) return;
    // Collected before the position is checked, so an error whose position cannot be used still
    // gets its call stack. It also provides the element 2 that is replaced below.
    zek_collect_call_stack();
    // A position equal to the text's length is allowed and puts the mark at the end.
    if (text.empty() || position < 0 || static_cast<std::size_t>(position) > text.size()) return;
    const MaskedLine masked = mask_command_line(text, position);
    // The mark goes in at the column masking returned, not at the position passed in, since the
    // two can differ once text is masked. With column 4, "ABC DEF" becomes "ABC ^^DEF".
    std::string marked = masked.text.substr(0, static_cast<std::size_t>(masked.column)) + "^^" +
                         masked.text.substr(static_cast<std::size_t>(masked.column));
    const ZEKVariable* error = zek_error_object(zek_run_state().pending_error);
    ZEKVariable* stack = error == nullptr ? nullptr : zek_call_stack(*error);
    ZEKVariable* line = stack == nullptr ? nullptr : stack->element(2);
    if (line != nullptr && line->resolvedType() == zek_type::string) line->setValue(marked);
}

// Copies only the text and the token number of the pending error into the global; the error itself
// stays pending and unchanged.
void zek_publish_error() {
    const int32_t token = zek_run_state().pending_error;
    const ZEKVariable* error = zek_error_object(token);
    if (error == nullptr) return;
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* public_error = store.variableOfName("ERROR", true);
    if (public_error == nullptr) public_error = store.CreateVariable("ERROR", "PUBLIC_ERROR", true);
    if (public_error == nullptr) return;
    public_error = public_error->resolve();
    // A global ERROR of some other type is left untouched, and nothing is published then.
    if (public_error->typeCode() != zek_engine_data().public_error_code) return;
    const ZEKVariable* text = zek_error_member(*error, "TEXT", zek_type::string);
    ZEKVariable* public_text = zek_error_member(*public_error, "TEXT", zek_type::string);
    // An unset TEXT leaves the earlier public text standing, while ERRORTOKEN below still takes
    // the new token.
    if (text != nullptr && text->isSet() && public_text != nullptr) public_text->setValue(*text);
    if (ZEKVariable* number = zek_error_member(*public_error, "ERRORTOKEN", zek_type::real)) number->setReal(token);
}

// Before the start the raise only leaves the text waiting and returns 0, so there is no object to
// report and no line to skip.
void zek_internal_error(std::string_view text) {
    const int32_t token = zek_raise_error(46, 0, "Unhandleable ZEK Internal Error: " + std::string(text));
    if (!zek_started()) return;
    // Shown now, with where it happened; the report at the end of the
    // command does not show it again.
    zek_collect_call_stack();
    zek_report_error(token);
    // Both ways of disposing of a pending error compare it with this slot; when they match, the
    // error is saved without being written again.
    zek_run_state().reported_error = token;
    zek_top_scope().skipRestOfLine();
}

// Both texts are "0" when the token names no ERROR, and a single one is "0" when its member is
// missing or unset, so callers never get an empty text.
void zek_error_numbers(int32_t token, std::string& module, std::string& message) {
    const ZEKVariable* error = zek_error_object(token);
    module = error == nullptr ? std::string() : zek_error_member_text(*error, "MODULE_NAME");
    message = error == nullptr ? std::string() : zek_error_member_text(*error, "MESSAGE_KEY");
    if (module.empty()) module = "0";
    if (message.empty()) message = "0";
}

// Zero and negative tokens are refused before the store is asked; the variable it fills in is not
// used.
bool zek_is_valid_error(int32_t token) {
    ZEKVariable* variable = nullptr;
    return token > 0 && zek_current_store().tableOfToken(token, variable) != kZekNoTable;
}

}  // namespace krv
