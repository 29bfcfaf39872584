#include "system/process/terminal_input.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/unique_text.h"
#include "system/process/process_exit.h"
#include "system/process/system_queries.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/character_set.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

using testing::read_whole_file;
using testing::TempDir;

// Keys as the console's key read gives them: the extended-key prefix 224
// before a letter names an editing key.
const std::string kLeft = "\xE0K";
const std::string kRight = "\xE0M";
const std::string kHome = "\xE0G";
const std::string kEnd = "\xE0O";
const std::string kDelete = "\xE0S";
const std::string kInsert = "\xE0R";
const std::string kUp = "\xE0H";
const std::string kDown = "\xE0P";
const std::string kBackspace = "\b";
const std::string kEscape = "\x1B";

// What a child that read keys from a pipe left behind.
struct Session {
    int exit_code = -1;
    std::string echo;    // everything the child wrote on its standard output
    std::string result;  // what the body reported
};

// Runs body in a child whose standard input is a pipe holding keys and whose
// standard output goes to a file; body's report comes back as result.
Session type_into(const std::string& keys, const std::function<std::string()>& body, bool no_exit = true) {
    TempDir dir;
    const std::string echo_file = dir.file("echo");
    const std::string result_file = dir.file("result");
    int pipe_ends[2];
    EXPECT_EQ(::pipe(pipe_ends), 0);
    EXPECT_EQ(::write(pipe_ends[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    ::close(pipe_ends[1]);
    Session session;
    session.exit_code = testing::run_in_child([&] {
        ::dup2(pipe_ends[0], 0);
        const int out = ::open(echo_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        std::clearerr(stdin);
        if (no_exit) SYNOEX();
        command_history() = CommandHistory{};
        const std::string report = body();
        std::fflush(stdout);
        testing::write_whole_file(result_file, report);
        return 0;
    });
    ::close(pipe_ends[0]);
    session.echo = read_whole_file(echo_file);
    session.result = read_whole_file(result_file);
    return session;
}

// Reads one line with the editor and reports it.
std::string edited_line() {
    std::array<int32_t, kCommandLineLength> line{};
    int32_t count = 0;
    TTYEDL(line, kCommandLineLength, count);
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += static_cast<char>(line[static_cast<std::size_t>(i)]);
    return text;
}

// Reads `lines` lines and reports them separated by "|".
std::function<std::string()> edited_lines(int lines) {
    return [lines] {
        std::string report;
        for (int i = 0; i < lines; ++i) report += edited_line() + "|";
        return report;
    };
}

TEST(LineEditor, EditingKeysGiveTheEditedLine) {
    struct Case {
        std::string keys;
        std::string line;
    };
    const Case cases[] = {
        {"abc" + kLeft + kLeft + "X\r", "aXbc"},
        {kInsert + "abc" + kLeft + kLeft + "X\r", "aXc"},           // overwrite mode
        {"abcd" + kLeft + kLeft + kEscape + "\r", "cd"},           // ESC drops what is before the cursor
        {"abcd" + kLeft + kLeft + kEscape + "Z\r", "Zcd"},         // ... and leaves the cursor at 0
        {"abc" + kBackspace + "d\r", "abd"},
        {"abc\x7F" "d\r", "abd"},                                  // DEL, the terminal's Backspace key
        {"a\tb\x01" "c\x7F\x7F" "d\r", "ad"},                       // other control keys are ignored
        {"abc" + kHome + kDelete + "x\r", "xbc"},
        {"abc" + kHome + kRight + kBackspace + kEnd + "!\r", "bc!"},
        {"abc" + kLeft + kDelete + "H\r", "abH"},                  // a letter after Delete is a character
        {kBackspace + kEscape + kLeft + kDelete + "ok\r", "ok"},   // nothing to edit: nothing happens
        {"a\x1A" "b\r", "ab"},                                      // Ctrl-Z is ignored
        {"abc" + kLeft + "\xE0Q" "\xE0I" "X\r", "abXc"},            // page keys do nothing
        {"two\nlines\n", "two"},                                    // a line feed ends the line too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Session session = type_into(c.keys, edited_lines(1));
        EXPECT_EQ(session.exit_code, 0);
        EXPECT_EQ(session.result, c.line + "|");
    }
}

TEST(LineEditor, EchoRedrawsTheLineAndEndsIt) {
    const Session session = type_into("ab" + kLeft + "X" + kLeft + kLeft + kDelete + "\r", edited_lines(1));
    EXPECT_EQ(session.result, "Xb|");
    // a, b; left; X inserted: "Xb" redrawn and the cursor put back; two lefts;
    // delete: "Xb" redrawn, a blank over the old end and the cursor back to 0.
    EXPECT_EQ(session.echo, std::string("ab\bXb\b\b\bXb \b\b\b\r\n"));
}

TEST(LineEditor, ALineTypedLongerThanItHoldsIsRefusedWhole) {
    struct Case {
        std::string keys;
        std::string line;  // "refused" for a refused line
        bool bell;
    };
    const Case cases[] = {
        {"abcd\r", "abcd", false},                                      // a full line is kept
        {"abcdef\r", "refused", true},                                  // e and f ring the bell
        {"abcd" + kLeft + kLeft + "X\r", "refused", true},              // X would push d out
        {kInsert + "abcdef\r", "refused", true},                        // overwrite mode at the end
        {"abcdef" + kBackspace + kBackspace + "\r", "refused", true},   // erasing does not bring e and f back
        {"abcdef" + kEscape + "xy\r", "xy", true},                      // an emptied line starts afresh
        {"abcdef" + kBackspace + kBackspace + kBackspace + kBackspace + "z\r", "z", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const Session session = type_into(c.keys + kUp + "\r", [] {
            std::string report;
            for (int i = 0; i < 2; ++i) {
                std::array<int32_t, 4> line{};
                int32_t count = 0;
                TTYEDL(line, 4, count);
                if (count == kLineTooLong) {
                    report += "refused|";
                    continue;
                }
                for (int32_t j = 0; j < count; ++j) report += static_cast<char>(line[static_cast<std::size_t>(j)]);
                report += "|";
            }
            return report;
        });
        // A refused line is not remembered: the up arrow finds nothing.
        const std::string recalled = c.line == "refused" ? "" : c.line;
        EXPECT_EQ(session.result, c.line + "|" + recalled + "|");
        const std::string first_echo = session.echo.substr(0, session.echo.find("\r\n"));
        EXPECT_EQ(first_echo.find("\a\a") != std::string::npos, c.bell) << first_echo;
    }
}

TEST(LineEditor, HistoryRecallsTheNineNewestLines) {
    std::string keys;
    for (int i = 1; i <= 10; ++i) keys += "line" + std::to_string(i) + "\r";
    std::string up9;
    for (int i = 0; i < 9; ++i) up9 += kUp;
    keys += kUp + "\r";                  // the newest line
    keys += kUp + kUp + kDown + "\r";   // back down by one
    keys += up9 + "\r";                  // the oldest line "H" reaches: the ninth newest
    keys += up9 + kUp + "x\r";           // a tenth "H" rings the bell and clears the line
    keys += kUp + kDown + "y\r";         // down from the newest clears the line
    keys += "\r";                        // an empty line is not stored
    keys += kUp + "\r";
    const Session session = type_into(keys, edited_lines(17));
    EXPECT_EQ(session.exit_code, 0);
    // After the ten lines each recall is itself stored as the newest line.
    EXPECT_EQ(session.result,
              "line1|line2|line3|line4|line5|line6|line7|line8|line9|line10|"
              "line10|line10|line4|x|y||y|");
    EXPECT_NE(session.echo.find("\a\a"), std::string::npos);
}

TEST(LineEditor, ARecalledLineCanBeEdited) {
    const Session session = type_into("first\rsecond\r" + kUp + kUp + kBackspace + "!\r", edited_lines(3));
    EXPECT_EQ(session.result, "first|second|firs!|");
}

TEST(LineEditor, TextAlreadyInTheLineIsKeptAndNotEchoed) {
    const Session session = type_into(kLeft + "X\r", [] {
        std::array<int32_t, 8> line{'a', 'b'};
        int32_t count = 2;
        TTYEDL(line, 8, count);
        std::string text;
        for (int32_t i = 0; i < count; ++i) text += static_cast<char>(line[static_cast<std::size_t>(i)]);
        return text;
    });
    EXPECT_EQ(session.result, "aXb");
    EXPECT_EQ(session.echo, "\bXb\b\r\n");
}

TEST(LineEditor, ADoubleByteCharacterIsEditedAsOne) {
    // In a multibyte language the two bytes of a character take two columns and
    // go together: one backspace removes both.
    const Session session = type_into("a\x88\x9F" + kBackspace + "b\r", [] {
        USMBYT(2);
        return edited_line();
    });
    EXPECT_EQ(session.result, "ab");
}

TEST(LineEditor, AnEastAsianEditionRefusesBytesItCannotPlace) {
    const Session session = type_into("caf\xE9\r", [] {
        RIOSET();
        USFMBJ(true);
        std::array<int32_t, 16> line{};
        int32_t count = 0;
        TTYEDL(line, 16, count);
        return std::to_string(count) + "|" + std::to_string(command_history().slots[0].count);
    });
    // The count goes back to its value on entry; the line was still remembered.
    EXPECT_EQ(session.result, "0|4");
}

TEST(LineEditor, LinesGoToTheAlphaLogWhileItIsOpen) {
    TempDir dir;
    const std::string log = dir.file("alpha.log");
    const Session session = type_into("first\r" "second\r", [&log] {
        RIOSET();
        // The log channel reaches the log once a stream that writes to it is bound.
        OCADDS("LOGCHANNEL", kRequestStream);
        edited_line();
        std::vector<int32_t> name(log.begin(), log.end());
        int32_t status = -1;
        ALGNAM(name, static_cast<int32_t>(name.size()), status);
        ALGOPN(2, status);
        edited_line();
        ALGCLS();
        return std::to_string(status);
    });
    EXPECT_EQ(session.result, "0");
    const std::string logged = read_whole_file(log);
    EXPECT_EQ(logged.substr(0, logged.find_first_of("\r\n")), "second");  // the first line came before the log
}

// A login line keeps its password out of the recall history and the alpha
// log; the line itself still reaches the command.
TEST(LineEditor, ALoginLineIsKeptAndLoggedWithoutItsPassword) {
    TempDir dir;
    const std::string log = dir.file("alpha.log");
    const Session session = type_into("USER SYSTEM/Hidden-9\r" + kUp + "\r", [&log] {
        RIOSET();
        OCADDS("LOGCHANNEL", kRequestStream);
        std::vector<int32_t> name(log.begin(), log.end());
        int32_t status = -1;
        ALGNAM(name, static_cast<int32_t>(name.size()), status);
        ALGOPN(2, status);
        std::string report = edited_line();
        report += "|" + edited_line();
        ALGCLS();
        return report;
    });
    EXPECT_EQ(session.result, "USER SYSTEM/Hidden-9|USER SYSTEM/***");
    const std::string logged = read_whole_file(log);
    EXPECT_EQ(logged.find("Hidden"), std::string::npos) << logged;
    EXPECT_NE(logged.find("USER SYSTEM/***"), std::string::npos) << logged;
}

TEST(LineEditor, EndOfInputEndsTheLineOrTheSession) {
    // What was typed before the input ran dry is the line.
    Session session = type_into("partial", edited_lines(1));
    EXPECT_EQ(session.result, "partial|");

    // With nothing typed the session is over: the process ends with "OK"
    // rather than reading an exhausted input forever ...
    session = type_into("", edited_lines(1), /*no_exit=*/false);
    EXPECT_EQ(session.exit_code, 0);
    EXPECT_EQ(session.result, "");  // the body never got back
    EXPECT_EQ(session.echo, "\r\n");

    // ... and in no-exit mode the read comes back empty.
    session = type_into("", edited_lines(2));
    EXPECT_EQ(session.result, "||");
}

TEST(TerminalInput, CommandPromptCopiesTheLine) {
    const Session session = type_into("new /PIPE-1\r\r", [] {
        std::array<char, 8> text{};
        const int32_t first = TTYGTL(text);
        std::array<char, 8> empty{};
        empty.fill('z');
        const int32_t second = TTYGTL(empty);
        return std::to_string(first) + "[" + std::string(view_of(text)) + "]" + std::to_string(second) + "[" +
               std::string(view_of(empty)) + "]";
    });
    // The line is cut to the text's length; an empty line leaves the text alone.
    EXPECT_EQ(session.result, "8[new /PIP]0[zzzzzzzz]");
    EXPECT_EQ(session.echo.substr(0, 2), "* ");
}

TEST(TerminalInput, PlainPromptedRead) {
    struct Case {
        std::string keys;
        int32_t capacity;
        std::string text;
    };
    const Case cases[] = {
        {"abc\r", 10, "abc"},
        {"ab\bc\r", 10, "ac"},
        {"\b\bab\x1B" "cd\r", 10, "cd"},  // ESC discards what was typed
        {"abcdefgh\r", 5, "abc"},         // at most capacity - 2 characters
        {"a\x1A" "b", 10, "ab"},          // Ctrl-Z ignored; the end of input ends the line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Session session = type_into(c.keys, [&c] {
            std::vector<int32_t> counted(static_cast<std::size_t>(c.capacity), 0);
            TSINPS("Password:  ", 0, counted, c.capacity);
            std::string text;
            for (int32_t i = 1; i <= counted[0]; ++i) text += static_cast<char>(counted[static_cast<std::size_t>(i)]);
            return text;
        });
        EXPECT_EQ(session.result, c.text);
        // The prompt, no echo of the characters, then the line end.
        EXPECT_EQ(session.echo, "Password:  \r\n");
    }
}

TEST(TerminalInput, ErrorPromptReadsThroughTheStandardStreams) {
    auto answer_to = [](const std::string& keys) {
        return type_into(keys, [] {
            std::array<char, 6> answer{};
            answer.fill('z');
            SYERPR("Continue? ", answer);
            return std::string(view_of(answer));
        });
    };
    Session session = answer_to("yes  \r\n");
    EXPECT_EQ(session.result, "yes   ");
    EXPECT_EQ(session.echo, " \nContinue? ");
    session = answer_to("a rather long answer\n");
    EXPECT_EQ(session.result, "a rath");
    session = answer_to("");
    EXPECT_EQ(session.result, "      ");
    EXPECT_EQ(session.echo, " \nContinue?  *** ERROR IN READING INPUT IN SYERPR ***\n");
}

TEST(TerminalInput, StartUpSetsTheProcessState) {
    const Session session = type_into("", [] {
        ::setenv("MUVO_TRACE", "3 1 7 2 51 4", 1);
        MTRSFL(12, 5);
        terminal_state().unit = 0;
        FILINI();
        std::array<char, kUniqueTextLength> unique{};
        SYUNQT(unique);
        const ProcessUniqueText& kept = process_unique_text();
        const bool unique_kept = view_of(kept.text) == view_of(unique) &&
                                 kept.length == static_cast<int32_t>(trim_right(view_of(unique)).size());
        return std::to_string(terminal_state().unit) + " " + std::to_string(trace_flag(3)) + " " +
               std::to_string(trace_flag(7)) + " " + std::to_string(trace_flag(12)) + " " +
               (unique_kept ? "kept" : "lost");
    });
    EXPECT_EQ(session.result, "1 1 2 0 kept");
}

// The terminal line's characters from a position on.
std::string terminal_text(int32_t from) {
    const TerminalLine& line = terminal_line();
    std::string text;
    for (int32_t i = from; i < line.count; ++i) text += static_cast<char>(line.buffer[static_cast<std::size_t>(i)]);
    return text;
}

TEST(TerminalInput, TabsAndShortNamesOnTheTerminalLine) {
    TTYINI();
    int32_t column = 0;
    CONTAB(8, 13, column);
    EXPECT_EQ(column, 16);
    EXPECT_EQ(terminal_text(0), "   ");
    CONTAB(8, 16, column);
    EXPECT_EQ(column, 24);  // at a stop already: a whole tab
    CONTAB(0, 5, column);
    EXPECT_EQ(column, 5);   // no tab stops: nothing written, no fault
    EXPECT_EQ(terminal_line().count, 11);

    TTYINI();
    CONPRT(name_code("BRANCH"), 0);
    CONPRT(name_code("PIPE"), 0);
    EXPECT_EQ(terminal_text(0), "BRANCPIPE ");
    TTYINI();
}

}  // namespace
}  // namespace krv
