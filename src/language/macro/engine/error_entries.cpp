// The routine layer's entries to the engine's errors.
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "language/macro/varstore/local_variable_store.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// Text that TXTTOI does not accept counts as 0, so a module or message key that is not a number
// still gives the caller a number.
int32_t number_of(const std::string& text) {
    int32_t value = 0;
    return TXTTOI(text, value) ? value : 0;
}

}  // namespace

// Once the engine runs, the line is cut to the length LENTRM gives. The token of the new ERROR is
// not returned: it stays in the pending slot, where ZEKTER takes it.
void ZEKSFT(int32_t module, int32_t number, std::string_view line) {
    // Before the start the text waits as it was raised.
    const std::string_view text = zek_started() ? line.substr(0, static_cast<std::size_t>(LENTRM(line))) : line;
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKSFT " + std::to_string(module) + std::to_string(number) + std::string(text) + ")");
    }
    zek_raise_error(module, number, text);
}

// Makes an ERROR without putting it in the pending slot; ZEKSER or ZEKOPE can act on the token
// afterwards. Inserts of the message must be set before the call, since zek_error_text formats the
// shared message and then resets it.
int32_t ZEKCEO(int32_t module, int32_t number, bool alert) {
    const std::string text = zek_error_text(module, number);
    const int32_t token = zek_current_store().createError(module, number, text, alert, false);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKCEO " + std::to_string(token) + "'" + text + "')");
    return token;
}

void ZEKOPE(int32_t token) {
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKOPE " + std::to_string(token) + ")");
    zek_report_error(token);
}

// A token passes when the current store has it in one of its tables, whatever the type of its
// variable: true does not promise an ERROR object.
bool ZEKVLE(int32_t token) {
    const bool valid = zek_is_valid_error(token);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKOPE " + std::to_string(token) + (valid ? " IS VALID" : " IS NOT VALID") + ")");
    }
    return valid;
}

// Both numbers come back as 0 when the token names no ERROR, because zek_error_numbers then hands
// out "0" for each.
void ZEKQER(int32_t token, int32_t& module, int32_t& message) {
    std::string module_text;
    std::string message_text;
    zek_error_numbers(token, module_text, message_text);
    module = number_of(module_text);
    message = number_of(message_text);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKQER " + std::to_string(token) + " (" + std::to_string(module) + ", " +
                        std::to_string(message) + ") )");
    }
}

void ZEKSER(int32_t token) { zek_set_pending_error(token); }

// The slot is empty afterwards, so a second call returns 0 until another error becomes pending.
int32_t ZEKTER() { return zek_take_pending_error(); }

void ZEKMKP(int32_t position, std::string_view text) { zek_mark_error_position(position, text); }

}  // namespace krv
