// The object types' shared value helpers: members and values by kind, array
// elements, element references in DBREFs, positions, directions and
// orientations, a numbered error raised with or without its alert, and a
// FORMAT's members read straight from its variable as the entries read them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "command_trace.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/expression_start.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/current_store.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/pxlib/number_format.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/system_objects.h"
#include "language/values/zizoz/value_operands.h"
#include "module/library_start.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

// Builds objects through the macro entries, sets their members, and reads them back through the
// shared helpers. The later tests are comparisons: a process-wide switch selects one of two ways
// to the same result, the same input goes through both, and texts, error numbers and reported
// lines must agree. Those switches outlive a test, so each test leaves them on for the next one.
// The format tests share a chain in which format_of makes the object, format_read turns it into
// one comparable string, and both_ways runs that under each setting of the member switch.
class ObjectValues : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        // A new fixture object is made for each test, so the flag is static: the services are
        // installed once in the process, while the base set-up runs every time.
        if (!started_) {
            install_plant_value_services();
            PXINIT();
            CXINI();
            started_ = true;
        }
    }
    static inline bool started_ = false;
};

TEST_F(ObjectValues, MembersAndValuesAreReadOnlyWhenOfTheirKind) {
    const int32_t format = ZEKCV(" ", 1, "FORMAT", 6, false);
    std::string type;
    zek_type_name(format, type);
    EXPECT_EQ(type, "FORMAT");
    EXPECT_NE(zek_member(format, "DP"), 0);
    EXPECT_EQ(zek_member(format, "NOSUCH"), 0);
    double value = 9.0;
    // A member that exists but was never set gives false, the same answer as a member of another
    // kind; only zek_member tells a missing name apart, by returning 0.
    EXPECT_FALSE(zek_member_real(format, "DP", value)) << "unset";
    zek_set_real(zek_member(format, "DP"), 2.0);
    ASSERT_TRUE(zek_member_real(format, "DP", value));
    EXPECT_EQ(value, 2.0);
    EXPECT_FALSE(zek_member_real(format, "LABEL", value)) << "a STRING member";
    const int32_t text = nx_new_string("a");
    bool flag = false;
    std::string read;
    EXPECT_FALSE(zek_get_real(text, value));
    EXPECT_FALSE(zek_get_bool(text, flag));
    EXPECT_TRUE(zek_get_string(text, read));
    EXPECT_EQ(read, "a");
    const int32_t real = nx_new_real(1.0);
    zek_set_real_value(real, 0, 4.5);
    EXPECT_TRUE(zek_get_real(real, value));
    EXPECT_EQ(value, 4.5);
}

TEST_F(ObjectValues, AnArrayCountsItsSetElementsAndChecksTheirType) {
    const int32_t array = ZEKCV(" ", 1, "ARRAY", 5, false);
    EXPECT_EQ(zek_array_last_index(array), -1);
    EXPECT_EQ(zek_array_set_count(array), 0);
    int32_t error = 0;
    // Setting 1 and 3 leaves a gap at 2, which keeps the two measures apart: the last index is 3
    // while only 2 elements are set. On the empty array above they are -1 and 0.
    ASSERT_TRUE(zek_set_array_element(array, 1, nx_new_real(1.0), error));
    ASSERT_TRUE(zek_set_array_element(array, 3, nx_new_real(3.0), error));
    EXPECT_EQ(zek_array_last_index(array), 3);
    EXPECT_EQ(zek_array_set_count(array), 2);
    std::vector<int32_t> elements;
    EXPECT_TRUE(zek_array_elements(array, elements, "REAL"));
    ASSERT_EQ(elements.size(), 2U);
    double value = 0.0;
    EXPECT_TRUE(zek_get_real(elements[1], value));
    EXPECT_EQ(value, 3.0) << "in index order";
    elements.clear();
    // The type name is a check, not a filter: two REAL elements asked for as STRING give false,
    // yet both are in the vector. A caller must look at the result before using the elements.
    EXPECT_FALSE(zek_array_elements(array, elements, "STRING"));
    EXPECT_EQ(elements.size(), 2U) << "all are appended even so";
}

TEST_F(ObjectValues, ADbrefWithoutBothWordsNamesTheNullElement) {
    const int32_t dbref = ZEKCV(" ", 1, "DBREF", 5, false);
    ZEKSOR(dbref, "REF1", 5.0);
    // The element starts as a non-null reference, so the null result below cannot be its starting
    // value left in place.
    DB_Element element(DB_Ref(1, 2));
    EXPECT_TRUE(zek_element_from_dbref(element, dbref).isNull());
    // Reference words are stored as reals and cut to whole numbers, not rounded: 7.9 is read as 7.
    ZEKSOR(dbref, "REF2", 7.9);
    zek_element_from_dbref(element, dbref);
    EXPECT_EQ(element->ref()[0], 5);
    EXPECT_EQ(element->ref()[1], 7);
}

TEST_F(ObjectValues, PositionsDirectionsAndOrientationsGoThereAndBack) {
    const DB_Element none;
    D3_Point point;
    ASSERT_TRUE(zek_get_position(zek_position_from_point(D3_Point(1.0, -2.0, 3.5), none), point));
    EXPECT_EQ(point.x(), 1.0);
    EXPECT_EQ(point.y(), -2.0);
    EXPECT_EQ(point.z(), 3.5);
    D3_Vector direction;
    ASSERT_TRUE(zek_get_direction(zek_direction_from_vector(D3_Vector(0.0, 0.0, 1.0), none), direction));
    EXPECT_EQ(direction.z(), 1.0);

    const std::array<float, 3> angles{30.0F, 20.0F, 10.0F};
    std::array<float, 9> axes{};
    GTORI1(axes, angles);
    D3_Matrix matrix;
    for (int column = 0; column < 3; ++column) {
        // The nine floats hold one axis after another, three to a column, so column 1, row 2 comes
        // from axes[5]. Swapping the two indices would give the transposed matrix and so other
        // angles.
        for (int row = 0; row < 3; ++row) matrix.element(row, column) = axes[static_cast<std::size_t>(column * 3 + row)];
    }
    std::array<double, 3> back{};
    ASSERT_TRUE(zek_get_orientation(zek_orientation_from_matrix(matrix, none), back[0], back[1], back[2]));
    // The angles start as floats and pass through a matrix, so they return close to 30, 20 and 10
    // but need not be exact.
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_NEAR(back[i], angles[i], 1e-3) << i;
    EXPECT_FALSE(zek_get_position(nx_new_real(1.0), point)) << "no members";
}

TEST_F(ObjectValues, ANullDirectionAndARaisedErrorArePendingWithTheirAlert) {
    // Throws away any error still pending, so that the one taken further down was raised by this
    // test.
    zek_take_pending_error();
    D3_Vector direction;
    // A length of 1e-7 already counts as no direction. The helper returns false and leaves the
    // reason as a pending error, to be collected with zek_take_pending_error.
    EXPECT_FALSE(zek_get_direction(zek_direction_from_vector(D3_Vector(0.0, 1e-7, 0.0), DB_Element()), direction));
    int32_t module = 0;
    int32_t message = 0;
    const int32_t raised = zek_take_pending_error();
    ZEKQER(raised, module, message);
    // Module and message are joined into one number for the comparison: 2 * 1000 + 891 = 2891.
    EXPECT_EQ(module * 1000 + message, 2891);
    bool silent = true;
    // The flag starts out true, so finding it false shows that NOALERT was really read from the
    // error; the second check matters as much as the first.
    EXPECT_TRUE(ZEKGOB(raised, "NOALERT", silent) && !silent);

    // With 0 as the last argument the error is still raised and pending, but its NOALERT member is
    // true. The call itself returns 0, so the error's token has to be taken from the pending
    // place.
    EXPECT_EQ(zek_raise_error(2, 109, 0), 0);
    const int32_t quiet = zek_take_pending_error();
    ASSERT_NE(quiet, 0);
    EXPECT_TRUE(ZEKGOB(quiet, "NOALERT", silent) && silent);
    std::string text;
    ASSERT_TRUE(nx_string_value(ZEKGSM(quiet, "TEXT"), text));
    // The number is padded with blanks to ten characters ahead of the message: "(2,109)" takes
    // seven, and three blanks follow.
    EXPECT_EQ(text.substr(0, 10), "(2,109)   ");
}


// Settings for one FORMAT, grouped by the kind of the member because each kind has its own setter.
// A member not listed stays unset, which the readers must tell apart from one set to a default.
struct FormatCase {
    const char* what;
    std::vector<std::pair<const char*, std::string>> texts;
    std::vector<std::pair<const char*, double>> reals;
    std::vector<std::pair<const char*, bool>> flags;
};

int32_t format_of(const FormatCase& settings) {
    const int32_t format = ZEKCV(" ", 1, "FORMAT", 6, false);
    for (const auto& [member, text] : settings.texts) {
        // The string entry takes one character per 32-bit word, with the count passed separately,
        // so trailing blanks and overlong texts reach the member as written.
        std::vector<int32_t> words(text.begin(), text.end());
        EXPECT_TRUE(ZEKSOS(format, member, words, static_cast<int32_t>(words.size()))) << member;
    }
    for (const auto& [member, value] : settings.reals) EXPECT_TRUE(ZEKSOR(format, member, value)) << member;
    for (const auto& [member, flag] : settings.flags) EXPECT_TRUE(ZEKSOB(format, member, flag)) << member;
    return format;
}

// Every field the conversions read, and the texts of a few values.
std::string format_read(int32_t format) {
    // The fields are filled when this is constructed, so the member switch has to be set before
    // the call; changing it afterwards would not alter what was read.
    const PxNumberFormat read(format);
    std::string all = read.dimension + "|" + read.units + "|" + std::to_string(read.decimals) + "|" + read.label +
                      "|" + std::to_string(read.fraction) + "|" + std::to_string(read.denominator) + "|" +
                      std::to_string(read.zeros) + "|" + read.inch_separator + "|" + read.feet_label + "|" +
                      std::to_string(read.pad_fractions);
    // Zero, a plain fraction, a negative number with more than three whole digits, and 1/32, which
    // is exact in binary and fits fractions of an inch.
    for (const double value : {0.0, 1.5, -1234.5678, 0.03125}) {
        std::string text;
        // An error is a new ERROR object each time: its message is compared.
        int32_t module = 0;
        int32_t message = 0;
        // ZEKQER is asked only when there is an error, so a value that formats well adds "#0,0"
        // after its text.
        if (const int32_t error = px_format_value(value, read, text); error != 0) ZEKQER(error, module, message);
        all += "|" + text + "#" + std::to_string(module) + "," + std::to_string(message);
    }
    return all;
}

std::string both_ways(int32_t format, std::string& through_entries) {
    // The entries go first and the direct reads second, so the switch is left on at the end. The
    // direct text is returned and the entries' text goes out through the parameter.
    set_px_direct_member_reads(false);
    through_entries = format_read(format);
    set_px_direct_member_reads(true);
    return format_read(format);
}

// Fractions of an inch reduced by halving are those IGCD's divisions give,
// over denominators that are powers of two and others.
TEST_F(ObjectValues, FractionsReducedByHalvingAreIgcdsOnes) {
    // 1, 2, 16 and 64 are powers of two, which halving alone can reduce; 3, 10, 12, 100, 360 and
    // 1e6 have other factors as well, where halving by itself would stop too early.
    for (const double denominator : {1.0, 2.0, 3.0, 10.0, 12.0, 16.0, 64.0, 100.0, 360.0, 1e6}) {
        const int32_t format = format_of({"fractions", {{"DIMENSION", "L"}, {"UNITS", "FINCH"}},
                                          {{"DENOMINATOR", denominator}}, {{"FRACTION", true}}});
        const PxNumberFormat read(format);
        for (int i = 0; i < 2000; ++i) {
            // Runs from -40 to 7356.3 and changes sign between i = 10 (-3) and i = 11 (0.7), so
            // negative, small and large lengths are all met.
            const double value = i * 3.7 - 40.0;
            std::string halved;
            std::string divided;
            px_format_value(value, read, halved);
            px_set_halving_gcd(false);
            px_format_value(value, read, divided);
            // Put back before the assertion: ASSERT_EQ leaves the test at once when it fails, and
            // later tests, like the first call of each round here, count on halving being on.
            px_set_halving_gcd(true);
            ASSERT_EQ(halved, divided) << value << " over " << denominator;
        }
    }
}

// The text written in place, pieces copied by hand and twos reduced at
// once, is the text of every piece copied in and every fraction halved:
// over each units form, labels long enough to meet the 50-character cut,
// numbers of more than three digits and denominators of both kinds.
TEST_F(ObjectValues, TextWrittenInPlaceIsTheTextCopiedInPieces) {
    // With 44 characters of label, a number text of more than six characters takes the whole past
    // 50, so lengths on both sides of the cut occur.
    const std::string long_label(44, 'l');
    const std::vector<FormatCase> cases{
        {"feet and inches", {{"DIMENSION", "L"}, {"UNITS", "FINCH"}}, {{"DENOMINATOR", 16.0}}, {{"FRACTION", true}}},
        {"feet and inches, no zeros, padded",
         {{"DIMENSION", "L"}, {"UNITS", "FINCH"}, {"INCHSEPARATOR", "-"}, {"FTLABEL", " ft "}},
         {{"DENOMINATOR", 12.0}},
         {{"FRACTION", true}, {"ZEROS", false}, {"PADFRACTIONS", true}}},
        {"feet and decimal inches", {{"DIMENSION", "L"}, {"UNITS", "FINCH"}}, {{"DP", 0.0}}, {{"ZEROS", false}}},
        {"inches in 64ths, labelled",
         {{"DIMENSION", "L"}, {"UNITS", "INCH"}, {"LABEL", long_label}},
         {{"DENOMINATOR", 64.0}},
         {{"FRACTION", true}}},
        {"inches over a large denominator", {{"DIMENSION", "L"}, {"UNITS", "INCH"}}, {{"DENOMINATOR", 1048576.0}},
         {{"FRACTION", true}}},
        {"feet", {{"DIMENSION", "L"}, {"UNITS", "FEET"}, {"LABEL", "ft"}}, {{"DP", 3.0}}, {}},
        {"square metres", {{"DIMENSION", "L2"}, {"UNITS", "M"}}, {}, {}},
        {"cubic inches", {{"DIMENSION", "L3"}, {"UNITS", "INCH"}}, {}, {}},
        {"plain", {}, {{"DP", 1.0}}, {}},
        {"a length in a unit that is not", {{"DIMENSION", "L"}, {"UNITS", "'FURLONG"}}, {}, {}},
        {"a dimension that is not", {{"DIMENSION", "L4"}}, {}, {}},
    };
    for (const FormatCase& settings : cases) {
        const PxNumberFormat read(format_of(settings));
        for (int i = -40; i < 400; ++i) {
            // Runs from -38500 at i = -40, through 0, to about 448847 at i = 399. The square term
            // keeps the step uneven, so the fractional parts vary from one value to the next.
            const double value = i * 977.3 + i * i * 0.37;
            std::string pieces;
            std::string in_place;
            // An error is a new ERROR object each time: its message is compared.
            const auto message = [](int32_t error) {
                std::array<int32_t, 2> made{};
                if (error != 0) ZEKQER(error, made[0], made[1]);
                return made;
            };
            px_set_text_in_place(false);
            const std::array<int32_t, 2> old_error = message(px_format_value(value, read, pieces));
            // The reports of the first way are read before the second way runs, so that the two
            // can be set against each other below.
            const std::string old_lines = reported_lines();
            px_set_text_in_place(true);
            const std::array<int32_t, 2> error = message(px_format_value(value, read, in_place));
            ASSERT_EQ(in_place, pieces) << settings.what << ", " << value;
            ASSERT_EQ(error, old_error) << settings.what << ", " << value;
            ASSERT_EQ(reported_lines(), old_lines) << settings.what << ", " << value;
        }
    }
}

TEST_F(ObjectValues, AFormatsMembersReadStraightAreWhatTheEntriesRead) {
    // The cases lean on the edges of each member: blanks after a name, a denominator below 1 and
    // one of 5e6, decimals of 40 and -3, and texts of 260 and 300 characters. No particular result
    // is demanded, only that both ways agree on it.
    const std::vector<FormatCase> cases{
        {"nothing set", {}, {}, {}},
        {"lengths in millimetres", {{"DIMENSION", "L"}, {"UNITS", "MM"}, {"LABEL", "mm"}}, {{"DP", 3.0}}, {}},
        {"feet and inches",
         {{"DIMENSION", "L  "}, {"UNITS", "FTIN  "}, {"INCHSEPARATOR", "-"}, {"FTLABEL", "ft"}},
         {{"DENOMINATOR", 0.5}},
         {{"FRACTION", true}, {"ZEROS", false}, {"PADFRACTIONS", true}}},
        {"fractions of an inch", {{"UNITS", "INCH"}}, {{"DENOMINATOR", 5e6}, {"DP", 40.0}}, {{"FRACTION", true}}},
        {"an area", {{"DIMENSION", "L2"}, {"UNITS", "M"}}, {{"DP", -3.0}}, {{"ZEROS", true}}},
        {"texts past their limits", {{"LABEL", std::string(300, 'x')}, {"FTLABEL", std::string(260, 'f')}}, {}, {}},
        {"units that are not", {{"UNITS", "'FURLONG"}, {"DIMENSION", "L"}}, {}, {}},
    };
    for (const FormatCase& settings : cases) {
        const int32_t format = format_of(settings);
        std::string through_entries;
        // The second argument is the string both_ways fills. EXPECT_EQ takes both by reference and
        // compares after the call has finished, so it sees the filled text and not the empty one.
        EXPECT_EQ(both_ways(format, through_entries), through_entries) << settings.what;
        EXPECT_EQ(reported_lines(), "") << settings.what;
    }
    // No FORMAT: the defaults, and a value that is no object.
    for (const int32_t format : {0, nx_new_real(2.0), nx_new_string("L")}) {
        std::string through_entries;
        EXPECT_EQ(both_ways(format, through_entries), through_entries) << format;
    }
    // A member unset again after it was set reads as unset.
    const int32_t format = format_of({"", {{"LABEL", "m"}}, {{"DP", 1.0}}, {}});
    // Clears the flag on the variable behind the member and leaves the variable in place. A direct
    // read must therefore look at the flag, since finding the variable is not enough.
    zek_current_store().variableOfToken(ZEKGSM(format, "DP"))->setSetFlag(false);
    zek_current_store().variableOfToken(ZEKGSM(format, "LABEL"))->setSetFlag(false);
    std::string through_entries;
    EXPECT_EQ(both_ways(format, through_entries), through_entries);
    // both_ways has left direct reads on, so these two calls go straight to the variables.
    EXPECT_EQ(px_real_member(format, "DP"), std::nullopt);
    EXPECT_EQ(px_string_member(format, "LABEL"), std::nullopt);
}

// The members found in a format are kept for its next reading: what a
// reading finds after the values changed, a member was unset, three formats were
// read in turn or a format was freed and another made in its place is still
// what the entries read.
TEST_F(ObjectValues, AFormatsKeptMembersFollowItsChanges) {
    const auto same_both_ways = [](int32_t format, const std::string& what) {
        std::string through_entries;
        EXPECT_EQ(both_ways(format, through_entries), through_entries) << what;
        // Hands back the entries' text, so the callers below judge a change by the reference
        // reading and not by the one under test.
        return through_entries;
    };
    const int32_t first = format_of({"", {{"LABEL", "m"}, {"UNITS", "MM"}}, {{"DP", 1.0}}, {}});
    const int32_t second = format_of({"", {{"UNITS", "INCH"}}, {{"DP", 3.0}}, {{"FRACTION", true}}});
    const int32_t third = format_of({"", {{"DIMENSION", "L2"}, {"UNITS", "M"}}, {}, {}});
    const std::string first_read = same_both_ways(first, "first");
    // Each turn reads a different format from the turn before, so members kept for one format
    // would show up if they were used for the next.
    for (const int32_t format : {second, third, first, second, first, third}) same_both_ways(format, "in turn");
    EXPECT_TRUE(ZEKSOR(first, "DP", 4.0));
    // Agreement alone would also hold if the change had reached neither reading; the text must
    // differ from the first one too.
    EXPECT_NE(same_both_ways(first, "a value changed"), first_read);
    zek_current_store().variableOfToken(ZEKGSM(first, "LABEL"))->setSetFlag(false);
    const std::string without_label = same_both_ways(first, "a member unset");
    // format_read puts the label between two bars, so "|m|" can only be the old label; the units
    // are the capitals MM.
    EXPECT_EQ(without_label.find("|m|"), std::string::npos) << without_label;
    ZEKDVT(first);
    // Holds whether or not the new object is given the freed one's token: its own label must
    // appear, not members kept from the freed format.
    const int32_t again = format_of({"", {{"LABEL", "again"}}, {{"DP", 2.0}}, {}});
    EXPECT_NE(same_both_ways(again, "made after one freed").find("again"), std::string::npos);
    EXPECT_EQ(reported_lines(), "");
}

TEST_F(ObjectValues, TypesReadStraightAreWhatTheEntryGives) {
    const int32_t format = ZEKCV(" ", 1, "FORMAT", 6, false);
    const int32_t gone = nx_new_real(1.0);
    ZEKDVT(gone);
    // Beside the ordinary values this takes a member's token, an object made with a blank type
    // name, a freed token and 0, since the direct way must match the entry on those too.
    for (const int32_t token : {format, nx_new_real(1.0), nx_new_string("a"), ZEKCV(" ", 1, "ARRAY", 5, false),
                                ZEKGSM(format, "DP"), ZEKCV(" ", 1, " ", 1, false), gone, 0}) {
        set_px_direct_member_reads(false);
        const std::string through_entry = px_type(token);
        // What the entry reports is part of the result: the direct way must give the same lines,
        // not just the same type name.
        const std::string entry_reports = reported_lines();
        set_px_direct_member_reads(true);
        EXPECT_EQ(px_type(token), through_entry) << token;
        EXPECT_EQ(reported_lines(), entry_reports) << token;
    }
}

TEST_F(ObjectValues, AFormatReadWithTheEntriesTracedShowsEveryEntry) {
    const int32_t format = format_of({"", {{"UNITS", "MM"}}, {{"DP", 1.0}}, {{"ZEROS", false}}});
    // MTRSFL returns the former setting, which is put back after the loop so that later tests do
    // not run traced.
    const int32_t was = MTRSFL(kMacroEngineFlag, 2);
    std::string traces[2];
    for (const bool direct : {false, true}) {
        set_px_direct_member_reads(direct);
        ::testing::internal::CaptureStdout();
        format_read(format);
        traces[direct ? 1 : 0] = ::testing::internal::GetCapturedStdout();
    }
    MTRSFL(kMacroEngineFlag, was);
    set_px_direct_member_reads(true);
    // Two empty captures would be equal as well, so this first makes sure that the trace was on
    // and shows an entry.
    EXPECT_NE(traces[0].find("ZEKGSM"), std::string::npos) << traces[0];
    // While tracing is on, the direct setting must leave the trace as it was, with the same
    // entries in the same order.
    EXPECT_EQ(traces[1], traces[0]);
}

}  // namespace
}  // namespace krv::testing
