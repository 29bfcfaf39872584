#include "platform/os/standard_handles.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/os/errors.h"
#include "platform/os/process.h"
#include "platform/os/signals.h"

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

InputRead read_standard_input(std::span<char> buffer, bool wake_on_request) {
    const int wake = wake_on_request ? signal_watcher_wake_descriptor() : -1;
    for (;;) {
        // A negative descriptor is left out of the poll.
        pollfd ready[2] = {{wake, POLLIN, 0}, {standard_input, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            set_last_error_from_errno();
            return {InputOutcome::failed, 0};
        }
        // The wake first: input typed after a request must not run.
        if ((ready[0].revents & POLLIN) != 0) return {InputOutcome::woken, 0};
        if (ready[1].revents == 0) continue;
        const ssize_t count = ::read(standard_input, buffer.data(), buffer.size());
        if (count > 0) return {InputOutcome::bytes, static_cast<std::size_t>(count)};
        if (count == 0) return {InputOutcome::end, 0};
        // Interrupted, or a descriptor set not to wait: wait again.
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        set_last_error_from_errno();
        return {InputOutcome::failed, 0};
    }
}

bool give_back_standard_input(std::size_t count) {
    if (count == 0) return true;
    if (::lseek(standard_input, -static_cast<off_t>(count), SEEK_CUR) < 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

bool standard_input_is_pipe() {
    struct stat st {};
    return ::fstat(standard_input, &st) == 0 && S_ISFIFO(st.st_mode);
}

bool set_terminal_echo(bool on, bool interrupt_as_key) {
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
    // The other signal keys (suspend, quit) keep their meaning.
    if (interrupt_as_key) settings.c_cc[VINTR] = _POSIX_VDISABLE;
    return ::tcsetattr(standard_input, TCSANOW, &settings) == 0;
}

bool redirect_outputs(const std::string& path, SavedOutputs& saved) {
    flush_streams();
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        set_last_error(errno);
        return false;
    }
    SavedOutputs kept{::fcntl(standard_output, F_DUPFD_CLOEXEC, 3), ::fcntl(standard_error, F_DUPFD_CLOEXEC, 3)};
    if (kept.output < 0 || kept.error < 0 || ::dup2(file, standard_output) < 0 || ::dup2(file, standard_error) < 0) {
        const int reason = errno;
        restore_outputs(kept);
        ::close(file);
        set_last_error(reason);
        return false;
    }
    ::close(file);
    saved = kept;
    return true;
}

void restore_outputs(SavedOutputs& saved) {
    flush_streams();
    if (saved.output >= 0) {
        ::dup2(saved.output, standard_output);
        ::close(saved.output);
    }
    if (saved.error >= 0) {
        ::dup2(saved.error, standard_error);
        ::close(saved.error);
    }
    saved = SavedOutputs{};
}

}  // namespace os
