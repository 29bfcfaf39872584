#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <source_location>
#include <string_view>

namespace krv::testing {

// Runs body in a forked child and answers the child's exit status (0..255),
// or 1000 + signal number when a signal ended it. The child never returns into
// the test framework: it ends with _exit with what body answered (112 after an
// exception, whose text goes to standard error). When no child can be started
// or waited for, the test fails and the answer is -1.
int run_in_child(const std::function<int()>& body);

// In a child: tells standard error which check failed, and where, and
// answers code for the child to end with.
int child_failure(int code, std::string_view check, std::source_location where = std::source_location::current());

// In a body run in a child: when the condition holds, the check failed;
// standard error says which and where, and the body answers code.
#define FAIL_CHILD_IF(condition, code) \
    if (condition) return ::krv::testing::child_failure((code), #condition)

// A child that is started now and runs body concurrently with the test; wait()
// answers as run_in_child does. The destructor waits when wait() was not called.
class Child {
public:
    explicit Child(const std::function<int()>& body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int wait();
    // Waits at most that long: the answer of wait(), or nothing while the
    // child still runs (a guard against a hang, not a speed check).
    std::optional<int> wait_for(std::chrono::milliseconds limit);
    // Ends the child at once by SIGKILL, as a crash would, wherever it is.
    void kill();
    // Sends the signal to the child.
    void send(int signal);
    // Waits until the child sleeps in a blocking call (a lock it waits for);
    // false when it ended first. Only a hang guard bounds the wait.
    bool wait_until_blocked();

private:
    int pid_ = -1;
    int status_ = -1;
};

// A pipe that a child writes one byte to once it has reached a point of its
// work, so that the test goes on from there instead of guessing a delay.
// Made before the child is started.
class Handshake {
public:
    Handshake();
    ~Handshake();
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;
    // In the child: the point is reached.
    bool signal();
    // In the test: true once the child signalled, false when it ended without.
    bool wait();

private:
    int read_end_ = -1;
    int write_end_ = -1;
};

}  // namespace krv::testing
