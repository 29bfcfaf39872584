/*
 * Feeds short texts to the cut list's readers and compares what comes back: the fields of one
 * line, a data file's header and rows, a format file's settings and columns. The file readers
 * answer through a code, 0 for success and kIppShortLine for a refused line. After a refusal the
 * data object comes back empty, while the format keeps the settings read before the bad line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "drawings/isometric/cutlist/cut_csv.h"
#include "drawings/isometric/cutlist/cut_data.h"
#include "drawings/isometric/cutlist/cut_format.h"

namespace krv {
namespace {

using Fields = std::vector<std::string>;

Fields split(const std::string& line) {
    std::istringstream in(line + "\n");
    // The stale entry must be gone afterwards: true asks for a fresh list, while false appends, as
    // a later test shows.
    Fields fields{"left over"};
    ipp_readCsvLine(in, fields, true);
    return fields;
}

// The inner quote of "x"y" stays as text because no comma follows it. A quote ending the line
// after plain text adds an empty field, while one inside plain text is an ordinary character.
TEST(CutCsvLine, SplitsAtCommasOutsideQuotes) {
    const struct {
        std::string line;
        Fields fields;
    } cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"a,,b", {"a", "", "b"}},
        {" a , b ", {" a ", " b "}},
        {"\"x\"y\",z", {"x\"y", "z"}},
        {"a,b\"", {"a", "b", ""}},
        {"a,b\"c", {"a", "b\"c"}},
        {"\"x,", {"x", ""}},
        // Never closed: the rest of the line, and no further.
        {"\"open,still open", {"open,still open"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.line), c.fields) << c.line;
}

// The unclosed quote ends with its line, leaving c for the third call, which passes false and so
// appends it to q. That call meets the end without a newline and still answers true.
TEST(CutCsvLine, ReadsLineByLineAndTellsTheEnd) {
    std::istringstream in("a,b\n\"q\nc");
    Fields fields;
    ASSERT_TRUE(ipp_readCsvLine(in, fields, true));
    EXPECT_EQ(fields, (Fields{"a", "b"}));
    ASSERT_TRUE(ipp_readCsvLine(in, fields, true));
    EXPECT_EQ(fields, (Fields{"q"}));
    ASSERT_TRUE(ipp_readCsvLine(in, fields, false));
    EXPECT_EQ(fields, (Fields{"q", "c"}));
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(ipp_readCsvLine(in, fields, true));
}

// The long line is consumed whole, so the next call starts at the following one. It answers true
// with no fields, which tells it from the end of the input.
TEST(CutCsvLine, ALineBeyondTheLimitGivesNoFieldsAndTheNextLineIsRead) {
    std::istringstream in(std::string(kIppLineLimit + 10, 'x') + ",y\nnext,line\n");
    Fields fields;
    ASSERT_TRUE(ipp_readCsvLine(in, fields, true));
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(ipp_needFields(fields, 1), kIppShortLine);
    ASSERT_TRUE(ipp_readCsvLine(in, fields, true));
    EXPECT_EQ(fields, (Fields{"next", "line"}));
}

IPP_CutData read_data(const std::string& text, int32_t& code) {
    std::istringstream in(text);
    IPP_CutData data;
    code = 0;
    data.read(in, code);
    return data;
}

const std::string kHeader = "P-77,02/01/2027,MM,INS,,,,,,\n";

// Eleven fields carry a trueLength after the length, so 598 lands there and S moves one place on.
// With ten or twelve there is none: T3 is read like T1 and its last two fields are dropped.
TEST(CutDataFile, RowsOfTenElevenAndTwelveFields) {
    int32_t code = -1;
    const IPP_CutData data = read_data(kHeader +
                                           "T1,Tube,100,500,S,1,P1,B,E,SP\n"
                                           "T2,Tube,100,600,598,S,2,P1,B,E,SP\n"
                                           "T3,Tube,100,700,S,3,P1,B,E,SP,extra,more\n"
                                           "SUB TOTAL,,,1800,1798,,,,,\n",
                                       code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(data.projectNumber, "P-77");
    EXPECT_EQ(data.sizeUnits, "INS");
    ASSERT_EQ(data.rows.size(), 4u);
    EXPECT_EQ(data.rows[0].trueLength, "");
    EXPECT_EQ(data.rows[0].spoolNo, "SP");
    EXPECT_EQ(data.rows[1].trueLength, "598");
    EXPECT_EQ(data.rows[1].specReq, "S");
    EXPECT_EQ(data.rows[1].spoolNo, "SP");
    EXPECT_EQ(data.rows[2].trueLength, "");
    EXPECT_EQ(data.rows[2].pieceNo, "3");
    EXPECT_EQ(data.rows[2].spoolNo, "SP");
    EXPECT_FALSE(data.rows[2].subtotal);
    EXPECT_TRUE(data.rows[3].subtotal);
    EXPECT_EQ(data.rows[3].length, "1800");
}

// Names are taken up to the tenth field: P-beyond is the eleventh and is ignored.
TEST(CutDataFile, PipelineNamesSkipEmptyFieldsAndAreNoRows) {
    int32_t code = -1;
    const IPP_CutData data = read_data(kHeader + "PIPELINE NAMES,P1,,P2,,,,,,,P-beyond\n", code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(data.pipelineNames, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_TRUE(data.rows.empty());
}

// T0 is a good row read before the refused line, so the empty results show that earlier rows and
// the header are dropped too.
TEST(CutDataFile, RefusedLinesGiveCodeSevenAndKeepNothing) {
    for (const std::string& bad : {std::string("T1,Tube,100,500,S,1,P1,B,E\n"), std::string("\n"),
                                   std::string("T1,Tube|x,100,500,S,1,P1,B,E,SP\n"),
                                   std::string("T1,\"Tube\rcall\",100,500,S,1,P1,B,E,SP\n")}) {
        int32_t code = 0;
        const IPP_CutData data = read_data(kHeader + "T0,Tube,100,500,S,1,P1,B,E,SP\n" + bad, code);
        EXPECT_EQ(code, kIppShortLine) << bad;
        EXPECT_TRUE(data.rows.empty()) << bad;
        EXPECT_TRUE(data.projectNumber.empty()) << bad;
    }
    int32_t code = -1;
    EXPECT_TRUE(read_data("", code).rows.empty());
    EXPECT_EQ(code, 0);
}

IPP_Format read_format(const std::string& text, int32_t& code) {
    std::istringstream in(text);
    IPP_Format format;
    code = 0;
    format.read(in, code);
    return format;
}

// ON for KeepCSVFile turns keepDataFile off. Numbers are read from the front of the text: a blank
// and +42xyz give 42, while the word width gives 0. The last Header wins and unknown keys are
// passed over.
TEST(CutFormatFile, SettingsColumnsAndDefaults) {
    int32_t code = -1;
    const IPP_Format empty = read_format("", code);
    EXPECT_TRUE(empty.keepDataFile);
    EXPECT_FALSE(empty.formattedReport);
    EXPECT_FALSE(empty.macroData);
    EXPECT_FALSE(empty.paging);
    EXPECT_FALSE(empty.date);
    EXPECT_FALSE(empty.pipelineList);

    const IPP_Format f = read_format(
        "KeepCSVFile,ON\n"
        "CreateFormattedReport,on\n"
        "Unknown key,1\n"
        "Paging,on, +42xyz,Page\n"
        "Metric,l,millimetres,s,mm\n"
        "Header,First\n"
        "Header,Second\n"
        "Column,Length,h1,Len,h2,<Units>,w,8,g,-2\n"
        "Column,Mystery,h1,?,h2,,w,width,g,\n",
        code);
    ASSERT_EQ(code, 0);
    EXPECT_FALSE(f.keepDataFile);
    EXPECT_TRUE(f.formattedReport);
    EXPECT_TRUE(f.paging);
    EXPECT_EQ(f.pageLength, 42);
    EXPECT_EQ(f.metricLengthUnits, "millimetres");
    EXPECT_EQ(f.metricSizeUnits, "mm");
    EXPECT_EQ(f.title, "Second");
    ASSERT_EQ(f.columns.size(), 2u);
    EXPECT_EQ(f.columns[0].heading2, "<Units>");
    EXPECT_EQ(f.columns[0].width, 8);
    EXPECT_EQ(f.columns[0].gap, -2);
    EXPECT_EQ(f.columns[1].name, "Mystery");
    EXPECT_EQ(f.columns[1].width, 0);
}

// This Paging line has three fields where the test above gives four, so nothing of it or after it
// is taken.
TEST(CutFormatFile, AShortLineOfAKnownKeyStopsTheReading) {
    int32_t code = 0;
    const IPP_Format f = read_format("CreateZudorerData,on\nPaging,on,60\nCreateFormattedReport,on\n", code);
    EXPECT_EQ(code, kIppShortLine);
    EXPECT_TRUE(f.macroData);
    EXPECT_FALSE(f.paging);
    EXPECT_FALSE(f.formattedReport);
}

TEST(CutFormatFile, TheInsertersNameEverySetting) {
    int32_t code = 0;
    const IPP_Format f = read_format("KeepCSVFile,off\nColumn,Size,h1,Size,h2,<Units>,w,6,g,1\n", code);
    std::ostringstream out;
    out << f;
    EXPECT_NE(out.str().find("Remove csv file No formatted report No zudorer macro\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Size  Size / <Units>  6  1\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace krv
