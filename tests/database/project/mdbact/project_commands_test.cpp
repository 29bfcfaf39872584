// PROJECT, USER, MDB, STATUS, SAVEWORK, GETWORK and FINISH as a user runs
// them, in a child process on a project built by mkproject.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminlib/administration_routines.h"
#include "database/project/muvo_mrb/command_history.h"
#include "database/project/session/db_mdb.h"
#include "database/project/mdbact/project_commands.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/macro_errors.h"
#include "language/macro/scopes/zek_scope.h"
#include "module/sp/input_records.h"
#include "module/sp/scanner_values.h"
#include "project_commands_fixture.h"
#include "support/temp_dir.h"
#include "support/texts.h"

namespace krv::testing {
namespace {

class Commands : public ProjectCommands {
protected:
    // Both lines end with a newline, so a script can be appended directly.
    static std::string login() { return "PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\n"; }
    static bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }
    // The errors a run raised: the lines that begin with a message pair.
    static std::string raised(const Outcome& outcome) {
        // Both streams are searched, output first. Only an opening bracket in the first column
        // counts, which takes in pairs written (39,3) as well as (43:24).
        std::string lines;
        std::size_t start = 0;
        const std::string all = outcome.out + outcome.err;
        while (start < all.size()) {
            const std::size_t end = std::min(all.find('\n', start), all.size());
            if (all.compare(start, 1, "(") == 0) lines += all.substr(start, end - start) + "\n";
            start = end + 1;
        }
        return lines;
    }
};

TEST_F(Commands, TheScriptOfAWorkingSessionEndsWell) {
    const std::string script = login() + "MDB /DESIGN\nEXIT\nSTATUS\nSAVEWORK\nGETWORK\nFINISH\n";
    // The script is empty and the commands are the input, so this run covers the way through
    // standard input; most other tests hand the script over directly.
    const Outcome outcome = run_script("", script);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(raised(outcome), "");
    // The access of each current database stands at column 50.
    const std::string status = "Project: ABC\n"
                               "User: SYSTEM (krv-test-session-TESTHOST)\n"
                               "Teams: TEAM\n"
                               "MDB: /DESIGN\n" +
                               padded("1  *TEAM/MODEL", 49) + " RW\n" +
                               padded("2  *TEAM/CATA", 49) + "  R\n" +
                               padded("3  *TEAM/ISO", 49) + " RW\n" +
                               padded("4  *TEAM/DICT", 49) + "  R\n" +
                               padded("5  *TEAM/SCHEM", 49) + "  R\n" +
                               "Other databases of the MDB:\n"
                               "None\n";
    EXPECT_TRUE(has(outcome.out, status)) << outcome.out << outcome.err;
}

TEST_F(Commands, AnUnknownMdbSkipsItsLineAndTheNextLineRuns) {
    // The run is in batch mode, where a failed login would end the program; an unknown MDB costs
    // only its own line, and STATUS still answers.
    const Outcome outcome = run_script(login() + "MDB /NOSUCH\nSTATUS\n", "");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.out + outcome.err, "(39,3)")) << outcome.out << outcome.err;
    EXPECT_TRUE(has(outcome.out, "Project: ABC")) << outcome.out;
}

TEST_F(Commands, WorkOfTheMdbAndOfOneDatabaseIsSavedAndGot) {
    // Work is addressed in each form the commands take here: the whole MDB, a database by its
    // number, one by its team and name, and the system database. Number 1 and TEAM /MODEL are the
    // same database in /DESIGN. The STATUS at the end must still name /DESIGN after MDB QUIT.
    const std::string script = login() +
                               "MDB /DESIGN\nEXIT\n"
                               "SESSION COMMENT 'Moved the pumps'\n"
                               "SAVEWORK\nSAVEWORK 1 'One database'\nSAVEWORK TEAM /MODEL\nSAVEWORK SYSTEM\n"
                               "GETWORK\nGETWORK 1\nGETWORK TEAM /MODEL\nGETWORK COMMS\nGETWORK SYSTEM\n"
                               "MDB CLOSE\nMDB /DESIGN\nEXIT\nMDB QUIT\nSTATUS\n";
    const Outcome outcome = run_script(script, "");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(raised(outcome), "");
    EXPECT_TRUE(has(outcome.out, "MDB: /DESIGN")) << outcome.out;
}

// A change to /S1, so that the next save makes a session.
bool change_site(std::string_view text) {
    // The element has to be made current first, because the text is put on the current element.
    if (!DB_MDB::instance()->findElement("/S1")->elGoto()) return false;
    int32_t characters = 0;
    return db_put_string(name_code("DESC"), text, characters) != 0;
}

// Saves two changes, with the session comment and with one given, and lists
// the two sessions.
int save_two_changes() {
    // The command line doubles as the new description. The two lines differ, so the second save
    // also has a real change to record.
    for (const std::string_view line : {std::string_view("SAVEWORK\n"), std::string_view("SAVEWORK 'Given comment'\n")}) {
        if (!change_site(line)) return 60;
        ZEKDO1(line, static_cast<int32_t>(line.size()));
    }
    // The listing is asked for with /S1 current again, and covers the two sessions just saved.
    if (!DB_MDB::instance()->findElement("/S1")->elGoto()) return 61;
    QSESS(-2);
    std::fflush(stdout);
    return 0;
}

TEST_F(Commands, SavesRecordTheSessionCommentOrTheOneGiven) {
    RunOptions options;
    options.batch = false;
    options.check = save_two_changes;
    const Outcome outcome = run_script(login() + "MDB /DESIGN\nEXIT\nSESSION COMMENT 'Moved the pumps'\n", "", options);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(raised(outcome), "");
    const std::size_t first = outcome.out.find("Description: Given comment");
    const std::size_t second = outcome.out.find("Description: Moved the pumps");
    EXPECT_NE(first, std::string::npos) << outcome.out;
    EXPECT_NE(second, std::string::npos) << outcome.out;
    // The given comment belongs to the second save, yet it has to be printed first.
    EXPECT_LT(first, second) << "the newest session first";
}

// The word token of a command, as the scanner leaves it.
void scan_word(std::string_view word) {
    // Only the length and that many characters are set. What an earlier, longer word left behind
    // the new length stays, so the length decides what the word is.
    ScannerValues& values = scanner_values();
    values.word.length = static_cast<int32_t>(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) values.word.text[i] = static_cast<unsigned char>(word[i]);
}

// A module named by its word, one that is not there, then the switch to the
// module found.
int switch_by_name() {
    // Step 1 clears the options, step 6 looks up the word and step 5 makes the switch. An unknown
    // word must leave module 0, and KORVAL must give 78. With no program registered step 5 comes
    // back, so the error can be written out before the child ends.
    int32_t step = 1;
    SMODUL(step);
    scan_word("NOSUCH");
    step = 6;
    SMODUL(step);
    if (module_switch_state().module != 0) return 70;
    scan_word("KORVAL");
    step = 6;
    SMODUL(step);
    if (module_switch_state().module != 78) return 71;
    step = 5;
    SMODUL(step);
    zek_report_pending_error();
    std::fflush(stdout);
    return 0;
}

TEST_F(Commands, AModuleIsNamedByItsWord) {
    RunOptions options;
    options.check = switch_by_name;
    const Outcome outcome = run_script(login() + "MDB /DESIGN\nEXIT\n", "", options);
    // The status is checked first because 70 and 71 tell which of the two names was looked up
    // wrongly.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // No program runs the module here (no host registered one): the switch
    // is refused, and the module table's code 0 is no module either.
    const std::string errors = raised(outcome);
    EXPECT_TRUE(has(errors, "(43,3)")) << errors;
    EXPECT_TRUE(has(errors, "(43:24) Module executable KORVAL")) << errors;
}

TEST_F(Commands, ReadOnlyCapsTheAccessShown) {
    const Outcome outcome = run_script(login() + "MDB /DESIGN READONLY\nEXIT\nSTATUS\n", "");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(raised(outcome), "");
    // The same database shows RW when the MDB is opened without READONLY; the R stands under the
    // W, so the line differs only in its last three characters.
    EXPECT_TRUE(has(outcome.out, padded("1  *TEAM/MODEL", 49) + "  R\n")) << outcome.out;
}

TEST_F(Commands, QuitEndsTheProgramWithoutRunningFurther) {
    const Outcome outcome = run_script(login() + "MDB /DESIGN\nEXIT\nQUIT\nSTATUS\n", "");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // STATUS would have printed this line, so its absence shows that nothing after QUIT was run.
    EXPECT_FALSE(has(outcome.out, "Project: ABC")) << outcome.out;
}

// The password is in none of what the session writes or keeps.
int history_without_password() {
    // Searches for the middle part of the password in the whole array, not just the returned
    // length, so that leftovers behind a shorter line are found too. The statuses tell where it
    // was: 40 the current line, 41 the last one, 42 one of the history slots.
    std::array<char, kCommandLineCharacters> line{};
    int32_t length = 0;
    auto clean = [&] { return std::string_view(line.data(), line.size()).find("kettle") == std::string_view::npos; };
    CMDCUR(line, length);
    if (!clean()) return 40;
    CMDLST(line, length);
    if (!clean()) return 41;
    for (int32_t n = 0; n < kCommandHistorySlots; ++n) {
        CMDPRV(n, line, length);
        if (!clean()) return 42;
    }
    return 0;
}

// After the login line and shorter lines behind it, none of the module's
// own buffers that a line passes through holds the password: the line
// buffer, the token array, the scanner's values, the queue and each scope's
// current line.
int buffers_without_password() {
    const std::string_view secret = "kettle";
    // These buffers hold one character in each 32-bit word, so the low byte of each word is
    // compared with the text.
    const auto holds = [&](std::span<const int32_t> words) {
        return std::search(words.begin(), words.end(), secret.begin(), secret.end(), [](int32_t word, char c) {
                   return (word & 0xFF) == static_cast<unsigned char>(c);
               }) != words.end();
    };
    if (holds(ci_line_buffer().chars)) return 50;
    if (holds(ci_token_array().words)) return 51;
    if (holds(ci_queue().words)) return 52;
    const ScannerValues& values = scanner_values();
    if (holds(values.name.text) || holds(values.word.text) || holds(values.number.text)) return 53;
    // Each scope on the stack is looked at, not just the innermost, since each keeps a current
    // line of its own.
    for (const auto& scope : zek_run_state().stack) {
        if (holds(scope->currentLine().codes())) return 54;
    }
    // A clean result here leads on to the history, so 40 to 42 can come from this check too.
    return history_without_password();
}

TEST_F(Commands, TheLoginLineLeavesNoCopyInTheModulesBuffers) {
    RunOptions options;
    options.check = buffers_without_password;
    // The lines after the login are shorter on purpose. The login line has 27 characters and
    // "kettle" begins after the first 16, so "MDB /DESIGN" with its 11 would not write over it.
    const Outcome outcome = run_script(login() + "MDB /DESIGN\nEXIT\nQ NAME\n", "", options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.out, "NAME /*")) << outcome.out;
}

TEST_F(Commands, ThePasswordAppearsNowhere) {
    // The searches look for this part only; if the password were changed to one without it, they
    // would all pass without checking anything.
    ASSERT_NE(kPassword.find("kettle"), std::string_view::npos);
    // The log is opened before the login, so that the login line falls within it. The last line
    // adds a refused login, whose password also contains the searched part.
    const std::string script = "ALPHA LOG " + file_token("alpha.log") + "\n" + login() +
                               "MDB /DESIGN\nEXIT\nSTATUS\nUSER SYSTEM/" + std::string(kPassword) + "x\n";
    RunOptions options;
    options.trace_everything = true;
    options.check = history_without_password;
    const Outcome outcome = run_script(script, "", options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(has(outcome.out, "MDB: /DESIGN")) << outcome.out;
    const std::string alpha = read_whole_file(dir.file("alpha.log"));
    const std::string log = read_whole_file(log_file());
    // Each of them did record the session.
    EXPECT_TRUE(has(outcome.out + outcome.err, "mdbact/PRJECT")) << "the traces are on";
    EXPECT_TRUE(has(alpha, "MDB: /DESIGN")) << alpha;
    // An empty log would pass the search below without proving anything.
    EXPECT_FALSE(log.empty());
    for (const std::string& text : {outcome.out, outcome.err, alpha, log}) EXPECT_FALSE(has(text, "kettle")) << text;
}

// A login at the terminal fails at once in batch mode: one wrong answer, or
// none at all, ends the program.
TEST_F(Commands, InteractiveLoginInBatchEndsAfterOneFailedTry) {
    // The answers are a wrong password, no input at all, a name without a slash, a missing name
    // and a missing password. Each must end in the same way.
    for (const std::string answer : {"SYSTEM/wrong\n", "", "SYSTEM\n", "/wrong\n", "SYSTEM/\n"}) {
        SCOPED_TRACE(answer);
        const Outcome outcome = run_script("PROJECT ABC\nUSER\nSTATUS\n", answer);
        // The status must be that of a program that ended itself: not 0, and below the 1000 from
        // which this test takes it for a crash.
        EXPECT_NE(outcome.status, 0);
        EXPECT_LT(outcome.status, 1000) << "an exit, not a crash\n" << outcome.out << outcome.err;
        EXPECT_TRUE(has(outcome.out, "Enter username and password as USER/PASSWORD: ")) << outcome.out;
        EXPECT_TRUE(has(outcome.out, "Bad username/password")) << outcome.out;
        EXPECT_TRUE(has(outcome.out + outcome.err, "MUVO ERROR - too many attempts")) << outcome.out << outcome.err;
        EXPECT_FALSE(has(outcome.err, "Sanitizer")) << outcome.err;
        EXPECT_FALSE(has(outcome.out, "Project: ABC")) << "the next line does not run";
    }
}

TEST_F(Commands, InteractiveLoginTakesTheNextLineOfInput) {
    // The script is passed as text, which leaves standard input free for the answer. The name is
    // typed in small letters and shown in capitals.
    const Outcome outcome = run_script("PROJECT ABC\nUSER\nSTATUS\n", "system/" + std::string(kPassword) + "\n");
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_TRUE(has(outcome.out, "User: SYSTEM (krv-test-session-TESTHOST)")) << outcome.out;
    EXPECT_FALSE(has(outcome.out + outcome.err, "kettle")) << "the answer is not echoed";
}

// A login that is refused takes no slot.
TEST_F(Commands, ARefusedLoginTakesNoSlot) {
    // An empty password, an unknown user, a team's name in place of a user's, and a wrong password
    // are all refused with the same message.
    for (const std::string line : {"USER SYSTEM/\n", "USER NOBODY/x\n", "USER TEAM/x\n", "USER SYSTEM/wrong\n"}) {
        SCOPED_TRACE(line);
        const Outcome outcome = run_script("PROJECT ABC\n" + line + "STATUS\n", "");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(has(raised(outcome), "(43,259)")) << outcome.out << outcome.err;
        // STATUS lists the teams of a logged-in user, so without that line nobody is logged in.
        EXPECT_FALSE(has(outcome.out, "Teams:")) << outcome.out;
    }
}

// A project code is three letters or digits in either case; a longer code
// opens nothing, and a code without its project leaves the open project as
// it was.
TEST_F(Commands, TheProjectCodeIsThreeLettersOrDigits) {
    // Small letters are accepted and the code is shown in capitals.
    Outcome outcome = run_script("PROJECT abc\nSTATUS\n", "");
    EXPECT_TRUE(has(outcome.out, "Project: ABC")) << outcome.out << outcome.err;
    outcome = run_script("PROJECT abcd\nSTATUS\n", "");
    EXPECT_TRUE(has(raised(outcome), "(43,7) ABCD is not a project code")) << outcome.out << outcome.err;
    EXPECT_FALSE(has(outcome.out, "Project: ABC")) << outcome.out;
    // XYZ is well formed, so it gets as far as the folder variable, named by the code and 000. The
    // project and user from before must both still be there.
    outcome = run_script(login() + "PROJECT XYZ\nSTATUS\n", "");
    EXPECT_TRUE(has(raised(outcome), "(43,9) The project's folder variable XYZ000 is not set")) << outcome.out
                                                                                                 << outcome.err;
    EXPECT_TRUE(has(outcome.out, "Project: ABC\nUser: SYSTEM (")) << outcome.out;
}

// Someone at a terminal has three tries.
TEST_F(Commands, InteractiveLoginAtATerminalGivesThreeTries) {
    RunOptions terminal;
    terminal.batch = false;
    const std::string right = "SYSTEM/" + std::string(kPassword) + "\n";
    // An answer without a slash uses up a try just as a wrong password does, so the right answer
    // comes on the third and last.
    Outcome outcome = run_script("PROJECT ABC\nUSER\nSTATUS\n", "NOSLASH\nSYSTEM/wrong\n" + right, terminal);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The prompted read ends its line with a carriage return as well.
    std::string shown = outcome.out;
    std::erase(shown, '\r');
    EXPECT_TRUE(has(shown,
                    "Enter username and password as USER/PASSWORD: \nBad username/password\n"
                    "Enter username and password as USER/PASSWORD: \nBad username/password\n"
                    "Enter username and password as USER/PASSWORD: \nProject: ABC\n"))
        << outcome.out;
    EXPECT_TRUE(has(outcome.out, "User: SYSTEM (")) << outcome.out;

    // The right answer stands fourth and must never be taken.
    outcome = run_script("PROJECT ABC\nUSER\nSTATUS\n", "a/b\nc/d\ne/f\n" + right, terminal);
    EXPECT_NE(outcome.status, 0);
    EXPECT_LT(outcome.status, 1000) << outcome.out << outcome.err;
    EXPECT_TRUE(has(outcome.out + outcome.err, "MUVO ERROR - too many attempts")) << outcome.out << outcome.err;
    EXPECT_FALSE(has(outcome.out, "Project: ABC")) << outcome.out;
}

// Each bad line gives its message and loses nothing: the next line runs.
TEST_F(Commands, BadLinesGiveTheirMessages) {
    struct Case {
        std::string lines;
        std::string message;
    };
    // Each case brings the login or MDB it needs to reach its own message. The numbers 0, 6 and -1
    // lie on both sides of the valid range. The names of 100 and 30 characters check that overlong
    // ones get a message too.
    const std::vector<Case> cases = {
        {"STATUS\n", "(43,251)"},
        {"MDB /DESIGN\n", "(43,259)"},
        {"PROJECT ABC\nUSER NOBODY/x\nSTATUS\n", "(43,259)"},
        {"PROJECT ABC\nUSER SYSTEM\n", "(47,62)"},
        {login() + "MDB /DESIGN STAMP /NOSTAMP\n", "(43,64)"},
        {login() + "MDB /DESIGN\nEXIT\nSAVEWORK 0\n", "(43,26)"},
        {login() + "MDB /DESIGN\nEXIT\nSAVEWORK 6\n", "(43,26)"},  // /DESIGN holds databases 1 to 5
        {login() + "MDB /DESIGN\nEXIT\nGETWORK -1\n", "(43,26)"},
        {login() + "MDB /DESIGN\nEXIT\nSAVEWORK NOTEAM /X\n", "(69,87)"},
        {login() + "MDB /DESIGN\nEXIT\nGETWORK " + std::string(100, 'T') + " /" + std::string(30, 'D') + "\n", "(69,88)"},
        {login() + "MDB /*TEAM\n", "(39,3)"},
        {"PROJECT XY\n", "(43,7)"},
        {"PROJECT XYZ\n", "(43,9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // PROJECT and STATUS are added so that cases which open no project also have something to
        // show. The project line in the output then proves that lines after the bad one still ran.
        const Outcome outcome = run_script(c.lines + "PROJECT ABC\nSTATUS\n", "");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_TRUE(has(outcome.out + outcome.err, c.message)) << outcome.out << outcome.err;
        EXPECT_TRUE(has(outcome.out, "Project: ABC")) << outcome.out;
    }
}

}  // namespace
}  // namespace krv::testing
