#include "platform/os/pipes.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/os/errors.h"
#include "platform/os/faults.h"
#include "platform/os/files.h"

namespace os {
namespace {

bool valid_pipe_name(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> pipe_path(std::string_view name) {
    if (!valid_pipe_name(name)) {
        set_last_error(error_invalid_name);
        return std::nullopt;
    }
    auto directory = pipe_directory();
    if (!directory) return std::nullopt;
    return *directory + "/" + std::string(name);
}

bool set_blocking(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// A write to a FIFO whose reader has gone raises SIGPIPE, which would end the
// process; while this guard lives the signal is held back, and one raised by
// our own write is taken away again before the mask is restored.
class BrokenPipeGuard {
public:
    BrokenPipeGuard() {
        sigset_t pipe_only;
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        already_pending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_only, &previous_);
    }
    ~BrokenPipeGuard() {
        if (raised_ && !already_pending_) {
            sigset_t pipe_only;
            sigemptyset(&pipe_only);
            sigaddset(&pipe_only, SIGPIPE);
            struct timespec no_wait {};
            while (sigtimedwait(&pipe_only, nullptr, &no_wait) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    BrokenPipeGuard(const BrokenPipeGuard&) = delete;
    BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;
    void note_broken() { raised_ = true; }

private:
    sigset_t previous_{};
    bool already_pending_ = false;
    bool raised_ = false;
};

}  // namespace

std::optional<std::string> pipe_directory() {
    // Pipe names are shared by every process of the user, so the directory is
    // fixed per user. It must be ours alone: a directory that someone else
    // made, or that others may write, is refused rather than used.
    std::string directory = temporary_directory() + "/krv-pipes-" + std::to_string(::getuid());
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    struct stat st {};
    if (::lstat(directory.c_str(), &st) != 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        set_last_error(EACCES);
        return std::nullopt;
    }
    return directory;
}

PipeEnd::~PipeEnd() { release(); }

PipeEnd::PipeEnd(PipeEnd&& other) noexcept
    : fd_(other.fd_), state_(other.state_), direction_(other.direction_), path_(std::move(other.path_)),
      creator_(other.creator_), owner_pid_(other.owner_pid_) {
    other.fd_ = -1;
    other.state_ = State::closed;
    other.creator_ = false;
}

PipeEnd& PipeEnd::operator=(PipeEnd&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        state_ = other.state_;
        direction_ = other.direction_;
        path_ = std::move(other.path_);
        creator_ = other.creator_;
        owner_pid_ = other.owner_pid_;
        other.fd_ = -1;
        other.state_ = State::closed;
        other.creator_ = false;
    }
    return *this;
}

std::optional<PipeEnd> PipeEnd::create(std::string_view name, PipeDirection direction) {
    auto path = pipe_path(name);
    if (!path) return std::nullopt;
    if (::mkfifo(path->c_str(), 0600) != 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    PipeEnd end;
    end.path_ = *path;
    end.direction_ = direction;
    end.creator_ = true;
    end.owner_pid_ = ::getpid();
    end.state_ = State::waiting;
    if (direction == PipeDirection::inbound) {
        // Held open without waiting, so that a writer can connect at once.
        end.fd_ = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (end.fd_ < 0) {
            set_last_error_from_errno();
            return std::nullopt;
        }
    }
    return end;
}

std::optional<PipeEnd> PipeEnd::connect(std::string_view name, PipeDirection direction) {
    auto path = pipe_path(name);
    if (!path) return std::nullopt;
    struct stat st {};
    if (::stat(path->c_str(), &st) != 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    if (!S_ISFIFO(st.st_mode)) {
        set_last_error(ENOENT);
        return std::nullopt;
    }
    PipeEnd end;
    end.path_ = *path;
    end.direction_ = direction;
    end.owner_pid_ = ::getpid();
    end.state_ = State::waiting;
    if (direction == PipeDirection::inbound) {
        end.fd_ = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } else {
        end.fd_ = ::open(path->c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (end.fd_ < 0 && errno == ENXIO) return end;  // no reader yet: the first write waits for one
        if (end.fd_ >= 0 && !set_blocking(end.fd_)) {
            set_last_error_from_errno();
            return std::nullopt;  // the destructor closes the descriptor
        }
        end.state_ = State::connected;
    }
    if (end.fd_ < 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    return end;
}

bool PipeEnd::wait_for_peer() {
    if (state_ == State::connected) return true;
    if (state_ == State::closed) {
        set_last_error(EBADF);
        return false;
    }
    if (direction_ == PipeDirection::inbound) {
        // The reading end is held open without waiting; poll wakes when data
        // comes or when a writer has come and gone (Linux reports no hang-up
        // for a FIFO that no writer has opened since this end was opened).
        struct pollfd watch {fd_, POLLIN, 0};
        while (::poll(&watch, 1, -1) < 0) {
            if (errno != EINTR) {
                set_last_error_from_errno();
                return false;
            }
        }
        if (!set_blocking(fd_)) {
            set_last_error_from_errno();
            return false;
        }
    } else {
        int fd = -1;
        while ((fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC)) < 0) {
            if (errno != EINTR) {
                set_last_error_from_errno();
                return false;
            }
        }
        fd_ = fd;
    }
    state_ = State::connected;
    return true;
}

std::int64_t PipeEnd::read(void* bytes, std::size_t count) {
    if (!wait_for_peer()) return -1;
    if (fault_due(FaultedCall::read)) return -1;
    ssize_t n;
    while ((n = ::read(fd_, bytes, count)) < 0 && errno == EINTR) {
    }
    if (n < 0) set_last_error_from_errno();
    return n;
}

std::int64_t PipeEnd::write(const void* bytes, std::size_t count) {
    if (!wait_for_peer()) return -1;
    if (fault_due(FaultedCall::write)) return -1;
    BrokenPipeGuard guard;
    const char* next = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, next + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE) guard.note_broken();
            set_last_error_from_errno();
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

void PipeEnd::release() {
    if (state_ == State::closed) return;
    // Only the process that opened the end ends the pipe; a forked copy of it
    // lets go of its descriptor and leaves the pipe to its owner.
    bool owner = owner_pid_ == ::getpid();
    if (owner && direction_ == PipeDirection::outbound && state_ == State::waiting) {
        // A reader may be waiting for this writer: a writer that comes and
        // goes wakes it, and it then reads the end of the data.
        int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    if (fd_ >= 0) ::close(fd_);
    if (owner && creator_) ::unlink(path_.c_str());
    fd_ = -1;
    state_ = State::closed;
    creator_ = false;
}

bool PipeEnd::close() {
    if (state_ == State::closed) {
        set_last_error(EBADF);
        return false;
    }
    release();
    return true;
}

std::optional<AnonymousPipe> create_anonymous_pipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    return AnonymousPipe{ends[0], ends[1]};
}

}  // namespace os
