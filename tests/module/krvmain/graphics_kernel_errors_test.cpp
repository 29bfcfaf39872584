// The graphics kernel's error callback: what it reports on "DEBUG" by the
// report flag and graphics debugging, the last error's code it keeps, and
// the end a fatal error brings.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "module/fatal_handler.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/tracer.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Feeds made-up error reports to GKERRS and compares the text it writes. A Report is laid out by
// call() in the fixed-width form GKERRS takes, while in_child() runs a whole sequence of calls in
// a child process and returns its exit status and captured output. The report flag, the trace flag
// and the kept error code therefore carry over from call to call inside one body, so the order of
// the steps matters, but they end with the child.
constexpr int32_t kWidth = 50;

// Each pair is an error code and its severity, matched by position with the name at the same
// index.
struct Report {
    std::vector<std::string> names;  // the entries, then the routine in slot 10
    std::vector<std::pair<int32_t, int32_t>> pairs;
};

void call(const Report& report) {
    // Blank-filled because copy() adds no terminator: "GTA" becomes three letters and 47 blanks.
    // Slot 10 is written last, so a report may carry at most nine names of its own.
    std::vector<char> names(10 * kWidth, ' ');
    for (std::size_t i = 0; i < report.names.size(); ++i) report.names[i].copy(names.data() + i * kWidth, kWidth);
    std::string("GTCALL").copy(names.data() + 9 * kWidth, kWidth);
    std::array<int32_t, 20> pairs{};
    for (std::size_t i = 0; i < report.pairs.size(); ++i) {
        pairs[2 * i] = report.pairs[i].first;
        pairs[2 * i + 1] = report.pairs[i].second;
    }
    GKERRS(names, kWidth, 10, static_cast<int32_t>(report.pairs.size()), pairs);
}

struct Outcome {
    int status = -1;
    std::string out;
};

Outcome in_child(const std::function<void()>& body) {
    const TempDir dir;
    const std::string out = dir.file("out");
    // The fatal question finds no reply: the end of its input.
    const std::string in = dir.file("in");
    write_whole_file(in, "");
    Outcome outcome;
    outcome.status = run_in_child([&] {
        FAIL_CHILD_IF(std::freopen(in.c_str(), "r", stdin) == nullptr, 89);
        FAIL_CHILD_IF(std::freopen(out.c_str(), "w", stdout) == nullptr, 90);
        RIOSET();
        RIOTTY();
        // A body that returns gives status 0, so a non-zero status shows that the process ended
        // earlier or that its set-up failed.
        body();
        std::fflush(nullptr);
        return 0;
    });
    outcome.out = read_whole_file(out);
    return outcome;
}

TEST(GraphicsKernelErrors, ReportsByTheFlagAndGraphicsDebuggingAndKeepsTheLastCode) {
    const Outcome outcome = in_child([] {
        const Report warnings{{"GTA", "GTB"}, {{7, 1}, {8, 1}}};
        const Report failure{{"GTFAILINGROUTINEWITHALONGNAME"}, {{7, 2}}};
        const Report ordinary{{"GTA", "GTB", "GTHITV"}, {{116, 2}, {53, 3}, {92, 2}}};
        std::printf("- a trace call\n");
        // Flushed so that the heading reaches the file before anything the next call writes.
        std::fflush(stdout);
        call({{}, {}});
        std::printf("- warnings, then a failure, reports off: code %d", last_kernel_error_code());
        // Warnings leave the kept code at 0; the failure after them sets it to 7.
        call(warnings);
        std::printf(" %d", last_kernel_error_code());
        call(failure);
        std::printf(" %d\n- reports on\n", last_kernel_error_code());
        std::fflush(stdout);
        // Switching the reports on also clears the kept code, from 7 back to 0.
        set_kernel_error_reports(true);
        std::printf("code after switching on %d\n", last_kernel_error_code());
        std::fflush(stdout);
        call(warnings);
        call(failure);
        // Prints nothing here, though under graphics debugging the same report shows its 92 but
        // neither 116 nor 53.
        call(ordinary);
        std::printf("- graphics debugging\n");
        std::fflush(stdout);
        // Off again, so that the lines below come from the trace flag alone.
        set_kernel_error_reports(false);
        MTRSFL(kSegmentGraphicsFlag, 8);
        call(warnings);
        call(ordinary);
        std::printf("code %d\n", last_kernel_error_code());
    });
    ASSERT_EQ(outcome.status, 0) << outcome.out;
    // The long routine name is shown cut to its first 17 characters.
    EXPECT_EQ(outcome.out,
              "- a trace call\n"
              "GK 1.0 GTCALL\n"
              "- warnings, then a failure, reports off: code 0 0 7\n"
              "- reports on\n"
              "code after switching on 0\n"
              "GK 1.0 GTCALL\n"
              "SEVERITY 2 ( FAILS ) ERROR 7 LOCATION GTFAILINGROUTINEW\n"
              "- graphics debugging\n"
              "GK 1.0 GTCALL\n"
              "SEVERITY 1 ( WARNING ) ERROR 7 LOCATION GTA\n"
              "SEVERITY 1 ( WARNING ) ERROR 8 LOCATION GTB\n"
              "GK 1.0 GTCALL\n"
              "SEVERITY 2 ( FAILS ) ERROR 92 LOCATION GTHITV\n"
              "code 92\n");
}

TEST(GraphicsKernelErrors, AFatalErrorEndsTheModule) {
    const Outcome outcome = in_child([] {
        // Severity 4 is the fatal one. The message takes code 12 from the second pair but names
        // the routine in slot 10, GTCALL, not GTDEAD.
        call({{"GTA", "GTDEAD"}, {{7, 2}, {12, 4}}});
        std::printf("went on\n");
    });
    EXPECT_NE(outcome.status, 0) << outcome.out;
    EXPECT_NE(outcome.out.find("FATAL ERROR 12   LOCATION GTCALL"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(" *** ERROR IN READING INPUT IN SYERPR ***"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.out.find("went on"), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace krv::testing
