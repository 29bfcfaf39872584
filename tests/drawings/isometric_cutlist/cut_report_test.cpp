/*
 * Checks the cut list report line by line, and the macro text written from the same kind of rows.
 * The fixtures build rows and a small format, report turns them into text, and lines_of cuts that
 * text so a test can index lines and compare them by position. A description that does not fit its
 * column is carried into the lines after it, so the line of one row may hold text of another.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawings/isometric/cutlist/cut_carried.h"
#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_text_block.h"
#include "drawings/isometric_cutlist/cut_fixtures.h"

namespace krv {
namespace {

using testing::column;
using testing::data_of;
using testing::lines_of;
using testing::report;
using testing::row;
using testing::small_format;
using Lines = std::vector<std::string>;

// A line with the texts at their positions, blanks between.
std::string at(std::vector<std::pair<std::size_t, std::string>> parts) {
    std::string line;
    for (const auto& [position, text] : parts) {
        // The gap is filled first because replace throws when the position lies beyond the end of
        // the line.
        if (line.size() < position) line.resize(position, ' ');
        line.replace(position, text.size(), text);
    }
    return line;
}

// The arguments after the text are start, width, right alignment and first line. "two words" takes
// positions 2 to 10 and b keeps its place at 11, while "here" wraps below. Text without a blank is
// cut at the width. An empty text still makes its line, but a width of zero or less makes none.
TEST(CutTextBlock, PlacesWrapsAlignsAndNeverShifts) {
    IPP_Block block{"0123456789abcdef"};
    ipp_placeText(block, "  two words here", 2, 9, false, 0);
    EXPECT_EQ(block, (IPP_Block{"01two wordsbcdef", "  here     "}));
    block.clear();
    ipp_placeText(block, "12", 0, 5, true, 1);
    EXPECT_EQ(block, (IPP_Block{"", "   12"}));
    block.clear();
    ipp_placeText(block, "abcdefgh", 0, 3, false, 0);
    EXPECT_EQ(block, (IPP_Block{"abc", "def", "gh "}));
    block.clear();
    ipp_placeText(block, "", 1, 2, false, 0);
    EXPECT_EQ(block, (IPP_Block{"   "}));
    block.clear();
    ipp_placeText(block, "text", 0, 0, false, 0);
    ipp_placeText(block, "text", 3, -1, true, 0);
    EXPECT_TRUE(block.empty());
    EXPECT_EQ(ipp_trimRight("a b  "), "a b");
    EXPECT_EQ(ipp_trimRight("   "), "");
}

// With the empty lines around the headings these make the six line header counted on below. Len
// starts at 25 and mm at 26 because the length column, 22 to 27, is right aligned.
const std::string kTitle = " CUT";
const std::string kDate = at({{7, "Date   02/01/2027"}});
const std::string kHeading1 = at({{0, "Item"}, {11, "Desc"}, {25, "Len"}});
const std::string kHeading2 = at({{0, "code"}, {11, "text"}, {26, "mm"}});

TEST(CutReport, OnePageWithoutPaging) {
    const IPP_CutData data = data_of({row("T1", "Tube", "500"), row("T2", "Tube two", "12345678")});
    EXPECT_EQ(lines_of(report(data, small_format())),
              (Lines{kTitle, kDate, "", kHeading1, kHeading2, "", at({{0, "T1"}, {11, "Tube"}, {25, "500"}}),
                     at({{0, "T2"}, {11, "Tube two"}, {22, "123456"}}), at({{26, "78"}})}));
}

// Ten lines less the header of six leave four rows. The second page is not filled up: 10 + 6 + 1 =
// 17 lines.
TEST(CutReport, PagesOfTenLinesTakeFourRowsUnderASixLineHeader) {
    IPP_Format format = small_format();
    format.paging = true;
    format.pageLength = 10;
    std::vector<IPP_CutRow> rows;
    for (int k = 1; k <= 5; ++k) rows.push_back(row("T" + std::to_string(k), "", "1"));
    const Lines lines = lines_of(report(data_of(rows), format));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], " CUT   Page   1");
    EXPECT_EQ(lines[9], at({{0, "T4"}, {27, "1"}}));
    EXPECT_EQ(lines[10], " CUT   Page   2");
    EXPECT_EQ(lines[16], at({{0, "T5"}, {27, "1"}}));
}

TEST(CutReport, ARowThatDoesNotFitGoesWholeToTheNextPage) {
    IPP_Format format = small_format();
    format.paging = true;
    format.pageLength = 9;
    const IPP_CutData data = data_of({row("T1", "", "1"), row("T2", "long", "aaaa bbbb cccc")});
    const Lines lines = lines_of(report(data, format));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[6], at({{0, "T1"}, {27, "1"}}));
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], " CUT   Page   2");
    EXPECT_EQ(lines[15], at({{0, "T2"}, {11, "long"}, {24, "aaaa"}}));
    EXPECT_EQ(lines[16], at({{24, "bbbb"}}));
    EXPECT_EQ(lines[17], at({{24, "cccc"}}));
}

// The column is ten wide and gamma delta has eleven characters, so the text breaks into three
// lines. The second row shows gamma, and in the third delta eps takes the place of own.
TEST(CutReport, AWrappedDescriptionIsCarriedIntoTheRowsThatFollow) {
    const IPP_CutData data = data_of(
        {row("T1", "alpha beta gamma delta eps", "500"), row("", "", "600"), row("T3", "own", "700")});
    const Lines lines = lines_of(report(data, small_format()));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], at({{0, "T1"}, {11, "alpha beta"}, {25, "500"}}));
    EXPECT_EQ(lines[7], at({{11, "gamma"}, {25, "600"}}));
    // The carried blanks of the item code stand in for the third row's own.
    EXPECT_EQ(lines[8], at({{11, "delta eps"}, {25, "700"}}));
}

// No length stands beside the carried lines here. The label starts at 10, which is the length
// column's 22 less 5 for Total and 7 more.
TEST(CutReport, ASubtotalWritesTheCarriedTextFirstThenItsLineBetweenEmptyLines) {
    const IPP_CutData data =
        data_of({row("T1", "alpha beta gamma delta eps", "500"), row("SUB TOTAL", "", "1800")});
    const Lines lines = lines_of(report(data, small_format()));
    EXPECT_EQ(Lines(lines.begin() + 6, lines.end()),
              (Lines{at({{0, "T1"}, {11, "alpha beta"}, {25, "500"}}), at({{11, "gamma"}}), at({{11, "delta eps"}}),
                     "", at({{10, "Total"}, {24, "1800"}}), ""}));
}

// In the first case 12 - 9 - 7 is below zero, so the label goes to 0 and the length column moves
// to 16; 1800, right aligned in six, then starts at 18.
TEST(CutReport, TheSubtotalLabelStandsBeforeTheLengthOrAtTheStart) {
    const struct {
        int32_t itemWidth;
        std::string line;
    } cases[] = {
        {2, at({{0, "SUB-TOTAL"}, {18, "1800"}})},   // length at 12: label at 0, length at 9 + 7
        {30, at({{24, "SUB-TOTAL"}, {42, "1800"}})},  // length at 40: label at 40 - 9 - 7
    };
    for (const auto& c : cases) {
        IPP_Format format;
        format.subtotalLabel = "SUB-TOTAL";
        format.columns = {column("Itemcode", "", "", c.itemWidth, 0), column("Description", "", "", 10, 0),
                          column("Length", "", "", 6, 0)};
        const Lines lines = lines_of(report(data_of({row("SUB TOTAL", "", "1800")}), format));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 2], c.line) << c.itemWidth;
    }
    // Without a length column the label alone is written.
    IPP_Format format;
    format.subtotalLabel = "Total";
    format.columns = {column("Itemcode", "", "", 4, 1), column("Description", "", "", 10, 0)};
    EXPECT_EQ(lines_of(report(data_of({row("SUB TOTAL", "", "1800")}), format)), (Lines{"", "", "", "", "Total", ""}));
}

IPP_Format list_format(int32_t width) {
    IPP_Format format;
    format.pipelineList = true;
    format.pipelineListHeading = "Lines";
    format.columns = {column("Pipename", "", "", width, 0)};
    return format;
}

// Names of ten characters go in cells of 30: after the indent of six, three cells end at 96 and a
// fourth would pass the width of 100. One name of 45 characters makes the cell 60, so SHORT
// follows after 15 blanks.
TEST(CutReport, PipelineNamesGoInCellsOfThirtyOrSixty) {
    IPP_CutData data = data_of({});
    for (int k = 0; k < 7; ++k) data.pipelineNames.push_back("PIPE-00" + std::to_string(k) + "XY");
    const Lines lines = lines_of(report(data, list_format(100)));
    const std::string cell = std::string(20, ' ');
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "      PIPE-000XY" + cell + "PIPE-001XY" + cell + "PIPE-002XY");
    EXPECT_EQ(lines[4], "      PIPE-003XY" + cell + "PIPE-004XY" + cell + "PIPE-005XY");
    EXPECT_EQ(lines[5], "      PIPE-006XY");
    EXPECT_EQ(lines[6], "");

    data.pipelineNames = {std::string(45, 'L'), "SHORT"};
    const Lines wide = lines_of(report(data, list_format(100)));
    EXPECT_EQ(wide[3], "      " + std::string(45, 'L') + std::string(15, ' ') + "SHORT");
    // A name wider than the report on a line of its own, untrimmed.
    data.pipelineNames = {std::string(120, 'X')};
    EXPECT_EQ(lines_of(report(data, list_format(100)))[3], "      " + std::string(120, 'X'));
}

// INS chooses the imperial word, MM the metric one. The mark is replaced where it is the whole
// heading, so the one in brackets stays, and a Specreq column keeps it too.
TEST(CutReport, UnitsHeadingsFollowTheDataFilesCodes) {
    IPP_Format format;
    format.metricSizeUnits = "mm";
    format.imperialSizeUnits = "in";
    format.metricLengthUnits = "m";
    format.imperialLengthUnits = "ft";
    format.columns = {column("Size", "<Units>", "(<Units>)", 4, 1), column("Length", "x", "<Units>", 4, 1),
                      column("Specreq", "<Units>", "", 4, 1)};
    IPP_CutData data = data_of({});
    data.sizeUnits = "INS";
    EXPECT_EQ(data.headingText(0, 1, format), "in");
    EXPECT_EQ(data.headingText(0, 2, format), "(<Units>)");
    EXPECT_EQ(data.headingText(1, 2, format), "m");
    EXPECT_EQ(data.headingText(2, 1, format), "<Units>");
    data.lengthUnits = "INS";
    data.sizeUnits = "MM";
    EXPECT_EQ(data.headingText(0, 1, format), "mm");
    EXPECT_EQ(data.headingText(1, 2, format), "ft");
}

// The 1 stands on a line of its own and is not counted in the page length of seven: six header
// lines and one row.
TEST(CutReport, CarriageControlOpensEachPageAndIndentsLinesWithText) {
    IPP_Format format = small_format();
    format.carriageControl = true;
    format.paging = true;
    format.pageLength = 7;
    const Lines lines = lines_of(report(data_of({row("T1", "", "1"), row("T2", "", "2")}), format));
    EXPECT_EQ(lines, (Lines{"1", " " + kTitle + "   Page   1", " " + kDate, "", " " + kHeading1, " " + kHeading2, "",
                            " " + at({{0, "T1"}, {27, "1"}}), "1", " " + kTitle + "   Page   2", " " + kDate, "",
                            " " + kHeading1, " " + kHeading2, "", " " + at({{0, "T2"}, {27, "2"}})}));
}

// The first page holds the header alone, then each row opens a page of seven lines: 6 + 7 + 7 =
// 20.
TEST(CutReport, APageShorterThanItsHeaderGivesEachRowAPage) {
    IPP_Format format = small_format();
    format.paging = true;
    format.pageLength = 3;
    const Lines lines = lines_of(report(data_of({row("T1", "", "1"), row("T2", "", "2")}), format));
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[6], " CUT   Page   2");
    EXPECT_EQ(lines[12], at({{0, "T1"}, {27, "1"}}));
    EXPECT_EQ(lines[13], " CUT   Page   3");
    EXPECT_EQ(lines[19], at({{0, "T2"}, {27, "2"}}));
}

// Eleven deletes come first, then eleven appends for each row. A row without an item code repeats
// the code and description before it but keeps its own length; B has a code, so its empty
// description stands.
TEST(CutMacro, RowsWithoutItemGoOnWithThePairBefore) {
    const IPP_CutData data = data_of({row("A", "D", "1"), row("", "", "2"), row("B", "", "3")});
    std::ostringstream out;
    data.writeMacro(out);
    const Lines lines = lines_of(out.str());
    ASSERT_EQ(lines.size(), 11u + 3 * 11);
    EXPECT_EQ(lines[0], "var !!ippItemcodes delete");
    EXPECT_EQ(lines[10], "var !!ippSpoolNos delete");
    // Item code and description are the first two lines of a row's eleven; the length is the
    // fourth.
    const auto pair = [&](std::size_t r) { return std::make_pair(lines[11 + 11 * r], lines[12 + 11 * r]); };
    EXPECT_EQ(pair(0), std::make_pair(std::string("var !!ippItemcodes append |A|"),
                                      std::string("var !!ippDescriptions append |D|")));
    EXPECT_EQ(pair(1), pair(0));
    EXPECT_EQ(pair(2), std::make_pair(std::string("var !!ippItemcodes append |B|"),
                                      std::string("var !!ippDescriptions append ||")));
    EXPECT_EQ(lines[14 + 11], "var !!ippLengths append |2|");
    EXPECT_EQ(lines.back(), "var !!ippSpoolNos append ||");
}

}  // namespace
}  // namespace krv
