// The routine layer's calls of the control layer and the page frames.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"
#include "kernel_test_support.h"

namespace {

// Calls the routine layer's entries on a kernel configured with its defaults and compares their
// output arguments with the control record and the page layer's counts. The routines return no
// status: a refusal shows only in the last error. A test that provokes one therefore clears it
// before going on, or the next check could see the old number.
class ControlCalls : public ::testing::Test {
protected:
    void SetUp() override {
        krv::testing::reset_kernel_state();
        ASSERT_TRUE(krv::db5_configure({}, {}, 0, "tester", 3, nullptr, nullptr, nullptr));
    }
    // Also runs after the test that has already finished the kernel, so finishing must bear being
    // repeated.
    void TearDown() override { krv::db5_finish(); }
};

TEST_F(ControlCalls, StatisticsAreTheCountsSinceThePreviousCall) {
    // The counts live in two places, five in the control record and two in the page layer, and one
    // call has to report and reset both.
    krv::db5_control().statistics = {1, 2, 3, 4, 5};
    krv::db1_page_counts() = {6, 7};
    std::array<int32_t, 5> elements{};
    std::array<int32_t, 2> pages{};
    krv::DSTOUT(elements, pages);
    EXPECT_EQ(elements, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(pages, (std::array<int32_t, 2>{6, 7}));
    // The arrays still hold the first call's numbers, so the zeros must really be written.
    krv::DSTOUT(elements, pages);
    EXPECT_EQ(elements, (std::array<int32_t, 5>{}));
    EXPECT_EQ(pages, (std::array<int32_t, 2>{}));
    EXPECT_EQ(krv::db_last_error(), 0);
}

TEST_F(ControlCalls, TheUserIsReplacedUnlessItsNameIsTooLong) {
    krv::DSTUSR(std::string(44, 'a'), 12);
    EXPECT_EQ(krv::db_last_error(), 0);
    const krv::Db5Control& control = krv::db5_control();
    EXPECT_EQ(control.user_name_words, 11);
    EXPECT_EQ(control.user_name[10], 0x61616161);
    EXPECT_EQ(control.user_number, 12);

    krv::DSTUSR(std::string(45, 'b'), 13);
    EXPECT_EQ(krv::db_last_error(), 537);
    // A refused name changes nothing: the words, the length and the number are still those of the
    // 44-character user.
    EXPECT_EQ(control.user_name_words, 11);
    EXPECT_EQ(control.user_name[0], 0x61616161);
    EXPECT_EQ(control.user_number, 12);
    krv::db_clear_error();

    // The kernel's own entry refuses a count beyond the field the same way.
    const std::array<int32_t, 12> words{};
    // Twelve words are one more than the eleven that 44 characters take.
    EXPECT_FALSE(krv::db5_set_user(words, 12, 14));
    EXPECT_EQ(krv::db_last_error(), 537);
    EXPECT_EQ(control.user_number, 12);
    krv::db_clear_error();

    krv::DSTUSR("x", 15);
    EXPECT_EQ(control.user_name_words, 1);
    EXPECT_EQ(control.user_name[0], 0x78000000);
    // This word held 0x61616161 from the long name, so a shorter name must clear what lies beyond
    // it.
    EXPECT_EQ(control.user_name[1], 0);
}

TEST_F(ControlCalls, TheDatabaseNumberIsTheLowThirteenBitsOfTheFirstWord) {
    struct Case {
        std::array<int32_t, 2> reference;
        int32_t database;
    };
    // 49151 is 5 * 8192 + 8191 and gives 8191, and 8192 * 3 + 7 gives 7. For -1 all bits are set,
    // so the answer is again 8191, where a signed remainder would give -1. The second word has no
    // influence.
    const Case cases[] = {{{49151, 7}, 8191}, {{8192 * 3 + 7, 0}, 7}, {{0, 0}, 0}, {{-1, -1}, 8191}};
    for (const Case& c : cases) {
        // No low thirteen bits can give -5, so an output left unwritten is noticed.
        int32_t database = -5;
        krv::DFTONO(c.reference, database);
        EXPECT_EQ(database, c.database) << c.reference[0];
    }
    EXPECT_EQ(krv::db_last_error(), 0);
}

TEST_F(ControlCalls, PageFramesOnlyGrow) {
    int32_t left = 0;
    krv::DQLEFT(left);
    // SetUp passes no parameters, so this is the default number of in-core pages, all still free.
    EXPECT_EQ(left, 500);
    krv::DINCIP(600);
    EXPECT_EQ(krv::db_last_error(), 0);
    krv::DQLEFT(left);
    EXPECT_EQ(left, 600);
    // One fewer than the present 600 is enough to be refused, and the count read afterwards must
    // not have moved.
    krv::DINCIP(599);
    EXPECT_EQ(krv::db_last_error(), 594);
    krv::db_clear_error();
    krv::DQLEFT(left);
    EXPECT_EQ(left, 600);
}

TEST_F(ControlCalls, FinishingReleasesTheControlRecordsAreas) {
    krv::DFINIS();
    EXPECT_EQ(krv::db_last_error(), 0);
    EXPECT_TRUE(krv::db5_control().work_page.empty());
    EXPECT_TRUE(krv::db5_control().junk_area.empty());
    // Finishing twice finds nothing to release.
    krv::DFINIS();
    EXPECT_EQ(krv::db_last_error(), 0);
}

}  // namespace
