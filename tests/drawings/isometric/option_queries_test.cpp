// The isometric queries: each report's lines in the full and the values-only
// mode, the query words kept between commands, the full option report, and
// Q ISO through the sub-mode's grammar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_command.h"
#include "drawings/isometric/options/option_queries.h"
#include "language/macro/valact/value_actions.h"
#include "query/query_actions.h"
#include "runtime/output/query_append.h"
#include "runtime/output/query_routines.h"

namespace krv::testing {
namespace {

// Checks the query routines in two ways: report() calls one directly and gathers what it wrote
// into a query level of its own, and command() runs Q ISO lines through the grammar and returns
// what they printed. The routines read the option record and, for Q ISO, the query words that last
// from one command to the next, so both are reset around each test. The mode passed to a routine
// picks its form: 0 for labelled lines, 1 for the recreate file's commands, 2 for values only.
class IsoQueries : public TypeWordTraceTest {
protected:
    void SetUp() override {
        TypeWordTraceTest::SetUp();
        iso_option_defaults();
        // An index left here by one test would narrow the reports of the next.
        iso_query_words() = IsoQueryWords{};
    }
    void TearDown() override {
        iso_option_defaults();
        iso_query_words() = IsoQueryWords{};
        TypeWordTraceTest::TearDown();
    }
    // What the report wrote into a fresh query level in the routine's mode
    // (buffer mode 2 for values only, else the display mode), lines joined by "|".
    template <typename Report>
    static std::string report(Report&& query, int32_t mode) {
        QUINI();
        QUMODE(mode == 2 ? 2 : 1);
        query(mode);
        std::string text;
        // The codes are read before QUFIN ends the level. Each line break becomes "|", so a
        // complete line ends with one and an empty line shows as "||".
        for (const int32_t code : query_level_codes()) text += code == kQueryNewLine ? '|' : static_cast<char>(code);
        QUFIN();
        return text;
    }
    // Returned by reference, so that a case can set the field it reports on.
    static int32_t& iopt(int32_t i) { return ISOOPT().IOPT[static_cast<std::size_t>(i)]; }

    // Runs the lines through the sub-mode's grammar; the request lines they printed.
    std::string command(std::string_view lines) {
        if (!installed_) install(isometric_grammar());
        installed_ = true;
        std::string errors;
        run_commands(std::string(lines) + "\n", errors);
        // Errors come first in the result, so a command that raises one cannot match the expected
        // report.
        return errors + printed_requests();
    }
    bool installed_ = false;
};

TEST_F(IsoQueries, ReportsShowTheirValuesWithLabelsOrBare) {
    struct Case {
        const char* what;
        std::function<void()> set;
        void (*query)(int32_t);
        std::string full;
        std::string values;
    };
    // Stored values are not always shown as they are: line thickness 0 shows 3, and iso numbers
    // above 4 mean raised, 8 showing as 4 RAISED and 5 as 1 RAISED. The values-only form drops the
    // first label but may keep later ones, as the user sheet does with its height.
    const std::vector<Case> cases = {
        {"character size", [] {}, QCHARH, "OPTION CHARSIZE 2.45|", "2.45|"},
        {"line thickness 0 shows 3", [] {}, QLINTH, "OPTION LINETHICKNESS 3|", "3|"},
        {"accuracy digits 0 show 1", [] { iopt(126) = 0; }, QMESAC,
         "OPTION ACCURACY UNITS 1|OPTION ACCURACY TENS 1|", "1|1|"},
        {"flow-arrow spacing 0 shows 8", [] {}, QFLOWA, "OPTION FLOWARROWS ON|OPTION FLOWARROWS SPACING VALUE 8|",
         "ON|SPACING VALUE 8|"},
        {"iso number 4", [] { iopt(42) = 4; }, QISO, "OPTION ISONUMBER 4|", "4|"},
        {"iso number 8 is raised", [] { iopt(42) = 8; }, QISO, "OPTION ISONUMBER 4 RAISED|", "4 RAISED|"},
        {"iso number 5 is raised", [] { iopt(42) = 5; }, QISO, "OPTION ISONUMBER 1 RAISED|", "1 RAISED|"},
        {"output size bare in mode 2",
         [] {
             // Without a name the routine answers only that the plot file is off, so both the flag
             // and the name are set to reach the size.
             ISOOPT().outputNameSet = -1;
             ISOOPT().outputName.assign("/tmp/plot");
         },
         QOUTPU, "OPTION OUTPUTKIND PLAIN OPTION PLOTFILE /tmp/plot OPTION OUTPUTSIZE 3275|",
         "OPTION OUTPUTKIND PLAIN OPTION PLOTFILE /tmp/plot 3275|"},
        {"no output name", [] {}, QOUTPU, "OPTION PLOTFILE OFF|", "OPTION PLOTFILE OFF|"},
        {"cut pieces with sub-switches", [] { iopt(2) = 1101; }, QCUTTI,
         "OPTION CUTPIECES ON SECOND OFF THIRD ON FOURTH ON|", "ON SECOND OFF THIRD ON FOURTH ON|"},
        {"cut pieces off", [] { iopt(2) = 1100; }, QCUTTI, "OPTION CUTPIECES OFF|", "OFF|"},
        {"user sheet", [] {
             // Sheet 0 is the user sheet, whose width and height come from the real fields 15 and
             // 16.
             iopt(14) = 0;
             ISOOPT().ROPT[15] = 800.0F;
             ISOOPT().ROPT[16] = 600.0F;
         },
         QSIZE, "OPTION SHEET WIDTH 800mm OPTION SHEET HEIGHT 600mm|", "WIDTH 800 OPTION SHEET HEIGHT 600|"},
        {"named sheet", [] { iopt(14) = 7; }, QSIZE, "OPTION SHEET ANSIB|", "ANSIB|"},
        {"A0", [] { iopt(14) = 10; }, QSIZE, "OPTION SHEET 0|", "0|"},
        {"dimensions off", [] {
             // With dimensions off, the digits still held in field 118 must not show.
             iopt(9) = 1;
             iopt(118) = 162;
         },
         QDIMEN, "DIMENSIONS OFF|", "OFF|"},
        {"tubes split once", [] { iopt(108) = 1; }, QTUSPL, "OPTION TUBESPLIT OFF FLAG|", "OFF FLAG|"},
        {"logical words", [] {}, QLOGIC, "OPTION LOGICAL TRUEWORD TRUE FALSEWORD FALSE|",
         "TRUEWORD TRUE FALSEWORD FALSE|"},
        {"delimiter with its character in mode 0", [] {}, QDELIM, "OPTION DELIMITER TWO :- :|", "TWO|"},
    };
    for (const Case& c : cases) {
        // The defaults come before the case's own setting, which then serves both forms: the first
        // report must leave it intact for the second.
        iso_option_defaults();
        c.set();
        EXPECT_EQ(report(c.query, 0), c.full) << c.what;
        EXPECT_EQ(report(c.query, 2), c.values) << c.what;
    }
}

TEST_F(IsoQueries, IndexedReportsShowOneEntryOrTheSetOnes) {
    IsoOptions& o = ISOOPT();
    // Only underlay 2 is set, so asking for 3 gives OFF in the full form and nothing at all for
    // the recreate file.
    o.fileSet[2] = -1;
    o.fileNames[2].assign("/u/two");
    EXPECT_EQ(report([](int32_t m) { QUNDER(3, m); }, 0), "OPTION UNDERLAY OFF 3|");
    EXPECT_EQ(report([](int32_t m) { QUNDER(3, m); }, 1), "");
    // Mode 1 writes the recreate file: the command that adds the file again.
    EXPECT_EQ(report([](int32_t m) { QUNDER(0, m); }, 1), "OPTION UNDERLAY ADD 2 /u/two|");
    // Index 0 asks for the entries that are set; with none left, the report says so instead of
    // staying empty.
    o.fileSet[2] = 0;
    EXPECT_EQ(report([](int32_t m) { QUNDER(0, m); }, 0), "OPTION UNDERLAY none is set|");

    o.titleTextSet[4] = -1;
    o.titleText[4].assign("LINE 4");
    EXPECT_EQ(report([](int32_t m) { QTITLB(0, m); }, 0), "OPTION TITLE 4 LINE 4||");
    // An unset title asked for by its number is named as not set, while a number out of range
    // lists the set titles.
    EXPECT_EQ(report([](int32_t m) { QTITLB(5, m); }, 0), "OPTION TITLE 5 is not set|");
    EXPECT_EQ(report([](int32_t m) { QTITLB(99, m); }, 0), "OPTION TITLE 4 LINE 4||");  // out of range: all
    // Sheet texts differ from titles here: a number out of range is answered with the allowed
    // range, not with the whole list.
    EXPECT_EQ(report([](int32_t m) { QATEXT(600, m); }, 0), "The sheet text number must be 201 to 500|");

    o.zudorerCount = 1;
    std::string name = "VENDOR";
    // The name is padded with blanks to 20 characters and the text is filled with blanks, which
    // the report has to show as blank and not as an empty value.
    name.resize(20, ' ');
    std::copy(name.begin(), name.end(), o.zudorerNames[1].begin());
    std::fill(o.zudorerTexts[1].begin(), o.zudorerTexts[1].end(), ' ');
    EXPECT_EQ(report([](int32_t m) { QAPPWT({}, m); }, 0), "OPTION ZUDORER VENDOR is blank|");
    // A name that is not in the table gets the same answer as an entry with a blank text.
    EXPECT_EQ(report([](int32_t m) { QAPPWT("OTHER", m); }, 0), "OPTION ZUDORER OTHER is blank|");
    EXPECT_EQ(report([](int32_t m) { QAPPWT("OTHER", m); }, 2), "is blank|");

    o.preProcessor[2].assign("prep -x");
    EXPECT_EQ(report([](int32_t m) { QPREPR(0, m); }, 1), "OPTION PREPROCESSOR 2 prep -x|");
    // Only entry 2 was given a command, so entry 1 reports OFF.
    EXPECT_EQ(report([](int32_t m) { QPREPR(1, m); }, 0), "OPTION PREPROCESSOR 1 OFF|");
}

TEST_F(IsoQueries, TheFullReportChangesNoOptionAndListsTheDetails) {
    // The whole record is compared with this copy, so a report that wrote a shown value back, such
    // as 3 for line thickness 0, would be caught.
    const IsoOptions before = ISOOPT();
    const std::string all = report(QOPT, 0);
    EXPECT_EQ(ISOOPT(), before);
    // The "|" on both sides makes each text match a whole line, not the start or the middle of a
    // longer one.
    for (const char* line : {"|OPTION CHARSIZE 2.45|", "|OPTION MARGIN ONE 5mm|", "|OPTION SHEET 2|",
                             "|OPTION LEGLENGTH 9mm|", "|OPTION MESSAGEFILE OFF|"}) {
        EXPECT_NE(all.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(report(QDETAI, 0), "Details to be drawn:|DETAIL ADD nothing is listed|Details to be left out:|"
                                 "DETAIL REMOVE nothing is listed|");
    // For the recreate file the empty lists give the bare commands, without headings or remarks.
    EXPECT_EQ(report(QDETAI, 1), "DETAIL ADD|DETAIL REMOVE|");
}

TEST_F(IsoQueries, QIsoReachesItsReportsAndKeepsTheIndex) {
    EXPECT_EQ(command("OPTION CHARSIZE 3.5"), "");
    EXPECT_EQ(command("Q ISO CHARSIZE"), "OPTION CHARSIZE 3.5\n");
    // Setting the index prints nothing; it is kept, and both the underlay and the wastage query
    // below report entry 3 because of it.
    EXPECT_EQ(command("Q ISO INDEX 3"), "");
    EXPECT_EQ(iso_query_words().index, 3);
    EXPECT_EQ(command("Q ISO UNDERLAY"), "OPTION UNDERLAY OFF 3\n");
    EXPECT_EQ(command("Q ISO WASTAGE"), "OPTION WASTAGE 3 1\n");
    // OFF stores 0, the value with which the indexed reports cover all set entries.
    EXPECT_EQ(command("Q ISO INDEX OFF"), "");
    EXPECT_EQ(iso_query_words().index, 0);
    // This word only sets a flag that is kept, so no line is printed.
    EXPECT_EQ(command("Q ISO PREPROCESSORS"), "");
    EXPECT_TRUE(iso_query_words().preProcessors);
    EXPECT_EQ(command("Q ISO ATTRIBUTES PIPE"), "User-defined attributes of PIPE: 0\n");
    EXPECT_NE(command("Q ISO SHEET"), "");
    // Q ISO without a further word gives the options and the detail lists together, with the
    // character size set at the start still in force.
    const std::string everything = command("Q ISO");
    EXPECT_NE(everything.find("OPTION CHARSIZE 3.5\n"), std::string::npos);
    EXPECT_NE(everything.find("DETAIL REMOVE"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing
