// The system object types through krvhost on a fresh sample project: FORMAT
// turning lengths into text in millimetres, inches and feet and inches, and
// the members, names and equality the administration types share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

using SystemObjectsOnTheSample = ErrorsOnTheSample;

// One value under one FORMAT: the members set (macro assignments to !f) and
// the text STRING (FORMAT) gives.
struct FormatCase {
    // Typed through std::to_string, so six decimals reach the command line: 3.14159 goes in as
    // 3.141590, and a case needing finer digits would be rounded before FORMAT sees it.
    double value;
    // Each entry is typed after "!f." in list order, with its quotes as part of the command; an
    // empty list leaves the defaults in force.
    std::vector<std::string> members;
    // Stands between quotes in the expected answer, so trailing blanks count.
    std::string text;
};

// 1500 mm is 59.055 inches: 4 feet take 48, leaving 11.055, and 0.055 is nearest to 1/16.
// 1828.7746 mm is 71.999 inches: as a fraction it rounds to 72 and gives 6'00, but with DP it
// splits into 5 feet and 11.999, which is written 12.00. Halves round away from zero, so 2.5 gives
// 3 and -2.5 gives -3.
TEST_F(SystemObjectsOnTheSample, FormatsWriteDecimalsInchesAndFeetAndInches) {
    const std::vector<std::string> feet_and_inches = {"DIMENSION = 'L'", "UNITS = 'FINCH'"};
    // Names no DENOMINATOR: 12.7 mm reads 1/2 under the default, and the case that sets 0 rounds
    // the same half inch up to 1.
    const std::vector<std::string> inch_fraction = {"DIMENSION = 'L'", "UNITS = 'INCH'", "FRACTION = TRUE"};
    // The padding follows the label, so a whole inch is the quote mark and then five blanks.
    const std::vector<std::string> padded = {"DIMENSION = 'L'",    "UNITS = 'INCH'",     "FRACTION = TRUE",
                                             "PADFRACTIONS = TRUE", "DENOMINATOR = 32", "LABEL = '\"'"};
    // The list is taken by value, so a case's additions do not reach the shared lists above.
    const auto with = [](std::vector<std::string> members, std::initializer_list<std::string> more) {
        members.insert(members.end(), more);
        return members;
    };
    const std::vector<FormatCase> cases = {
        {3.14159, {"DP = 2"}, "3.14"},
        {3.14159, {"DP = 0"}, "3"},
        {2.5, {"DP = 0"}, "3"},
        {-2.5, {"DP = 0"}, "-3"},
        {1500, with(feet_and_inches, {"FRACTION = TRUE", "DENOMINATOR = 16", "LABEL = '\"'"}), "4'11 1/16\""},
        // 2/32 is reduced to 1/16.
        {1500, with(feet_and_inches, {"FRACTION = TRUE", "DENOMINATOR = 32", "LABEL = '\"'"}), "4'11 1/16\""},
        // The rounded fraction reaches a whole inch before the feet are split
        // off; without a fraction the feet go first.
        {1828.7746, with(feet_and_inches, {"FRACTION = TRUE", "DENOMINATOR = 32"}), "6'00"},
        {1828.7746, with(feet_and_inches, {"DP = 2"}), "5'12.00"},
        {1828.7746, with(feet_and_inches, {"DP = 2", "FTLABEL = ''"}), "512.00"},
        {12.7, with(inch_fraction, {"ZEROS = FALSE"}), "1/2"},
        {12.7, with(inch_fraction, {"ZEROS = TRUE"}), "0 1/2"},
        // The pad is the width of 31/32 from the reduced denominator.
        {25.4, padded, "1\"     "},
        {38.1, padded, "1 1/2\""},
        {1000, {"DIMENSION = 'L'", "UNITS = 'M'", "DP = 3", "LABEL = 'm'"}, "1.000m"},
        {2.0e6, {"DIMENSION = 'L2'", "UNITS = 'M'", "DP = 1"}, "2.0"},
        {304.8, {"DIMENSION = 'L'", "UNITS = 'FEET'", "DP = 1"}, "1.0"},
        // Unset members take their defaults; DENOMINATOR below 1 counts as 1,
        // DP above 10 as 10.
        {1.5, {}, "1.50"},
        {1.5, {"DP = 12"}, "1.5000000000"},
        {12.7, with(inch_fraction, {"DENOMINATOR = 0"}), "1"},
    };
    // All cases are gathered into one exchange, so variables set by one case are still there for
    // the next.
    Exchange exchange;
    for (const FormatCase& c : cases) {
        // A new object for each case drops the members of the case before; without it the default
        // case (1.5 giving 1.50) would inherit earlier settings.
        exchange.push_back({"!f = OBJECT FORMAT()", ""});
        for (const std::string& member : c.members) exchange.push_back({"!f." + member, ""});
        exchange.push_back({"!x = " + std::to_string(c.value), ""});
        exchange.push_back({"!s = !x.STRING(!f)", ""});
        exchange.push_back({"Q VAR !s", "<STRING> '" + c.text + "'\n"});
    }
    expect_answers(exchange);
}

// Assigning an unfit member answers nothing; the refusal comes only when STRING uses the FORMAT.
// The bad unit then stays in !f on purpose for the later lines: an unset REAL, a BOOLEAN, a STRING
// and a blank text all convert without meeting it. An unset REAL gives an empty text under a
// FORMAT, whereas DISTANCE refuses it.
TEST_F(SystemObjectsOnTheSample, FormatsRefuseWhatDoesNotFitTheDimension) {
    expect_answers({
        {"!f = OBJECT FORMAT()", ""},
        {"!f.DIMENSION = 'L2'", ""},
        {"!f.UNITS = 'FINCH'", ""},
        {"!x = 1000", ""},
        {"!s = !x.STRING(!f)", "(2,817)   Feet and inches measure lengths only: the DIMENSION must be L"},
        {"!f = OBJECT FORMAT()", ""},
        {"!f.DIMENSION = 'L4'", ""},
        {"!s = !x.STRING(!f)", "(2,814)   L4 is not a dimension"},
        {"!f.DIMENSION = 'L'", ""},
        {"!f.UNITS = '''NOSUCHUNIT'", ""},
        {"!s = !x.STRING(!f)", "(2,809)   NOSUCHUNIT is not a unit of that dimension"},
        {"!u = REAL()", ""},
        {"!s = !u.STRING(!f)", ""},
        {"Q VAR !s", "<STRING> ''\n"},
        {"!s = !u.DISTANCE()", "(2,754)   Operand 1 of DISTANCE has no value"},
        {"!b = TRUE", ""},
        {"!s = !b.STRING(!f)", ""},
        {"Q VAR !s", "<STRING> 'TRUE'\n"},
        {"!t = 'text'", ""},
        {"!s = !t.STRING(!f)", ""},
        {"Q VAR !s", "<STRING> 'text'\n"},
        {"!r = '   '", ""},
        {"!v = !r.REAL(!f)", ""},
        {"Q VAR !v", "<REAL> Unset\n"},
    });
}

// The unit applies to the text being read and the result is in millimetres: '2' under INCH is 2 x
// 25.4 = 50.8. The same length FORMAT does not hinder reading a BOOLEAN.
TEST_F(SystemObjectsOnTheSample, TextsBecomeNumbersAndTruthValuesUnderAFormat) {
    expect_answers({
        {"!f = OBJECT FORMAT()", ""},
        {"!f.DIMENSION = 'L'", ""},
        {"!f.UNITS = 'INCH'", ""},
        {"!t = '2'", ""},
        {"!v = !t.REAL(!f)", ""},
        {"Q VAR !v", "<REAL> 50.8\n"},
        {"!t = 'TRUE'", ""},
        {"!b = !t.BOOLEAN(!f)", ""},
        {"Q VAR !b", "<BOOLEAN> TRUE\n"},
        {"!t = 'abc'", ""},
        {"!v = !t.REAL(!f)", "(2,813)   The text is not a REAL"},
        {"!n = 1500", ""},
        {"!s = !n.DISTANCE()", ""},
        {"Q VAR !s", "<STRING> '1500'\n"},
    });
}

// STRING takes its text from a different member by type: NAME for TEAM, EVAR for PROJECT, UNIQUEID
// for SESSION. EQ compares contents, so two separate TEAM objects are equal until a DESCRIPTION
// differs. ATTRIBUTE finds NAME from lower case. The sizes 13 and 6 are exact, so a member added
// to FORMAT or BANNER changes them.
TEST_F(SystemObjectsOnTheSample, AdministrationTypesShareMembersNamesAndEquality) {
    expect_answers({
        {"!f = OBJECT FORMAT()", ""},
        {"!a = !f.ATTRIBUTES()", ""},
        {"Q VAR !a.SIZE()", "<REAL> 13\n"},
        {"!b = OBJECT BANNER()", ""},
        {"!a = !b.ATTRIBUTES()", ""},
        {"Q VAR !a.SIZE()", "<REAL> 6\n"},
        {"!t = OBJECT TEAM()", ""},
        {"Q VAR !t.STRING()", "<STRING> 'Unset'\n"},
        {"!t.NAME = 'MODEL'", ""},
        {"Q VAR !t.STRING()", "<STRING> 'MODEL'\n"},
        {"!m = !t.ATTRIBUTE('name')", ""},
        {"Q VAR !m", "<STRING> 'MODEL'\n"},
        {"!u = OBJECT TEAM()", ""},
        {"!u.NAME = 'MODEL'", ""},
        {"Q VAR (!t EQ !u)", "<BOOLEAN> TRUE\n"},
        {"!u.DESCRIPTION = 'other'", ""},
        {"Q VAR (!t EQ !u)", "<BOOLEAN> FALSE\n"},
        {"!p = OBJECT PROJECT()", ""},
        {"!p.EVAR = 'ABC000'", ""},
        {"Q VAR !p.STRING()", "<STRING> 'ABC000'\n"},
        {"!s = OBJECT SESSION()", ""},
        {"!s.UNIQUEID = '12'", ""},
        {"!x = STRING(!s)", ""},
        {"Q VAR !x", "<STRING> '12'\n"},
    });
}

}  // namespace
}  // namespace krv::testing
