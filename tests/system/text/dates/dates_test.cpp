/*
 * Checks the date routines from text to stamp and back: reading, comparing and printing stamps,
 * making them from the clock, and keeping the running timers. A DateStamp holds year, month, hours
 * and seconds, where the hours word is day * 24 + hour and the seconds word is minute * 60 +
 * second, so expected values are written as those sums. Tests whose result depends on the current
 * moment put a FixedClock in scope before the call.
 */
#include "system/text/dates/dates.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/messages/message_routines.h"
#include "runtime/output/routing.h"
#include "support/child_process.h"
#include "support/fixed_clock.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

using testing::words_of;

// The moment the clocks stand at in the tests that read them: a Thursday.
constexpr testing::Moment kNow{2026, 3, 5, 9, 5, 7, 250};

// The starting values of -1 match no stamp expected below, so a read that writes nothing cannot
// pass for a good one.
struct Reading {
    int32_t status = -1;
    DateStamp stamp{-1, -1, -1, -1};
};

// Hands DATAIN the full number of words as the length, so the end of the text is also the end of
// the input.
Reading read(std::string_view text) {
    const std::vector<int32_t> words = words_of(text);
    Reading reading;
    DATAIN(words, static_cast<int32_t>(words.size()), reading.stamp, reading.status);
    return reading;
}

TEST(DateInput, TextsThatNameAMoment) {
    const testing::FixedClock clock(kNow);
    const int32_t year = kNow.year;  // a text without a year means this year
    struct Case {
        std::string_view text;
        DateStamp stamp;
    };
    // 12:30 on the 3rd gives 3 * 24 + 12 = 84 hours and 30 * 60 = 1800 seconds. 24:00 on the 1st
    // gives 24 + 24 = 48, the same words as 0:00 on the 2nd.
    const Case cases[] = {
        {"12:30 3 Mar 2004", {2004, 3, 3 * 24 + 12, 30 * 60}},
        {"3 mar", {year, 3, 3 * 24, 0}},
        {"  12:30   3   Mar   2004  ", {2004, 3, 3 * 24 + 12, 30 * 60}},
        {"0:00 1 jan 1995", {1995, 1, 24, 0}},
        {"23:59 31 Dec 2100", {2100, 12, 31 * 24 + 23, 59 * 60}},
        {"24:00 1 Jan 2004", {2004, 1, 24 + 24, 0}},  // the end of a day
        {"29 Feb 2004", {2004, 2, 29 * 24, 0}},
        {"29 Feb 2000", {2000, 2, 29 * 24, 0}},       // divisible by 400: a leap year
        {"1 June 2004", {2004, 6, 24, 0}},
        {"1 july 2004", {2004, 7, 24, 0}},            // the third letter decides
        {"1 AUGUST 2004", {2004, 8, 24, 0}},
        {"1 Apr 2004", {2004, 4, 24, 0}},
        {"30 Sep 2004", {2004, 9, 30 * 24, 0}},
        {"31 October 2004", {2004, 10, 31 * 24, 0}},
        {"7 Nov", {year, 11, 7 * 24, 0}},
        {"7 May 2004", {2004, 5, 7 * 24, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const Reading reading = read(c.text);
        EXPECT_EQ(reading.status, 0);
        EXPECT_EQ(reading.stamp, c.stamp);
    }
}

TEST(DateInput, TextsThatNameNoMomentAreRefused) {
    // The years 1994 and 2101 lie one step outside 1995 and 2100, which the accepted texts above
    // use. The order is fixed as well: a month before its day is refused, and so is a day without
    // a month.
    const std::string_view refused[] = {
        "31 Apr 2004", "31 Jun 2004", "31 Sep 2004", "31 Nov 2004",
        "30 Feb 2004", "29 Feb 2003", "1 Jan 1994",  "1 Jan 2101",
        "25:00 1 Jan 2004",
        "29 Feb 2100",       // not a leap year: a century not divisible by 400
        "10:60 1 Jan 2004",  // minutes run to 59
        "24:30 1 Jan 2004",  // no time after the end of a day
        "0 Jan 2004",  "32 Jan 2004", "1 Xyz 2004",  "1 Ma 2004",
        "1 Jan 2004 x", "Mar 3 2004", "3",           "",
        "-1:00 1 Jan 2004",
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(read(text).status, kUnreadableDate);
    }
}

TEST(DateInput, OnlyTheGivenLengthIsRead) {
    const std::vector<int32_t> words = words_of("3 Mar 2004 and more");
    DateStamp stamp{};
    int32_t status = -1;
    // The first ten characters are exactly "3 Mar 2004", so the words after them must not be
    // looked at.
    DATAIN(words, 10, stamp, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(stamp, (DateStamp{2004, 3, 72, 0}));
    DATAIN(words, 500, stamp, status);  // a length beyond the text reads no further than it
    // With the whole text in reach, " and more" follows a complete date, and trailing text makes
    // the reading fail.
    EXPECT_EQ(status, kUnreadableDate);
}

TEST(DateStamps, CompareWordByWord) {
    // CMPDTM is true when its first stamp is the same as or later than its second. The earlier
    // words outrank the later ones: January 2005 beats March 2004 although its month and hours are
    // smaller.
    const DateStamp base{2004, 3, 3 * 24 + 12, 30 * 60};
    EXPECT_TRUE(CMPDTM(base, base));
    EXPECT_TRUE(CMPDTM(DateStamp{2005, 1, 24, 0}, base));
    EXPECT_FALSE(CMPDTM(DateStamp{2004, 3, 3 * 24 + 12, 30 * 60 - 1}, base));
    EXPECT_TRUE(CMPDTM(DateStamp{2004, 4, 24, 0}, base));
    EXPECT_FALSE(CMPDTM(DateStamp{}, base));

    // AFTERD asks whether the second text is later than the first, and equal moments give false. A
    // text without a time counts from 0:00, so 10:00 on the same day is later (82 hours against
    // 72).
    auto after = [](std::string_view one, std::string_view two, int32_t& status) {
        const std::vector<int32_t> a = words_of(one), b = words_of(two);
        return AFTERD(a, static_cast<int32_t>(a.size()), b, static_cast<int32_t>(b.size()), status);
    };
    int32_t status = -1;
    EXPECT_FALSE(after("3 Mar 2004", "3 Mar 2004", status));  // the same moment is not later
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(after("3 Mar 2004", "10:00 3 Mar 2004", status));
    EXPECT_FALSE(after("10:00 3 Mar 2004", "3 Mar 2004", status));
    // An unreadable text on either side gives false, so the status must be read to tell this from
    // a real "not later".
    EXPECT_FALSE(after("3 Mar 2004", "31 Apr 2004", status));
    EXPECT_EQ(status, kUnreadableDate);
    EXPECT_FALSE(after("29 Feb 2100", "3 Mar 2004", status));
    EXPECT_EQ(status, kUnreadableDate);
}

TEST(DateStamps, PrintedAsSeventeenCharacters) {
    struct Case {
        DateStamp stamp;
        std::string_view text;
    };
    // The seconds word is cut to whole minutes: 59 * 60 + 59 prints as :59, and its last 59
    // seconds are lost.
    const Case cases[] = {
        {{2004, 3, 3 * 24 + 9, 5 * 60}, " 9:05  3 Mar 2004"},
        {{2004, 12, 31 * 24 + 23, 59 * 60 + 59}, "23:59 31 Dec 2004"},
        {{1995, 1, 24, 0}, " 0:00  1 Jan 1995"},
    };
    for (const Case& c : cases) {
        std::array<char, 20> text{};
        // The filler shows that DECDAT blanks the three characters behind the 17 it reports.
        text.fill('z');
        int32_t length = 0;
        DECDAT(c.stamp, text, length);
        EXPECT_EQ(length, 17);
        EXPECT_EQ(view_of(text), std::string(c.text) + "   ");
    }
    // A stamp read back from its own text is the same stamp (seconds aside).
    const DateStamp stamp{2004, 3, 3 * 24 + 9, 5 * 60};
    std::array<char, 17> text{};
    int32_t length = 0;
    DECDAT(stamp, text, length);
    EXPECT_EQ(read(view_of(text)).stamp, stamp);
    // A month that is no month prints as such instead of reading past the names.
    DECDAT(DateStamp{2004, 13, 24, 0}, text, length);
    // The time takes five characters, a blank, the day two and another blank, so the month name
    // starts at index 9.
    EXPECT_EQ(view_of(text).substr(9, 3), "???");
}

TEST(DateStamps, MadeFromTheClock) {
    DateStamp stamp{1, 2, 3, 4};
    // The second argument selects the action: 3 leaves the stamp alone, 2 clears it and 1 takes
    // the clock.
    MAKDTM(stamp, 3);
    EXPECT_EQ(stamp, (DateStamp{1, 2, 3, 4}));
    MAKDTM(stamp, 2);
    EXPECT_EQ(stamp, (DateStamp{}));
    const testing::FixedClock clock(kNow);
    MAKDTM(stamp, 1);
    // 5 * 24 + 9 = 129 hours and 5 * 60 + 7 = 307 seconds; the 250 milliseconds of kNow have no
    // place in a stamp.
    EXPECT_EQ(stamp, (DateStamp{2026, 3, 5 * 24 + 9, 5 * 60 + 7}));
}

TEST(DateTexts, TheCurrentMoment) {
    const testing::FixedClock clock(kNow);
    std::array<char, 14> text{};
    int32_t length = 0;
    DTMNOW(text, length);
    EXPECT_EQ(length, 11);
    EXPECT_EQ(view_of(text), "5  Mar 2026   ");
    // The same array is used again without clearing, so the blanks after "09:05" show that the
    // rest of the longer date was overwritten.
    TIMNOW(text, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(view_of(text), "09:05         ");
    DATDMY(text, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(view_of(text), "05/03/2026    ");
    DATMDY(text, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(view_of(text), "03/05/2026    ");

    std::array<char, 4> short_text{};
    DTMNOW(short_text, length);
    EXPECT_EQ(length, 4);  // cut to the caller's text
    EXPECT_EQ(view_of(short_text), "5  M");
}

TEST(DateTexts, PrintedOnTheTerminalLine) {
    testing::TempDir dir;
    const std::string out = dir.file("out");
    const testing::FixedClock clock(kNow);
    // Descriptor 1 is redirected in a child process, which leaves the test runner's own output
    // alone. The clock is fixed before the child starts, so the child prints kNow.
    const int code = testing::run_in_child([&out] {
        const int file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, 1);
        RIOSET();
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        FAIL_CHILD_IF(status != 0, 2);
        DTMPRT();
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testing::read_whole_file(out), "Date 5  Mar 2026  Time 09:05\n");
}

TEST(ClockState, RestartsReadsAndTravelsAsNineWords) {
    testing::FixedClock fixed(kNow);
    CLKSET(0, 0, 0);
    float elapsed = -1, cpu = -1, count = -1;
    CLKRED(elapsed, cpu, count);
    EXPECT_EQ(elapsed, 0.0f);
    EXPECT_EQ(cpu, 0.0f);
    EXPECT_EQ(count, 0.0f);
    // Milliseconds of elapsed and of processor time, which CLKRED reports as seconds: 2500 becomes
    // 2.5.
    fixed.advance(2'500, 750);
    CLKRED(elapsed, cpu, count);
    EXPECT_FLOAT_EQ(elapsed, 2.5f);
    EXPECT_FLOAT_EQ(cpu, 0.75f);

    // A timer started an hour earlier, as a module switch would hand it over.
    ClockRecord& clock = clock_state();
    clock.elapsed.seconds -= 3600;
    // A value above 32 bits survives the trip only if both of its halves are carried in the words.
    clock.cpu.user_cpu = (int64_t{1} << 33) + 5;
    clock.io_count = -7;
    std::array<int32_t, kClockWords> words{};
    CLKGET(words);
    // A copy is needed because clock refers to the live record, which the next CLKSET changes.
    const ClockRecord saved = clock;
    // Restarting in between makes sure that the values compared below come from CLKPUT and not
    // from what was still there.
    CLKSET(0, 0, 0);
    CLKPUT(words);
    EXPECT_EQ(clock.elapsed.seconds, saved.elapsed.seconds);
    EXPECT_EQ(clock.elapsed.milliseconds, saved.elapsed.milliseconds);
    EXPECT_EQ(clock.cpu.user_cpu, saved.cpu.user_cpu);
    EXPECT_EQ(clock.io_count, -7);
    CLKRED(elapsed, cpu, count);
    // 3600 seconds from the earlier start plus the 2.5 by which the clock was advanced.
    EXPECT_FLOAT_EQ(elapsed, 3602.5f);
    EXPECT_EQ(count, 7.0f);

    // A flag that is not 0 leaves its part running.
    CLKSET(1, 1, 1);
    CLKRED(elapsed, cpu, count);
    EXPECT_FLOAT_EQ(elapsed, 3602.5f);
    CLKSET(0, 1, 0);
    CLKRED(elapsed, cpu, count);
    EXPECT_EQ(elapsed, 0.0f);
    EXPECT_EQ(count, 0.0f);
}

}  // namespace
}  // namespace krv
