// krvhost on a pseudo-terminal, as a user at a terminal meets it: the prompt,
// the typed characters echoed by the line editor, the up arrow that recalls
// the previous line, the name of each new current element, and the login
// asked for at the terminal, whose password is shown nowhere.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

#include "host_run.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

using namespace std::chrono_literals;

// krvhost with the pseudo-terminal as its controlling terminal and its three
// standard streams; the test types on the other side and reads what the
// terminal shows.
class TerminalSession {
public:
    TerminalSession(const SampleProject& project, const std::vector<std::string>& arguments)
        : master_(::posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        const std::string terminal = ::ptsname(master_);
        const HostEnvironment environment = project.environment();
        const std::string folder = project.working_folder();
        std::vector<std::string> words{KRV_KRVHOST};
        words.insert(words.end(), arguments.begin(), arguments.end());
        child_.emplace([&, words]() mutable {
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            if (::setsid() < 0) return 120;
            ::close(master_);
            const int slave = ::open(terminal.c_str(), O_RDWR);  // becomes the controlling terminal
            if (slave < 0) return 121;
            for (int stream = 0; stream < 3; ++stream) {
                if (::dup2(slave, stream) < 0) return 122;
            }
            if (!environment.apply()) return 124;
            if (!folder.empty() && ::chdir(folder.c_str()) != 0) return 125;
            ::execv(KRV_KRVHOST, argv.data());
            return 127;
        });
    }

    ~TerminalSession() {
        if (child_) {
            child_->kill();
            child_->wait();
        }
        if (master_ >= 0) ::close(master_);
    }

    bool started() const { return child_.has_value(); }

    // Types once the program reads keys one at a time with the terminal's own
    // echo off (the two sides share the settings), so that every character
    // shown is the program's echo and a secret typed is never echoed.
    void type(std::string_view keys) {
        const auto give_up = std::chrono::steady_clock::now() + 60s;
        termios settings{};
        while (::tcgetattr(master_, &settings) == 0 && (settings.c_lflag & (ECHO | ICANON)) != 0 &&
               std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(10ms);
        }
        type_at_once(keys);
    }

    // Types while a command runs, in the terminal's own settings.
    void type_at_once(std::string_view keys) {
        while (!keys.empty()) {
            const ssize_t written = ::write(master_, keys.data(), keys.size());
            if (written <= 0) return;
            keys.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Reads what the terminal shows until the text appears (OutputReader).
    bool wait_for(std::string_view text) { return shown_.wait_for(text); }

    void send(int signal) { child_->send(signal); }

    // The program's end, as Child::wait_for answers it, with what the
    // terminal showed up to it.
    std::optional<int> end(std::chrono::milliseconds limit) {
        const std::optional<int> status = child_->wait_for(limit);
        if (status) shown_.read_rest();
        return status;
    }

    const std::string& shown() const { return shown_.text(); }

private:

    int master_ = -1;
    OutputReader shown_{master_};
    std::optional<Child> child_;
};

class KrvhostTerminal : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(project.built()) << project.build_errors(); }
    // krvhost's options for a session logged in as SYSTEM with the MDB open.
    std::vector<std::string> logged_in() {
        const std::string password_file = project.file_with("password", SampleProject::password() + "\n");
        return {"--project", "ABC", "--user", "SYSTEM", "--password-file", password_file, "--mdb", "/DESIGN"};
    }
    SampleProject project;
};

TEST_F(KrvhostTerminal, PromptsEchoesRecallsAndShowsEachNewElement) {
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    // The characters as typed, then the name of the element reached.
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.type("NEXT\r");
    ASSERT_TRUE(session.wait_for("NEXT\r\r\n/E2\r\n* ")) << session.shown();
    // The up arrow brings NEXT back; Enter runs it again.
    session.type("\x1b[A");
    ASSERT_TRUE(session.wait_for("NEXT")) << session.shown();
    session.type("\r");
    ASSERT_TRUE(session.wait_for("EQUI 3 of ZONE /Z1\r\n* ")) << session.shown();
}

// A macro's lines are no lines typed: after a thousand of them the up arrow
// brings back the line typed last, and Enter runs it again.
TEST_F(KrvhostTerminal, TheUpArrowAfterALongMacroRecallsTheLineTypedLast) {
    const std::string macro = project.file_with(
        "many.mac", "DO !I FROM 1 TO 500\n!J = !I * 2\nENDDO\nNEXT\n");
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.type("$M " + macro + "\r");
    ASSERT_TRUE(session.wait_for("\r\r\n/E2\r\n* ")) << session.shown();
    session.type("\x1b[A");
    ASSERT_TRUE(session.wait_for("$M " + macro)) << session.shown();
    // Run again from /E2, the macro's NEXT finds no third element.
    session.type("\r");
    ASSERT_TRUE(session.wait_for("EQUI 3 of ZONE /Z1\r\n* ")) << session.shown();
}

// At a terminal the user reads the report of a damaged page: the session
// ends as usual.
TEST_F(KrvhostTerminal, ADamagedPageIsReportedAndTheSessionEndsAsUsual) {
    ASSERT_TRUE(project.damage_element_record("/E2"));
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E2\r");
    ASSERT_TRUE(session.wait_for("INTERNAL CONSISTENCY ERROR:")) << session.shown();
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("FINISH\r");
    // A guard against a program that goes on waiting, not a speed check.
    const std::optional<int> status = session.end(15s);
    ASSERT_TRUE(status.has_value()) << "krvhost did not end: " << session.shown();
    EXPECT_EQ(*status, 0) << session.shown();
}

TEST_F(KrvhostTerminal, BackspaceErasesAndOtherControlKeysAreNotInserted) {
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    struct Step {
        std::string keys;
        std::string shown;  // what the terminal shows from the end of the keys' echo on
    };
    const std::vector<Step> steps = {
        {"/E1\r", "/E1\r\r\n/E1\r\n* "},
        {"NEXX\x7FT\r", "NEXX\b \bT\r\r\n/E2\r\n* "},  // DEL, the Backspace key
        {"PREX\bV\r", "PREX\b \bV\r\r\n/E1\r\n* "},    // Ctrl-H
        {"Q\t T\x01YPE\r", "Q TYPE\r\r\nTYPE EQUI\r\n* "},
        {"\x1b[A", "Q TYPE"},  // the recalled line is the line as it was run
        {"\r", "\r\r\nTYPE EQUI\r\n* "},
    };
    for (const Step& step : steps) {
        session.type(step.keys);
        ASSERT_TRUE(session.wait_for(step.shown)) << session.shown();
    }
    for (const char control : {'\t', '\x01', '\x7F'}) {
        EXPECT_EQ(session.shown().find(control), std::string::npos) << static_cast<int>(control);
    }
    EXPECT_EQ(session.shown().find("Illegal character"), std::string::npos) << session.shown();
}

TEST_F(KrvhostTerminal, ALineLongerThanTheEditorHoldsIsRefusedWholeAndNothingMoves) {
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    // 300 characters: what fits of them would move to /E2.
    session.type("NEXT" + std::string(292, ' ') + "NEXT\r");
    ASSERT_TRUE(session.wait_for("\a\a")) << session.shown();
    ASSERT_TRUE(session.wait_for("\r\r\n")) << session.shown();
    ASSERT_TRUE(session.wait_for("(47,14)")) << session.shown();
    ASSERT_TRUE(session.wait_for("Command line too long")) << session.shown();
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("Q NAME\r");
    ASSERT_TRUE(session.wait_for("Q NAME\r\r\n")) << session.shown();
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    EXPECT_NE(session.shown().find("Q NAME\r\r\nNAME /E1\r\n"), std::string::npos) << session.shown();
    EXPECT_EQ(session.shown().find("/E2"), std::string::npos) << session.shown();
}

// A file named with a slash is no password: the line is echoed, kept and
// recalled as typed, and runs again from the history.
TEST_F(KrvhostTerminal, ALineNamingAFileWithASlashIsKeptAndRecalledAsTyped) {
    project.run_in_folder("session");
    std::filesystem::create_directories(project.working_folder() + "/macros");
    write_whole_file(project.working_folder() + "/macros/where.mac", "Q NAME\n");
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.type("$M macros/where.mac\r");
    ASSERT_TRUE(session.wait_for("$M macros/where.mac\r\r\nNAME /E1\r\n* ")) << session.shown();
    session.type("NEXT\r");
    ASSERT_TRUE(session.wait_for("NEXT\r\r\n/E2\r\n* ")) << session.shown();
    session.type("\x1b[A\x1b[A");
    ASSERT_TRUE(session.wait_for("$M macros/where.mac")) << session.shown();
    session.type("\r");
    ASSERT_TRUE(session.wait_for("\r\r\nNAME /E2\r\n* ")) << session.shown();
    EXPECT_EQ(session.shown().find("/***"), std::string::npos) << session.shown();
    EXPECT_EQ(session.shown().find("(44,33)"), std::string::npos) << session.shown();
}

TEST_F(KrvhostTerminal, TheLoginAtTheTerminalShowsThePasswordNowhere) {
    TerminalSession session(project, {"--project", "ABC"});
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("Enter username and password as USER/PASSWORD: ")) << session.shown();
    session.type("SYSTEM/" + SampleProject::password() + "\r");
    ASSERT_TRUE(session.wait_for("* ")) << session.shown();
    session.type("STATUS\r");
    ASSERT_TRUE(session.wait_for("User: SYSTEM")) << session.shown();
    ASSERT_TRUE(session.wait_for("* ")) << session.shown();
    EXPECT_EQ(session.shown().find(SampleProject::password()), std::string::npos) << session.shown();
    EXPECT_EQ(session.shown().find("Bad username/password"), std::string::npos) << session.shown();
}

// The prompt allows three answers; the third wrong one ends the program with
// the one reason, after which nothing more is shown.
TEST_F(KrvhostTerminal, ThreeWrongAnswersAtTheLoginPromptEndTheProgram) {
    TerminalSession session(project, {"--project", "ABC"});
    ASSERT_TRUE(session.started());
    for (const char* answer : {"SYSTEM/wrong1\r", "SYSTEM/wrong2\r", "SYSTEM/wrong3\r"}) {
        ASSERT_TRUE(session.wait_for("Enter username and password as USER/PASSWORD: ")) << session.shown();
        session.type(answer);
        ASSERT_TRUE(session.wait_for("Bad username/password")) << session.shown();
    }
    ASSERT_TRUE(session.wait_for("MUVO ERROR - too many attempts")) << session.shown();
    EXPECT_FALSE(session.wait_for("the end of what the program shows")) << session.shown();
    const std::string& shown = session.shown();
    EXPECT_EQ(shown.find("wrong"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Unable to set"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("not initialized"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("* "), std::string::npos) << shown;
}

// A right answer that the project refuses for want of a free slot is not a
// bad answer: its own reason once, no more tries, and the program ends.
TEST_F(KrvhostTerminal, ALoginTheProjectRefusesAtThePromptShowsItsReasonOnce) {
    SampleProject full(SampleProject::password(), {{"MAXU 10", "MAXU 0"}, {"SECU 2", "SECU 1"}});
    ASSERT_TRUE(full.built()) << full.build_errors();
    TerminalSession session(full, {"--project", "ABC"});
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("Enter username and password as USER/PASSWORD: ")) << session.shown();
    session.type("SYSTEM/" + SampleProject::password() + "\r");
    const std::optional<int> status = session.end(15s);
    ASSERT_TRUE(status.has_value()) << session.shown();
    EXPECT_EQ(*status, 3) << session.shown();
    const std::string& shown = session.shown();
    EXPECT_EQ(count_of(shown, "(98,204) Too many users"), 1u) << shown;
    EXPECT_EQ(count_of(shown, "Enter username and password"), 1u) << shown;
    EXPECT_EQ(shown.find("Bad username/password"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Unable to set"), std::string::npos) << shown;
    const std::string log = read_whole_file(full.dir().file("muvo.log"));
    EXPECT_EQ(count_of(log, "Exiting : (98,204) Too many users"), 1u) << log;
}

// A module switch at the terminal: the new process keeps the terminal, in
// the settings the line editor needs, until it ends; the one that started
// it, which the shell waits for, ends after it with its status.
TEST_F(KrvhostTerminal, TheModuleSwitchedToKeepsTheTerminalUntilItEnds) {
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.type("MODULE KORVAL\r");
    ASSERT_TRUE(session.wait_for("MODULE KORVAL\r\r\n")) << session.shown();
    ASSERT_TRUE(session.wait_for("All rights reserved.")) << session.shown();
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E2\r");
    ASSERT_TRUE(session.wait_for("/E2\r\r\n/E2\r\n* ")) << session.shown();
    session.type("Q NAME\r");
    ASSERT_TRUE(session.wait_for("Q NAME\r\r\nNAME /E2\r\n* ")) << session.shown();
    // The first process is still there for the shell.
    EXPECT_FALSE(session.end(0ms).has_value()) << session.shown();
    session.type("FINISH\r");
    // A guard against a program that goes on waiting, not a speed check.
    const std::optional<int> status = session.end(30s);
    ASSERT_TRUE(status.has_value()) << "krvhost did not end: " << session.shown();
    EXPECT_EQ(*status, 0) << session.shown();
    const std::string log = read_whole_file(project.dir().file("muvo.log"));
    EXPECT_EQ(count_of(log, "Leaving MUVO"), 2u) << log;
    EXPECT_EQ(count_of(log, "Exiting"), 0u) << log;
    // The session gave its slot back: the next login finds no dead one.
    const HostRun next = run_on_design(project, "Q NAME\n");
    EXPECT_EQ(next.status, 0) << next.out;
    EXPECT_FALSE(has(next.out, "dead")) << next.out;
}

// A termination request while krvhost waits at the prompt ends it at once,
// through the exit procedure run once; a line typed after it does not run,
// and the session leaves no work file.
TEST_F(KrvhostTerminal, ATerminationRequestAtThePromptEndsTheProgramAtOnce) {
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.send(SIGTERM);
    session.type("/E2\r");
    // A guard against a program that goes on waiting, not a speed check.
    const std::optional<int> status = session.end(15s);
    ASSERT_TRUE(status.has_value()) << "krvhost did not end: " << session.shown();
    EXPECT_EQ(*status, 1000 + SIGTERM) << session.shown();
    const std::string log = read_whole_file(project.dir().file("muvo.log"));
    EXPECT_EQ(count_of(log, "Exiting : "), 1u) << log;
    EXPECT_EQ(count_of(log, "Leaving MUVO"), 0u) << log;
    EXPECT_NE(log.find("Exiting : Signal 15 trapped"), std::string::npos) << log;
    EXPECT_EQ(session.shown().find("/E2"), std::string::npos) << session.shown();
    EXPECT_TRUE(std::filesystem::is_empty(project.dir().path() / "work"));
}

// At the terminal Ctrl-C never ends the session: at the prompt, empty or
// with a line half typed, it throws the line away; while a macro runs it
// abandons the macro with its message. The work since the last save is
// still there after all three.
TEST_F(KrvhostTerminal, CtrlCThrowsTheLineAwayOrStopsTheMacroAndTheSessionGoesOn) {
    const std::string macro =
        project.file_with("long.mac", "$P looping\nDO !I FROM 1 TO 100000000\n!J = !I\nENDDO\n$P finished\n");
    TerminalSession session(project, logged_in());
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("/E1\r");
    ASSERT_TRUE(session.wait_for("/E1\r\r\n/E1\r\n* ")) << session.shown();
    session.type("NEW BOX /KEEPME\r");
    ASSERT_TRUE(session.wait_for("/KEEPME\r\n* ")) << session.shown();
    session.type("\x03");
    ASSERT_TRUE(session.wait_for("^C\r\r\n* ")) << session.shown();
    session.type("END\x1b[D\x03");
    ASSERT_TRUE(session.wait_for("END\bD^C\r\r\n* ")) << session.shown();
    session.type("$M " + macro + "\r");
    ASSERT_TRUE(session.wait_for("looping")) << session.shown();
    session.type_at_once("\x03");
    ASSERT_TRUE(session.wait_for("(46,104)")) << session.shown();
    ASSERT_TRUE(session.wait_for("\n* ")) << session.shown();
    session.type("Q NAME OF /KEEPME\r");
    ASSERT_TRUE(session.wait_for("Q NAME OF /KEEPME\r\r\nNAME /KEEPME\r\n* ")) << session.shown();
    // The thrown-away END did not run: the box is still current.
    session.type("Q NAME\r");
    ASSERT_TRUE(session.wait_for("Q NAME\r\r\nNAME /KEEPME\r\n* ")) << session.shown();
    EXPECT_EQ(session.shown().find("finished"), std::string::npos) << session.shown();
    EXPECT_EQ(session.shown().find("trapped"), std::string::npos) << session.shown();
    EXPECT_FALSE(session.end(0ms).has_value()) << session.shown();
}

}  // namespace
}  // namespace krv::testing
