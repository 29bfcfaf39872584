#pragma once
// The macro-language engine as the command path reaches it. Every command
// enters here: the text is cut into lines at line feeds and queued in a
// scope, and the scope stack is driven until no scope can go on without new
// input. Each scope reads its lines, hands them to the input processor and
// calls the action entry for every (graph, step) record it gets back.
// Implemented in engine/command_driver.cpp, engine/scope_entries.cpp,
// engine/engine_start.cpp and engine/error_entries.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "language/macro/sources/command_text.h"

namespace krv {

class ZEKScope;
class ZEKVariable;

// The routine the engine calls for every (graph, step) record of a line.
using ZekActionEntry = void (*)(int32_t& graph, int32_t& step);

// ---- Routine-layer entries ------------------------------------------------------------------
// The engine's magic number, which files holding its state carry so that a
// reader can tell them from another engine's.
inline constexpr int32_t kZekMagicNumber = 949'148;
inline int32_t ZEKMAG() { return kZekMagicNumber; }

// Runs the first length characters of text as command lines (all of them
// for a length beyond the text, none for a negative one) and drives the
// stack. 0 when no error is left pending, 1 when one was (it has been
// reported).
int32_t ZEKDO1(std::string_view text, int32_t length);
// Drives the stack alone; the result as ZEKDO1's.
int32_t ZEKDRV();
// Runs a text as a command in a new internal scope; the token of the error
// left (0: none), now in the current store.
int32_t ZEKRIC(std::string_view text);
// The first count codes as forced input (nothing for a count below 1).
void ZEKFIN(std::span<const int32_t> codes, int32_t count);
// Runs a callback text with THIS bound to the variable of the token; the
// token of the error left (0: none).
int32_t ZEKCBK(std::string_view text, int32_t object);
// The first count codes, a line the current scope handed out (converted
// already), become its next line; they are not converted again.
void ZEKPSL(std::span<const int32_t> codes, int32_t count);
// The current scope's next line into buffer (one character per word); length
// -1 when there is none, above the buffer's size (nothing copied) for a line
// that does not fit.
void ZEKRDL(std::span<int32_t> buffer, int32_t& length);
// Doubles every "$" of the first count codes that lies outside escape
// strings, count following; status 2 (more than 100 of them) and 1 (the
// result would pass capacity) leave the text as it was.
// Implemented in engine/dollar_escapes.cpp.
void DOLESC(std::span<int32_t> text, int32_t& count, int32_t capacity, int32_t& status);
// The current scope runs the macro-language action of the step.
void ZEKACT(int32_t& step);
// The current scope finishes; every scope finishes, bottom first.
void ZEKFCS();
void ZEKFAS();
// The current scope finishes and every driver unwinds to the bottom scope.
void ZEKABN();
// Asks the running macro to stop for input (not a command scope); takes the
// request back from the topmost scope that has one.
void ZEKSUS();
void ZEKRES();
// Called when a form is shown in wait mode, to mark the running macro as
// waiting; a scope keeps no such mark and nothing would read one, so it does
// nothing (pending.cpp).
void ZEKWAT();
// Called before the deferred updates run, to clear the innermost pending
// update request of the scopes; no scope holds such a request, so it does
// nothing (pending.cpp).
void ZEKCUR();
// The current scope drops the rest of the current line's records and puts
// the graph interpreter back to the start of the line.
void ZEKSKP();
// True when no macro, function or nested input is running.
bool ZEKTOP();
// True when the current scope is a function scope.
bool ZEKISF();
// True when a function scope is on the stack (a module switch must wait
// until it ends).
bool ZEKAFN();
// The running functions and macros, on the channel "CPMES".
void ZEKLST();

// Marks the failing position of the pending error's command line: the line
// with "^^" before that position is reported with the error.
void ZEKMKP(int32_t position, std::string_view text);
// An error object for the numbered message with the inserts set now, a
// temporary of the current store; not made pending. Its token.
int32_t ZEKCEO(int32_t module, int32_t number, bool alert);
// Makes that error object the pending error.
void ZEKSER(int32_t token);

// ---- Object layer ----------------------------------------------------------------------------------
// Starts the engine once with its fatal-error routine: the "Input" scope,
// the switches from ZEKTRACE, ZEKDEBUG and ZEKDEBUGHANDLE, the built-in
// types. Called again, it starts over with a new "Input" scope.
void zek_start_engine(void (*fatal)());
// Records the routine called for each (graph, step) record.
void zek_set_action_callback(ZekActionEntry action);
// Cuts the text into lines and queues them in the top scope when it is a
// command scope, otherwise in the bottom one.
void zek_queue_command(const CommandText& text);
// A line refused before it ran (too long for the line editor) is still a
// line of the input: the scope that zek_queue_command would queue it in
// counts it, and its start (given here) becomes the line that reports quote.
void zek_count_refused_line(std::string_view start);
// Once a line that carried a password has run: every scope's copies of its
// current line and the input processor's buffers are overwritten.
void zek_forget_secret_lines();
// Drives the whole stack; 1 when an error was left pending (it has been
// reported), else 0.
int32_t zek_drive_stack();
// Runs the text to completion in a new internal-command scope; the token of
// the error left pending (0: none), moved into the current store.
int32_t zek_run_command(const CommandText& text);
// Runs the text in a new "Callback Command" scope with THIS referring to the
// object; the token of the error left (0: none).
int32_t zek_run_callback(const CommandText& text, ZEKVariable& object);
// A new "Forced Input" scope with the text queued in it; it runs when the
// stack is next driven.
void zek_queue_forced_input(const CommandText& text);
// How a run to a depth treats an unfinished top scope: one that asked to
// stop for input ends the run, or is taken back and runs on; or every top
// scope is taken off after its run, finished or not.
enum class SuspendRequests { end_the_run, take_back, take_off_every_run };
// Drives the stack until it is back at the depth, after the ENTER line of
// the top scope.
void zek_drive_to_depth(int32_t depth, SuspendRequests requests);
// The ENTER line and the timer of the top scope.
void zek_enter_top_scope();
// The top scope's timing and EXIT lines, and the scope taken off.
void zek_take_off_top_scope();
// Pushes a scope; false, with (46, 101) pending, when the stack holds the
// most scopes there may be.
bool zek_push_scope(std::unique_ptr<ZEKScope> scope);
// Every scope lets go of its source, bottom first.
void zek_release_sources();
// The named global variables, then every scope from the top down.
void zek_destroy_all_scopes();

}  // namespace krv
