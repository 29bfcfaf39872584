#pragma once
// What every interface routine of the graphics kernel shares: the entry
// check, the exit step and the error queue with its callback, the routine
// names, the closing of the open picture, and the memory-area error handler
// of the kernel area with its tolerant section.
// Implemented in kernel_entry.cpp, kernel_errors.cpp, kernel_routine_names.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The entry check of the routine with the identifier 10 x routine number +
// check class; true when the routine may go on.
bool GKENTR(int32_t identifier);
// Reports the queued errors and commits the state change when none of them
// had a severity of 1 or more.
void GKEXIT();
// Queues one error (its text cut or blank-padded to 50 characters); a fatal
// one (severity 4) is reported at once.
void GKERR(int32_t code, int32_t severity, std::string_view text);
// The state walk over one row (states 1 to 3) of an entry-check table: the
// actions met, the state the last step was taken from and the state reached.
// A walk never takes more steps than actions can hold.
void GKSTEP(int32_t state, std::span<const int32_t, 3> row, int32_t& action_count, std::span<int32_t> actions,
            int32_t& from_state, int32_t& new_state);
// The name of the current routine number, blank-padded to the text.
void GKRNAM(std::span<char> text);
// The six-character name of a routine number ("??????" for none).
std::string_view kernel_routine_name(int32_t number);
// Closes the open picture: the store's "Release current picture", then the
// scratch and primitive data elements emptied.
void GKCLPC();

// The kernel area's error handler: error 200 with the area layer's message,
// fatal unless a tolerant section is open.
void GKAERR(int32_t routine, int32_t error, std::string_view message);
// Opens a tolerant section (an area error there fails instead of ending).
void GKATOL();
// Closes it; true when an area error was met since it opened.
bool GKATND();

}  // namespace krv
