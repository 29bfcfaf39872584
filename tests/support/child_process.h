#pragma once
#include <functional>

namespace krv::testing {

// Runs body in a forked child and answers the child's exit status (0..255),
// or 1000 + signal number when a signal ended it. The child never returns into
// the test framework: it ends with _exit with what body answered.
int run_in_child(const std::function<int()>& body);

// A child that is started now and runs body concurrently with the test; wait()
// answers as run_in_child does. The destructor waits when wait() was not called.
class Child {
public:
    explicit Child(const std::function<int()>& body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    int wait();

private:
    int pid_ = -1;
    int status_ = -1;
};

}  // namespace krv::testing
