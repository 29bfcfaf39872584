#pragma once
// How the engine raises its errors: the unhandleable internal error, numbered
// errors through the routine layer with the inserts of its shared message,
// and the text of a numbered message. Implemented in pending.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// "Unhandleable ZEK Internal Error: " and the text, raised as error (46, 0).
void zek_internal_error(std::string_view text);
// The routine layer's ERROR with the inserts already set.
void zek_routine_error(int32_t module, int32_t number, bool at_once);
// "(" module "," number ")" padded to 10 characters, then the message with
// the inserts set now; the shared message's inserts are cleared after.
std::string zek_error_text(int32_t module, int32_t number);
// Inserts of the shared message, set before a numbered error is raised.
void zek_set_message_name(int32_t index, std::string_view text);
void zek_set_message_int(int32_t index, int32_t value);
// Makes the ERROR object of the token the pending error.
void zek_set_pending_error(int32_t token);
// The token of the pending ERROR object, no longer pending; 0 when none.
int32_t zek_take_pending_error();
// Where each running macro or function was, to the log and the standard
// error stream.
void zek_log_call_trace();

}  // namespace krv
