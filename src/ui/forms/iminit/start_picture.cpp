#include "ui/forms/iminit/start_picture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/os/process.h"
#include "system/process/process_exit.h"
#include "system/text/fixed_text.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

constexpr std::string_view kPictureProgram = "/splashscreen.exe";
constexpr std::string_view kPictureFile = "/splashscreen.png";
constexpr std::string_view kKillOption = "-kill";

bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; });
}

// The full name of the file along the search path; empty when it is not found
// or its name cannot be trusted whole.
std::string found(const std::string& path) {
    std::array<char, kStartupPathLength> full{};
    if (!FHSRCH(path, full)) return {};
    const std::string name(trim_right(std::string_view(full.data(), full.size())));
    return has_control_character(name) ? std::string() : name;
}

// Started, never waited for: the picture program lives beside the module.
// The vector is built whole, so an installation path with blanks stays one
// argument and no shell reads it.
void start(std::vector<std::string> arguments) { static_cast<void>(os::spawn(arguments)); }

}  // namespace

StartupState& startup_state() {
    static StartupState state;
    return state;
}

int32_t QSPLSH() { return startup_state().graphics; }
void SSPLSP(int32_t value) { startup_state().picture_process = value; }
int32_t QSPLSP() { return startup_state().picture_process; }

void SPLSTR(std::string_view directory) {
    // A cut or altered path could start another program than the one meant.
    if (directory.size() + kPictureProgram.size() > kStartupPathLength || has_control_character(directory)) return;
    const std::string picture = found(std::string(directory) + std::string(kPictureFile));
    if (picture.empty()) return;
    const std::string program = found(std::string(directory) + std::string(kPictureProgram));
    if (program.empty()) return;
    StartupState& state = startup_state();
    state.picture_program = program;
    state.picture_file = picture;
    start({program, picture});
    state.picture_running = true;
    int32_t identifier = 0;
    static_cast<void>(FLEXIT(&KLSPLS, identifier));
}

void KLSPLS() {
    StartupState& state = startup_state();
    if (!state.picture_running) return;
    start({state.picture_program, std::string(kKillOption)});
    state.picture_running = false;
}

}  // namespace krv
