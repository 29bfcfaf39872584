// DATETIME made for now reads the local time under the test clock, and the
// transaction date names its month and fills itself from the same clock.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "command_trace.h"
#include "database/objects/db_transaction_date.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/datetime_object.h"
#include "language/objects/system_objects.h"
#include "support/fixed_clock.h"

namespace krv::testing {
namespace {

// Pins the clock, fills a DATETIME object or a transaction date from it, and compares the fields
// with the pinned instant. The object test needs the fixture, whose DTOINI call follows the base
// set-up; the transaction date test is a plain TEST and does without it.
class DatetimeNow : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        DTOINI();
    }
};

TEST_F(DatetimeNow, ANewObjectHoldsThePresentLocalTime) {
    const FixedClock clock({2004, 3, 3, 14, 5, 9});
    const int32_t object = ZEKCV(" ", 1, "DATETIME", 8, false);
    const std::array<int32_t, 1> call{object};
    int32_t count = 1;
    int32_t error = 0;
    ASSERT_EQ(DTNEW(call, count, error), object);
    const std::array<double, 6> expected{2004, 3, 3, 14, 5, 9};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        double value = 0.0;
        EXPECT_TRUE(ZEKGOR(object, kDatetimeMembers[i], value));
        EXPECT_EQ(value, expected[i]) << kDatetimeMembers[i];
    }
    ZEKDVT(object);
}

TEST(TransactionDate, NamesItsMonthAndFillsItselfFromTheClock) {
    const FixedClock clock({2004, 3, 3, 14, 5, 9});
    DB_TransactionDate date;
    date.setNow();
    EXPECT_EQ(date.year, 2004);
    EXPECT_EQ(date.month, 3);
    // The day counts whole, not less one: day 3 at 14 hours gives 3 * 24 + 14 = 86, and 5 minutes
    // 9 seconds give 309.
    EXPECT_EQ(date.hourOfMonth, 3 * 24 + 14);
    EXPECT_EQ(date.secondOfHour, 5 * 60 + 9);
    EXPECT_EQ(date.monthName(), "March");
    EXPECT_EQ(date.monthShort(), "Mar");
    EXPECT_EQ(date.monthShortUpper(), "MAR");
    // Valid months run from 1 to 12, so 0 and 13 lie just outside at either end; such a month
    // gives an empty name.
    for (const int32_t month : {0, 13, -1}) {
        date.month = month;
        EXPECT_EQ(date.monthName(), "") << month;
        EXPECT_EQ(date.monthShortUpper(), "") << month;
    }
}

}  // namespace
}  // namespace krv::testing
