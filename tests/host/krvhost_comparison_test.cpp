// The comparison point set by SETCOMPARISON on the sample, against work
// saved by an earlier session: /E1 described, /E9 made in /Z1 and /E2
// deleted since; the change queries answer against it, and a refused
// setting leaves it as it was.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "host_run.h"

namespace krv::testing {
namespace {

class KrvhostComparison : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(project.built()) << project.build_errors();
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        login = {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
        const HostRun writer = project.run(
            login, "/E1\nDESC 'x'\n/Z1\nNEW EQUI /E9\n/E2\nDELETE EQUI\nSAVEWORK\n/E1\nQ SESSM\nFINISH\n");
        ASSERT_EQ(writer.status, 0) << writer.out;
        std::smatch found;
        ASSERT_TRUE(std::regex_search(writer.out, found, std::regex("SESSM ([0-9]+)"))) << writer.out;
        changed = std::stoi(found[1]);
        before = std::to_string(changed - 1);
    }

    HostRun run(const std::string& commands) { return project.run(login, commands + "FINISH\n"); }

    SampleProject project;
    std::vector<std::string> login;
    int changed = 0;
    std::string before;
};

TEST_F(KrvhostComparison, TheChangeQueriesAnswerAgainstTheSessionSet) {
    const HostRun reader = run("SETCOMPARISON TEAM /MODEL SESSION " + before +
                               "\n/E1\nQ ELEMOC\n/E9\nQ ELECRC\n/E1\nQ ELECRC\n"
                               "/PIPING\nQ ELEMOC\n"
                               // Against the session of the change itself nothing changed.
                               "SETCOMPARISON TEAM /MODEL SESSION " +
                               std::to_string(changed) + "\n/E1\nQ ELEMOC\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_EQ(count_of(reader.out, "ELEMOC true"), 1U) << reader.out;
    EXPECT_EQ(count_of(reader.out, "ELECRC true"), 1U) << reader.out;
    EXPECT_EQ(count_of(reader.out, "ELEMOC false"), 2U) << reader.out;
}

TEST_F(KrvhostComparison, ARefusedSettingLeavesThePointAsItWas) {
    const HostRun reader = run("SETCOMPARISON TEAM /MODEL SESSION " + before +
                               "\nSETCOMPARISON TEAM /MODEL SESSION 9999\nSETCOMPARISON TEAM /NOSUCH SESSION 1\n"
                               "SETCOMPARISON STAMP /NOSTAMP\n/E1\nQ ELEMOC\n"
                               "SETCOMPARISON OFF\n/E1\nQ ELEMOC\n");
    EXPECT_TRUE(has(reader.out, "(43,50)")) << reader.out;
    EXPECT_TRUE(has(reader.out, "(69,87)")) << reader.out;
    EXPECT_TRUE(has(reader.out, "There is no stamp named /NOSTAMP")) << reader.out;
    EXPECT_TRUE(has(reader.out, "ELEMOC true")) << reader.out;
    // Without a comparison point the question cannot be answered.
    EXPECT_EQ(count_of(reader.out, "ELEMOC true"), 1U) << reader.out;
}

// A stamp by name sets every database it lists to its session: the sample's
// stamp holds the session that built the model, since which /E1 was
// described; the comparison query names the stamp and the session, and the
// listing heads with the stamp.
TEST_F(KrvhostComparison, AStampSetsThePointAndTheQueryNamesIt) {
    const HostRun reader = run("Q COMPARISON STAMP\nSETCOMPARISON STAMP /ABC-BUILT\nQ COMPARISON STAMP\n"
                               "Q COMPARISON SESSION TEAM /MODEL\n/E1\nQ ELEMOC\n"
                               "DIFFERENCES /E1 SINCE STAMP /ABC-BUILT\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    std::size_t from = 0;
    EXPECT_EQ(answer_to(reader, "Q COMPARISON STAMP", from), "unset\n") << reader.out;
    EXPECT_EQ(answer_to(reader, "Q COMPARISON STAMP", from), "/ABC-BUILT\n") << reader.out;
    EXPECT_EQ(answer_to(reader, "Q COMPARISON SESSION TEAM /MODEL", from), "2\n") << reader.out;
    EXPECT_TRUE(has(reader.out, "ELEMOC true")) << reader.out;
    EXPECT_TRUE(has(reader.out, "Comparison since /ABC-BUILT for Database items")) << reader.out;
    EXPECT_TRUE(has(reader.out, "] has been modified")) << reader.out;
    EXPECT_TRUE(has(reader.out, "1 changed element found")) << reader.out;
}

// By date every database is compared with its last session, in which /E1
// was described already; an extract given by number; OFF for the one
// database named.
TEST_F(KrvhostComparison, ByDateByExtractAndOffForOneDatabase) {
    const HostRun reader = run("SETCOMPARISON DATE NOW\n/E1\nQ ELEMOC\n"
                               "SETCOMPARISON TEAM /MODEL EXTRACT 1 SESSION " + before + "\n/E1\nQ ELEMOC\n"
                               "SETCOMPARISON TEAM /MODEL OFF\n/E1\nQ ELEMOC\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    const std::size_t first = reader.out.find("ELEMOC ");
    ASSERT_NE(first, std::string::npos) << reader.out;
    EXPECT_EQ(reader.out.compare(first, 12, "ELEMOC false"), 0) << reader.out;
    EXPECT_EQ(count_of(reader.out, "ELEMOC true"), 1U) << reader.out;
    // After OFF nothing is compared: the last answer is false again.
    EXPECT_EQ(reader.out.rfind("ELEMOC false"), reader.out.rfind("ELEMOC ")) << reader.out;
    EXPECT_EQ(count_of(reader.out, "ELEMOC false"), 2U) << reader.out;
}

TEST_F(KrvhostComparison, TheListingShowsWhatChangedBelowTheSelection) {
    const HostRun reader = run("DIFFERENCES /Z1 SINCE SESSION " + before + "\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_TRUE(has(reader.out, "Comparison since session " + before + " for Database items")) << reader.out;
    EXPECT_TRUE(has(reader.out, "] has been created")) << reader.out;
    EXPECT_TRUE(has(reader.out, "  Member list has changed")) << reader.out;
    EXPECT_TRUE(has(reader.out, " deleted")) << reader.out;
    EXPECT_TRUE(has(reader.out, "      New value= x")) << reader.out;
    EXPECT_TRUE(has(reader.out, "   List member /E9 created")) << reader.out;
    EXPECT_TRUE(has(reader.out, "/E1 [=")) << reader.out;
    EXPECT_TRUE(has(reader.out, "3 changed elements found")) << reader.out;
}

// An extract named by its database must be of the selection's database's
// chain of extracts: the database itself is; another database is refused
// and nothing is listed.
TEST_F(KrvhostComparison, AnExtractByNameIsOneOfTheDatabasesChain) {
    const HostRun reader = run("DIFFERENCES /Z1 SINCE SESSION " + before + " EXTRACT TEAM /MODEL\n"
                               "DIFFERENCES /Z1 SINCE SESSION " + before + " EXTRACT TEAM /CATA\n");
    EXPECT_EQ(reader.status, 0) << reader.out;
    EXPECT_EQ(count_of(reader.out, "3 changed elements found"), 1U) << reader.out;
    EXPECT_EQ(count_of(reader.out, "Comparison since"), 1U) << reader.out;
    EXPECT_TRUE(has(reader.out, "(43,389)  DB /*TEAM/CATA is not a database of the family of DB /*TEAM/MODEL"))
        << reader.out;
}

}  // namespace
}  // namespace krv::testing
