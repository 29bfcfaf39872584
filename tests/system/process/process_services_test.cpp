// The bit-set allocator and the command run.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/trace/trace_flags.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/memory/bit_allocation.h"
#include "system/process/command_run.h"

namespace krv::testing {
namespace {

TEST(BitAllocation, LowestClearBitOverAllWords) {
    std::array<int32_t, 2> words{-1, 0b101};
    int32_t number = 0;
    BITALC(2, words, number);
    EXPECT_EQ(number, 34);
    EXPECT_EQ(words[1], 0b111);
    BITALC(2, words, number);
    EXPECT_EQ(number, 36);

    std::array<int32_t, 2> full{-1, -1};
    BITALC(2, full, number);
    EXPECT_EQ(number, -1);
    BITALC(1, words, number);  // only the first word is looked at
    EXPECT_EQ(number, -1);

    std::array<int32_t, 1> high{0x7FFFFFFF};
    BITALC(1, high, number);
    EXPECT_EQ(number, 32);
    EXPECT_EQ(high[0], -1);
    BITALC(5, high, number);  // a count beyond the words given stops at their end
    EXPECT_EQ(number, -1);
}

TEST(CommandRun, RunsTheCommandAndTracesOnRequest) {
    TempDir dir;
    const std::string made = dir.file("made");
    const std::string out = dir.file("out.txt");
    const int status = run_in_child([&] {
        if (std::freopen(out.c_str(), "w", stdout) == nullptr) return 90;
        const std::vector<int32_t> touch = words_of("touch " + made + " # ignored tail");
        SYCOMX(touch, static_cast<int32_t>(touch.size() - 15));
        MTRSFL(kFilelibFlag, 2);
        const std::vector<int32_t> failing = words_of("exit 7");
        SYCOMX(failing, static_cast<int32_t>(failing.size()));
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(made));
    const std::string text = read_whole_file(out);
    EXPECT_EQ(text.find("touch"), std::string::npos) << text;  // not traced yet
    EXPECT_NE(text.find("\nExecuting exit 7\n- failed : "), std::string::npos) << text;
}

}  // namespace
}  // namespace krv::testing
