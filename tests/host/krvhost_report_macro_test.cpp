// The sample library's report macro through krvhost on a fresh sample
// project: the boxes of /ZREP gathered, sorted by two tables and laid out in
// a report, and a second session on the saved project printing the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(ReportMacroOnTheSample, GathersSortsAndReportsTheBoxesOfTheReportZone) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.run_in_folder("reports");
    std::filesystem::copy_file(KRV_REPORT_MACRO, std::filesystem::path(folder) / "reportboxes.mac");
    const HostRun first = run_on_design(project, "$M reportboxes.mac\nSAVEWORK\n");
    EXPECT_EQ(first.status, 0) << first.err;
    // Sorted by length, then by description in byte order; the report's
    // reference texts name the boxes.
    const std::string expected =
        "<ARRAY>\n   [1]  <STRING> '/RB2'\n   [2]  <STRING> '/RB3'\n   [3]  <STRING> '/RB1'\n"
        "<ARRAY>\n   [1]  <REAL> 100\n   [2]  <REAL> 200\n   [3]  <REAL> 300\n"
        "<ARRAY>\n   [1]  <STRING> '/RB2'\n   [2]  <STRING> '/RB3'\n   [3]  <STRING> '/RB1'\n"
        "<ARRAY>\n   [1]  <STRING> 'Alpha'\n   [2]  <STRING> 'alpha'\n   [3]  <STRING> 'beta'\n"
        "<BOOLEAN> TRUE\n"
        "<ARRAY>\n   [1]  <STRING> '  /RB2'\n   [2]  <STRING> '  /RB3'\n   [3]  <STRING> '  /RB1'\n"
        "<ARRAY>\n   [1]  <STRING> '=8193/17'\n   [2]  <STRING> '=8193/18'\n   [3]  <STRING> '=8193/16'\n"
        "<REAL> 4\n";
    EXPECT_TRUE(has(first.out, "* $M reportboxes.mac\n" + expected + "* SAVEWORK\n")) << first.out;
    const HostRun again = run_on_design(project, "$M reportboxes.mac\n");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(has(again.out, "* $M reportboxes.mac\n" + expected + "* \n")) << again.out;
}

}  // namespace
}  // namespace krv::testing
