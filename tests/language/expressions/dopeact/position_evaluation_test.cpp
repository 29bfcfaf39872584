// Position streams compiled from text and evaluated in the unit frame:
// positions, directions and orientations, their failures, the nesting count
// after a failure, and damaged streams.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/expressions/element_operands.h"
#include "language/expressions/expression_text.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/position_actions.h"
#include "language/expressions/expression_start.h"
#include "language/values/position_operands.h"

namespace krv::testing {
namespace {

struct Evaluated {
    int32_t kind = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t status = -1;
    std::string errors;
};

constexpr std::array<int32_t, 2> kNoFrame{0, 0};

class PositionEvaluation : public ExpressionText {
protected:
    std::vector<int32_t> stream(std::string_view text) {
        grammar_.start_at("DOPE");
        install_trace_grammar(grammar_, true);
        const std::string line = std::string(text) + "\n";
        ZEKDO1(line, static_cast<int32_t>(line.size()));
        std::array<int32_t, kPositionStreamWords> code{};
        int32_t kind = 0;
        int32_t status = 0;
        DOGTST(code, kind, status);
        EXPECT_EQ(status, 0) << text << reported_lines();
        return status == 0 ? std::vector<int32_t>(code.begin(), code.begin() + code[0]) : std::vector<int32_t>{};
    }

    static Evaluated evaluate(std::span<const int32_t> words) {
        Evaluated e;
        DOEVST(words, kNoFrame, 0, e.kind, e.value, e.flags, e.status);
        return e;
    }

    Evaluated evaluate(std::string_view text) {
        const std::vector<int32_t> words = stream(text);
        return evaluate(words);
    }
};

TEST_F(PositionEvaluation, FormsGiveTheirValues) {
    struct Case {
        std::string text;
        int32_t kind;
        std::array<float, 3> value;
        std::array<int32_t, 3> flags;
    };
    const std::vector<Case> cases{
        {"E 100 N 200 U 300", 1, {100, 200, 300}, {-1, -1, -1}},
        {"W 10 D 5", 1, {-10, 0, -5}, {-1, 0, -1}},
        {"-Y 4", 1, {0, -4, 0}, {0, -1, 0}},
        {"E 100 FROM N 50", 1, {100, 50, 0}, {-1, -1, 0}},
        {"POLAR N DISTANCE 100", 1, {0, 100, 0}, {0, -1, 0}},
        {"POLAR N DISTANCE 10 FROM E 5", 1, {5, 10, 0}, {-1, -1, 0}},
        {"N 45 E", 2, {0.70711F, 0.70711F, 0}, {-1, -1, 0}},
        {"N 0 E 90 U", 2, {0, 0, 1}, {-1, -1, -1}},
        {"DIR S", 2, {0, -1, 0}, {0, -1, 0}},
        {"FROM E 1 TO N 1", 2, {-0.70711F, 0.70711F, 0}, {-1, -1, 0}},
        {"TO U 3", 2, {0, 0, 1}, {0, 0, -1}},
        {"Y IS E AND Z IS U", 3, {0, 0, -90}, {0, -1, -1}},
        // One pair: along Z the second pair is Y, along X it is Z.
        {"Z IS U", 3, {0, 0, 0}, {0, 0, -1}},
        {"X IS N", 3, {0, 0, 90}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Evaluated e = evaluate(c.text);
        ASSERT_EQ(e.status, 0);
        EXPECT_EQ(e.kind, c.kind);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(e.value[i], c.value[i], 1e-4F) << "value " << i;
        EXPECT_EQ(e.flags, c.flags);
    }
}

TEST_F(PositionEvaluation, FailuresGiveTheirStatusesAndLeaveTheNestingCount) {
    struct Case {
        std::string text;
        int32_t status;
    };
    const std::vector<Case> cases{
        {"FROM E 1 TO E 1", 357},
        {"TO E 0", 357},
        {"POLAR TO E 0 DISTANCE 5", 357},
        {"POLAR E 0 N 0 DISTANCE 5", 359},
        {"E IS N AND E IS N", 358},
        {"OPPOSITE PIN 1", 0},
    };
    // Each failure many times over: a failed evaluation lowers the nesting
    // count as a good one does, so a good one still works after them.
    for (int round = 0; round < 12; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(evaluate(c.text).status, c.status);
        }
    }
    EXPECT_EQ(evaluate("E 1").status, 0);
    int32_t depth = -1;
    EXPNGT(1, depth);
    EXPECT_EQ(depth, 0);

    // Ten evaluations deep already: the eleventh is refused and leaves the
    // count as it found it.
    const std::vector<int32_t> short_position = stream("E 1");
    EXPNSV(1, 10);
    const Evaluated deep = evaluate(short_position);
    EXPNGT(1, depth);
    EXPNSV(1, 0);
    EXPECT_EQ(deep.status, 208);
    EXPECT_EQ(depth, 10);

    // DOEREL wants a position.
    const std::vector<int32_t> direction = stream("N");
    std::array<float, 3> value{};
    int32_t status = 0;
    DOEREL(direction, kNoFrame, 0, value, status);
    EXPECT_EQ(status, 359);
    const std::vector<int32_t> position = stream("E 100 N 5");
    DOEREL(position, kNoFrame, 0, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, (std::array<float, 3>{100, 5, 0}));
}

TEST_F(PositionEvaluation, PositionsDirectionsAndOrientationsAreOperandsOfExpressions) {
    EXINI();
    struct Case {
        std::string text;
        int32_t opcode;  // the operand's, first in the stream
        bool result;
    };
    const std::vector<Case> cases{
        {"(E 100 N 200 EQ E 100 N 200)", op::kPosition, true},
        {"(E 100 N 1 EQ E 100 N 50)", op::kPosition, false},
        // Positions compare in the axes both give.
        {"(E 100 EQ E 100 N 50)", op::kPosition, true},
        {"(N 45 E EQ N 45 E)", op::kDirection, true},
        {"(DIR U NEQ TO U 5)", op::kDirection, false},
        {"(Y IS E AND Z IS U EQ Y IS E AND Z IS U)", 109, true},
        {"(X IS N NEQ Y IS N)", 109, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Compiled compiled = compile(c.text);
        ASSERT_EQ(compiled.status, 0) << compiled.errors;
        EXPECT_EQ(compiled.type, 1);
        ASSERT_GT(compiled.words.size(), 3U);
        EXPECT_EQ(compiled.words[2], c.opcode);
        int32_t logical = 0;
        int32_t status = -1;
        EXEVLG(compiled.words, false, logical, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(logical != 0, c.result);
    }
    // Alone, an operand keeps its kind (a name runs to the next blank); one
    // that fails to compile is the expression's error.
    const Compiled wrt = compile("(E 5 WRT /E1 )");
    EXPECT_EQ(wrt.type, 6) << wrt.status << wrt.errors;
    EXPECT_EQ(compile("(N)").type, 7);
    EXPECT_EQ(compile("(X IS N)").type, 8);
    EXPECT_EQ(compile("(E 1 W 2)").status, 354);
    // The pseudo attributes named like axes are still attributes after
    // ATTRIB or by their long names.
    for (const char* text : {"(ATTRIB E GT 1)", "(EAST GT 1)", "(ATTRIB X GT 1)"}) {
        const Compiled attribute = compile(text);
        EXPECT_EQ(attribute.status, 0) << text << attribute.errors;
        ASSERT_GT(attribute.words.size(), 3U);
        EXPECT_EQ(attribute.words[2], 106) << text;
    }
}

TEST_F(PositionEvaluation, DamagedStreamsAreRefusedWithoutReadingOutside) {
    const std::vector<int32_t> good = stream("E 100 N 200");
    ASSERT_FALSE(good.empty());
    std::vector<std::vector<int32_t>> damaged{
        {},
        {0},
        {2, 5},
        {40, 5, 1, 31},
        {4, 5, 1, 31},
        {5, 5, 9, 31, 11},
        {6, 5, 1, 31, 11, 0},
        {6, 5, 1, 31, 11, 99},
        {6, 5, 3, 41, 2, 21},
        {5, 5, 37, 37, 37},
    };
    // The good stream cut short at every word, its length word kept.
    for (std::size_t n = 3; n < good.size(); ++n) {
        std::vector<int32_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        cut[0] = static_cast<int32_t>(n);
        damaged.push_back(cut);
    }
    for (const std::vector<int32_t>& words : damaged) {
        const Evaluated e = evaluate(words);
        EXPECT_NE(e.status, 0) << "stream of " << words.size() << " words";
    }
    EXPECT_EQ(evaluate(good).status, 0);
}

}  // namespace
}  // namespace krv::testing
