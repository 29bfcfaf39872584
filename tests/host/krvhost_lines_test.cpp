// Lines piped into krvhost on a fresh sample that the input processor must
// take in its stride: a comment that the end of input closes under the
// offset directive, a line too long to run, and an MDB chosen by command in
// a session started without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

class KrvhostLines : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login() const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file",
                project.file_with("password", SampleProject::password() + "\n")};
    }

    SampleProject project;
};

// The offset directive shifts what the end of input puts in the line to
// close the comment; the comment must still close, once, and at the prompt,
// where there is no command file to end, with that one message alone.
TEST_F(KrvhostLines, ACommentThatInputEndsUnderTheOffsetDirectiveIsReportedOnceAndTheSessionGoesOn) {
    const HostRun run = run_on_design(project, "$X+$(\n$X-\n/E1\nQ NAME\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(count_of(run.out, "(47,65)"), 1u) << run.out.substr(0, 2'000);
    EXPECT_FALSE(has(run.out, "(47,12)")) << run.out.substr(0, 2'000);
    EXPECT_TRUE(has(run.out, "* Q NAME\nNAME /E1\n")) << run.out.substr(0, 2'000);
    EXPECT_FALSE(has(run.err, "AddressSanitizer")) << run.err;
}

// $P prints the whole rest of its line, however long the substitutions
// made it.
TEST_F(KrvhostLines, APrintLongerThanItsLineWasTypedIsPrintedWhole) {
    const std::string text = std::string(199, 'p') + "Z";
    const HostRun run = run_on_design(project, "!t = '" + text + "'\n$P $!t$!t$!t END\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "\n" + text + text + text + " END\n")) << run.out;
}

// A macro or function line longer than its file is read (1,000
// characters) is refused by its file and number, as the prompt refuses a
// line longer than it holds: nothing of it runs, what fits of it included.
// A line of 1,000 characters runs.
TEST_F(KrvhostLines, AMacroOrFunctionLineLongerThanAFileLineIsRefusedByItsFileAndNumber) {
    const std::string fits = "!!fits = 1 +" + std::string(987, ' ') + "2";
    ASSERT_EQ(fits.size(), 1000u);
    const std::string macro = project.file_with(
        "long.mac", fits + "\n/E1\nNEW BOX /LONGB1\nXLEN 7" + std::string(988, ' ') + "YLEN 555\nQ YLEN\n");
    const std::string library = project.dir().file("library");
    std::filesystem::create_directories(library);
    write_whole_file(library + "/longsum.zekfnc", "DEFINE FUNCTION !!longsum() IS REAL\n!v = 1 +" +
                                                      std::string(990, ' ') + "2345\nRETURN !v\nENDFUNCTION\n");
    project.add_environment("ZEKLIB", library);
    const HostRun run = run_on_design(project, "$M " + macro + "\n$P [$!!fits]\nQ YLEN OF /LONGB1\n"
                                                "!r = !!longsum()\n$P [$!r]\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "* $P [$!!fits]\n[3]\n")) << run.out;
    EXPECT_TRUE(has(run.out, "(47,14)")) << run.out;
    EXPECT_TRUE(has(run.out, " In line 4 of Macro " + macro + "\nXLEN 7")) << run.out;
    EXPECT_TRUE(has(run.out, "YLEN 5...\n")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q YLEN OF /LONGB1\nYLEN 0mm\n")) << run.out;
    EXPECT_FALSE(has(run.out, "YLEN 5mm")) << run.out;
    EXPECT_EQ(count_of(run.out, "(47,14)"), 2u) << run.out;
    EXPECT_TRUE(has(run.out, "longsum")) << run.out;
    EXPECT_FALSE(has(run.out, "[24]")) << run.out;
    EXPECT_FALSE(has(run.out, "[2346]")) << run.out;
}

// The refused line is a line of the input: the report counts and quotes it,
// and the next line's report names the line after it.
TEST_F(KrvhostLines, ALineTooLongIsCountedAndQuotedInTheReports) {
    const std::string refused = "$P " + std::string(297, 'q');
    const HostRun first = run_on_design(project, "NXET\n");
    std::size_t at = first.out.find("^^NXET");
    ASSERT_NE(at, std::string::npos) << first.out;
    const std::size_t line_of_nxet = first.out.rfind(" In line ", at);
    ASSERT_NE(line_of_nxet, std::string::npos) << first.out;
    const int before = std::stoi(first.out.substr(line_of_nxet + 9));

    const HostRun run = run_on_design(project, refused + "\nNXET\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::size_t message = run.out.find("(47,14)");
    ASSERT_NE(message, std::string::npos) << run.out;
    const std::string report = run.out.substr(message, run.out.find("\n* ", message) - message);
    EXPECT_TRUE(has(report, " In line " + std::to_string(before) + " of Command/Form Input\n")) << report;
    EXPECT_TRUE(has(report, "\n" + refused.substr(0, 40))) << report;
    EXPECT_FALSE(has(report, "EXIT")) << report;
    at = run.out.find("^^NXET");
    ASSERT_NE(at, std::string::npos) << run.out;
    EXPECT_EQ(run.out.rfind(" In line ", at), run.out.find(" In line " + std::to_string(before + 1) + " of", message))
        << run.out;
}

// Without --mdb the user chooses the MDB at the prompt; the commands typed
// after it run in it, FINISH included.
TEST_F(KrvhostLines, AnMdbChosenByCommandOpensForTheCommandsThatFollow) {
    const HostRun run = project.run(login(), "MDB /DESIGN\nSTATUS\n/E1\nQ NAME\nFINISH\nQ NAME\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(has(run.out, "(47,15)")) << run.out;
    EXPECT_TRUE(has(run.out, "MDB: /DESIGN\n")) << run.out;
    EXPECT_TRUE(has(run.out, "* Q NAME\nNAME /E1\n")) << run.out;
    EXPECT_EQ(count_of(run.out, "* Q NAME"), 1u) << "FINISH ended the program: " << run.out;
    // As typed by the host: MDB, then EXIT on a line of its own.
    const HostRun with_exit = project.run(login(), "MDB /DESIGN\nEXIT\n/E1\nQ NAME\n");
    EXPECT_EQ(with_exit.status, 0) << with_exit.err;
    EXPECT_TRUE(has(with_exit.out, "* Q NAME\nNAME /E1\n")) << with_exit.out;
    EXPECT_FALSE(has(with_exit.out, "(47,")) << with_exit.out;
}

}  // namespace
}  // namespace krv::testing
