// The project, login, MDB and session commands' graphs in the main grammar,
// pinned through the trace harness: each line's decoded list, or its error.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "command_trace.h"

namespace krv::testing {
namespace {

// Each case list gets a grammar read afresh from KRV_MAIN_GRAMMAR, installed before the first line
// runs, so one test's lines can't leave state for another's. A case is the line typed, the items
// expected from it and the error expected. An accepted line has an empty error, and a refused one
// has an empty item list.
class ProjectGrammarTrace : public CommandTraceTest {
protected:
    void check(const std::vector<TraceCase>& cases) {
        TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
        // A failed ASSERT returns from check alone, so a grammar that doesn't compile stops here,
        // before it is installed or any case is run.
        ASSERT_TRUE(grammar.compiled());
        install(grammar);
        expect_cases(cases);
    }
};

constexpr std::string_view kNotRecognised = "Command not recognised here";
constexpr std::string_view kNotComplete = "The command is not complete";

TEST_F(ProjectGrammarTrace, ProjectAndLogin) {
    // The items keep the word as typed, so PROJ gives <WORD>PROJ yet reaches the same PRJECT/2 as
    // PROJECT. USER is complete by itself and ends in PRJECT/5, but once a word follows, the slash
    // part must come too. USE is too short to stand for USER, and is refused as not recognised,
    // not as incomplete.
    check({
        {"PROJECT ABC", "<WORD>PROJECT <WORD>ABC PRJECT/2 <NEWLINE>", ""},
        {"PROJ XYZ", "<WORD>PROJ <WORD>XYZ PRJECT/2 <NEWLINE>", ""},
        {"USER SYSTEM/Secret", "<WORD>USER <WORD>SYSTEM PRJECT/3 <NAME>/Secret PRJECT/4 <NEWLINE>", ""},
        {"USER", "<WORD>USER PRJECT/5 <NEWLINE>", ""},
        {"USER SYSTEM", "", std::string(kNotComplete)},
        {"USE SYSTEM/Secret", "", std::string(kNotRecognised)},
        {"PROJECT", "", std::string(kNotComplete)},
    });
}

TEST_F(ProjectGrammarTrace, SaveWorkAndGetWork) {
    // Both commands pass WRIDB/2 first. The closing entry tells them apart: WRIDB/3 for SAVEWORK,
    // WRIDB/4 for GETWORK. A comment text on SAVEWORK closes with WRIDB/6 in place of WRIDB/3,
    // also after COMMS. What stands between names the selection: WRIDB/7 for SYSTEM, WRIDB/8 for
    // COMMS, WRIDB/5 for a team.
    check({
        {"SAVEWORK", "<WORD>SAVEWORK WRIDB/2 WRIDB/3 <NEWLINE>", ""},
        {"SAVEWORK 'A comment'", "<WORD>SAVEWORK WRIDB/2 <TEXT>A comment WRIDB/6 <NEWLINE>", ""},
        {"SAVEW 2", "<WORD>SAVEW WRIDB/2 VAL/1 <SDIGIT>2 VAL/5 VAL/8 INT/9 WRIDB/1 WRIDB/3 <NEWLINE>", ""},
        {"SAVEWORK SYSTEM", "<WORD>SAVEWORK WRIDB/2 <WORD>SYSTEM WRIDB/7 WRIDB/3 <NEWLINE>", ""},
        {"SAVEWORK COMMS 'c'", "<WORD>SAVEWORK WRIDB/2 <WORD>COMMS WRIDB/8 <TEXT>c WRIDB/6 <NEWLINE>", ""},
        {"SAVEWORK TEAM /MODEL", "<WORD>SAVEWORK WRIDB/2 <WORD>TEAM <NAME>/MODEL WRIDB/5 WRIDB/3 <NEWLINE>", ""},
        {"GETWORK", "<WORD>GETWORK WRIDB/2 WRIDB/4 <NEWLINE>", ""},
        {"GETWORK 1", "<WORD>GETWORK WRIDB/2 VAL/1 <SDIGIT>1 VAL/5 VAL/8 INT/9 WRIDB/1 WRIDB/4 <NEWLINE>", ""},
        {"GETW SYS", "<WORD>GETW WRIDB/2 <WORD>SYS WRIDB/7 WRIDB/4 <NEWLINE>", ""},
        {"GETWORK COMMS", "<WORD>GETWORK WRIDB/2 <WORD>COMMS WRIDB/8 WRIDB/4 <NEWLINE>", ""},
        {"GETWORK TEAM /MODEL", "<WORD>GETWORK WRIDB/2 <WORD>TEAM <NAME>/MODEL WRIDB/5 WRIDB/4 <NEWLINE>", ""},
        {"GETWORK TEAM", "", std::string(kNotComplete)},
    });
}

TEST_F(ProjectGrammarTrace, SessionCommentStatusAndFinish) {
    // The MODULE lines open with SMODUL/1 and close with SMODUL/5. NOSAVE adds SMODUL/2 between
    // them, while SAVE adds no more than its own word, so it decodes like the plain form.
    check({
        {"SESSION COMMENT 'Moved the pumps'", "<WORD>SESSION <WORD>COMMENT <TEXT>Moved the pumps SESSON/1 <NEWLINE>", ""},
        {"STATUS", "<WORD>STATUS SLIB/1 <NEWLINE>", ""},
        {"FINISH", "<WORD>FINISH SMODUL/1 SMODUL/3 SMODUL/5 <NEWLINE>", ""},
        {"MODULE KORVAL", "<WORD>MODULE SMODUL/1 <WORD>KORVAL SMODUL/6 SMODUL/5 <NEWLINE>", ""},
        {"MODULE KORVAL NOSAVE", "<WORD>MODULE SMODUL/1 <WORD>KORVAL SMODUL/6 <WORD>NOSAVE SMODUL/2 SMODUL/5 <NEWLINE>",
         ""},
        {"MODULE KORVAL SAVE", "<WORD>MODULE SMODUL/1 <WORD>KORVAL SMODUL/6 <WORD>SAVE SMODUL/5 <NEWLINE>", ""},
        {"MODULE KORVAL NOSAVE SWITCHF",
         "<WORD>MODULE SMODUL/1 <WORD>KORVAL SMODUL/6 <WORD>NOSAVE SMODUL/2 <WORD>SWITCHF SMODUL/4 SMODUL/5 <NEWLINE>", ""},
        {"MODULE", "", std::string(kNotComplete)},
        {"SESSION COMMENT", "", std::string(kNotComplete)},
    });
}

TEST_F(ProjectGrammarTrace, MdbCloseQuitAndQuit) {
    check({
        {"MDB CLOSE", "<WORD>MDB <WORD>CLOSE SMDB/2 <NEWLINE>", ""},
        {"MDB QUIT", "<WORD>MDB <WORD>QUIT SMDB/1 <NEWLINE>", ""},
        {"QUIT", "<WORD>QUIT SMDB/7 <NEWLINE>", ""},
        {"EXIT", "", std::string(kNotRecognised)},
    });
}

// The MDB command goes on over lines until EXIT.
TEST_F(ProjectGrammarTrace, MdbChoiceEndsWithExit) {
    // check isn't used here because the state must carry from one run to the next: EXIT is
    // accepted after an MDB line, though it is refused as a first command.
    TraceGrammar grammar = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    ASSERT_TRUE(grammar.compiled());
    install(grammar);
    TraceRun first = run("MDB /DESIGN STAMP /S1 READONLY");
    EXPECT_EQ(first.errors, "");
    EXPECT_EQ(first.items,
              "<WORD>MDB <NAME>/DESIGN SMDB/4 SMDB/5 <WORD>STAMP <NAME>/S1 SMDB/8 <WORD>READONLY SMDB/3 <NEWLINE>");
    TraceRun second = run("EXIT");
    EXPECT_EQ(second.errors, "");
    EXPECT_EQ(second.items, "<WORD>EXIT SMDB/9 SMDB/6 <NEWLINE>");

    // The EXIT before has ended the first MDB command, so the same installed grammar takes a new
    // one from its start.
    TraceRun plain = run("MDB /DESIGN");
    EXPECT_EQ(plain.items, "<WORD>MDB <NAME>/DESIGN SMDB/4 SMDB/5 <NEWLINE>");
    EXPECT_EQ(run("").errors, "") << "an empty line waits on";
    EXPECT_EQ(run("EXIT").items, "<WORD>EXIT SMDB/9 SMDB/6 <NEWLINE>");
}

}  // namespace
}  // namespace krv::testing
