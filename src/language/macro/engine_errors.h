#pragma once
// The engine's errors. Every failure meant for the user becomes an ERROR
// object; at most one is pending at a time (raising another writes and saves
// the one before), and the drivers report what is left when a command ends:
// its text and call stack on the channel "CPMES", then an alert in graphics
// mode. Before the engine starts, a raised error waits as its text and is
// written on the channel "ERROR".
// Implemented in engine/pending_errors.cpp, engine/error_reports.cpp and
// engine/error_texts.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "language/macro/macro_errors.h"

namespace krv {

// ---- Raising and the slots --------------------------------------------------------------
// A new ERROR object (a global variable) for the numbered message with the
// text, made the pending error; its token.
int32_t zek_raise_error(int32_t module, int32_t number, std::string_view text);
// Makes an existing ERROR object the pending error (global from now on).
void zek_set_pending_error(int32_t token);
// The pending token, now a temporary of the current store, and the slot
// emptied; 0 when none.
int32_t zek_take_pending_error();
// True while an error waits to be shown (zek_report_pending_error), raised
// before the engine started or pending in it.
bool zek_error_pending();
// The pending error's NOALERT set; its token, 0 when none.
int32_t zek_silence_pending_error();
// The saved error released, the pending one saved in its place.
void zek_save_pending_error();
// The saved error pending again when none is; otherwise the pending one is
// reported and stays pending, and the saved one is gone.
void zek_restore_saved_error();
// The pending error's call stack collected (when it is to have one) and the
// error published in the global ERROR.
void zek_complete_pending_error();

// ---- Reports ---------------------------------------------------------------------------------
// Written (no alert, no collection) and saved, when one is pending.
void zek_write_pending_error();
void zek_report_error(int32_t token);
// TEXT and CALL_STACK on the channel "CPMES".
void zek_write_error(int32_t token);
// The TEXT through the forms layer's alert.
void zek_alert_error(int32_t token);
void zek_collect_call_stack();
// "^^" before that position of the text, put in the call stack in place of
// the failing command line.
void zek_mark_error_position(int32_t position, std::string_view text);
// The pending error copied into the global PUBLIC_ERROR named ERROR.
void zek_publish_error();
// "Unhandleable ZEK Internal Error: " and the text, raised as (46, 0),
// reported at once and left pending; the rest of the line is dropped.
void zek_internal_error(std::string_view text);

// ---- Questions -------------------------------------------------------------------------------
// MODULE_NAME and MESSAGE_KEY; "0" for an unset one.
void zek_error_numbers(int32_t token, std::string& module, std::string& message);
bool zek_is_valid_error(int32_t token);

// ---- Numbered messages -------------------------------------------------------------------------
// The routine layer's ERROR with the inserts already set.
void zek_routine_error(int32_t module, int32_t number, bool at_once);
// "(" module "," number ")" padded to 10 characters, then the message with
// the inserts set now; the shared message's inserts are cleared after.
std::string zek_error_text(int32_t module, int32_t number);
// Inserts of the shared message, set before a numbered error is raised.
void zek_set_message_name(int32_t index, std::string_view text);
void zek_set_message_int(int32_t index, int32_t value);

// ---- Call traces --------------------------------------------------------------------------------
// Where each running scope stands, through the line trace.
void zek_write_call_trace();
// The position lines alone, to the log and the standard error stream.
void zek_log_call_trace();

}  // namespace krv
