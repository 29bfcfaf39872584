// DATETIME through krvhost on a fresh sample project: made from numbers,
// month names and texts, each part checked, compared member by member and
// written with the month's name.
#include <gtest/gtest.h>

#include "host_run.h"

namespace krv::testing {
namespace {

using DatetimeOnTheSample = ErrorsOnTheSample;

// Fractions are dropped, not rounded: 2004.9, 12.7 and 31.2 give 2004, 12 and 31. The day is
// checked against its month and year, so 29 February passes in 2000, which divides by 400, and
// fails in 2100. A part out of range is refused under its part's own number, such as 48 for the
// year, but an unset REAL is refused as an argument, with (161,7).
TEST_F(DatetimeOnTheSample, PartsAreCheckedInTheirOrder) {
    // The rows depend on their order, as each query reads the !d made by the row before it or
    // further up.
    expect_answers({
        {"!d = OBJECT DATETIME(2004, 2, 29)", ""},
        {"Q VAR !d.STRING()", "<STRING> '00:00:00 29 February 2004'\n"},
        {"!d = OBJECT DATETIME(2000, 2, 29)", ""},
        {"!d = OBJECT DATETIME(2100, 2, 29)", "(161,50)  Day 29 does not exist in month 2 of 2100"},
        {"!d = OBJECT DATETIME(1900, 1, 1)", "(161,48)  1900 is not a year from 1901 to 9999"},
        {"!d = OBJECT DATETIME(2004.9, 12.7, 31.2)", ""},
        {"Q VAR !d.YEAR()", "<REAL> 2004\n"},
        {"Q VAR !d.MONTH()", "<REAL> 12\n"},
        {"Q VAR !d.DATE()", "<REAL> 31\n"},
        {"!d = OBJECT DATETIME(2004, 3, 3, 24, 0)", "(161,51)  24 is not an hour from 0 to 23"},
        {"!d = OBJECT DATETIME(2004, 3, 3, 23, 59, 60)", "(161,53)  60 is not a second from 0 to 59"},
        {"!d = OBJECT DATETIME(2004, 'MA', 3)", "(161,49)  MA is not a month"},
        {"!d = OBJECT DATETIME(2004, 'JUN', 3)", ""},
        {"Q VAR !d.MONTH()", "<REAL> 6\n"},
        {"!d = OBJECT DATETIME(2004, 'Mar', 3)", ""},
        {"Q VAR !d.MONTHSTRING()", "<STRING> 'March'\n"},
        {"!d = OBJECT DATETIME(2004, 'Mars', 3)", "(161,49)  13 is not a month"},
        {"!u = REAL()", ""},
        {"!d = OBJECT DATETIME(2004, !u, 3)", "(161,7)   Argument 2 of datetime() cannot be used"},
    });
}

// A text of the wrong shape, such as one with seconds, no hour, no minutes or no year, is refused
// as an argument with (161,7). 31 April has the right shape, so it gets as far as the day check
// and its (161,50).
TEST_F(DatetimeOnTheSample, TextsGiveTheTimeTheDayTheMonthAndTheYear) {
    expect_answers({
        {"!d = OBJECT DATETIME('9:05 3 MARCH 2004')", ""},
        {"Q VAR !d.STRING()", "<STRING> '09:05:00 3 March 2004'\n"},
        {"!d = OBJECT DATETIME('09:05 03 MAR 2004')", ""},
        {"Q VAR !d.HOUR()", "<REAL> 9\n"},
        {"!d = OBJECT DATETIME('12:00 1 JANUARY 2000')", ""},
        {"!d = OBJECT DATETIME('09:05:00 3 MARCH 2004')", "(161,7)   Argument 1 of datetime() cannot be used"},
        {"!d = OBJECT DATETIME(':30 1 JANUARY 2000')", "(161,7)   Argument 1 of datetime() cannot be used"},
        {"!d = OBJECT DATETIME('12: 1 JANUARY 2000')", "(161,7)   Argument 1 of datetime() cannot be used"},
        {"!d = OBJECT DATETIME('12:00 1 JANUARY')", "(161,7)   Argument 1 of datetime() cannot be used"},
        {"!d = OBJECT DATETIME('')", "(161,7)   Argument 1 of datetime() cannot be used"},
        {"!d = OBJECT DATETIME('12:00 31 APRIL 2000')", "(161,50)  Day 31 does not exist in month 4 of 2000"},
    });
}

// Seconds 9 and 10 compare as numbers; as text, 10 would sort before 9. One unset member makes SET
// false and STRING empty.
TEST_F(DatetimeOnTheSample, ComparisonsGoMemberByMember) {
    // Changes to !a and !b carry down the rows: the second set to 10 shows again in 14:05:10, and
    // !a loses its minute only after the comparisons. Assigning MONTH skips the constructor's
    // range check, so 14 is kept and MONTHSTRING is unset.
    expect_answers({
        {"!a = OBJECT DATETIME(2004, 3, 3, 14, 5, 9)", ""},
        {"!b = OBJECT DATETIME(2004, 3, 3, 14, 5, 9)", ""},
        {"!x = !a.GEQ(!b) & ' ' & !a.LEQ(!b) & ' ' & !a.GT(!b) & ' ' & !a.LT(!b)", ""},
        {"Q VAR !x", "<STRING> 'TRUE TRUE FALSE FALSE'\n"},
        {"!b.SECOND = 10", ""},
        {"!x = !a.LT(!b) & ' ' & !b.GT(!a) & ' ' & !a.GEQ(!b)", ""},
        {"Q VAR !x", "<STRING> 'TRUE TRUE FALSE'\n"},
        {"Q VAR !a.SET()", "<BOOLEAN> TRUE\n"},
        {"!a.MINUTE = REAL()", ""},
        {"Q VAR !a.SET()", "<BOOLEAN> FALSE\n"},
        {"Q VAR !a.STRING()", "<STRING> ''\n"},
        // A month set by hand outside 1 to 12 is written as its number.
        {"!b.MONTH = 14", ""},
        {"Q VAR !b.STRING()", "<STRING> '14:05:10 3 14 2004'\n"},
        {"!m = !b.MONTHSTRING()", ""},
        {"Q VAR !m", "<STRING> Unset\n"},
    });
}

}  // namespace
}  // namespace krv::testing
