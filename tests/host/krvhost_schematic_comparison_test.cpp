// The schematic comparison through krvhost --compare on the sample: the
// golden transcript of data/sample/compare.txt, the match buffers it saved
// restored by a second process, the refusals of the commands, and a name
// map that the comparison log then shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

// The model's two planted faults stop a whole comparison before it starts.
constexpr std::string_view kWithoutFaults = "/P3\nDELETE PIPE\n/SITEDC\nDELETE SITE\n";

class KrvhostSchematicComparison : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project.built()) << project.build_errors();
        project.add_environment("USERNAME", "SYSTEM");
        // The sample saves its match file in the work folder; any other file
        // named as typed goes to a folder of the project's.
        project.run_in_folder("session");
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        login = {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
        compare = login;
        compare.insert(compare.begin(), "--compare");
    }

    SampleProject project;
    std::vector<std::string> login;
    std::vector<std::string> compare;
};

TEST_F(KrvhostSchematicComparison, TheSampleScriptAndASecondProcessReadingItsMatchBuffers) {
    const Transcript expected = read_transcript(KRV_COMPARE_TRANSCRIPT);
    ASSERT_EQ(expected.problem, "");
    const HostRun first = project.run(compare, read_whole_file(KRV_COMPARE_SCRIPT));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    expect_transcript(first.out, expected);
    // The match buffers go to the work folder, not where krvhost runs.
    EXPECT_TRUE(std::filesystem::exists(project.dir().path() / "work" / "abc-match.cmb"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(project.working_folder()) / "abc-match.cmb"));

    // Another session restores what the first saved and answers alike,
    // without comparing again, once its buffers collect results.
    const HostRun second = project.run(compare,
                                       "COMPARE REFERENCE TEAM/SCHEM\nCOMPARE RESULTS ON\nCOMPARE RESTORE /%MUVOWK%/abc-match.cmb\n"
                                       "PGOTO /R1\nQ COMPARE ITEM REASONS\nPGOTO /V10\nQ COMPARE ITEM MATCH\n");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(has(second.out, "* Q COMPARE ITEM REASONS\nSCITEM : Matched\n"
                                "CONN 1 : Attribute SIZE is 100 in the P+ID and 80 in the 3D design\n"
                                "CONN 2 : Unmatched\n"))
        << second.out;
    EXPECT_TRUE(has(second.out, "* Q COMPARE ITEM MATCH\nUnmatched\n")) << second.out;
    EXPECT_FALSE(has(second.out, "H> MUVO Comparison Log File")) << second.out;
    EXPECT_FALSE(has(second.out, "(77,")) << second.out;
}

TEST_F(KrvhostSchematicComparison, RefusalsNameTheirReasonAndChangeNothing) {
    const HostRun run =
        project.run(compare, "COMPARE ALL\nCOMPARE REFERENCE TEAM/NONE\nQ COMPARE SELECTED\n"
                             "COMPARE PIPE ITEM\nQ COMPARE ITEM\nSCHEMATIC /NOSUCH\n"
                             "COMPARE REFERENCE TEAM/SCHEM\nCOMPARE PIPE ITEM\nSCHEMATIC /NOSUCH\n"
                             "SCHEMATIC SHEET /R1\nQ COMPARE ITEM MATCH\nSCHEMATIC /R1\nPGOTO /R1\n"
                             "Q COMPARE ITEM MATCH\nCOMPARE RESTORE /nosuch.cmb\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Nothing is compared before a reference database is selected, and a
    // name that names none selects nothing.
    EXPECT_EQ(count_of(run.out, "(77,201)"), 2U) << run.out;
    EXPECT_FALSE(has(run.out, "H> MUVO Comparison Log File")) << run.out;
    EXPECT_TRUE(has(run.out, "(77,10)")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q COMPARE SELECTED\nReference database: Unset")) << run.out;
    // No current item: the pipe of the item (twice), its attributes, its
    // match.
    EXPECT_EQ(count_of(run.out, "(77,200)"), 4U) << run.out;
    EXPECT_TRUE(has(run.out, "(41,6)")) << run.out;
    EXPECT_TRUE(has(run.out, "(77,15)   R1 is not a schematic sheet")) << run.out;
    // No comparison ran, so there are no match buffers to answer from or
    // to restore into.
    EXPECT_TRUE(has(run.out, "(77,241)")) << run.out;
    EXPECT_TRUE(has(run.out, "(77,240)")) << run.out;

    const HostRun plain = project.run(login, "COMPARE ALL\nQ COMPARE OPTIONS\nPGOTO /R1\n");
    EXPECT_EQ(count_of(plain.out, "(77,19)"), 3U) << plain.out;
}

// A map in force renames the schematic's attribute in the comparison: the
// reference connector of /R1 shows its SIZE as CMPSIZE as well.
TEST_F(KrvhostSchematicComparison, ANameMapIsListedAndShownInTheComparison) {
    const HostRun run = project.run(compare, std::string(kWithoutFaults) +
                                                 "COMPARE REFERENCE TEAM/SCHEM\n"
                                                 "COMPARE MAP REFERENCE CMPSIZE FROM SIZE\n"
                                                 "COMPARE MAP MODEL A FROM B EDIT '('\n"
                                                 "Q COMPARE MAP REFERENCE\nQ COMPARE MAP MODEL\n"
                                                 "COMPARE EXCLUDE LNSPC\nCOMPARE EXCLUDE LNSPC\nQ COMPARE EXCLUDED\n"
                                                 "COMPARE RESULTS ON\nCOMPARE ALL\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "* Q COMPARE MAP REFERENCE\nP+ID attributes map: \n"
                             "Name          From          Edit \n----          ----          ---- \n"
                             "CMPSIZE       SIZE          ...\n \n"))
        << run.out;
    // A bad edit string enters no map.
    EXPECT_TRUE(has(run.out, "* Q COMPARE MAP MODEL\n3D design attributes map: \nNo entries \n \n")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q COMPARE EXCLUDED\nExcluded attributes: LNSPC \n")) << run.out;
    const std::size_t pair = run.out.find("Mismatch between P+ID connection");
    ASSERT_NE(pair, std::string::npos) << run.out;
    const std::string block = run.out.substr(pair, run.out.find("Attribute SIZE is", pair) - pair);
    EXPECT_TRUE(has(block, "A>       CMPSIZE             100 (from att SIZE, value 100)")) << block;
}

// The texts of schematic elements are counted: what is shown is their
// characters, not the count before them.
TEST_F(KrvhostSchematicComparison, ConnectionLabelsAndSheetTextsShowTheirCharactersOnly) {
    const HostRun run = project.run(compare, "COMPARE REFERENCE TEAM/SCHEM\nPGOTO /R1\nQ COMPARE ITEM CONNECTIONS\n"
                                             "SCHEMATIC SHEET /SHEET-1\nQ COMPARE SHEET SHORT\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "* Q COMPARE ITEM CONNECTIONS\nConnections: \nP2 (/R1-C1)\nP1 (/R1-C2)\n")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q COMPARE SHEET SHORT\nShort text: P1 feed\n")) << run.out;
}

}  // namespace
}  // namespace krv::testing
