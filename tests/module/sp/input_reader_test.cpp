// The reader: escapes, continued lines, the type-ahead queue and the line
// source's limits, read character by character as the scanner reads them.
#include <gtest/gtest.h>

#include <string>

#include "module/sp/command_fixture.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"

namespace krv::testing {
namespace {

class Reader : public CommandPathTest {
protected:
    // The characters of the next line up to its newline, marked ones shown
    // as "$" and the character.
    std::string read_line() {
        std::string text;
        const int32_t offset = ci_limits().mark_offset;
        for (int32_t code = 0;;) {
            CICHAR(code);
            if (code == kNewlineCode || code == kEndOfLineSentinel) break;
            if (code >= offset) {
                text += '$';
                code -= offset;
            }
            text += code > 255 ? '?' : static_cast<char>(code);
            if (text.size() > 5'000) break;
        }
        return text;
    }
};

TEST_F(Reader, EscapesAreResolvedAsTheLineComesIn) {
    const struct {
        std::string_view line;
        std::string read;
    } cases[] = {
        {"A$$B", "A$B"},
        {"A$XB", std::string("A") + static_cast<char>('B' + 128)},
        {"$X+AB$X-C", std::string{static_cast<char>('A' + 128), static_cast<char>('B' + 128), 'C'}},
        {"AB$CC", "AC"},
        {"AB$cC", "AC"},
        {"AB$LCD", "CD"},
        {"A$NB", "AB"},
        {"A$*comment", "A"},
        {"A$Q 3-", "A$Q 3-"},
        {"A $1$2B", "A B"},
        {"A$:SYN$:B", "AB"},
    };
    for (const auto& c : cases) {
        queue_input_line(c.line);
        EXPECT_EQ(read_line(), c.read) << c.line;
        CIDISC();
    }
}

TEST_F(Reader, AFinalEscapeJoinsTheNextLineInItsPlace) {
    queue_input_line("NEXT $");
    queue_input_line("2");
    EXPECT_EQ(read_line(), "NEXT 2");
    // A pair of escapes is a literal "$", not a continuation.
    CIDISC();
    ci_line_buffer().current_class = 0;
    queue_input_line("A$$");
    queue_input_line("B");
    EXPECT_EQ(read_line(), "A$");
}

TEST_F(Reader, TheQueueIsReadBeforeTheRestOfTheLine) {
    CIQUEU("Q$$R", 0);
    queue_input_line("LINE");
    EXPECT_EQ(read_line(), "Q$RLINE");
}

TEST_F(Reader, FourHundredQueuedCharactersFitAndOneMoreOverflows) {
    const std::string text(400, 'A');
    CIQUEU(text, 0);
    queue_input_line("");
    EXPECT_EQ(read_line(), text);
    EXPECT_EQ(errors(), "");
    CIDISC();

    CIQUEU(text, 1);
    queue_input_line("B");
    int32_t code = 0;
    CICHAR(code);
    EXPECT_EQ(code, kEndOfLineSentinel);
    EXPECT_NE(errors().find("(47,61)"), std::string::npos);
}

TEST_F(Reader, QueuedTextPastTheUsableLengthEndsTheLine) {
    CISTLB(12);
    queue_input_line("ABCDEFGH");
    int32_t code = 0;
    CICHAR(code);
    CIQUEU("123456", 0);
    CICHAR(code);
    EXPECT_EQ(code, kEndOfLineSentinel);
    EXPECT_NE(errors().find("(47,14)"), std::string::npos);
}

// The engine hands on lines of up to 3,997 characters, one less than the
// line buffer has room for.
TEST_F(Reader, ALineLongerThanTheEngineHandsOnIsRefusedWhole) {
    queue_input_line(std::string(3'997, 'A'));
    EXPECT_EQ(read_line().size(), 3'997u);
    EXPECT_EQ(errors(), "");
    CIDISC();

    queue_input_line(std::string(3'998, 'A'));
    queue_input_line("NEXT");
    int32_t code = 0;
    CICHAR(code);
    EXPECT_EQ(code, kEndOfLineSentinel);
    EXPECT_NE(errors().find("(47,14)"), std::string::npos);
    CIDISC();
    EXPECT_EQ(read_line(), "NEXT");
}

TEST_F(Reader, AnUnclosedSynonymReferenceEndsTheLine) {
    queue_input_line("A$:NAME");
    int32_t code = 0;
    CICHAR(code);
    CICHAR(code);
    EXPECT_EQ(code, kEndOfLineSentinel);
    EXPECT_NE(errors().find("(47,55)"), std::string::npos);
}

TEST_F(Reader, MarkedCharactersSplitIntoTheEscapeAndTheirCharacter) {
    int32_t first = 0;
    int32_t second = 0;
    CIMARK('Q' + kStartupMarkOffset, first, second);
    EXPECT_EQ(first, '$');
    EXPECT_EQ(second, 'Q');
    CIMARK('Q', first, second);
    EXPECT_EQ(first, 'Q');
    EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// End of input inside a text closes the text with its own delimiter; with no
// macro running that is (47, 10), and the next line is read afresh.
TEST_F(Reader, EndOfInputInsideATextClosesIt) {
    queue_input_line("'abc");
    EXPECT_TRUE(parse("").delivered.empty());
    EXPECT_NE(errors().find("(47,10)"), std::string::npos);
    queue_input_line("NEXT");
    EXPECT_EQ(read_line(), "NEXT");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// A line continued into the end of input leaves a token in progress.
TEST_F(Reader, EndOfInputAfterAContinuedLineIsUnexpected) {
    queue_input_line("NEXT $");
    EXPECT_EQ(read_line(), "NEXT ");
    EXPECT_NE(errors().find("(47,66)"), std::string::npos);
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// Ending an input level: nothing while none is open; otherwise the level
// below is current again and the rest of the line the level interrupted is
// read next.
TEST_F(Reader, EndingAnInputLevelGoesBackToTheInterruptedLine) {
    CiInputStack& stack = ci_input_stack();
    ASSERT_EQ(stack.depth, 0);
    queue_input_line("GO ON");
    CIPOPL();
    EXPECT_EQ(stack.depth, 0);
    EXPECT_EQ(read_line(), "GO ON") << "no level: nothing changes";

    const std::string rest = "REST";
    for (std::size_t i = 0; i < rest.size(); ++i) stack.save_area[i] = rest[i];
    stack.save_used = 4;
    stack.depth = 1;
    stack.levels[1].save_start = 0;
    stack.levels[1].save_length = 4;
    CIPOPL();
    EXPECT_EQ(stack.depth, 0);
    EXPECT_EQ(stack.save_used, 0);
    EXPECT_EQ(read_line().substr(0, 4), "REST");
}

}  // namespace
}  // namespace krv::testing
