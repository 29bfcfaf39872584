// EXPORT on the sample through the sample export driver of the installation:
// the listing it writes for a zone, a file written again with REPLACE and
// added to without it, and a file it cannot write, which is named and leaves
// the project's own files alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

TEST(SampleExportDriver, ListsTheZonesGroupsAndPrimitivesInTheWorkFolder) {
    SampleProject project;
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::filesystem::path work = project.dir().path() / "work";
    const std::filesystem::path database = project.dir().path() / "ABC" / "abc000" / "abc001";
    const auto database_size = std::filesystem::file_size(database);
    project.add_environment("KRVDB", database.string());
    const HostRun run = run_on_design(project,
                                      "EXPORT FILE /%MUVOWK%/zonec.txt HEADER 'Clash zone' /ZONEC FINISH\n"
                                      "EXPORT RESET\n"
                                      "EXPORT FILE /%MUVOWK%/zonec.txt /EQC1 FINISH\n"
                                      "EXPORT RESET\n"
                                      "EXPORT FILE /%MUVOWK%/one.txt REPLACE /EQC1 FINISH\n"
                                      "EXPORT RESET\n"
                                      "EXPORT FILE /%MUVOWK%/one.txt REPLACE /EQC2 FINISH\n"
                                      "EXPORT RESET\n"
                                      "EXPORT FILE /%KRVDB% /EQC1 FINISH\n"
                                      "SAVEWORK\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string zone = read_whole_file(work / "zonec.txt");
    EXPECT_TRUE(zone.starts_with("Export of project ABC by ")) << zone;
    EXPECT_TRUE(has(zone, "\nClash zone\n/SITEC SITE at 0 0 0 colour 1\n  /ZONEC ZONE at 0 0 0 colour 1\n"
                          "    /EQC1 EQUI at 20000 0 0 colour 1\n      /BC1 BOX at 20000 0 500 colour 1\n"
                          "        BOX kind 1 1000 1000 1000 at 0 0 0\n      end /BC1\n    end /EQC1\n"))
        << zone;
    EXPECT_TRUE(has(zone, "  end /ZONEC\nend /SITEC\nExport of project ABC")) << "the second is added: " << zone;
    EXPECT_EQ(count_of(zone, "/EQC1 EQUI"), 2U) << zone;
    // REPLACE after the file writes it afresh.
    const std::string one = read_whole_file(work / "one.txt");
    EXPECT_EQ(count_of(one, "Export of project ABC"), 1U) << one;
    EXPECT_TRUE(has(one, "/EQC2 EQUI at 20900 0 0")) << one;
    EXPECT_FALSE(has(one, "/EQC1 EQUI")) << one;
    // The project's model database is a file the module holds open: refused.
    EXPECT_EQ(count_of(run.out, "(75,192)  The export driver cannot write the file that EXPORT FILE names"), 1U)
        << run.out;
    EXPECT_EQ(std::filesystem::file_size(database), database_size) << run.out;
    EXPECT_FALSE(has(run.out, "(75,190)")) << run.out;
}

}  // namespace
}  // namespace krv::testing
