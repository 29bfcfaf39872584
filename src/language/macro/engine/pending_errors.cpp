// The pending and saved error slots, and raising. Before the engine starts
// there are no scopes to report from: a raised error waits as its text, the
// next one or the report puts it out on the channel "ERROR", and one still
// waiting when the engine starts becomes its first pending ERROR object.
#include <cstdlib>
#include <utility>

#include "language/macro/current_store.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine/scope_texts.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/output/channels.h"

namespace krv {
namespace {

void put_out_on_error_channel(std::string_view text) {
    OCPUSH();
    OCSEL("ERROR");
    zek_channel_lines(text);
    OCPOP();
}

// Tells whether the store still knows the token. A saved error's variable may have gone since it
// was saved, and only a token that is still known is released.
bool names_variable(int32_t token) {
    ZEKVariable* variable = nullptr;
    return token > 0 && zek_current_store().tableOfToken(token, variable) != kZekNoTable;
}

// Written, unless it was shown in full already, and saved.
void write_and_save_pending() {
    ZekRunState& state = zek_run_state();
    // An error equal to reported_error has been shown already and only moves to the saved slot.
    if (state.pending_error != state.reported_error) zek_write_error(state.pending_error);
    zek_save_pending_error();
}

}  // namespace

void zek_put_out_waiting_error() {
    WaitingError& waiting = zek_run_state().waiting;
    if (!waiting.pending) return;
    waiting.pending = false;
    put_out_on_error_channel(waiting.line);
    // Empty unless zek_mark_waiting_error found the failing token, so an unmarked error puts out
    // its text alone.
    if (!waiting.marked_line.empty()) put_out_on_error_channel(waiting.marked_line);
}

// Keeps the marked command line beside the waiting text. Position 4 in "SET X" gives "SET ^^X"; a
// position equal to the length puts the mark at the end, and one outside the text changes nothing.
void zek_mark_waiting_error(int32_t position, std::string_view text) {
    WaitingError& waiting = zek_run_state().waiting;
    if (!waiting.pending || text.empty() || position < 0 || static_cast<std::size_t>(position) > text.size()) return;
    const auto at = static_cast<std::size_t>(position);
    waiting.marked_line.assign(text.substr(0, at));
    waiting.marked_line += "^^";
    waiting.marked_line += text.substr(at);
}

// Returns the token of the new pending ERROR, or 0 before the start, when there is only text. One
// error is pending at a time: if 7 is pending and the new one gets 8, 7 is written and saved, and
// 8 becomes pending.
int32_t zek_raise_error(int32_t module, int32_t number, std::string_view text) {
    ZekRunState& state = zek_run_state();
    if (!zek_started()) {
        // There is room for one waiting error, so an earlier one is put out before the assignment
        // below overwrites it.
        zek_put_out_waiting_error();
        state.waiting = WaitingError{true, module, number, std::string(text), {}};
        return 0;
    }
    if (state.pending_error != 0) write_and_save_pending();
    const int32_t token = zek_current_store().createError(module, number, std::string(text), true, true);
    state.pending_error = token;
    return token;
}

// The stack must already hold a scope when this runs. Without one, zek_raise_error would store the
// text as waiting again and no ERROR object would be made.
void zek_take_waiting_error() {
    ZekRunState& state = zek_run_state();
    if (!state.waiting.pending) return;
    // Taken out of the slot first, so the text is no longer waiting while its object is raised and
    // cannot be put out a second time.
    WaitingError waiting = std::exchange(state.waiting, WaitingError{});
    zek_raise_error(waiting.module, waiting.number, waiting.line);
    if (!waiting.marked_line.empty()) {
        // The array must be filled before the marked line can go in: element 2, the top scope's
        // current line, is replaced by the command line that failed before the start.
        zek_collect_call_stack();
        if (ZEKVariable* error = zek_error_object(state.pending_error)) {
            if (ZEKVariable* stack = zek_call_stack(*error); stack != nullptr && stack->element(2) != nullptr) {
                stack->element(2)->setValue(waiting.marked_line);
            }
        }
    }
}

// Makes an existing ERROR the pending one. An error already pending is written and saved first, as
// in zek_raise_error.
void zek_set_pending_error(int32_t token) {
    ZekRunState& state = zek_run_state();
    if (!zek_started()) {
        // Only its text can wait.
        const ZEKVariable* error = zek_error_object(token);
        if (error == nullptr) return;
        std::string module = zek_error_member_text(*error, "MODULE_NAME");
        std::string message = zek_error_member_text(*error, "MESSAGE_KEY");
        zek_put_out_waiting_error();
        // atoi gives 0 for a module or message key that is missing or not a number.
        state.waiting = WaitingError{true, std::atoi(module.c_str()), std::atoi(message.c_str()),
                                     zek_error_member_text(*error, "TEXT"), {}};
        return;
    }
    // Token 0 does not clear the slot. Setting the token that is already pending must do nothing,
    // or the error would be written and moved to the saved slot as if a new one had replaced it.
    if (token == 0 || token == state.pending_error) return;
    if (state.pending_error != 0) write_and_save_pending();
    state.pending_error = token;
    // Global while it is pending; zek_take_pending_error makes it local again when it hands the
    // token out.
    zek_current_store().setScopeGlobal(token);
}

// Empties the slot and hands the error to the caller without writing it.
int32_t zek_take_pending_error() {
    ZekRunState& state = zek_run_state();
    const int32_t token = std::exchange(state.pending_error, 0);
    if (token == 0) return 0;
    // A mark left here would keep this error from being written if the same token became pending
    // again.
    if (state.reported_error == token) state.reported_error = 0;
    if (zek_engine_data().global_tokens.find(token) != nullptr) zek_current_store().setScopeLocal(token);
    return token;
}

// Counts the text waiting from before the start as well, when pending_error is still 0.
bool zek_error_pending() {
    const ZekRunState& state = zek_run_state();
    return state.pending_error != 0 || state.waiting.pending;
}

int32_t zek_silence_pending_error() {
    const int32_t token = zek_run_state().pending_error;
    if (token != 0) zek_current_store().setNoAlert(token);
    return token;
}

// Moves the pending error to the saved slot and releases the one saved before. With 5 saved and 9
// pending, 5 is released, 9 is saved and nothing is pending. With nothing pending, the saved error
// is released and both slots end empty.
void zek_save_pending_error() {
    ZekRunState& state = zek_run_state();
    const int32_t saved = std::exchange(state.saved_error, 0);
    // A saved token that is also the pending one is not released, since it goes straight back into
    // the saved slot.
    if (saved != 0 && saved != state.pending_error && names_variable(saved)) zek_current_store().releaseToken(saved);
    state.saved_error = std::exchange(state.pending_error, 0);
    // The shown mark concerns the pending slot only, so an error that is later restored counts as
    // not yet shown.
    if (state.reported_error == state.saved_error) state.reported_error = 0;
}

void zek_restore_saved_error() {
    ZekRunState& state = zek_run_state();
    // With nothing pending the saved error simply moves back; if none is saved, both slots stay 0.
    if (state.pending_error == 0) {
        state.pending_error = std::exchange(state.saved_error, 0);
        return;
    }
    zek_report_pending_error();
    state.pending_error = std::exchange(state.saved_error, 0);
}

// Writes without an alert and without collecting a call stack, which is where it differs from
// zek_report_pending_error.
void zek_write_pending_error() {
    if (!zek_started()) {
        zek_put_out_waiting_error();
        return;
    }
    if (zek_run_state().pending_error != 0) write_and_save_pending();
}

void zek_report_pending_error() {
    if (!zek_started()) {
        zek_put_out_waiting_error();
        return;
    }
    ZekRunState& state = zek_run_state();
    if (state.pending_error == 0) return;
    if (state.pending_error != state.reported_error) {
        // This order matters: the report writes the call stack, so it must be filled first, and
        // the collection finds its error through pending_error, which the save below clears.
        zek_collect_call_stack();
        zek_report_error(state.pending_error);
    }
    zek_save_pending_error();
}

// Gives the pending error its call stack and its public copy, but neither shows nor saves it.
void zek_complete_pending_error() {
    if (zek_run_state().pending_error == 0) return;
    zek_collect_call_stack();
    zek_publish_error();
}

}  // namespace krv
