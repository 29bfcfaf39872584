// The queries of the system, session, project and file state, typed into
// krvhost on the sample.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "host_run.h"

namespace krv::testing {
namespace {

using SystemQueriesOnTheSample = ErrorsOnTheSample;

// The rows form one conversation typed in order, each line paired with its expected answer, so
// state set by one row is what the next one reads. BACKWARDS has to stand between the two
// navigation queries, and /V10 between the two marker queries. Q HISTORY 1 gives the same text as
// Q HISTORY only because the row before it is Q HISTORY; a row put between them would change its
// answer.
TEST_F(SystemQueriesOnTheSample, TheSessionsStateIsAnswered) {
    expect_answers({
        {"Q PROMPT", "Prompt *\n"},
        {"Q NAVIGATION", "Navigation forwards \n"},
        {"BACKWARDS", ""},
        {"Q NAVIGATION", "Navigation backwards \n"},
        {"FORWARDS", ""},
        // The line being answered is the latest; one back is the line before.
        {"Q HISTORY", "Q HISTORY\n"},
        {"Q HISTORY 1", "Q HISTORY\n"},
        {"Q DEVICE", "TTY\n"},
        {"Q ACTIONS", "Actions are on\n"},
        {"Q SLOT", "1\n"},
        // The model has no marker; the schematic's gives its format.
        {"Q DBMARKER", "Database marker \n \n"},
        {"/V10", "/V10\n"},
        {"Q DBMARKER", "Database marker \nCOMP marker 201 0/0/0\n"},
    });
}

// The state word goes on only from a state that allows the next test: a
// missing element stays FALSEA, a failed type test FALSEB; the current
// element is the one before the query.
TEST_F(SystemQueriesOnTheSample, ExistenceTypeAndWritingAreOneStateWord) {
    // The letter tells how far the tests got: A for existence, B for type, C for writing. /Z1 ZONE
    // WRITABLE passes all three and ends at TRUEC, while /Z1 EQUI WRITABLE stops at FALSEB because
    // the type test fails first. MODIFIABLE without a type goes from TRUEA straight to TRUEC. /E1
    // is made current first so that the closing Q NAME can show that no query moved to /Z1.
    expect_answers({
        {"/E1", "/E1\n"},
        {"Q EXISTS /Z1", "TRUEA\n"},
        {"Q EXISTS /NOSUCH", "FALSEA\n"},
        {"Q EXISTS /NOSUCH ZONE WRITABLE", "FALSEA\n"},
        {"Q EXISTS /Z1 ZONE", "TRUEB\n"},
        {"Q EXISTS /Z1 EQUI", "FALSEB\n"},
        {"Q EXISTS /Z1 EQUI WRITABLE", "FALSEB\n"},
        {"Q EXISTS /Z1 ZONE WRITABLE", "TRUEC\n"},
        {"Q EXISTS /Z1 MODIFIABLE", "TRUEC\n"},
        {"Q EXISTS =8193/70", "TRUEA\n"},
        {"Q NAME", "NAME /E1\n"},
    });
}

// The empty state can only be seen before the first UNDO MARK and SETCOMPARISON, so those queries
// come first: no marks list as an empty answer, and the comparison session reads 0 until it is set
// to 1. Marks are numbered from 1 in the order they are made.
TEST_F(SystemQueriesOnTheSample, SessionsMarksAndTheComparisonPoint) {
    expect_answers({
        {"Q MARKS ANY", "false\n"},
        {"Q MARKS", ""},
        {"UNDO MARK 'one'", ""},
        {"UNDO MARK 'two'", ""},
        {"Q MARKS ANY", "true\n"},
        {"Q MARKS", "Mark 1 one\nMark 2 two\n"},
        {"Q COMPARISON STAMP", "unset\n"},
        {"Q COMPARISON DATE", "unset\n"},
        {"Q COMPARISON SESSION TEAM /MODEL", "0\n"},
        {"SETCOMPARISON TEAM /MODEL SESSION 1", ""},
        {"Q COMPARISON SESSION TEAM /MODEL", "1\n"},
        {"Q COMPARISON EXTRACT TEAM /MODEL", "1\n"},
        {"Q COMPARISON SESSION TEAM /NOSUCH", "(69,87)   No database is named *TEAM/NOSUCH"},
    });
}

TEST_F(SystemQueriesOnTheSample, TheLastSessionsTheOneInForceAtADateAndTheDateOfTheComparison) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const HostRun run =
        run_on_design(project, "Q SESSION LAST 1\nQ SESSION DATE TODAY\nSETCOMPARISON DATE TODAY\nQ COMPARISON DATE\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The search position is carried from one answer_to call to the next, so the answers have to
    // be asked for in the order the lines were typed.
    std::size_t from = 0;
    const std::string last = answer_to(run, "Q SESSION LAST 1", from);
    // The sample's newest session is 2. The absence of session 1 shows that the count of 1 limits
    // the list, and the next query finds the same session 2 in force today.
    EXPECT_TRUE(has(last, "\nSession 2:\n") && !has(last, "Session 1:")) << last;
    EXPECT_EQ(answer_to(run, "Q SESSION DATE TODAY", from), "2\n") << run.out;
    const std::string date = answer_to(run, "Q COMPARISON DATE", from);
    // The whole answer has to fit, its newline included. Hour and day take two places, the first
    // of which may be a blank, so nine o'clock may begin with a blank and a 9.
    EXPECT_TRUE(std::regex_match(date, std::regex("[ 0-9][0-9]:[0-9][0-9] [ 0-9][0-9] [A-Z][a-z][a-z] [0-9]{4}\n")))
        << date;
}

// An attribute changed since the comparison point reads as it was; an
// element made since is not there, and the query leaves the current session.
TEST_F(SystemQueriesOnTheSample, TheOldSessionAnswersForTheCurrentElement) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // The new DESC and /E9 are typed before SETCOMPARISON, yet they count as made since the point
    // it sets.
    const HostRun run = run_on_design(project,
                                      "/E1\nDESC 'changed'\n/Z1\nNEW EQUI /E9\nSETCOMPARISON DATE TODAY\n"
                                      "/E1\nQ OLD DESC\nQ DESC\n/E9\nQ OLD NAME\nQ NAME\n");
    // A query that fails inside the session, as Q OLD NAME does here, leaves the exit status at 0.
    EXPECT_EQ(run.status, 0) << run.err;
    std::size_t from = 0;
    EXPECT_EQ(answer_to(run, "Q OLD DESC", from), "DESC \n") << run.out;
    EXPECT_EQ(answer_to(run, "Q DESC", from), "DESC changed\n");
    const std::string missing = answer_to(run, "Q OLD NAME", from);
    EXPECT_TRUE(std::regex_match(missing, std::regex("\\(43,605\\)  =8193/[0-9]+ is not in the old session\n"
                                                     " In line 13 of Command/Form Input\nQ OLD NAME\n")))
        << missing;
    EXPECT_EQ(answer_to(run, "Q NAME", from), "NAME /E9\n");
}

TEST_F(SystemQueriesOnTheSample, ADirectorysEntriesAreCountedAndListed) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    project.add_environment("KRVPRJ", project.dir().path().string());
    // One call makes both sub and deeper, so with a.txt the folder sub holds two entries, one of
    // each kind for DIRS and FILES to separate.
    std::filesystem::create_directories(project.dir().path() / "sub" / "deeper");
    // An empty directory lists as nothing and counts as 0, which keeps it distinct from a missing
    // one, whose listing is an error.
    std::filesystem::create_directories(project.dir().path() / "nothing");
    project.file_with("sub/a.txt", "a\n");
    expect_answers({
        {"Q DIRECTORY /%KRVPRJ%/sub COUNT", "Entries 2\n"},
        {"Q DIRECTORY /%KRVPRJ%/sub", "Entry a.txt\nEntry deeper\n"},
        {"Q DIRECTORY DIRS /%KRVPRJ%/sub", "Entry deeper\n"},
        {"Q DIRECTORY FILES /%KRVPRJ%/sub FULL", "Entry /%KRVPRJ%/sub/a.txt\n"},
        {"Q DIRECTORY FILES /%KRVPRJ%/sub FILENAME", "Entry /a.txt\n"},
        {"Q DIRECTORY /%KRVPRJ%/nothing", ""},
        {"Q DIRECTORY /%KRVPRJ%/nothing COUNT", "Entries 0\n"},
        {"Q DIRECTORY /%KRVPRJ%/nosuch", "(61,143)  The directory /%KRVPRJ%/nosuch cannot be listed"},
    });
}

TEST_F(SystemQueriesOnTheSample, AFilesPartsAndTheEnvironment) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    const std::string folder = project.dir().path().string();
    project.add_environment("KRVPRJ", folder);
    // Four letters and the newline make the 5 bytes that SIZE answers.
    project.file_with("in.txt", "line\n");
    expect_answers({
        {"Q FILE /%KRVPRJ%/in.txt", "Name " + folder + "/in.txt\n"},
        {"Q FILE /%KRVPRJ%/in.txt SIZE", "Size 5\n"},
        {"Q FILE /%KRVPRJ%/in.txt FILENAME", "File name /%KRVPRJ%/in.txt\n"},
        {"Q FILE /%KRVPRJ%/in.txt DIRECTORY", "Directory " + folder + "\n"},
        // The file that is not there is reported; its parts answer nothing.
        {"Q FILE /%KRVPRJ%/none.txt SIZE", " \n(41,323)  /%KRVPRJ%/none.txt not found\n In line 8 of Command/Form Input\n"
                                           "Q FILE /%KRVPRJ%/none.txt SIZE\n"},
        {"Q EVAR KRVPRJ", "Variable KRVPRJ :" + folder + "\n"},
        {"Q EVAR NOSUCHVARIABLE", " \n"},
    });
}

TEST_F(SystemQueriesOnTheSample, FontsProjectAndBanners) {
    ASSERT_TRUE(project.built()) << project.build_errors();
    // Q FONTS is typed twice, before and after $T8+, and $T8- turns the flag off again before the
    // areas are queried.
    const HostRun run = run_on_design(project,
                                      "Q FONTS\nQ FONTS 2\nQ FONTS 9\nQ FONTS DIRECTORY\nQ PROJECT\n"
                                      "Q PROJECT EDITION\nQ PROJECT CHARSET\nQ BANNER COMPONENTS\nQ BUFFERS\n"
                                      "$T8+\nQ FONTS 6\nQ FONTS\n$T8-\nQ AREAS\nQ AREAS 2\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::size_t from = 0;
    // The sample's one font is given by its family and style.
    EXPECT_EQ(answer_to(run, "Q FONTS", from),
              "Font   1 Code     1 Style   1 Number  17\n"
              "Font   2 Code     0 Style   0 Number  17\n"
              "Font   3 Code     0 Style   0 Number  17\n"
              "Font   4 Code     0 Style   0 Number  17\n")
        << run.out;
    EXPECT_EQ(answer_to(run, "Q FONTS 2", from), "Font   2 Code     0 Style   0 Number  17\n");
    EXPECT_EQ(answer_to(run, "Q FONTS 9", from), "There is no font of that number to list\n");
    EXPECT_EQ(answer_to(run, "Q FONTS DIRECTORY", from), "Font directory /%MUVOEXE%\n");
    EXPECT_EQ(answer_to(run, "Q PROJECT", from), "Code ABC\n");
    EXPECT_EQ(answer_to(run, "Q PROJECT EDITION", from), "Edition Unset none  Number 6\n");
    EXPECT_EQ(answer_to(run, "Q PROJECT CHARSET", from), "Character set Unset \n");
    // The component texts are checked only by how their lines begin and are laid out, not by their
    // full wording.
    const std::string components = answer_to(run, "Q BANNER COMPONENTS", from);
    EXPECT_TRUE(components.starts_with("Morbeck ")) << components;
    EXPECT_TRUE(has(components, "\nZizoz    ")) << components;
    // The attribute data file's two parts on one line.
    EXPECT_TRUE(std::regex_search(components, std::regex("\nAttribute Data File \\S.*  \\S.*\n$"))) << components;
    EXPECT_TRUE(std::regex_match(answer_to(run, "Q BUFFERS", from),
                                 std::regex("[0-9]+ database buffer pages are left\n")));
    // The memory-area flag lists the two fonts kept for the editions too.
    EXPECT_EQ(answer_to(run, "Q FONTS 6", from), "Font   6 Code     0 Style   0 Number  17\n");
    // The search position is already past the first Q FONTS, so this finds the second one, typed
    // with the flag on: six lines now instead of four.
    const std::string six = answer_to(run, "Q FONTS", from);
    EXPECT_TRUE(six.starts_with("Font   1 ") && has(six, "\nFont   5 ") && six.ends_with("Number  17\n")) << six;
    EXPECT_EQ(count_of(six, "\n"), 6u) << six;
    const std::string areas = answer_to(run, "Q AREAS", from);
    EXPECT_TRUE(areas.starts_with("Kestro Areas (bytes):\n") && has(areas, "\nArea 2 Query Area")) << areas;
    EXPECT_TRUE(has(answer_to(run, "Q AREAS 2", from), "Query Area")) << run.out;
}

}  // namespace
}  // namespace krv::testing
