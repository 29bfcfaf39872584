#pragma once
// The engine's section of the module-switch communications file: its run
// flags, the global variables and every scope on the stack with its blocks
// and local variables, so that a macro that switched modules goes on in the
// next one. Implemented in engine/engine_switch.cpp.
#include <cstdint>

namespace krv {

// The save-format version the communications file carries.
inline constexpr int32_t kZekSaveVersion = 949'148;
int32_t ZEKVNO();

// Writes the engine section on the open sequential binary file. A pending
// error is reported on the error stream and dropped first. False when a
// write failed.
bool zek_save_engine(int32_t file_token);
bool ZEKSAV(int32_t file_token);

// What zek_restore_engine answers.
namespace engine_restore {
inline constexpr int32_t done = 0;
inline constexpr int32_t refused = 1;     // a function scope was running: (46, 89) raised
inline constexpr int32_t unreadable = 2;  // the section breaks its layout or ends early
}  // namespace engine_restore

// Reads the section back after the engine has started: the globals join the
// new module's, and the saved scopes take the place of its "Input" scope.
// Anything but done leaves the engine started afresh (the globals read so
// far stay). A record of a type no library defines ends the process (the
// macro library is not the one the variables were saved with), as does a
// macro file that has gone.
int32_t zek_restore_engine(int32_t file_token);
int32_t ZEKRST(int32_t file_token);

}  // namespace krv
