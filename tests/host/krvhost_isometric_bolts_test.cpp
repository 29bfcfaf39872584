// The bolting of /ISO-P1's flanged joints end to end on a fresh project: the
// check run's text transfer file holds one bolt record for each of the three
// joints (the nozzle against /ISO-FL1, /ISO-FL2 against the valve, the valve
// against /ISO-FL3), and a bolt-report run writes the report in place of a
// transfer file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

std::string work_folder(const SampleProject& project) {
    for (const auto& [name, value] : project.environment().set) {
        if (name == "MUVOWK") return value;
    }
    return {};
}

std::vector<std::string> file_lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(line);
    }
    return lines;
}

// The bolt records of the text transfer file, each with the record before
// it for the joint it follows.
std::vector<std::string> bolt_records(const std::vector<std::string>& lines) {
    std::vector<std::string> records;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "115") records.push_back(line);
    }
    return records;
}

const std::string kOptions =
    "ISODRAFT\n"
    "OPTION PLOTFILE /%MUVOWK%/p1\n"
    "OPTION MESSAGEFILE /%MUVOWK%/iso.msg\n"
    "OPTION MESSAGES ON\n"
    "OPTION ITEMLIST ON\n"
    "BOLTING MODE TWO\n";

TEST(IsometricBoltsOnTheSample, EachFlangedJointOfIsoP1GetsItsBoltRecordAndTheReportSumsThem) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string work = work_folder(project);
    ASSERT_FALSE(work.empty());
    const HostRun check = run_on_design(project, kOptions +
                                                     "OPTION TRANSFERFILE /%MUVOWK%/b.txt\n"
                                                     "DETAIL CHECK /ISO-P1\n"
                                                     "EXIT\n");
    ASSERT_EQ(check.status, 0) << check.out << check.err;
    const std::vector<std::string> records = bolt_records(file_lines(std::filesystem::path(work) / "b.txt"));
    if (std::getenv("KRV_SHOW")) {
        for (const std::string& record : records) std::cout << record << "\n";
        std::cout << check.out;
    }
    // Per joint the library lists the washers (item 2, eight of 3 mm) and
    // the studs (item 3): word 8 the diameter in whole millimetres (bolting
    // mode 2), 11 eight bolts, 13 the length. By hand: the flange end's bolt
    // thickness 22, the nozzle's 23 or the valve's 24, the 3 mm gasket and
    // the nut allowance of 1.5 + 3 make 52.5 and 53.5, fitted up to 55 of
    // /C-BOLT-LEN. Word 14: a field item.
    const std::string washers =
        "  115          0         0         0           0         0         0      16         2,      ,       8 ,    ,      3     2";
    const std::string studs =
        "  115          0         0         0           0         0         0      16         3,      ,       8 ,    ,     55     2";
    const std::vector<std::string> expected = {washers, studs, washers, studs, washers, studs};
    EXPECT_EQ(records, expected) << check.out;

    const HostRun report = run_on_design(project, kOptions +
                                                      "OPTION TRANSFERFILE /%MUVOWK%/r.txt\n"
                                                      "OPTION SHEETTEXT 333 'PIPELINE REF'\n"
                                                      "DETAIL BOLTREPORT FILE /%MUVOWK%/bolts.txt /ISO-P1\n"
                                                      "EXIT\n");
    ASSERT_EQ(report.status, 0) << report.out << report.err;
    const std::vector<std::string> lines = file_lines(std::filesystem::path(work) / "bolts.txt");
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (std::getenv("KRV_SHOW")) std::cout << text << report.out;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(work) / "r.txt")) << "no transfer file in a report run";
    // The pipe's header line, then one line per kind of bolt with the
    // quantities of the three joints added: erection, as the items are
    // field items.
    EXPECT_TRUE(has(text, "\n PIPELINE REF /ISO-P1\n")) << text;
    EXPECT_EQ(count_of(text, "A1-STUD-1655"), 1U) << text;
    const std::string stud_line = "  55" + std::string(40, ' ') + "16           55           A1-STUD-1655" +
                                  std::string(18, ' ') + "0       24\n";
    EXPECT_TRUE(has(text, stud_line)) << text;
    EXPECT_TRUE(has(text, "16           3            A1-WASH-16                    0       24\n")) << text;
}

TEST(IsometricBoltsOnTheSample, AReportWithoutBoltsSaysSoAndAFileThatCannotBeMadeLeavesNoReport) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string work = work_folder(project);
    ASSERT_FALSE(work.empty());
    {
        std::ofstream kept(std::filesystem::path(work) / "kept.txt");
        kept << "the user's own file\n";
    }
    const HostRun run = run_on_design(project, kOptions +
                                                   "OPTION BOLTFILE /%MUVOWK%/kept.txt\n"
                                                   "OPTION BOLTFILE CHECK\n"
                                                   "DETAIL BOLTREPORT FILE /%MUVOWK%/none.txt /ISO-P1/B2\n"
                                                   "DETAIL BOLTREPORT FILE /%MUVOWK%/no/such/folder/b.txt /ISO-P1\n"
                                                   "DETAIL BOLTREPORT FILE /%MUVOWK%/at.txt NARROW POSITIONS ON /ISO-P1\n"
                                                   "EXIT\n");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    if (std::getenv("KRV_SHOW")) std::cout << run.out;
    // The check of an existing bolt file leaves it as it was.
    const std::vector<std::string> kept = file_lines(std::filesystem::path(work) / "kept.txt");
    EXPECT_EQ(kept, std::vector<std::string>{"the user's own file"});
    // The branch of the tee's leg holds one elbow and no flanged joint.
    std::string none;
    for (const std::string& line : file_lines(std::filesystem::path(work) / "none.txt")) none += line + "\n";
    EXPECT_TRUE(has(none, "No bolts were found for the bolt report")) << none << run.out;
    // A file that cannot be made is reported with its status, and no report
    // is written.
    EXPECT_TRUE(has(run.out, "(33:293)")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(work) / "no")) << run.out;
    // With positions each joint's bolts are a line of their own, followed by
    // the joint's position; the narrow report has no description.
    std::string at;
    for (const std::string& line : file_lines(std::filesystem::path(work) / "at.txt")) at += line + "\n";
    if (std::getenv("KRV_SHOW")) std::cout << at;
    // A south coordinate takes the south letter and loses its sign.
    EXPECT_TRUE(has(at, "\n POSITIONS WRT the world axes (MM)\n")) << at;
    EXPECT_EQ(count_of(at, "    16           55           A1-STUD-1655                  0       8\n"), 3U) << at;
    EXPECT_TRUE(has(at, "A1-STUD-1655                  0       8\n    E703 S20000 EL +1000\n")) << at;
    EXPECT_TRUE(has(at, "A1-STUD-1655                  0       8\n    E1500 S18220 EL +1000\n")) << at;
    EXPECT_FALSE(has(at, "-2")) << at;
}

}  // namespace
}  // namespace krv::testing
