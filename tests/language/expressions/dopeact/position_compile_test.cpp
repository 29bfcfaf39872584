// Positions, directions and orientations compiled from command text: the
// items of their streams, the kinds they report, the axis errors, nesting
// and the buffer's limit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/expressions/expression_text.h"
#include "language/expressions/position_actions.h"
#include "language/expressions/save_stack.h"
#include "language/values/position_operands.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The outcome of compiling one text. The words are filled only when the status is 0, so a failed
// compile shows as an empty stream with its reported lines in errors. The status starts at -1,
// which no successful compile leaves behind.
struct Position {
    std::vector<int32_t> words;
    int32_t kind = 0;
    int32_t status = -1;
    std::string errors;
};

class PositionCompile : public ExpressionText {
protected:
    // Runs one line of text through the grammar from the given graph, then fetches the finished
    // stream with DOGTST. The graph is chosen again on each call, so a test may mix graphs freely.
    Position position(std::string_view text, std::string_view graph = "DOPE") {
        grammar_.start_at(graph);
        install_trace_grammar(grammar_, true);
        const std::string line = std::string(text) + "\n";
        ZEKDO1(line, static_cast<int32_t>(line.size()));
        Position p;
        p.errors = reported_lines();
        std::array<int32_t, kPositionStreamWords> code{};
        DOGTST(code, p.kind, p.status);
        // The first word of a stream is its length, itself included, so it is also the end of the
        // copy. The array has a fixed size and the words past that length are no part of the
        // stream.
        if (p.status == 0) p.words.assign(code.begin(), code.begin() + code[0]);
        return p;
    }
};

TEST_F(PositionCompile, FormsGiveTheirItems) {
    struct Case {
        std::string text;
        int32_t kind;
        // The stream's words after its kind word; -1 stands for an embedded
        // block (an expression or an identification).
        std::vector<int32_t> items;
    };
    // The first item repeats the kind: 1 for a position, 2 for a direction, 3 for an orientation.
    // The second follows the form: one axis gives 31 and three give 33 in a position, while one,
    // two and three give 21, 22 and 23 in a direction. Axes are 11 to 16 for E, W, N, S, U and D,
    // and an own axis shares the code of its compass letter, so -X gives 12 as W would.
    const std::vector<Case> cases{
        {"E 100 N 200 U 300", 1, {1, 33, 11, -1, 13, -1, 15, -1, 61, 71}},
        {"E 100", 1, {1, 31, 11, -1, 61, 71}},
        {"-X 5", 1, {1, 31, 12, -1, 61, 71}},
        {"N 45 E", 2, {2, 22, 13, -1, 11, 61}},
        {"N 0 E 90 U", 2, {2, 23, 13, -1, 11, -1, 15, 61}},
        {"S", 2, {2, 21, 14, 61}},
        {"DIR D", 2, {37, 2, 21, 16, 61}},
        {"E 100 WRT /E1", 1, {1, 31, 11, -1, 62, -1, 71}},
        {"E 100 FROM N 50", 1, {1, 31, 11, -1, 61, 73, 1, 31, 13, -1, 61, 71}},
        {"E 100 FROM /E1", 1, {1, 31, 11, -1, 61, 73, 81, -1}},
        {"Y IS E", 3, {3, 41, 2, 21, 13, 61, 2, 21, 11, 61}},
        {"Y IS E AND Z IS U", 3, {3, 42, 2, 21, 13, 61, 2, 21, 11, 61, 2, 21, 15, 61, 2, 21, 15, 61}},
        {"FROM /E1 TO /E2", 2, {2, 51, 81, -1, 81, -1}},
        {"TO /E2", 2, {2, 52, 81, -1}},
        {"AT /E1", 1, {1, 36, 34, 81, -1}},
        {"/E1", 1, {1, 34, 81, -1}},
        {"PIN 3", 1, {1, 34, 87, 3}},
        {"OPPOSITE PIN 2", 2, {2, 34, 88, 87, 2}},
        {"ATTRIB POS", 1, {1, 34, 83, name_code("POS"), 0, 91}},
        {"ATTRIB POS OF /E1", 1, {1, 34, 83, name_code("POS"), 0, 92, -1}},
        {"POLAR N DISTANCE 100", 1, {1, 84, 2, 21, 13, 61, -1, 71}},
        {"LOCATE /E1 AT E 5", 1, {1, 35, 81, -1, 1, 31, 11, -1, 61, 71}},
        {"AXES PIN 1 IS E", 3, {3, 41, 2, 34, 87, 1, 2, 21, 11, 61}},
        {"AXES OPPOSITE PIN 2 IS N AND Z IS U", 3, {3, 42, 2, 34, 88, 87, 2, 2, 21, 13, 61, 2, 21, 15, 61, 2, 21, 15, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Position p = position(c.text);
        ASSERT_EQ(p.status, 0) << p.errors;
        EXPECT_EQ(p.kind, c.kind);
        // The length word, the kind word and at least one item must exist before they are indexed
        // below.
        ASSERT_GE(p.words.size(), 3U);
        EXPECT_EQ(p.words[0], static_cast<int32_t>(p.words.size()));
        EXPECT_EQ(p.words[1], kPositionStreamKind);
        // Find the embedded blocks: each -1 of the expected items stands where
        // a block begins, its length in its first word.
        std::vector<int32_t> got;
        // The walk starts after the length and kind words. For E 100 it takes 1, 31 and 11 singly,
        // jumps over the expression block by its length, then takes 61 and 71 and must stand
        // exactly at the end.
        std::size_t at = 2;
        for (const int32_t word : c.items) {
            ASSERT_LT(at, p.words.size()) << "stream too short";
            if (word == -1) {
                got.push_back(-1);
                // A length of zero or less would leave the walk standing still or send it
                // backwards; one word is the least it moves, and the comparisons below then fail
                // instead.
                at += static_cast<std::size_t>(std::max(p.words[at], 1));
            } else {
                got.push_back(p.words[at++]);
            }
        }
        EXPECT_EQ(got, c.items);
        EXPECT_EQ(at, p.words.size()) << "words after the items";
    }
}

// Opposite letters share an axis, so E with W fails just as E with E does. The status tells which
// axis was repeated: 354 for E and W, 355 for N and S, 356 for U and D. Another axis in between,
// as in U 1 N 2 D 3, makes no difference.
TEST_F(PositionCompile, AnAxisGivenTwiceFailsTheStream) {
    struct Case {
        std::string text;
        int32_t status;
    };
    for (const Case& c : {Case{"E 100 W 200", 354}, Case{"N 10 S", 355}, Case{"U 1 N 2 D 3", 356},
                          Case{"Y IS E 100 E", 354}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(position(c.text).status, c.status);
    }
    // An inner position has axes of its own, and the next stream starts clean.
    EXPECT_EQ(position("E 100 FROM E 50").status, 0);
    EXPECT_EQ(position("E 1").status, 0);
}

TEST_F(PositionCompile, GraphsOfOneKindTakeOnlyItsForms) {
    EXPECT_EQ(position("N 45 E", "DOPDIR").kind, 2);
    EXPECT_EQ(position("DIR N", "DOPDIR").kind, 2);
    EXPECT_EQ(position("E 1 N 2", "DOPPOS").kind, 1);
    EXPECT_EQ(position("X IS N", "DOPORI").kind, 3);
    EXPECT_EQ(position("AXES PIN 1 IS N", "DOPORI").kind, 3);
    // AT /E1 is a position, which DOPE accepts with kind 1; started at DOPDIR the same text must
    // leave a reported error.
    EXPECT_NE(position("AT /E1", "DOPDIR").errors, "");
}

TEST_F(PositionCompile, NothingFinishedAndAFullBufferAreReported) {
    std::array<int32_t, kPositionStreamWords> code{};
    int32_t kind = 0;
    int32_t status = 0;
    DPAINI();
    DOGTST(code, kind, status);
    EXPECT_EQ(status, kPositionUnfinished);

    // A stream begun and filled to the end: the first error stays.
    int32_t step = 1;
    DOPE(step);
    // The loop alone adds as many words as a whole stream may have, on top of those DOPE has begun
    // with, so the buffer must overflow before it ends.
    for (int32_t i = 0; i < kPositionStreamWords; ++i) DOPTE1(11);
    EXPECT_EQ(position_compile().status, kPositionBufferFull);
    step = 3;
    DOPE(step);
    DOGTST(code, kind, status);
    EXPECT_EQ(status, kPositionBufferFull);
    // After the failed stream has been closed and fetched, the next free place is 1 again, as it
    // is after DPAINI.
    EXPECT_EQ(position_compile().next, 1);

    // Inserting moves the words after the place up by one.
    DPAINI();
    DOPTEN(std::array<int32_t, 3>{1, 2, 3}, 3);
    // Places count from 1 and the buffer's element 0 is not used here. The three words stand at 1
    // to 3, so 9 goes to place 2, the old 2 and 3 move to places 3 and 4, and the next free place
    // becomes 5.
    DOPTB1(2, 9);
    EXPECT_EQ(position_compile().next, 5);
    EXPECT_EQ(std::vector<int32_t>(position_compile().buffer.begin() + 1, position_compile().buffer.begin() + 5),
              (std::vector<int32_t>{1, 9, 2, 3}));
    // The compile state is shared, so the words put in by hand are cleared away.
    DPAINI();
}

// Step 1 of DOPE opens a stream and step 3 closes the innermost open one. The inner stream is
// fetched while the outer one is still open, and the outer one must then go on with its own first
// word.
TEST_F(PositionCompile, ANestedStreamGivesTheOuterOneItsStateBack) {
    int32_t step = 1;
    DPAINI();
    DOPE(step);
    DOPTE1(1);
    DOPE(step);  // a stream inside the first
    DOPTE1(2);
    DOPTE1(21);
    step = 3;
    DOPE(step);
    std::array<int32_t, kPositionStreamWords> code{};
    int32_t kind = 0;
    int32_t status = -1;
    DOGTST(code, kind, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(std::vector<int32_t>(code.begin(), code.begin() + 4), (std::vector<int32_t>{4, 5, 2, 21}));
    // The outer stream still holds the 1 put before the nesting, so adding 31 gives 4, 5, 1, 31
    // with nothing of the inner stream in it.
    DOPTE1(31);
    DOPE(step);
    DOGTST(code, kind, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(code.begin(), code.begin() + 4), (std::vector<int32_t>{4, 5, 1, 31}));
    int32_t value = 0;
    // Every opened stream has been closed by now, so no entry with the start tag may remain on the
    // save stack.
    ATPOP(value, kPositionStartTag, status);
    EXPECT_EQ(status, kSaveStackEmpty);
}

TEST_F(PositionCompile, TextsParseBackToTheSameStream) {
    struct Case {
        std::string text;
        std::string mode1;
        std::string mode2;
    };
    // Mode 1 writes world axes as compass letters and mode 2 as X, Y and Z: S becomes -Y and D
    // becomes -Z. The own axis before IS reads the same in both modes.
    const std::vector<Case> cases{
        {"S", "S", "-Y"},
        {"DIR D", "DIR D", "DIR -Z"},
        {"Y IS E AND Z IS U", "Y IS E AND Z IS U", "Y IS X AND Z IS Z"},
        {"-X IS N", "-X IS N", "-X IS Y"},
        // An identifier's text ends with a blank.
        {"FROM /E1 TO /E2", "FROM /E1  TO /E2 ", "FROM /E1  TO /E2 "},
        {"TO ATTRIB POS OF /E2", "TO  ATTRIB POS OF /E2 ", "TO  ATTRIB POS OF /E2 "},
        {"AT /E1", "AT /E1 ", "AT /E1 "},
        {"PIN 3", " PIN 3", " PIN 3"},
        {"OPPOSITE PIN 2", "OPPOSITE  PIN 2", "OPPOSITE  PIN 2"},
        // A point as the first own axis is written after AXES.
        {"AXES PIN 1 IS E", "AXES  PIN 1 IS E", "AXES  PIN 1 IS X"},
        {"AXES OPPOSITE PIN 2 IS N AND Z IS U", "AXES OPPOSITE  PIN 2 IS N AND Z IS U",
         "AXES OPPOSITE  PIN 2 IS Y AND Z IS Z"},
        {"Y IS PIN 4", "Y IS  PIN 4", "Y IS  PIN 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Position first = position(c.text);
        ASSERT_EQ(first.status, 0) << first.errors;
        for (const int32_t mode : {1, 2}) {
            std::array<char, 1000> text{};
            int32_t length = -1;
            int32_t status = -1;
            DORTXT(first.words, mode, text, length, status);
            ASSERT_EQ(status, 0) << "mode " << mode;
            const std::string written(text.data(), static_cast<std::size_t>(length));
            EXPECT_EQ(written, mode == 1 ? c.mode1 : c.mode2);
            const Position again = position(written);
            // Both spellings must compile to identical words, so the doubled blanks in the written
            // texts carry no meaning.
            EXPECT_EQ(again.words, first.words) << written;
        }
    }
    // Only modes 1 and 2 are texts; nothing is written for another.
    const Position p = position("N");
    std::array<char, 4> text{'x', 'x', 'x', 'x'};
    int32_t length = -1;
    int32_t status = 0;
    DORTXT(p.words, 3, text, length, status);
    EXPECT_EQ(status, 363);
    EXPECT_EQ(text[0], 'x');
    // A damaged stream is refused.
    DORTXT(std::vector<int32_t>{9, 5, 2, 21}, 1, text, length, status);
    EXPECT_EQ(status, 359);
}

TEST_F(PositionCompile, StreamsWithoutATextOfTheirOwnAreRefused) {
    std::array<char, 1000> text{};
    int32_t length = -1;
    int32_t status = 0;
    // WRT the current element has no text; an attribute code that the
    // dictionary does not define is refused.
    DORTXT(std::vector<int32_t>{6, 5, 2, 21, 11, 63}, 1, text, length, status);
    EXPECT_EQ(status, 359);
    for (const int32_t code : {0, -5, name_code("QQQQ"), kLastPlainNameCode + 7}) {
        // The layout is that of ATTRIB POS in the forms above, with only the attribute's code
        // exchanged.
        DORTXT(std::vector<int32_t>{8, 5, 1, 34, 83, code, 0, 91}, 1, text, length, status);
        EXPECT_EQ(status, 153) << code;
    }

    // LOCATE inside LOCATE, each level 15 characters: 66 levels and the last
    // point fit in 1,000, 67 do not.
    const Position located = position("LOCATE /E1 AT /E1");
    ASSERT_EQ(located.status, 0) << located.errors;
    // Two points after 1 and 35, each 81 and the identifier.
    const auto half = static_cast<std::ptrdiff_t>((located.words.size() - 4) / 2);
    const std::vector<int32_t> point(located.words.begin() + 4, located.words.begin() + 4 + half);
    for (const int levels : {66, 67}) {
        SCOPED_TRACE(levels);
        std::vector<int32_t> stream{0, kPositionStreamKind};
        // Each level gives its first point and leaves the second open for the next level; the
        // point added after the loop closes the innermost one.
        for (int i = 0; i < levels; ++i) {
            stream.push_back(1);
            stream.push_back(35);
            stream.insert(stream.end(), point.begin(), point.end());
        }
        stream.insert(stream.end(), point.begin(), point.end());
        // The length word can be set only now that all levels are in place.
        stream[0] = static_cast<int32_t>(stream.size());
        DORTXT(stream, 2, text, length, status);
        // 66 levels take 66 * 15 + 4 = 994 characters, and 67 would take 1,009, more than the
        // text's 1,000.
        EXPECT_EQ(status, levels == 66 ? 0 : 351);
        if (status == 0) {
            EXPECT_EQ(length, 66 * 15 + 4);
        }
    }
}

}  // namespace
}  // namespace krv::testing
