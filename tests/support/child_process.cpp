/*
 * Runs test bodies in forked children, turns the way a child ended into one number, and lets a
 * child signal its progress through a pipe. The fork and the collecting are separate steps:
 * run_in_child does one right after the other, while a Child lets the test go on in between. A
 * Child's pid_ is positive only until the child is collected; the methods check it first, since
 * the system may give a collected pid to another process.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace krv::testing {
namespace {

// The child's pid, or -1 with the test failed when there is no child.
int start(const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and written by both
    // processes.
    std::fflush(nullptr);
    const int pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot start a child process: " << std::strerror(errno);
        return -1;
    }
    if (pid == 0) {
        int code = 111;
        try {
            code = body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "child process: uncaught exception: %s\n", error.what());
            code = 112;
        } catch (...) {
            std::fprintf(stderr, "child process: uncaught exception\n");
            code = 112;
        }
        // _exit does not flush the stdio buffers, so the child's output would be lost without
        // this.
        std::fflush(nullptr);
        ::_exit(code);
    }
    return pid;
}

// The exit status, or 1000 + the signal that ended the child.
int answer_for(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by SIGKILL, signal 9, gives 1009, which no exit status can reach.
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return -1;
}

int collect(int pid) {
    if (pid < 0) return -1;
    int status = 0;
    // A signal that arrives in the test process may interrupt the wait; the child is then still to
    // be collected.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            ADD_FAILURE() << "cannot wait for child process " << pid << ": " << std::strerror(errno);
            return -1;
        }
    }
    return answer_for(status);
}

}  // namespace

int run_in_child(const std::function<int()>& body) { return collect(start(body)); }

int child_failure(int code, std::string_view check, std::source_location where) {
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s:%u: child process ends with %d: check failed: %.*s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), code, static_cast<int>(check.size()), check.data());
    std::fflush(stderr);
    return code;
}

Child::Child(const std::function<int()>& body) : pid_(start(body)) {}

Child::~Child() {
    if (pid_ > 0) wait();
}

bool Child::wait_until_blocked() {
    if (pid_ <= 0) return false;
    const std::string stat = "/proc/" + std::to_string(pid_) + "/stat";
    for (int tries = 0; tries < 20'000; ++tries) {
        // The state follows the command name in parentheses.
        std::ifstream in(stat);
        std::string line;
        std::getline(in, line);
        // The last parenthesis is taken because the command name may contain one itself: in "42
        // (a) b) S 1" the state is S.
        const std::size_t name_end = line.rfind(')');
        if (name_end == std::string::npos || name_end + 2 >= line.size()) return false;
        const char state = line[name_end + 2];
        if (state == 'S' || state == 'D') return true;
        // A child that has ended stays a zombie, state Z, until it is collected.
        if (state == 'Z' || state == 'X') return false;
        ::usleep(1000);
    }
    ADD_FAILURE() << "child process " << pid_ << " never blocked";
    return false;
}

void Child::kill() { send(SIGKILL); }

void Child::send(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::optional<int> Child::wait_for(std::chrono::milliseconds limit) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (pid_ > 0) {
        int status = 0;
        const int answer = ::waitpid(pid_, &status, WNOHANG);
        if (answer == pid_) {
            pid_ = -1;
            status_ = answer_for(status);
            break;
        }
        // An error other than an interruption is left to wait(), which fails the test.
        if (answer < 0 && errno != EINTR) return wait();
        // Checked after asking for the child, so even a limit of 0 asks once.
        if (std::chrono::steady_clock::now() > give_up) return std::nullopt;
        ::usleep(2000);
    }
    return status_;
}

int Child::wait() {
    if (pid_ > 0) {
        status_ = collect(pid_);
        pid_ = -1;  // collected: a second wait answers the same
    }
    return status_;
}

Handshake::Handshake() {
    int ends[2];
    if (::pipe(ends) != 0) {
        ADD_FAILURE() << "cannot make a pipe: " << std::strerror(errno);
        // Both ends stay at -1, and signal() and wait() then answer false.
        return;
    }
    read_end_ = ends[0];
    write_end_ = ends[1];
}

Handshake::~Handshake() {
    if (read_end_ >= 0) ::close(read_end_);
    if (write_end_ >= 0) ::close(write_end_);
}

bool Handshake::signal() {
    const char reached = 'r';
    return write_end_ >= 0 && ::write(write_end_, &reached, 1) == 1;
}

bool Handshake::wait() {
    // Without the test's own write end, a child that ends unsignalled ends the read.
    if (write_end_ >= 0) ::close(write_end_);
    // Keeps the destructor from closing this number again, when it may already belong to another
    // file.
    write_end_ = -1;
    char reached = 0;
    ssize_t got = 0;
    do {
        got = ::read(read_end_, &reached, 1);
    } while (got < 0 && errno == EINTR);
    // A read of 0 bytes means that the last write end was closed with nothing written.
    return got == 1;
}

}  // namespace krv::testing
