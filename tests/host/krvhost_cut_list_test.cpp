// The pipe cut list end to end on the sample: a production run of /ISO-P1
// whose drawing program leaves the cut-pipe data, the cut-list job writing
// the report and the macro file by the sample's format, and a second session
// running that macro.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "host_run.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// Two host runs share one project: the first leaves ippcut and ippcut.mac in the work folder, and
// the second reads the macro from there. Their order matters, and nothing may clear the folder in
// between.
TEST(CutListOnTheSample, ProductionWritesTheReportAndAMacroThatReadsBack) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work_folder;
    // The commands name the folder as %MUVOWK%, which the host expands, but the test opens the
    // files itself and so needs the real path. With no early exit, the last entry of that name
    // would win.
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work_folder = value;
    }
    // An empty value would turn the paths below into relative ones, looked up in the directory the
    // test runs in.
    ASSERT_FALSE(work_folder.empty());
    const std::filesystem::path work(work_folder);
    const HostRun produce = run_on_design(project,
                                          "ISODRAFT\n"
                                          "OPTION PLOTFILE /%MUVOWK%/p1\n"
                                          "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                          "OPTION MESSAGES ON\n"
                                          "OPTION ITEMLIST ON\n"
                                          "OPTION CUTPIPE FILE /%MUVOWK%/ippcut\n"
                                          "DETAIL /ISO-P1\n"
                                          "EXIT\n");
    ASSERT_EQ(produce.status, 0) << produce.out << produce.err;
    const std::string messages = read_whole_file(work / "iso.msg");
    // Output and message file are searched as one text, so a complaint about the cut list fails
    // the test whichever of the two it went to.
    EXPECT_FALSE(has(produce.out + messages, "cut list")) << produce.out << messages;
    EXPECT_FALSE(has(produce.out + messages, "cut-pipe")) << produce.out << messages;

    // The report takes the name given to CUTPIPE FILE as it stands; the macro and the data file
    // add .mac and .csv to it.
    const std::string report = read_whole_file(work / "ippcut");
    ASSERT_FALSE(report.empty()) << produce.out << messages;
    EXPECT_EQ(report.rfind("                              PIPE CUT LIST", 0), 0u) << report;
    EXPECT_TRUE(has(report, "Page   1\n")) << report;
    EXPECT_TRUE(has(report, "      ISO-P1\n")) << report;
    // The eight implied tubes of /ISO-P1, numbered in the pipe, and the subtotal.
    std::size_t tubes = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin with the item code count, so headings and the subtotal line stay
        // out of the eight.
        if (line.rfind("A1-TUBE-", 0) == 0) ++tubes;
    }
    EXPECT_EQ(tubes, 8u) << report;
    // Size at 52, the lengths right-aligned to 66 and 75, the piece number to 88, the pipe at 90.
    EXPECT_TRUE(has(report, "\nA1-TUBE-100" + std::string(41, ' ') + "64" + std::string(10, ' ') + "600" +
                                std::string(6, ' ') + "600" + std::string(12, ' ') + "1 ISO-P1\n"))
        << report;
    // Columns count from 0: 43 blanks and the 9 letters of "Sub total" reach 52, 11 more blanks
    // reach 63, so the first 4902 fills 63 to 66 and the second 72 to 75, ending under the tubes'
    // lengths.
    EXPECT_TRUE(has(report, "\n\n" + std::string(43, ' ') + "Sub total" + std::string(11, ' ') + "4902     4902\n\n"))
        << report;

    const std::string macro = read_whole_file(work / "ippcut.mac");
    // The deletions must come before the first append, or a session that already holds these
    // arrays would add the new rows to the old ones.
    EXPECT_EQ(macro.rfind("var !!ippItemcodes delete\nvar !!ippDescriptions delete\n", 0), 0u) << macro;
    EXPECT_TRUE(has(macro, "var !!ippLengths delete\nvar !!ippTruLengths delete\n")) << macro;
    EXPECT_TRUE(has(macro, "var !!ippSpoolNos delete\nvar !!ippItemcodes append |A1-TUBE-100|\n")) << macro;
    // The sample's format keeps no data file.
    EXPECT_FALSE(std::filesystem::exists(work / "ippcut.csv"));

    // The arrays queried here can only come from the macro, as this is a new run of the host.
    const HostRun replay = run_on_design(project,
                                         "$M/%MUVOWK%/ippcut.mac\n"
                                         "q var !!ippLengths.size()\n"
                                         "q var !!ippItemcodes[9]\n"
                                         "EXIT\n");
    ASSERT_EQ(replay.status, 0) << replay.out << replay.err;
    // Eight tubes and the pipe's subtotal.
    EXPECT_TRUE(has(replay.out, "* q var !!ippLengths.size()\n<REAL> 9\n")) << replay.out;
    // Array indexes start at 1: the tubes take 1 to 8, so the subtotal, appended last, is at 9.
    EXPECT_TRUE(has(replay.out, "* q var !!ippItemcodes[9]\n<STRING> 'SUB TOTAL'\n")) << replay.out;
}

// A format file that cannot be opened costs only the report and the macro: the production run
// itself still ends with status 0.
TEST(CutListOnTheSample, AMissingFormatFileIsReportedAndNothingIsWritten) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    std::string work_folder;
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") work_folder = value;
    }
    const std::filesystem::path work(work_folder);
    const HostRun produce = run_on_design(project,
                                          "ISODRAFT\n"
                                          "OPTION PLOTFILE /%MUVOWK%/p1\n"
                                          "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
                                          "OPTION MESSAGES ON\n"
                                          "OPTION ITEMLIST ON\n"
                                          "OPTION CUTPIPE FILE /%MUVOWK%/ippcut\n"
                                          "OPTION CUTPIPE FORMAT /%MUVOWK%/none.txt\n"
                                          "DETAIL /ISO-P1\n"
                                          "EXIT\n");
    ASSERT_EQ(produce.status, 0) << produce.out << produce.err;
    EXPECT_TRUE(has(produce.out, "(33,746)  The cut-list format file cannot be opened")) << produce.out;
    // The cut-pipe data stays on disk here, unlike after the successful job above, where no
    // ippcut.csv is left.
    EXPECT_TRUE(std::filesystem::exists(work / "ippcut.csv"));
    EXPECT_FALSE(std::filesystem::exists(work / "ippcut"));
    EXPECT_FALSE(std::filesystem::exists(work / "ippcut.mac"));
}

}  // namespace
}  // namespace krv::testing
