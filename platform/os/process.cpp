#include "platform/os/process.h"

#include "platform/os/errors.h"
#include "platform/os/test_clock.h"

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace os {
namespace {

// posix_spawn answers its error instead of setting errno.
int start(const char* path, bool search, const std::vector<std::string>& arguments,
          const StandardStreams& streams, const HandedDescriptor* handed = nullptr) {
    if (arguments.empty() || arguments.front().empty()) {
        set_last_error(ENOENT);
        return -1;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (int error = ::posix_spawn_file_actions_init(&actions); error != 0) {
        set_last_error(error);
        return -1;
    }
    const int wanted[3] = {streams.input, streams.output, streams.error};
    int error = 0;
    for (int target = 0; target < 3 && error == 0; ++target) {
        if (wanted[target] != target) error = ::posix_spawn_file_actions_adddup2(&actions, wanted[target], target);
    }
    // dup2 onto another number leaves the copy open across the start.
    if (error == 0 && handed != nullptr) {
        error = handed->descriptor == handed->as ? EINVAL
                                                 : ::posix_spawn_file_actions_adddup2(&actions, handed->descriptor, handed->as);
    }
    pid_t pid = -1;
    if (error == 0) {
        error = search ? ::posix_spawnp(&pid, path, &actions, nullptr, argv.data(), environ)
                       : ::posix_spawn(&pid, path, &actions, nullptr, argv.data(), environ);
    }
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        set_last_error(error);
        return -1;
    }
    return pid;
}

WaitResult result_of(int status) {
    if (WIFEXITED(status)) return {WaitOutcome::exited, WEXITSTATUS(status)};
    if (WIFSIGNALED(status)) return {WaitOutcome::exited, 128 + WTERMSIG(status)};
    return {WaitOutcome::failed, -1};
}

}  // namespace

std::vector<std::string> split_arguments(std::string_view line) {
    std::vector<std::string> arguments;
    std::string current;
    bool in_argument = false;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (in_argument) arguments.push_back(std::move(current));
            current.clear();
            in_argument = false;
            ++i;
            continue;
        }
        in_argument = true;
        if (c == '\'') {
            std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos) end = line.size();
            current.append(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                current.push_back(line[i]);
                ++i;
            }
            ++i;
        } else if (c == '\\' && i + 1 < line.size()) {
            current.push_back(line[i + 1]);
            i += 2;
        } else {
            current.push_back(c);
            ++i;
        }
    }
    if (in_argument) arguments.push_back(std::move(current));
    return arguments;
}

int spawn(std::span<const std::string> arguments, const StandardStreams& streams) {
    std::vector<std::string> copy(arguments.begin(), arguments.end());
    if (copy.empty()) {
        set_last_error(ENOENT);
        return -1;
    }
    return start(copy.front().c_str(), true, copy, streams);
}

int spawn_handing(std::span<const std::string> arguments, const HandedDescriptor& handed,
                  const StandardStreams& streams) {
    std::vector<std::string> copy(arguments.begin(), arguments.end());
    if (copy.empty()) {
        set_last_error(ENOENT);
        return -1;
    }
    return start(copy.front().c_str(), true, copy, streams, &handed);
}

std::optional<std::string> own_executable() {
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        set_last_error_from_errno();
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

int spawn_shell(std::string_view command_line, const StandardStreams& streams) {
    std::vector<std::string> arguments{"/bin/sh", "-c", std::string(command_line)};
    return start("/bin/sh", false, arguments, streams);
}

WaitResult wait_process(int pid, std::optional<std::chrono::milliseconds> timeout) {
    if (pid <= 0) {
        set_last_error(ECHILD);
        return {};
    }
    int status = 0;
    if (!timeout) {
        for (;;) {
            if (::waitpid(pid, &status, 0) == pid) return result_of(status);
            if (errno != EINTR) {
                set_last_error_from_errno();
                return {};
            }
        }
    }
    // Polling keeps the wait free of signal handlers, which belong to the module.
    const auto deadline = std::chrono::steady_clock::now() + *timeout;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        pid_t answer = ::waitpid(pid, &status, WNOHANG);
        if (answer == pid) return result_of(status);
        if (answer < 0 && errno != EINTR) {
            set_last_error_from_errno();
            return {};
        }
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return {WaitOutcome::timed_out, -1};
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

bool send_signal(int pid, int signal) {
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), signal) != 0) {
        set_last_error(pid <= 0 ? ESRCH : errno);
        return false;
    }
    return true;
}

bool raise_priority() {
    errno = 0;
    int now = ::getpriority(PRIO_PROCESS, 0);
    if (now == -1 && errno != 0) {
        set_last_error_from_errno();
        return false;
    }
    if (::setpriority(PRIO_PROCESS, 0, now - 5) != 0) {
        set_last_error_from_errno();
        return false;
    }
    return true;
}

CpuTimes process_cpu_times() {
    if (const TestClock* fixed = test_clock()) return {fixed->user_cpu, fixed->system_cpu};
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto units = [](const timeval& t) {
        return static_cast<int64_t>(t.tv_sec) * 10'000'000 + static_cast<int64_t>(t.tv_usec) * 10;
    };
    return {units(usage.ru_utime), units(usage.ru_stime)};
}

int process_id() { return static_cast<int>(::getpid()); }

ProcessPresence process_presence(int pid) {
    if (pid <= 0) return ProcessPresence::unknown;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return ProcessPresence::running;
    return errno == ESRCH ? ProcessPresence::gone : ProcessPresence::running;
}

std::vector<std::string> command_line_arguments() {
    // The arguments one after another, each ended by a zero byte.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        arguments.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return arguments;
}

void flush_streams() {
    // Never every stream: a thread waiting to read a C stream holds its lock,
    // and a flush of all of them would wait for that read to end.
    std::fflush(stdout);
    std::fflush(stderr);
}

void exit_process(int code) { std::exit(code); }

void end_process_now(int code) {
    flush_streams();
    std::_Exit(code);
}

void abort_process() {
    flush_streams();
    std::abort();
}

}  // namespace os
