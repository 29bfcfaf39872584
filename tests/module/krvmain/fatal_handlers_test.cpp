// The fatal handlers' last question, answered on standard input in a child
// process: each reply ends the process its own way, none goes back to the
// failing routine, and with no MDB open there is no work to offer for saving.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>

#include "module/fatal_handler.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/routing.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

struct FatalOutcome {
    int status = -1;
    std::string out;
};

FatalOutcome answered(std::string_view reply, const std::function<void()>& body) {
    const TempDir dir;
    const std::string in = dir.file("in");
    const std::string out = dir.file("out");
    write_whole_file(in, reply);
    FatalOutcome outcome;
    outcome.status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(in.c_str(), "r", stdin) == nullptr, 90);
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 91);
        FAIL_CHILD_IF(::dup2(::fileno(stdout), 2) < 0, 92);
        int32_t status = 0;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        FAIL_CHILD_IF(status != 0, 93);
        RIOSET();
        RIOTTY();
        body();
        std::printf("went on\n");
        std::fflush(nullptr);
        return 0;
    });
    outcome.out = read_whole_file(out);
    return outcome;
}

void memory_area_failure() { FATSPL(5, 20, "HCRTEL Area:'WORK' Error:20 TME Too many elements"); }

TEST(FatalHandlers, EveryReplyEndsTheProcessAfterTheFailureIsTold) {
    struct Case {
        const char* reply;
        const char* shown;  // besides the failure and the question
    };
    const Case cases[] = {
        {"FIN\n", "Fatal KESTRO Error"},
        // Only the upper-case word ends at once; with no unsaved work any
        // other reply ends the process too.
        {"fin\n", "Fatal KESTRO Error"},
        {"A\n", "Fatal KESTRO Error"},
        // No module to end: the process ends as after FIN.
        {"Y\n", "Fatal KESTRO Error"},
        {"", " *** ERROR IN READING INPUT IN SYERPR ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const FatalOutcome outcome = answered(c.reply, memory_area_failure);
        EXPECT_NE(outcome.status, 0) << outcome.out;
        for (const char* line : {"HCRTEL Area:'WORK' Error:20 TME Too many elements",
                                 "A memory area failed beyond repair", "The module cannot go on after this error",
                                 "Y leaves the module, A ends with a traceback", c.shown})
            EXPECT_NE(outcome.out.find(line), std::string::npos) << line << "\n" << outcome.out;
        EXPECT_EQ(outcome.out.find("went on"), std::string::npos) << outcome.out;
    }
}

TEST(FatalHandlers, ATracebackReplyEndsOtherwiseThanFin) {
    const FatalOutcome fin = answered("FIN\n", memory_area_failure);
    const FatalOutcome traceback = answered("a\n", memory_area_failure);
    EXPECT_NE(traceback.status, fin.status) << traceback.out;
}

}  // namespace
}  // namespace krv::testing
