// The date, time and session given on a command line, assembled by the date
// graphs' actions and read back through DATGET and SESGET, with the clock
// stopped at a known moment.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core_commands_fixture.h"
#include "database/project/backbone/command_date.h"
#include "support/fixed_clock.h"
#include "tests/database/project/backbone/backbone_resets.h"

namespace krv::testing {
namespace {

// Runs command lines through the date graphs and compares the date that DATGET returns, or the
// error text, with a table of cases. A date is four numbers: year, month, day times 24 plus hour,
// and minute times 60 plus second. The record behind it is shared by all graphs, so check resets
// it before each line, while the last test relies on what earlier lines left there.
struct DateCase {
    std::string line;
    std::array<int32_t, 4> date;  // expected when error is ""
    std::string error;
};

class CommandDates : public CoreCommands {
protected:
    std::array<int32_t, 4> date() {
        std::array<int32_t, 4> value{};
        DATGET(value);
        return value;
    }
    void check(const std::vector<DateCase>& cases) {
        for (const DateCase& c : cases) {
            SCOPED_TRACE(c.line);
            reset_command_date();
            const std::string errors = errors_of(c.line);
            if (c.error.empty()) {
                EXPECT_EQ(errors, "");
                EXPECT_EQ(date(), c.date);
            } else {
                EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
            }
        }
    }
};

// A date without a time means the last second of its day: hour 23 and 59 * 60 + 59 = 3599.
constexpr int32_t kEndOfHour = 3599;

TEST_F(CommandDates, TwoDigitYearsAndTheRangeOfYears) {
    FixedClock clock({2026, 3, 15, 14, 30});
    grammar.start_at("DATET");
    install(grammar);
    // The clock's year, 2026, is the upper limit. Typed years below 100 go to the 2000s up to that
    // limit and to the 1900s above it: 26 becomes 2026, but 27 becomes 1927 and is refused. The
    // message shows the completed year.
    check({
        {" 5 MAR 26", {2026, 3, 5 * 24 + 23, kEndOfHour}, ""},
        {" 5 MAR 1999", {1999, 3, 5 * 24 + 23, kEndOfHour}, ""},
        {" 5 MAR 0", {2000, 3, 5 * 24 + 23, kEndOfHour}, ""},
        {" 5 MAR 27", {}, "The year 1927 is not allowed: it must lie from 1996 to 2026"},
        {" 5 MAR 2027", {}, "The year 2027 is not allowed: it must lie from 1996 to 2026"},
        {" 5 MAR 1995", {}, "The year 1995 is not allowed"},
        {" 5 MAR -3", {}, "The year -3 is not allowed: it must lie from 1996 to 2026"},
        {" 5 3", {2026, 3, 5 * 24 + 23, kEndOfHour}, ""},
    });
}

TEST_F(CommandDates, DaysOfTheMonthAndFebruaryInLeapYears) {
    FixedClock clock({2026, 3, 15, 14, 30});
    grammar.start_at("DATET");
    install(grammar);
    // Without a typed year February is allowed 29 days, although the clock stands in 2026; the
    // typed year 26 brings the limit down to 28.
    check({
        {" 29 FEB 24", {2024, 2, 29 * 24 + 23, kEndOfHour}, ""},
        {" 29 FEB 26", {}, "which has 28 days"},
        {" 30 FEB", {}, "which has 29 days"},
        {" 31 APR", {}, "which has 30 days"},
        {" 31 DEC 2025", {2025, 12, 31 * 24 + 23, kEndOfHour}, ""},
        {" 0 MAR", {}, "which has 31 days"},
        {" 5 13", {}, "The month must be 1 to 12"},
        {" 5 0", {}, "The month must be 1 to 12"},
    });
}

TEST_F(CommandDates, TimesBeforeOrAfterTheDate) {
    FixedClock clock({2026, 3, 15, 14, 30});
    grammar.start_at("DATET");
    install(grammar);
    // A time given in minutes runs to the end of its minute: 10:30 on the 5th gives 5 * 24 + 10 =
    // 130 and 30 * 60 + 59 = 1859. Midnight on the 1st gives 24 and 59.
    check({
        {" 10:30 5 MAR 2024", {2024, 3, 5 * 24 + 10, 30 * 60 + 59}, ""},
        {" 0:00 1 JAN", {2026, 1, 24, 59}, ""},
        {" 23:59 5 MAR", {2026, 3, 5 * 24 + 23, 59 * 60 + 59}, ""},
        {" 24:00 5 MAR", {}, "The hour must be less than 24"},
        {" 10:60 5 MAR", {}, "The minute must be less than 60"},
    });
    // DATEF takes the time after the date, and the time may be left out.
    grammar.start_at("DATEF");
    install(grammar);
    check({
        {" 5 MAR 2024 10:30", {2024, 3, 5 * 24 + 10, 30 * 60 + 59}, ""},
        {" 5 MAR", {2026, 3, 5 * 24 + 23, kEndOfHour}, ""},
    });
}

TEST_F(CommandDates, NowAndSessionsAndAnAbandonedDateKeepsNothingNew) {
    FixedClock clock({2026, 3, 15, 14, 30, 12});
    grammar.start_at("DATES");
    install(grammar);
    run_clean(" SESSION 12");
    int32_t session = 0;
    SESGET(session);
    EXPECT_EQ(session, 12);

    for (const char* graph : {"DATE", "DATED"}) {
        grammar.start_at(graph);
        install(grammar);
        run_clean(graph == std::string("DATE") ? " NOW" : " TODAY");
        // NOW and TODAY take the seconds from the clock as well, 30 * 60 + 12 = 1812, instead of
        // running to the end of the minute. Both also set the session back from 12 to 0.
        EXPECT_EQ(date(), (std::array<int32_t, 4>{2026, 3, 15 * 24 + 14, 30 * 60 + 12})) << graph;
        SESGET(session);
        EXPECT_EQ(session, 0) << graph;
    }

    // A refused year leaves the year of the date as it was.
    grammar.start_at("DATET");
    install(grammar);
    // No reset comes before this line, so the date still holds 2026 from the TODAY run, and the
    // refused 1927 must not replace it.
    EXPECT_NE(errors_of(" 5 MAR 27"), "");
    EXPECT_EQ(date()[0], 2026);
}

}  // namespace
}  // namespace krv::testing
