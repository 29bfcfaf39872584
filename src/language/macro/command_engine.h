#pragma once
// The macro-language engine as the command path reaches it: running command
// text, the action entry it calls for every (graph, step) item, its scopes as
// far as the input processor asks about them, and its error objects.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// The routine the engine calls for every (graph, step) item of a delivered
// list.
using ZekActionEntry = void (*)(int32_t& graph, int32_t& step);

// Runs the first length characters of text as command lines (cut at line
// feeds). 0 when no error was raised or left pending, 1 otherwise (the
// pending error has been put out).
int32_t ZEKDO1(std::string_view text, int32_t length);

// Records the routine called for each (graph, step) item.
void zek_set_action_callback(ZekActionEntry action);

// The current scope stops dispatching the rest of its delivered list and
// puts the graph interpreter back to the start of the line.
void ZEKSKP();

// Starts the engine with its fatal-error routine.
void zek_start_engine(void (*fatal)());

// True when no macro, function or nested input is running.
bool ZEKTOP();
// True when the current scope is a function scope.
bool ZEKISF();
// True when a scope of kind 5 is on the scope stack (a module switch must
// wait until it ends).
bool ZEKCHK();

// Marks the failing position of the pending error's command line: the line
// with "^^" before that position is put out with the error.
void ZEKMKP(int32_t position, std::string_view text);

// An error object for the numbered message with the inserts set now; not
// made pending. Its token.
int32_t ZEKCEO(int32_t module, int32_t number, bool alert);
// Makes that error object the pending error.
void ZEKSER(int32_t token);

// The engine's scope action for its own command graphs.
void ZEKACT(int32_t& step);
// Runs a text as a command in a new internal scope; the token of the error
// left (0: none).
int32_t ZEKRIC(std::string_view text);

}  // namespace krv
