// The figures of a bolt set without a database: the catalogue method's
// length with its rounding and fitting, the record units of diameters and
// lengths, and the report's merged lines and description rows.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/bolt_lengths.h"
#include "drawings/isometric/extraction/bolt_report_lines.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// One call of old_bolt_length with its expected result. The fields from first to table are the
// arguments in their order; length, message and made are what must come back, and what labels a
// failure.
struct LengthCase {
    const char* what;
    IsoBoltElement first;
    IsoBoltElement second;
    bool same;
    bool between;
    float wafer;
    float gasket;
    // Nullopt stands for a table that cannot be had, which is a different case from a table whose
    // lengths are all too short: the first rounds with message 172, the second keeps the length
    // with message 173.
    std::optional<std::vector<float>> table;
    float length;
    int32_t message;
    bool made;
};

TEST(BoltLengths, TheCatalogueMethodRoundsFitsOrRefusesAsTheTableAndTheBoltElementsSay) {
    // The length in a bolt element is one side's share: 22.65 from each side makes the 45.3 of the
    // first case, which is neither rounded nor reported although there is no table.
    const IsoBoltElement m16{16.0F, 8, 22.65F};
    // The length is the sum of both shares, the wafer and the gasket. 60 + 60 + 1.2 + 10 = 131.2
    // goes up to 135 without a table, and 50 + 50 + 1 = 101 goes up to 110 in one. The table
    // holding 110, 90, 100 is out of order on purpose: 100 must find the smallest sufficient
    // length, not the first. Diameters 16.4 and 16.6 round to 16 and 17, so that joint is refused
    // with length 0.
    const std::vector<LengthCase> cases = {
        {"one bolt element, plain joint: its own length", m16, m16, true, false, 0, 0, std::nullopt, 45.3F, 0, true},
        {"no table: up to a multiple of 5", {16, 8, 60.0F}, {16, 8, 60.0F}, false, true, 1.2F, 10.0F, std::nullopt,
         135.0F, 172, true},
        {"no table, already a multiple", {16, 8, 60.0F}, {16, 8, 60.0F}, false, true, 0.0F, 10.0F, std::nullopt,
         130.0F, 172, true},
        {"table: next length up", {16, 8, 50.0F}, {16, 8, 50.0F}, false, true, 0.0F, 1.0F,
         std::vector<float>{90, 100, 110}, 110.0F, 0, true},
        {"table: exact length kept", {16, 8, 50.0F}, {16, 8, 50.0F}, false, true, 0.0F, 0.0F,
         std::vector<float>{110, 90, 100}, 100.0F, 0, true},
        {"table too short: length kept", {16, 8, 55.0F}, {16, 8, 55.0F}, false, true, 5.0F, 0.0F,
         std::vector<float>{90, 100, 110}, 115.0F, 173, true},
        {"diameters of other nearest integers", {16.4F, 8, 20}, {16.6F, 8, 20}, false, false, 0, 0,
         std::vector<float>{90}, 0.0F, 690, false},
        {"numbers of bolts differ", {16, 8, 20}, {16, 4, 20}, false, false, 0, 0, std::vector<float>{90}, 0.0F, 690,
         false},
    };
    for (const LengthCase& c : cases) {
        // The span only views the vector inside the case, which outlives the call. It stays empty
        // when the case has no table.
        std::optional<std::span<const float>> table;
        if (c.table) table = std::span<const float>(*c.table);
        const IsoOldBoltLength result = old_bolt_length(c.first, c.second, c.same, c.between, c.wafer, c.gasket, table);
        EXPECT_FLOAT_EQ(result.length, c.length) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_EQ(result.made, c.made) << c.what;
    }
}

// 19.05 mm is 0.75 inch, so 12 sixteenths.
TEST(BoltLengths, RecordUnitsFollowTheBoltingModeDigit) {
    // Sixteenths of an inch unless metric; lengths in sixteenths only for
    // the imperial digit.
    EXPECT_EQ(BLTNIN(19.05F, kBoltUnitsImperial), 12);
    // 101.6 mm is 4 inches, so 64 sixteenths here, while the other two digits give whole
    // millimetres, 102.
    EXPECT_EQ(bolt_length_word(101.6F, kBoltUnitsImperial), 64);
    EXPECT_EQ(BLTNIN(16.0F, kBoltUnitsMetric), 16);
    EXPECT_EQ(bolt_length_word(101.6F, kBoltUnitsMetric), 102);
    // 16 mm is 10.08 sixteenths, rounded to 10. With this digit only the diameter is in
    // sixteenths.
    EXPECT_EQ(BLTNIN(16.0F, kBoltUnitsSixteenths), 10);
    EXPECT_EQ(bolt_length_word(101.6F, kBoltUnitsSixteenths), 102);
}

TEST(BoltItemCodeTable, TheCodeIsTheWordAtThePlaceOfTheFirstLengthInTableOrderAcrossTexts) {
    // Table order, not the smallest length: the codes are listed beside the
    // lengths as the table holds them.
    const std::vector<float> table{50, 40, 60};
    // Places count from 1. For 45 the first entry that is long enough is 50 at place 1; 40 is
    // passed over, and 60 is never reached. A length above every entry, or an empty table, gives
    // no place.
    EXPECT_EQ(bolt_length_place(table, 45.0F), 1);
    EXPECT_EQ(bolt_length_place(table, 60.0F), 3);
    EXPECT_EQ(bolt_length_place(table, 60.5F), std::nullopt);
    EXPECT_EQ(bolt_length_place({}, 1.0F), std::nullopt);

    // The words run on from one text into the next; blanks of any number
    // part them.
    int32_t place = 4;
    // The starting text shows that a search that fails leaves the word untouched.
    std::string word = "kept";
    // The place is counted down by the words passed: two words here bring 4 to 2, and the empty
    // text leaves it at 2. The second word of the last text is then the fourth overall, B55. A
    // caller must therefore hand the same place on from text to text.
    EXPECT_FALSE(word_at_place("  B40   B45 ", place, word));
    EXPECT_EQ(place, 2);
    EXPECT_EQ(word, "kept");
    EXPECT_FALSE(word_at_place("", place, word));
    EXPECT_TRUE(word_at_place("B50 B55 B60", place, word));
    EXPECT_EQ(word, "B55");
}

// The eleven words of one summary entry in stored order. The merging test uses them as input and
// the BLTREC test as expected output, so a change of the layout has to be made here for both.
std::vector<int32_t> summary_entry(int32_t pipe, int32_t diameter, int32_t item, int32_t count, int32_t length,
                                   int32_t fabrication, std::array<int32_t, 3> position = {}) {
    return {pipe, diameter, item, 0, count, 0, length, fabrication, position[0], position[1], position[2]};
}

// Fabrication word 2 counts as erection and 1 as fabrication. The three entries of length 90 share
// a code, so they give 8 + 8 = 16 for erection and 4 for fabrication on one line; the entry of
// length 100 makes the second.
TEST(BoltReportLines, EqualBoltsOfDifferentPipesMakeOneLineWithTheirQuantitiesAdded) {
    std::vector<int32_t> summary;
    for (const auto& entry : {summary_entry(1, 16, 5, 8, 90, 2), summary_entry(2, 16, 3, 8, 90, 2),
                              summary_entry(2, 16, 3, 4, 90, 1), summary_entry(2, 16, 4, 8, 100, 2)}) {
        summary.insert(summary.end(), entry.begin(), entry.end());
    }
    summary.push_back(7);  // an incomplete entry is not read
    // Stands in for the lookup of an item's texts. Item 5 of pipe 1 and item 3 of pipe 2 get the
    // same code, so the lines must be merged by text and not by item number.
    const auto texts = [](int32_t pipe, int32_t item, std::string& code, std::string& description) {
        code = (pipe == 1 && item == 5) || (pipe == 2 && item == 3) ? "STUD-M16" : "STUD-M16-100";
        description = "Stud bolt";
        return true;
    };
    const std::vector<BoltReportLine> lines = merge_bolt_summary(summary, false, texts);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].code, "STUD-M16");
    EXPECT_EQ(lines[0].erection, 16);
    EXPECT_EQ(lines[0].fabrication, 4);
    EXPECT_EQ(lines[1].length, 100);
    EXPECT_EQ(lines[1].erection, 8);
}

TEST(BoltReportLines, TheBoltTextsOfAnItemAreFoundAmongTheTaggedWords) {
    // Tag 1 is followed by pipe and item, tag 2 by a count and the characters of the code, tag 3
    // by a count and those of the description, one character to a word. Item 5 occurs under pipes
    // 1 and 2, so both numbers are needed to pick the texts.
    std::vector<int32_t> words = {1, 1, 5, 2, 2, 'A', 'B', 3, 1, 'x', 1, 2, 5, 2, 1, 'C', 3, 0};
    std::string code;
    std::string description;
    EXPECT_TRUE(bolt_texts_of(words, 1, 5, code, description));
    EXPECT_EQ(code, "AB");
    EXPECT_EQ(description, "x");
    EXPECT_TRUE(bolt_texts_of(words, 2, 5, code, description));
    EXPECT_EQ(code, "C");
    EXPECT_FALSE(bolt_texts_of(words, 3, 5, code, description));
    // A count past the end stops the reading inside the list.
    const std::vector<int32_t> broken = {1, 1, 5, 2, 99, 'A'};
    bool consistent = true;
    // The item itself is found, so the result is true, but its code claims 99 characters where one
    // is left. The code comes back empty instead of keeping the "C" of the earlier call, and the
    // flag reports the damage.
    EXPECT_TRUE(bolt_texts_of(broken, 1, 5, code, description, &consistent));
    EXPECT_EQ(code, "");
    EXPECT_FALSE(consistent);
    // The flag is still false from the broken list, so this shows that the call sets it to true
    // itself.
    EXPECT_TRUE(bolt_texts_of(words, 1, 5, code, description, &consistent));
    EXPECT_TRUE(consistent);
}

TEST(BoltReportLines, DescriptionsWrapAtFortyThenThirtySevenAndLoseATrailingAt) {
    struct Case {
        std::size_t length;
        std::size_t rows;
    };
    // The lengths lie on either side of each limit: 40 fills the first row, 40 + 37 = 77 fills
    // two, and one character more opens another row.
    for (const Case c : {Case{40, 1}, Case{41, 2}, Case{77, 2}, Case{78, 3}}) {
        EXPECT_EQ(bolt_description_rows(std::string(c.length, 'x')).size(), c.rows) << c.length;
    }
    // Beyond the item-text capacity the text is cut first: no row reads past it.
    const std::vector<std::string> long_rows = bolt_description_rows(std::string(200, 'y'));
    std::size_t characters = 0;
    for (const std::string& row : long_rows) characters += row.size();
    EXPECT_EQ(characters, kBoltTextCapacity);
    // The blanks before the trailing sign go with it.
    EXPECT_EQ(bolt_description_rows("STUD BOLT M16  @"), std::vector<std::string>{"STUD BOLT M16"});
    // A piece ends at the last blank inside it, the blank skipped.
    const std::vector<std::string> words =
        bolt_description_rows("ALLOY STEEL STUD BOLT WITH TWO HEAVY HEX NUTS PER STUD");
    // The first row is exactly 40 characters long. The blank that follows it is dropped, so the
    // second row starts with its word.
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(words[0], "ALLOY STEEL STUD BOLT WITH TWO HEAVY HEX");
    EXPECT_EQ(words[1], "NUTS PER STUD");
}

// Supplies the layout's heading texts, so that no message file is needed. A negative number gives
// the underline of the same heading, as many dashes as it has characters: -205 gives four for "EL
// +".
std::string heading(int32_t number) {
    const std::string text = number == 201 || number == -201   ? "E"
                             : number == 203 || number == -203 ? "W"
                             : number == 202 || number == -202 ? "N"
                             : number == 204 || number == -204 ? "S"
                             : number == 205 || number == -205 ? "EL +"
                             : number == 206 || number == -206 ? "EL -"
                                                               : "T" + std::to_string(number < 0 ? -number : number);
    return number < 0 ? std::string(text.size(), '-') : text;
}

TEST(BoltReportLines, NarrowAndWideLayoutsAndPositionsWithoutSign) {
    BoltReportLine line;
    line.diameter = 16;
    line.length = 90;
    line.code = "STUD";
    line.description = "Stud bolt M16";
    line.erection = 24;
    // Each sign is expressed by the choice of heading: west for -1500, north for 19000. The
    // elevation's minus comes from the heading "EL -", so the figure itself must not repeat it.
    line.position = {-1500, 19000, -1000};
    BoltReportLayout layout;
    layout.units = kBoltUnitsMetric;
    layout.headingText = heading;
    const std::vector<std::string> wide = bolt_report_rows(line, layout);
    ASSERT_EQ(wide.size(), 1U);
    EXPECT_EQ(wide[0].substr(1, 13), "Stud bolt M16");
    EXPECT_EQ(wide[0].substr(43, 2), "16");
    EXPECT_EQ(wide[0].substr(56, 2), "90");
    // Taking the rest of the row also checks that nothing follows the quantity.
    EXPECT_EQ(wide[0].substr(107), "24");
    layout.narrow = true;
    layout.positions = true;
    const std::vector<std::string> narrow = bolt_report_rows(line, layout);
    ASSERT_EQ(narrow.size(), 2U);
    EXPECT_EQ(narrow[0].substr(0, 5), "   16");
    // The search is for the description's spelling; the code "STUD" would not match it.
    EXPECT_EQ(narrow[0].find("Stud"), std::string::npos);
    EXPECT_EQ(narrow[1], "   W1500 N19000 EL -1000");
}

// A bolt-report run sums the sets into the summary: an equal set of the
// same pipe adds its bolts to the entry, a set that differs in length,
// fabrication or pipe, or (with positions on) in position, makes its own.
TEST(BoltSummary, EqualSetsOfOnePipeMakeOneEntryWithTheirBoltsAdded) {
    int32_t area = 0;
    HCRTAR(" ", area);
    // The list below is created in this area, so the test cannot go on without one.
    ASSERT_NE(area, 0);
    int32_t summary = 0;
    HCRTEL(area, 0, 0, summary);
    IsoSharedRecord& shared = iso_shared();
    // The shared record outlives this test, so it is copied before the run's settings are written
    // and put back at the end.
    const IsoSharedRecord kept = shared;
    shared.boltRun = kRoutineTrue;
    shared.boltReportLists[0] = summary;
    shared.boltPositionsOn = 0;
    shared.boltPipeCount = 1;
    // Positions are stored as nearest integers: 1000.4 becomes 1000 and -2000.6 becomes -2001.
    // While positions are off, the entries hold zeros instead.
    iso_walk().boltPosition = {1000.4F, -2000.6F, 3.0F};
    BLTREC(16, 3, 55, 8, 2, 0);
    BLTREC(16, 3, 55, 8, 2, 0);
    BLTREC(16, 3, 60, 8, 2, 0);   // another length
    BLTREC(16, 3, 55, 4, 1, 0);   // a shop item
    shared.boltPipeCount = 2;
    BLTREC(16, 3, 55, 8, 2, 0);   // another pipe
    shared.boltPositionsOn = kRoutineTrue;
    // The entry just made for this pipe has zeros for its position, so this set does not match it
    // and opens the fifth entry, which the next call raises to 16.
    BLTREC(16, 3, 55, 8, 2, 0);   // positions now told apart
    BLTREC(16, 3, 55, 8, 2, 0);

    std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(summary)));
    // List positions count from 1. Reading the whole list lets the comparison also catch surplus
    // entries.
    HGETIA(summary, 1, words, static_cast<int32_t>(words.size()));
    std::vector<int32_t> expected;
    for (const auto& entry : {summary_entry(1, 16, 3, 16, 55, 2), summary_entry(1, 16, 3, 8, 60, 2),
                              summary_entry(1, 16, 3, 4, 55, 1), summary_entry(2, 16, 3, 8, 55, 2),
                              summary_entry(2, 16, 3, 16, 55, 2, {1000, -2001, 3})}) {
        expected.insert(expected.end(), entry.begin(), entry.end());
    }
    EXPECT_EQ(words, expected);
    // The record is put back first, so that it no longer names the summary list when the area is
    // deleted.
    shared = kept;
    HDLTAR(area);
}

// In the imperial units the diameter and the length are feet and inches to
// a sixteenth, without the "0'" and "0." of a size under a foot or an inch;
// positions keep their feet.
TEST(BoltReportLines, ImperialSizesAreFeetAndInchesWithoutLeadingNoughts) {
    struct Case {
        int32_t diameter;
        int32_t length;
        const char* diameter_text;
        const char* length_text;
    };
    // Sizes are given in sixteenths: 10 is 5/8 inch, 56 is 3 1/2 inches, and 200 is 12 1/2 inches,
    // so one foot and a half inch. A length of nothing still prints a single "0".
    for (const Case& c : {Case{10, 56, "5/8", "3.1/2"}, Case{32, 200, "2", "1'0.1/2"}, Case{16, 0, "1", "0"}}) {
        BoltReportLine line;
        line.diameter = c.diameter;
        line.length = c.length;
        line.code = "STUD";
        // Positions are in millimetres even here: 254 is 10 inches and 3048 is 10 feet. Zero
        // counts as positive and takes the east heading.
        line.position = {0, 254, 3048};
        BoltReportLayout layout;
        layout.units = kBoltUnitsImperial;
        layout.narrow = true;
        layout.positions = true;
        layout.feetAndInches = true;
        layout.headingText = heading;
        const std::vector<std::string> rows = bolt_report_rows(line, layout);
        ASSERT_EQ(rows.size(), 2U);
        // The narrow row begins with diameter and length, and neither text contains a blank, so
        // reading two words separates them whatever the column widths.
        std::istringstream words(rows[0]);
        std::string diameter;
        std::string length;
        words >> diameter >> length;
        EXPECT_EQ(diameter, c.diameter_text) << rows[0];
        EXPECT_EQ(length, c.length_text) << rows[0];
        EXPECT_EQ(rows[1], "   E0'0 N0'10 EL +10'0") << rows[1];
    }
}

}  // namespace
}  // namespace krv::testing
