#include "support/child_process.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace krv::testing {
namespace {

int start(const std::function<int()>& body) {
    std::fflush(nullptr);
    int pid = ::fork();
    if (pid == 0) {
        int code = 111;
        try {
            code = body();
        } catch (...) {
            code = 112;
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    return pid;
}

int collect(int pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return -1;
}

}  // namespace

int run_in_child(const std::function<int()>& body) { return collect(start(body)); }

Child::Child(const std::function<int()>& body) : pid_(start(body)) {}

Child::~Child() {
    if (pid_ > 0 && status_ < 0) wait();
}

int Child::wait() {
    if (status_ < 0 && pid_ > 0) status_ = collect(pid_);
    return status_;
}

}  // namespace krv::testing
