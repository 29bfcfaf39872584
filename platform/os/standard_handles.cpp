#include "platform/os/standard_handles.h"

#include <fcntl.h>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace os {
namespace {

// The terminal's settings before the first switch to key reading; given back
// when echo is switched on again.
std::optional<termios>& saved_terminal() {
    static std::optional<termios> saved;
    return saved;
}

}  // namespace

bool descriptor_valid(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1; }

bool standard_handles_valid() {
    return descriptor_valid(standard_input) && descriptor_valid(standard_output) && descriptor_valid(standard_error);
}

void fill_missing_standard_handles() {
    for (int descriptor : {standard_input, standard_output, standard_error}) {
        if (descriptor_valid(descriptor)) continue;
        int opened = ::open("/dev/null", descriptor == standard_input ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

bool standard_input_is_terminal() { return ::isatty(standard_input) == 1; }

bool set_terminal_echo(bool on) {
    if (!::isatty(standard_input)) return true;
    std::optional<termios>& saved = saved_terminal();
    if (on) {
        if (!saved) return true;
        bool done = ::tcsetattr(standard_input, TCSANOW, &*saved) == 0;
        saved.reset();
        return done;
    }
    termios settings{};
    if (::tcgetattr(standard_input, &settings) != 0) return false;
    if (!saved) saved = settings;
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    return ::tcsetattr(standard_input, TCSANOW, &settings) == 0;
}

}  // namespace os
