// P-point and p-line phrases compiled from command text into the phrase
// buffer: the streams and kinds the consumer takes, nesting over the save
// stack, and the buffer's limit on every append.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "language/expressions/expression_text.h"
#include "language/expressions/save_stack.h"
#include "model/catalogue/ppoint_actions.h"
#include "model/catalogue/ppoint_results.h"
#include "module/idact/identification_list.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

struct Phrase {
    std::vector<int32_t> words;
    int32_t kind = 0;
    int32_t status = -1;
    std::string errors;
};

Phrase last_phrase() {
    Phrase p;
    std::array<int32_t, kPpointCodeWords> block{};
    PPGTST(block, p.kind, p.status);
    if (p.status == 0) p.words.assign(block.begin(), block.begin() + block[0]);
    return p;
}

class PhraseCompile : public ExpressionText {
protected:
    // The phrase parsed from the graph, each step through the module's own
    // actions.
    Phrase phrase(std::string_view text, std::string_view graph = "PPOI") {
        grammar_.start_at(graph);
        install_trace_grammar(grammar_, true);
        const std::string line = std::string(text) + "\n";
        ZEKDO1(line, static_cast<int32_t>(line.size()));
        Phrase p = last_phrase();
        p.errors = reported_lines();
        return p;
    }
    // The identification list of the name, as GID compiles it.
    std::vector<int32_t> identification(std::string_view name) {
        grammar_.start_at("GID");
        install_trace_grammar(grammar_, true);
        const std::string line = std::string(name) + "\n";
        ZEKDO1(line, static_cast<int32_t>(line.size()));
        std::array<int32_t, kIdentificationListWords> list{};
        int32_t status = -1;
        IDGTST(list, status);
        EXPECT_EQ(status, 0) << name;
        return {list.begin(), list.begin() + list[0]};
    }
    static void step(void (*action)(int32_t&), int32_t n) { action(n); }
};

TEST_F(PhraseCompile, FormsItemsAndKinds) {
    const std::vector<int32_t> el2 = identification("/EL2");
    ASSERT_GE(el2.size(), 2u);
    auto with_length = [](std::vector<int32_t> tokens) {
        tokens.insert(tokens.begin(), static_cast<int32_t>(tokens.size() + 1));
        return tokens;
    };
    std::vector<int32_t> pp2{7, 2, 2};
    pp2.insert(pp2.end(), el2.begin(), el2.end());
    std::vector<int32_t> ph{3, 2};
    ph.insert(ph.end(), el2.begin(), el2.end());
    struct Case {
        std::string text;
        std::vector<int32_t> tokens;  // after the length word
        int32_t kind;
    };
    const std::vector<Case> cases{
        {"PP 2 OF /EL2 ", pp2, 3},
        {"PA", {1}, 3},
        {"PL", {2}, 3},
        {"PH OF /EL2 ", ph, 3},
        {"PT PPOS", {5, 20, name_code("PPOS")}, 6},
        {"DPP 3 PDIR", {8, 3, 20, name_code("PDIR")}, 7},
        {"PREVPP PPBO BOLT 4", {9, 20, name_code("PPBO"), 21, 4}, 2},
        {"NEXTPP SPRE", {10, 20, name_code("BSPRE")}, 4},
        {"PA RTEXT", {1, 20, name_code("BRTXT")}, 3},
        {"PA CUTBACK", {1, 22}, 3},
        {"PPLINE NA NORMAL SEGMENT", {11, name_code("NA"), 32, 20, name_code("PLSEG")}, 13},
        // A place makes the phrase a position, an axis a direction.
        {"PPLINE NA X DIR", {11, name_code("NA"), 25, name_code("X")}, 7},
        {"PPLINE NA FROM PPLINE NB VIA SPINE BOUND", {11, name_code("NA"), 26, name_code("NB"), 33, 35}, 6},
        {"PPLINE NA PROPORTION Z DIR", {11, name_code("NA"), 30, 25, name_code("Z")}, 7},
        {"PPLINE NA", {11, name_code("NA")}, 3},
    };
    for (const Case& c : cases) {
        const Phrase p = phrase(c.text, c.text.starts_with("PPLINE") ? "PLINE" : "PPOI");
        EXPECT_EQ(p.status, 0) << c.text << p.errors;
        EXPECT_EQ(p.words, with_length(c.tokens)) << c.text;
        EXPECT_EQ(p.kind, c.kind) << c.text;
    }
    // A position along a p-line and its direction say so themselves.
    EXPECT_EQ(phrase("PPLINE NA", "PLPOSI").words, with_length({11, name_code("NA"), 20, name_code("PLPOS")}));
    EXPECT_EQ(phrase("PPLINE NA", "PLPOSI").kind, 6);
    EXPECT_EQ(phrase("PPLINE NA", "PLDIR").words, with_length({11, name_code("NA"), 20, name_code("PLDIR")}));
}

TEST_F(PhraseCompile, ExpressionsAndPointsInsideAPline) {
    const Phrase distance = phrase("PPLINE NA DISTANCE (5)", "PLINE");
    ASSERT_EQ(distance.status, 0) << distance.errors;
    ASSERT_GE(distance.words.size(), 7u);
    EXPECT_EQ(distance.words[3], 29);
    EXPECT_EQ(distance.words[4], 23);
    // The expression's own stream follows, its first word its length.
    EXPECT_EQ(static_cast<std::size_t>(distance.words[5]) + 5, distance.words.size());

    const Phrase near = phrase("PPLINE NA NEAR DIR E THROUGH E 5", "PLINE");
    ASSERT_EQ(near.status, 0) << near.errors;
    EXPECT_EQ(near.words[3], 34);

    // THRU takes a position: a direction there is the wrong kind.
    EXPECT_EQ(phrase("PPLINE NA THRU E 5", "PLINE").status, 0);
    EXPECT_EQ(phrase("PPLINE NA NEAR E 5 THROUGH E 5", "PLINE").status, kWrongPointKind);
}

TEST_F(PhraseCompile, ErrorsStayWithThePhrase) {
    PPAINI();
    EXPECT_EQ(last_phrase().status, kNoPhraseCompiled);
    EXPECT_EQ(phrase("PP -1").status, kNegativePpointNumber);
    // A later phrase starts clean.
    EXPECT_EQ(phrase("PP 1").status, 0);
}

TEST_F(PhraseCompile, AnInnerPhraseGivesBackTheOuterOne) {
    PPAINI();
    PpointCompileRecord& r = ppoint_compile();
    step(PPOI, 1);
    step(PPID, 2);
    r.error = kNegativePpointNumber;  // the outer phrase has failed
    const int32_t outer_fill = r.fill;
    const int32_t outer_kind = r.kind;
    step(PPOI, 1);
    step(PPID, 3);
    step(PPID, 13);  // PPOS: kind 6
    step(PPOI, 2);
    EXPECT_EQ(r.fill, outer_fill);
    EXPECT_EQ(r.kind, outer_kind);
    EXPECT_EQ(r.error, kNegativePpointNumber);
    // The inner stream lies at the inner start and is what the consumer takes.
    const Phrase inner = last_phrase();
    EXPECT_EQ(inner.status, 0);
    EXPECT_EQ(inner.kind, 6);
    EXPECT_EQ(inner.words, (std::vector<int32_t>{4, 2, 20, name_code("PPOS")}));
    EXPECT_EQ(r.code[static_cast<std::size_t>(outer_fill + 1)], 4);
    step(PPOI, 2);
    EXPECT_EQ(last_phrase().status, kNegativePpointNumber);
    EXPECT_EQ(r.fill, 1);
}

TEST_F(PhraseCompile, NothingIsWrittenPastTheBuffer) {
    PPAINI();
    PpointCompileRecord& r = ppoint_compile();
    step(PPOI, 1);
    // Single tokens up to the last word: the one after it is refused.
    while (r.fill < kPpointCodeWords) step(PPID, 2);
    step(PPID, 3);
    EXPECT_EQ(r.fill, kPpointCodeWords);
    EXPECT_EQ(r.error, kPpointBufferFull);
    step(PPOI, 2);
    EXPECT_EQ(last_phrase().status, kPpointBufferFull);

    // An identification list that would pass word 500 is not begun (the
    // one compiled last is what the step takes).
    const std::vector<int32_t> el2 = identification("/EL2");
    PPAINI();
    r.code.fill(0);
    step(PPOI, 1);
    while (r.fill < kPpointCodeWords - static_cast<int32_t>(el2.size())) step(PPID, 2);
    const int32_t before = r.fill;
    step(PPID, 10);
    EXPECT_EQ(r.fill, before);
    EXPECT_EQ(r.code[static_cast<std::size_t>(before + 1)], 0);
    EXPECT_EQ(r.error, kPpointBufferFull);
    step(PPOI, 2);
    EXPECT_EQ(last_phrase().status, kPpointBufferFull);
}

TEST_F(PhraseCompile, StepsOutsideTheTablesAbandon) {
    for (auto [action, n] : std::vector<std::pair<void (*)(int32_t&), int32_t>>{
             {PPOI, 4}, {PPID, 9}, {PPID, 46}, {PLNID, 5}, {PLNPOS, 21}, {PLNDIR, 8}, {PLNGEN, 9}}) {
        PPAINI();
        step(action, n);
        EXPECT_NE(reported_lines().find("160"), std::string::npos) << n;
        EXPECT_EQ(ppoint_compile().fill, 1);
    }
}

}  // namespace
}  // namespace krv::testing
