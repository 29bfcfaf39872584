// The routine layer's message routines: the insert setters, formatting into a
// field, printing on channels and the terminal line, immediate and deferred
// errors, the combined numbers and the special reporters.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_fixture.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {
namespace {

using Lines = std::vector<std::string>;

// Each line gives a module, a number and the quoted text that compile turns into the message file
// opened by SetUp. A digit in a mark picks the slot, so #2N takes name 2 while a plain #N takes
// name 1. In this raw string the \n of message 5 9 stays two characters, and the printing tests
// then see it as a line end. Leave 5 99 undefined: three tests use it as the number that is not
// found.
constexpr std::string_view kRoutineMessages = R"(1 1 "one #I"
2 42 "module two"
2 152 "no number"
3 42 "module three"
5 1 "#I|#R|#N|#H|#T|#X"
5 2 "#N|#2N|#3N"
5 3 "x#S|#D"
5 7 "seven"
5 8 "eight"
5 9 "a\nb\nc"
6 4 "module six"
41 66 "no member"
41 9 "bar nine"
99 330 "Area error"
99 331 "Second line"
)";

std::string terminal_text() {
    std::string text;
    // Only the first count entries belong to the open line, so whatever the buffer holds behind
    // them is left out.
    for (int32_t i = 0; i < terminal_line().count; ++i) text.push_back(static_cast<char>(terminal_line().buffer[static_cast<std::size_t>(i)]));
    return text;
}

class MessageRoutines : public MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        // Starting from -1 shows that MROPEN itself wrote the 0. The file name goes in with one
        // character in front and blanks behind, and opening works only if both are dropped.
        int32_t status = -1;
        MROPEN("!" + compile(kRoutineMessages) + "   ", status);
        ASSERT_EQ(status, 0);
        // Every test starts with RQUEST current, which lets the tests on other channels check that
        // it is current again afterwards.
        OCSEL("RQUEST");
    }

    // The open line of a channel.
    static std::string pending(std::string_view channel) {
        return channel_state().channels.find(channel)->second->line->c_str();
    }

    static std::string formatted(int32_t module, int32_t number) {
        std::array<char, 256> text;
        // MRMESS fills the array and returns the length. The string is built only after all its
        // arguments are evaluated, so it copies the finished text.
        return std::string(text.data(), static_cast<std::size_t>(MRMESS(module, number, text)));
    }
};

TEST_F(MessageRoutines, SettersFillTheSharedMessage) {
    const std::array<int32_t, 5> word_text{'w', 'o', 'r', 'd', 's'};
    const std::array<int32_t, 4> counted{2, 'a', 'b', 'c'};
    const std::array<int32_t, 2> reference{7, 11};
    MRSINT(1, 12);
    MRSINT(10, 99);  // outside: ignored
    MRSREL(1, 2.5f);
    // Five characters are given but the length is 4, so the name becomes "word".
    MRSNAM(word_text, 4);
    MRSHSH(1, 13387743);
    MRSREF(1, reference);
    QUINI();
    QADCHN("from the buffer");
    int32_t handle = QUSAVE();
    const int32_t current = query_buffer_record().current;
    MRSTXT(1, handle);
    // MRSTXT sets the caller's handle to 0, so the saved text is no longer the caller's to delete,
    // and the current query level stays where it was.
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(query_buffer_record().current, current);
    // The expected text of the real comes from the same conversion the messages use, so the check
    // holds whatever number format that conversion has.
    QU_Buffer real;
    real.Append(2.5);
    EXPECT_EQ(formatted(5, 1), "12|" + real.c_str() + "|word|INDEX|from the buffer|=7/11");

    // A counted name carries its length in the first word: 2 followed by a, b, c gives "ab".
    MRSNNR(1, counted);
    MRSNNM(2, word_text, 9);  // a length beyond the text takes the whole text
    MRSNCH(3, "spaced   ", -1);
    EXPECT_EQ(formatted(5, 2), "ab|words|spaced");
    struct Case {
        std::string_view text;
        int32_t length;
        std::string expected;
    };
    // A length of -1 takes the text without its trailing blanks, but another negative length such
    // as -5 gives an empty name, as 0 does. A length of 2 cuts "abcdef" to "ab", and 30 stops at
    // the end of the text.
    const Case cases[] = {{"    ", -1, ""}, {"abc", 0, ""}, {"abc", -5, ""}, {"abcdef", 2, "ab"}, {"ab", 30, "ab"}};
    for (const Case& c : cases) {
        MRSNCH(1, c.text, c.length);
        EXPECT_EQ(mr_routine_message()->Name(1), c.expected) << c.text << " " << c.length;
    }
    MRSREP(1, 4.0f, 1, 2, 16);
    // In message 5 3 integer 1 is used by #S as a count of blanks, so 2 turns "x#S|" into "x  |".
    MRSINT(1, 2);
    QU_Buffer distance;
    distance.AppendDistance(4.0, 1, 2, 16, true);
    EXPECT_EQ(formatted(5, 3), "x  |" + distance.c_str());
}

TEST_F(MessageRoutines, FormattingTakesAbsoluteNumbersAndFillsTheField) {
    MRSINT(1, 5);
    std::array<char, 12> text;
    text.fill('x');
    int32_t length = -1;
    // Both numbers are negative, yet message 1 1 is found. Its five characters "one 5" are
    // followed by seven blanks that replace the x's of the 12-character field.
    EXPECT_EQ(MRMESL(-1, -1, text, length), 5);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(text.data(), text.size()), "one 5       ");
    // Message 1 2 is not in the table: the result is 0 and the whole field is blanked, so no text
    // of the earlier call remains.
    EXPECT_EQ(MRMESN(1, 2, text, length), 0);
    EXPECT_EQ(std::string(text.data(), text.size()), std::string(12, ' '));
}

TEST_F(MessageRoutines, MssageEndsALinePerNewLineAndLeavesTheLastOpen) {
    MSSAGE(5, 9, false);
    EXPECT_EQ(requests.lines, (Lines{"a", "b"}));
    // The open last line gets one blank behind it, which separates it from the "seven" that
    // follows.
    EXPECT_EQ(pending("RQUEST"), "c ");
    MSSAGE(5, 7, true);
    EXPECT_EQ(requests.lines, (Lines{"a", "b", "c seven"}));

    // Not found: only the line end (after the reader's report).
    requests.lines.clear();
    MSSAGE(5, 99, true);
    EXPECT_EQ(requests.lines, (Lines{"Message not defined in file", "Message number : (5:99)", ""}));

    OCSEL("COMMAND");
    // MSSAG2 writes its line to the request channel although COMMAND is current, and leaves
    // COMMAND selected.
    MSSAG2(5, 8, true);
    EXPECT_EQ(requests.lines.back(), "eight");
    EXPECT_EQ(channel_state().current->name, "COMMAND");
}

TEST_F(MessageRoutines, DeferredErrorsGatherInFrontOfTheNextImmediateOne) {
    // The negative number defers the message: its text and a blank wait in extraText and nothing
    // is raised yet.
    PRFIMS(5, -7);
    EXPECT_EQ(MR_Message::extraText, "seven ");
    EXPECT_EQ(raised_lines(), Lines{});
    ERROR(-5, 9, false);  // deferred: its text with the new lines, then a blank
    PRFIMS(5, 8);
    // The waiting texts "seven " and "a\nb\nc " come before "eight", and the result is split at
    // the new lines. Only the first line has the number, padded to ten characters, and it is that
    // of the immediate message.
    EXPECT_EQ(raised_lines(), (Lines{"(5,8)     seven a", "b", "c eight"}));
    EXPECT_EQ(MR_Message::extraText, "");
    EXPECT_TRUE(MR_Message::ErrorOccurred());
}

TEST_F(MessageRoutines, TheTerminalLineGetsMessagesOfModuleZeroOrLess) {
    PRMESN(5, -7);
    EXPECT_EQ(terminal_text(), "seven");
    // With the minus sign on the module, PRFIMS writes to the terminal line instead of deferring.
    // It joins on without a blank, giving "seveneight".
    PRFIMS(-5, 8);  // the line is ended
    EXPECT_EQ(terminal_text(), "");
    EXPECT_EQ(requests.lines, Lines{"seveneight"});
    PRMESN(5, 99);  // nothing but the report and the line end
    EXPECT_EQ(requests.lines.back(), "");
    EXPECT_EQ(raised_lines(), Lines{});
}

TEST_F(MessageRoutines, CombinedNumbersAndFixedModules) {
    struct Case {
        std::function<void()> print;
        std::string line;
    };
    // MOLMES splits its number by 10000, so 30042 is module 3, number 42. Without a module part it
    // takes module 2, and 0 or a negative number becomes 2,152. MESMD1 shows 1111 because integer
    // 1 was never set and still holds its placeholder.
    const Case cases[] = {
        {[] { MOLMES(30042); }, "(3,42)    module three"},
        {[] { MOLMES(42); }, "(2,42)    module two"},
        {[] { MOLMES(0); }, "(2,152)   no number"},
        {[] { MOLMES(-8); }, "(2,152)   no number"},
        {[] { BARMES(9); }, "(41,9)    bar nine"},
        {[] { MESMD1(1); }, "(1,1)     one 1111"},
        {[] { MESMD6(4); }, "(6,4)     module six"},
        {[] { PRMESS(6, 4); }, "(6,4)     module six"},
    };
    for (const Case& c : cases) {
        c.print();
        // Each call of raised_lines gives what was raised since the one before, so a case sees its
        // own line alone.
        EXPECT_EQ(raised_lines(), Lines{c.line});
    }
}

TEST_F(MessageRoutines, KernelErrorsBecomeMessagesOrADebugLine) {
    db_set_error(6);
    KERR();
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(raised_lines(), Lines{"(41,66)   no member"});
    // Error 6 has a message of its own, while 7 only leaves a line on the debug stream. The
    // kernel's error is back at 0 in both cases, so it is not reported twice.
    db_set_error(7);
    KERR();
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(raised_lines(), Lines{});
    EXPECT_EQ(debug.lines, Lines{"&KERROR = 7"});
    EXPECT_EQ(channel_state().current->name, "RQUEST");
}

TEST_F(MessageRoutines, MemoryAreaErrorsTakeTwoLinesOnTheErrorChannel) {
    OCSEL("ERROR");
    OCTEXT("half");
    OCSEL("RQUEST");
    // The half-written line on the error channel is ended first, so the report starts on a line of
    // its own. The name is cut to seven characters, HCRTEL99 to HCRTEL9, and the text follows
    // directly.
    SPAERR("HCRTEL99", "Too many elements");
    EXPECT_EQ(commands.lines, (Lines{"half", "Area error  HCRTEL9Too many elements", "Second line"}));
    SPAERR("AB", "");
    EXPECT_EQ(commands.lines.back(), "Second line");
    EXPECT_EQ(commands.lines[commands.lines.size() - 2], "Area error  AB");
    EXPECT_EQ(channel_state().current->name, "RQUEST");
}

TEST_F(MessageRoutines, ErrorLinesGoToTheErrorChannel) {
    ERROR2("");
    EXPECT_EQ(commands.lines, Lines{});
    EXPECT_EQ(channel_state().current->name, "RQUEST");
    // The text passes through the channel formatter, which turns $$ into one dollar sign. An empty
    // text, as above, writes no line at all.
    ERROR2("first\ncosts $$5");
    EXPECT_EQ(commands.lines, (Lines{"first", "costs $5"}));
    commands.lines.clear();
    ERRUNT(5, 7);  // through the forms layer, outside graphics mode
    EXPECT_EQ(commands.lines, Lines{"seven"});
    commands.lines.clear();
    ERRUNT(5, 99);
    EXPECT_EQ(commands.lines, Lines{});
    EXPECT_EQ(channel_state().current->name, "RQUEST");
}

TEST_F(MessageRoutines, StandardHandlesCatchTheirErrors) {
    struct Case {
        int32_t handle_module, handle_number, error_module, error_number;
        bool caught;
    };
    // A handle catches an error by both pairs of numbers. 41,28 takes 2,102 and 2,115 but not
    // 2,103 or 3,102, and 41,134 takes 47,15 while 42,134 does not.
    const Case cases[] = {
        {41, 28, 2, 102, true},  {41, 221, 2, 107, true}, {41, 28, 2, 103, false}, {41, 134, 47, 15, true},
        {42, 134, 47, 15, false}, {42, 56, 2, 256, true}, {42, 59, 2, 256, true},  {42, 60, 2, 256, false},
        {42, 57, 2, 255, false}, {41, 301, 2, 12, true},  {41, 306, 2, 17, true},  {41, 302, 2, 12, false},
        {41, 225, 2, 18, true},  {41, 67, 2, 201, true},  {41, 95, 2, 221, true},  {41, 28, 2, 115, true},
        {41, 28, 3, 102, false}, {43, 28, 2, 102, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZEKEMP(c.handle_module, c.handle_number, c.error_module, c.error_number), c.caught)
            << c.handle_module << "," << c.handle_number << " " << c.error_module << "," << c.error_number;
    }
}

TEST_F(MessageRoutines, OpeningTakesTheNameFromTheSecondCharacter) {
    int32_t status = -1;
    MROPEN("", status);
    EXPECT_EQ(status, 1);
    MROPEN("x" + path("absent"), status);
    EXPECT_EQ(status, 1);
    // Message 7 7 is missing from the table SetUp opened, so finding it shows that the new file is
    // the one being read.
    MROPEN("x" + compile("7 7 \"again\"", "again.bin"), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(formatted(7, 7), "again");
}

}  // namespace
}  // namespace krv::testing
