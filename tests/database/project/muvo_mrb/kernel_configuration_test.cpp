// The kernel's configuration: the trace word, the derived sizes, the
// callbacks that keep KERROR, the version plug.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "platform/os/environment.h"
#include "runtime/trace/trace_flags.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "tests/runtime/trace/trace_resets.h"

namespace {

// The setting maps to bits: U is 1, 2 is 32 and M is 8192, so "U2M" gives 1 + 32 + 8192 = 8225. A
// repeated character sets its bit once, so "UU" is 1 and not 2. Lower-case letters and unknown
// characters add nothing. The last two cases pin the limit: a U in place 32 still counts, one in
// place 33 does not.
TEST(KernelConfiguration, TraceWordCountsTheKnownCharactersOfTheFirst32) {
    struct Case {
        std::string setting;
        int32_t word;
    };
    const Case cases[] = {
        {"U2M", 8225},
        {"", 0},
        {"XYZ u m", 0},
        {"123456", 16 + 32 + 64 + 128 + 256 + 512},
        {"P", 16384},
        {"UU", 1},
        {std::string(32, 'X') + "U", 0},
        {std::string(31, 'X') + "U", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(krv::kernel_trace_word(c.setting), c.word) << c.setting;
    }
}

TEST(KernelConfiguration, SizesFollowTheInCoreWords) {
    krv::testing::reset_trace_flags();
    // Both page counts are the words divided by 512 and rounded down: 10000 / 512 = 19.5 gives 19,
    // and 100000 / 512 = 195.3 gives 195.
    EXPECT_EQ(krv::incore_pages(10000), 19);
    EXPECT_EQ(krv::quick_lookup_size(10000), 500);
    EXPECT_EQ(krv::incore_pages(100000), 195);
    EXPECT_EQ(krv::quick_lookup_size(100000), 1000);
    // The tuning flag overrides the derived size only when it is large enough: 99 leaves the 1000
    // as it was, while 150 is taken as the size itself.
    krv::MTRSFL(krv::kKernelTuningFlag, 99);
    EXPECT_EQ(krv::quick_lookup_size(100000), 1000);
    krv::MTRSFL(krv::kKernelTuningFlag, 150);
    EXPECT_EQ(krv::quick_lookup_size(100000), 150);
    // The flag table belongs to the process, so a value left here would change the sizes that
    // later tests see.
    krv::MTRSFL(krv::kKernelTuningFlag, 0);
}

TEST(KernelConfiguration, VersionPlugGivesTheKernelVersion) {
    std::array<char, 20> text{};
    int32_t length = 0;
    krv::kernel_version_plug(0, length, text);
    // The length counts the 15 characters of the version without the blanks that fill the
    // 20-character buffer.
    EXPECT_EQ(length, 15);
    EXPECT_EQ(std::string(text.data(), text.size()), "MRB2_11_3_ntopt     ");
}

TEST(KernelConfiguration, ConfiguresTheKernelSoThatKerrorFollowsEveryCall) {
    krv::testing::TempDir dir;
    // The variable has to be set before DBCNFG and may go right after it: the flag still reads
    // 8225 once the variable is unset.
    os::set_environment("DB_TRACE", "U2M");
    krv::fh_configure();
    int32_t junk = 0;
    ASSERT_TRUE(krv::FHFIND(dir.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) << krv::FLSTXT();
    // The last code, OTHER, is none of the configuration's named constants; its value 7 must not
    // make the call fail.
    const std::array<int32_t, 4> codes{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                       krv::kConfigureMaxDatabases, krv::name_code("OTHER")};
    const std::array<int32_t, 4> values{junk, 51200, 310, 7};
    // A value planted in KERROR beforehand, so that the 0 read after DBCNFG shows the call itself
    // wrote the word.
    krv::KERSET(99);
    krv::DBCNFG(codes, values, 4);
    os::unset_environment("DB_TRACE");
    EXPECT_EQ(krv::trace_flag(krv::kDatabaseInterfaceFlag), 8225);
    ASSERT_EQ(krv::db_last_error(), 0);
    EXPECT_EQ(krv::KERGET(), 0);
    // Tracing would fill the test's output from here on.
    krv::DSTTRC(0);

    // A reference to no element makes DGOTO fail. KERROR must then hold the kernel's own code
    // without a KERSET here, and clearing the kernel's error must bring it back to 0.
    const std::array<int32_t, 2> nowhere{8191, 12345};
    krv::DGOTO(nowhere);
    const int32_t code = krv::db_last_error();
    EXPECT_NE(code, 0);
    EXPECT_EQ(krv::KERGET(), code);
    krv::db_clear_error();
    EXPECT_EQ(krv::KERGET(), 0);
    // The kernel is ended before its junk file is closed and deleted, since DBCNFG was given that
    // file's unit.
    krv::DBCEND();
    krv::FHLOSE(junk, "DELETE");
}

}  // namespace
