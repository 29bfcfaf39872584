// The tracing of kernel functions by layer, the message writers and memory
// tracing of the kernel's areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "kernel_test_support.h"
#include "platform/os/environment.h"
#include "support/child_process.h"
#include "tests/database/kernel/interface/interface_resets.h"

namespace {

using krv::testing::kernel_trace_lines;

// Each test starts from a reset kernel with tracing off; the callback is installed after the reset
// because the reset clears the callbacks.
class KernelTracing : public ::testing::Test {
protected:
    void SetUp() override {
        krv::testing::reset_kernel_state();
        krv::db_callbacks().db_trace_callback = krv::testing::record_kernel_trace;
    }
};

// The lines as "phase text data...", for comparing whole traces.
std::vector<std::string> traced() {
    std::vector<std::string> lines;
    for (const auto& line : kernel_trace_lines()) {
        // A line whose text is a single blank therefore shows three spaces: phase 2 with words 18
        // and 0 becomes "2   18 0".
        std::string text = std::to_string(line.phase) + " " + line.text;
        for (int32_t word : line.data) text += " " + std::to_string(word);
        lines.push_back(text);
    }
    return lines;
}

// A kernel function of layer 4 that fails, called inside one of layer 5.
void layer_four_failing() {
    // The section traces a phase 1 line when constructed and a phase 2 line when it goes out of
    // scope, so the error set below is already there for the closing line to carry.
    const krv::Db5Section section("4.6.1a", "db4_inner");
    krv::db_set_error(18);
}
void layer_five_calling_four() {
    const krv::Db5Section section("5.3.2", "db5_outer");
    layer_four_failing();
}

TEST_F(KernelTracing, OnlyTheLayersSwitchedOnAreTracedAndTheStackBalances) {
    struct Case {
        int32_t mask;
        std::vector<std::string> lines;
    };
    // 0x80 selects layer 4 and 0x100 layer 5. With 0x180 the inner section closes first, and both
    // closing lines carry 18 because nothing clears the error in between. 0x2000 selects neither
    // layer.
    const Case cases[] = {
        {0x100, {"1 db5_outer 0 0", "2   18 0"}},
        {0x80, {"1 db4_inner 0 0", "2   18 0"}},
        {0x180, {"1 db5_outer 0 0", "1 db4_inner 0 0", "2   18 0", "2   18 0"}},
        {0x2000, {}},
    };
    for (const Case& c : cases) {
        // The error is reset for each case, as the 18 left by the one before would still be set
        // when the next begins.
        krv::db5_set_tracing(0);
        krv::testing::reset_db_error_state();
        kernel_trace_lines().clear();
        krv::db5_set_tracing(c.mask);
        layer_five_calling_four();
        EXPECT_EQ(traced(), c.lines) << c.mask;
        EXPECT_EQ(krv::db5_tracing().section_depth, 0) << c.mask;
    }
}

TEST_F(KernelTracing, TracingOffCostsNoStackAndNoCall) {
    layer_five_calling_four();
    EXPECT_TRUE(kernel_trace_lines().empty());
    EXPECT_EQ(krv::db5_tracing().section_depth, 0);
}

TEST_F(KernelTracing, SectionsNestedDeeperThanTheStackAreStillTracedAndUnwound) {
    krv::db5_set_tracing(0x100);
    // A std::function held by reference lets the lambda call itself.
    std::function<void(int)> nest = [&](int depth) {
        const krv::Db5Section section("5.9", "db5_nested");
        if (depth > 0) nest(depth - 1);
    };
    nest(krv::kDb5SectionStackSize + 5);
    // Depths from kDb5SectionStackSize + 5 down to 0 make kDb5SectionStackSize + 6 sections, each
    // with an opening and a closing line.
    EXPECT_EQ(kernel_trace_lines().size(), 2u * (krv::kDb5SectionStackSize + 6));
    EXPECT_EQ(krv::db5_tracing().section_depth, 0);
}

TEST_F(KernelTracing, TheControlLayersOwnFunctionsAreTracedUnderLayerFive) {
    krv::db5_set_tracing(0x100);
    int32_t count = 0;
    krv::db5_get_no_of_errors(count);
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    krv::db5_get_next_error(reference, code);
    // Asking an empty error list for its count or next entry is no error, so both closing lines
    // carry 0.
    EXPECT_EQ(traced(), (std::vector<std::string>{"1 db5_get_no_of_errors 0 0", "2   0 0",
                                                  "1 db5_get_next_error 0 0", "2   0 0"}));
}

TEST_F(KernelTracing, MessageWritersSendTheirTextWhileTheirSwitchIsSet) {
    krv::db5_set_tracing(0x1000 | 0x8000);  // blocks and locks
    krv::db5_trace_blocks("block %d of %s\n", 3, "db");
    krv::db5_trace_stacks("stack %d\n", 1);
    krv::db5_trace_locks("get_page:setting lock for pfno %d to %d", 4, 1);
    krv::db5_trace_writes("write %d\n", 2);
    // The stack and write messages are missing because their switches are off. The arguments are
    // already formatted in, and no newline is added to the lock message, which had none.
    EXPECT_EQ(traced(),
              (std::vector<std::string>{"3 block 3 of db\n", "3 get_page:setting lock for pfno 4 to 1"}));
}

TEST_F(KernelTracing, MemoryTracingNamesEachAreaItsSizeAndAddress) {
    // Run in a child so that the environment variable and the finished kernel do not reach the
    // other tests. The numbers given to the checks tell which one failed.
    const int status = krv::testing::run_in_child([] {
        os::set_environment("DB_TRACE", "M");
        krv::db5_configure({}, {}, 0, "u", 0, krv::testing::record_kernel_trace, nullptr, nullptr);
        krv::db5_finish();
        std::vector<std::string> areas;
        for (const auto& line : kernel_trace_lines()) {
            FAIL_CHILD_IF(line.phase != 3 || !line.data.empty(), 1);
            // The address differs between runs, so only the part before it is kept, such as
            // "malloc work page:2048".
            const std::size_t at = line.text.find(" bytes at locn ");
            if (at != std::string::npos) areas.push_back(line.text.substr(0, at));
        }
        auto has = [&](const std::string& area) {
            return std::find(areas.begin(), areas.end(), area) != areas.end();
        };
        FAIL_CHILD_IF(!has("malloc work page:2048") || !has("malloc junk area:8192"), 2);
        FAIL_CHILD_IF(!has("malloc error list:16384"), 3);
        FAIL_CHILD_IF(!has("free work page:2048") || !has("free junk area:8192"), 4);
        // An area of size 0 must not be reported as freed.
        FAIL_CHILD_IF(has("free el list area:0"), 5);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(KernelTracing, TheErrorListsGrowthIsTracedAsAReallocation) {
    krv::db5_set_tracing(0x2000);
    const std::array<int32_t, 2> reference{1, 1};
    // The loop puts kDb5ErrorListStep + 1 errors, one more than a step, which makes the list grow
    // from 16384 to 32768 bytes.
    for (int i = 0; i <= krv::kDb5ErrorListStep; ++i) krv::db5_put_error(reference, 558, 0);
    std::vector<std::string> lines = traced();
    ASSERT_EQ(lines.size(), 3u);  // the first allocation, then the growth in two parts
    // rfind from position 0 gives 0 only when the line starts with the prefix, leaving the varying
    // address uncompared.
    EXPECT_EQ(lines[0].rfind("3 malloc error list:16384 bytes at locn ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("3 realloc error list:16384 bytes at locn ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("3  to 32768 bytes at locn ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].back(), '\n');
}

}  // namespace
