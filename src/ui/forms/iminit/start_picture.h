#pragma once
// The interaction manager's start-up state and the start-up picture: a
// separate program that shows a picture while the module starts and ends on
// its option "-kill". Both are started from an argument vector, never through
// a shell.
// Implemented in start_picture.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

struct StartupState {
    int32_t graphics = 0;          // the graphics flag given to the start; 0 once the workstation failed
    bool picture_running = false;  // the picture program was started and not killed yet
    int32_t picture_process = -1;
    std::string picture_program;   // its full path
    std::string picture_file;
};
StartupState& startup_state();

// The longest directory + file name a start-up path may have.
inline constexpr std::size_t kStartupPathLength = 512;

// The graphics state word.
int32_t QSPLSH();
// The picture process word.
void SSPLSP(int32_t value);
int32_t QSPLSP();
// Starts the picture of the directory: both "splashscreen.png" and
// "splashscreen.exe" found there (FHSRCH), the program is started with the
// picture's path and not waited for, and KLSPLS becomes an exit handler. A
// missing file, a directory that would make a path over 512 characters or
// that holds a control character start nothing.
void SPLSTR(std::string_view directory);
// Ends the picture: the program is run with "-kill".
void KLSPLS();

}  // namespace krv
