// krvhost as a user runs it: options checked before the module starts, the
// start on a fresh sample project with login and MDB, piped command lines,
// and the refusals of texts that would run more than the one command.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/host_options.h"
#include "host_run.h"

namespace krv::testing {
namespace {

std::size_t count_of(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

bool has(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

TEST(HostOptions, AcceptsOnlyTheDocumentedForms) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{}, true},
        {{"--batch"}, true},
        {{"--project", "ABC"}, true},
        {{"--project", "ABC", "--mdb", "/DESIGN"}, true},
        {{"--project", "ABC", "--user", "SYSTEM", "--password-file", "f", "--mdb", "/DESIGN", "--batch"}, true},
        {{"--bogus"}, false},
        {{"ABC"}, false},
        {{"--project"}, false},
        {{"--project", ""}, false},
        {{"--project", "--batch"}, false},
        {{"--project", "ABC", "--project", "XYZ"}, false},
        {{"--batch", "--batch"}, false},
        {{"--project", "ABC", "--user", "SYSTEM"}, false},
        {{"--project", "ABC", "--password-file", "f"}, false},
        {{"--user", "SYSTEM", "--password-file", "f"}, false},
        {{"--mdb", "/DESIGN"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments) shown += std::string(argument) + " ";
        SCOPED_TRACE(shown);
        const auto options = krvhost::parse_options(c.arguments);
        EXPECT_EQ(options.has_value(), c.accepted);
    }
    const std::vector<std::string_view> full = {"--project", "ABC", "--user", "SYSTEM",
                                                "--password-file", "f", "--mdb", "/DESIGN"};
    const auto options = krvhost::parse_options(full);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->project, "ABC");
    EXPECT_EQ(options->user, "SYSTEM");
    EXPECT_EQ(options->password_file, "f");
    EXPECT_EQ(options->mdb, "/DESIGN");
    EXPECT_FALSE(options->batch);
}

class Krvhost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }

    std::vector<std::string> login(const std::string& password_file) const {
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }
    std::string right_password_file() const {
        return project.file_with("password", SampleProject::password() + "\n");
    }

    SampleProject project;
};

TEST_F(Krvhost, BadOptionsGiveTheUsageBeforeTheModuleStarts) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--project", "ABC", "--user", "SYSTEM"},
        {"--project", "ABC", "--user", "SYSTEM", "--password-file", project.dir().file("missing")},
        {"--user", "SYSTEM", "--password-file", right_password_file()},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        const HostRun run = project.run(arguments, "");
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.starts_with("usage: krvhost")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(Krvhost, StartsLogsInAndOpensTheMdbThenEndsAtTheEndOfInput) {
    const HostRun run = project.run(login(right_password_file()), "");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, "KORVAL")) << run.out;
    EXPECT_EQ(count_of(run.out, "* "), 1u) << run.out;
    EXPECT_TRUE(has(run.log, "Entering MUVO on ")) << run.log;
    EXPECT_FALSE(has(run.out + run.err, SampleProject::password()));
}

TEST_F(Krvhost, PipedLinesAreEchoedAfterThePromptAndRun) {
    const std::string long_line(4'000, 'A');
    const HostRun run = project.run(login(right_password_file()), "STATUS\n" + long_line + "\nSTATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count_of(run.out, "* STATUS\n"), 2u) << run.out;
    EXPECT_EQ(count_of(run.out, "* "), 4u) << run.out;
    EXPECT_TRUE(has(run.out + run.err, "(47,14)")) << run.out << run.err;
    EXPECT_FALSE(has(run.out, long_line)) << "the refused line is not echoed";
}

// The line editor holds 256 characters; a piped line is held to the same, so
// that a line runs the same whether typed or piped.
TEST_F(Krvhost, APipedLineLongerThanTheEditorHoldsIsRefusedWholeAndNothingMoves) {
    struct Case {
        std::string line;
        bool refused;
        std::string element;  // the current element after the line
    };
    const std::vector<Case> cases = {
        {"NEXT" + std::string(292, ' ') + "NEXT", true, "/E1"},  // 300 characters
        {"NEXT" + std::string(252, ' '), false, "/E2"},          // 256 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        const HostRun run = project.run(login(right_password_file()), "/E1\n" + c.line + "\nQ NAME\n");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(has(run.out + run.err, "(47,14)"), c.refused) << run.out << run.err;
        EXPECT_EQ(has(run.out, "* " + c.line + "\n"), !c.refused) << run.out;
        EXPECT_TRUE(has(run.out, "* Q NAME\nNAME " + c.element + "\n")) << run.out;
    }
}

TEST_F(Krvhost, ProjectTextsThatWouldRunMoreAreRefusedAndNothingRuns) {
    const std::string password_file = right_password_file();
    const std::vector<std::string> refused = {"ABC\nUSER SYSTEM/" + SampleProject::password(), "ABC$M/x.mac",
                                              "ABC\rX", std::string(300, 'A')};
    for (const std::string& code : refused) {
        SCOPED_TRACE(code.substr(0, 12));
        const HostRun run = project.run({"--project", code, "--user", "SYSTEM", "--password-file", password_file},
                                        "STATUS\n");
        EXPECT_EQ(run.status, 3);
        EXPECT_TRUE(has(run.err, "Unable to set project")) << run.err;
        // The main loop never ran, and neither did a project or login command.
        EXPECT_FALSE(has(run.out, "* ")) << run.out;
        EXPECT_FALSE(has(run.out + run.err, "(43,")) << run.out << run.err;
    }
}

TEST_F(Krvhost, AWrongPasswordEndsTheStartAndIsShownNowhere) {
    const std::string wrong = "Wrong-Kettle-91";
    const HostRun run = project.run(login(project.file_with("wrong", wrong + "\n")), "STATUS\n");
    EXPECT_EQ(run.status, 3) << run.out << run.err;
    EXPECT_TRUE(has(run.err, "Unable to set username/password")) << run.err;
    EXPECT_FALSE(has(run.out + run.err + run.log, wrong));
    EXPECT_FALSE(has(run.out, "* ")) << run.out;
}

TEST_F(Krvhost, WithoutATerminalAProjectWithoutUserLogsNobodyIn) {
    const HostRun run = project.run({"--project", "ABC"}, "STATUS\n");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(count_of(run.out, "* "), 2u) << run.out;
    EXPECT_TRUE(has(run.out, "Project: ABC")) << run.out;
}

}  // namespace
}  // namespace krv::testing
