// The start index: which calls a token cannot begin, and that walking with it
// (its pairs gathered and written together) delivers, reports and records
// exactly what the full walk does.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "database/dictionary/attlib.h"
#include "module/sp/command_fixture.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/graph_starts.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"

namespace krv::testing {
namespace {

using W = GraphWords;

// ROOT takes, over and over: TWO (TXT, a text, or KEY, a keyword and a
// number, one level further down), KEY, STAR (the star class, which a name
// beginning '*' converts to) or a newline; last OPT (a text or nothing: it
// passes without a token), which ends the command.
void mixed_grammar(GraphWords& g) {
    g.graph("ROOT", 1);
    g.label("start");
    g.node(W::call("TWO"), {}, W::jump("start"));
    g.node(W::call("KEY"), {}, W::jump("start"));
    g.node(W::call("STAR"), {}, W::jump("start"));
    g.node(W::token_class(kClassNewline), {}, W::jump("start"));
    g.node(W::call("OPT"), {}, W::back());
    g.end_of_alternatives();

    g.graph("KEY", 2, 1);
    g.node(W::keyword("KEY", 3), {2}, W::jump("k1"));
    g.end_of_alternatives();
    g.label("k1");
    g.node(W::token_class(kClassSdigit), {3}, W::back());
    g.end_of_alternatives();

    g.graph("OPT", 3, 1);
    g.node(W::token_class(kClassText), {2}, W::back());
    g.node(W::always(), {3}, W::back());
    g.end_of_alternatives();

    g.graph("TXT", 4, 1);
    g.node(W::token_class(kClassText), {2}, W::back());
    g.end_of_alternatives();

    g.graph("TWO", 5, 1);
    g.node(W::call("TXT"), {2}, W::back());
    g.node(W::call("KEY"), {3}, W::back());
    g.end_of_alternatives();

    g.graph("STAR", 6, 1);
    g.node(W::token_class(kClassStar), {2}, W::back());
    g.end_of_alternatives();
}

int32_t header_of(const CommandTables& tables, int32_t graph) { return tables.headers[static_cast<std::size_t>(graph)]; }

TEST(GraphStarts, ACallFailsCertainlyOnlyForClassesNoneOfItsFirstTestsTakes) {
    GraphWords words;
    mixed_grammar(words);
    const CommandTables& tables = words.tables();
    const CiGraphStarts starts(tables);
    struct Case {
        int32_t graph;
        int32_t token_class;
        bool fails;
        int32_t depth;
    };
    const std::vector<Case> cases{
        {2, kClassText, true, 1},   {2, kClassSdigit, true, 1}, {2, kClassWord, false, 0},
        {3, kClassSdigit, false, 0},  // OPT passes without a token
        {4, kClassText, false, 0},  {4, kClassSdigit, true, 1}, {5, kClassSdigit, true, 2},
        {5, kClassText, false, 0},  {5, kClassWord, false, 0},
        {6, kClassName, false, 0},  // "*" names convert to the star class
        {6, kClassText, true, 1},   {1, kClassSdigit, false, 0},
    };
    for (const Case& c : cases) {
        int32_t depth = 0;
        EXPECT_EQ(starts.certainly_fails(header_of(tables, c.graph), c.token_class, depth), c.fails)
            << "graph " << c.graph << " class " << c.token_class;
        if (c.fails) {
            EXPECT_EQ(depth, c.depth) << "graph " << c.graph << " class " << c.token_class;
        }
    }
    int32_t depth = 0;
    EXPECT_FALSE(starts.certainly_fails(header_of(tables, 2), kClassListingPath, depth));
    EXPECT_FALSE(starts.certainly_fails(0, kClassText, depth));
}

// A word is told apart by its first letter: it fails a graph whose keyword
// tests begin with other letters and whose class tests no word passes, and
// never one a dictionary conversion or an always node may pass.
TEST(GraphStarts, AWordFailsCertainlyOnlyWhenNoKeywordBeginsWithItsLetter) {
    GraphWords words;
    mixed_grammar(words);
    words.graph("ATT", 7, 1);
    words.node(W::keyword("ALPHA", 3), {2}, W::back());
    words.node(W::token_class(kClassAnyAttribute), {3}, W::back());
    words.end_of_alternatives();
    const CommandTables& tables = words.tables();
    const CiGraphStarts starts(tables);
    const auto letter = [](char c) { return c - 0x20; };
    struct Case {
        int32_t graph;
        char first;
        bool fails;
        int32_t depth;
    };
    const std::vector<Case> cases{
        {2, 'K', false, 0}, {2, 'X', true, 1},  {5, 'K', false, 0}, {5, 'A', true, 2},
        {6, 'S', true, 1},  // no word is taken as the star class
        {3, 'X', false, 0},  // OPT passes without a token
        {7, 'X', false, 0},  // the dictionary may take any word as an attribute
    };
    for (const Case& c : cases) {
        int32_t depth = 0;
        EXPECT_EQ(starts.certainly_fails(header_of(tables, c.graph), kClassWord, depth, letter(c.first)), c.fails)
            << "graph " << c.graph << " letter " << c.first;
        if (c.fails) {
            EXPECT_EQ(depth, c.depth) << "graph " << c.graph << " letter " << c.first;
        }
    }
    int32_t depth = 0;
    EXPECT_FALSE(starts.certainly_fails(header_of(tables, 2), kClassWord, depth, CiGraphStarts::kAnyLetter));
    const std::vector<int32_t> lower{1, static_cast<int32_t>(uint32_t{'k'} << 24)};
    EXPECT_EQ(CiGraphStarts::word_letter(kClassWord, lower), CiGraphStarts::kAnyLetter);
    EXPECT_EQ(CiGraphStarts::word_letter(kClassText, std::vector<int32_t>{1, 'K' << 24}), CiGraphStarts::kAnyLetter);
}

// What one line gives: the delivered list, the errors and the actions.
struct WalkOutcome {
    ParsedLine parsed;
    std::string errors;
    std::vector<std::pair<int32_t, int32_t>> actions;
    std::vector<std::string> listing;
};

class WalkWithStarts : public CommandPathTest {
protected:
    // Each line parsed from a fresh root, without and with the index.
    void expect_same_walk(const CommandTables& tables, const std::vector<std::string>& lines) {
        const CiGraphStarts starts(tables);
        for (const std::string& line : lines) {
            // The full walk as it was: each pair written as it is recorded.
            ci_set_pairs_gathered(false);
            const WalkOutcome plain = walk(tables, nullptr, line);
            ci_set_pairs_gathered(true);
            const WalkOutcome indexed = walk(tables, &starts, line);
            EXPECT_EQ(plain.parsed.delivered, indexed.parsed.delivered) << line;
            EXPECT_EQ(plain.parsed.incomplete, indexed.parsed.incomplete) << line;
            EXPECT_EQ(plain.parsed.more_input, indexed.parsed.more_input) << line;
            EXPECT_EQ(plain.errors, indexed.errors) << line;
            EXPECT_EQ(plain.actions, indexed.actions) << line;
            EXPECT_EQ(plain.listing, indexed.listing) << line;
        }
    }

    WalkOutcome walk(const CommandTables& tables, const CiGraphStarts* starts, const std::string& line) {
        install(tables, starts);
        recorded_actions().clear();
        WalkOutcome outcome;
        outcome.parsed = parse(line);
        // Each parse is a line of its own: its number is left out.
        outcome.errors = std::regex_replace(errors(), std::regex("In line [0-9]+ "), "In line N ");
        outcome.actions = recorded_actions();
        outcome.listing = listing();
        CIRSTR();
        return outcome;
    }
};

TEST_F(WalkWithStarts, HandBuiltGraphsDeliverTheSameWithAndWithoutTheIndex) {
    GraphWords words;
    mixed_grammar(words);
    expect_same_walk(words.tables(), {"KEY 5", "'a' KEY 7 'b'", "12", "KEY 'x'", "*STAR", "NAME", "", "'a' 'b' 3",
                                      "KEY 5 $Q", "$H 1"});
}

// A chain of calls no token of the line can begin, deeper than the graph
// depth limit: the full walk runs over the limit before it fails, and so
// must the indexed one; a shorter chain is simply stepped past.
TEST_F(WalkWithStarts, ACallChainPastTheDepthLimitStillOverflows) {
    CISTGD(15);
    for (const int32_t links : {5, 20}) {
        GraphWords words;
        words.graph("ROOT", 1);
        words.label("start");
        words.node(W::call("L1"), {}, W::jump("start"));
        words.node(W::token_class(kClassText), {}, W::jump("start"));
        words.node(W::token_class(kClassNewline), {}, W::jump("start"));
        words.end_of_alternatives();
        for (int32_t k = 1; k <= links; ++k) {
            words.graph("L" + std::to_string(k), k + 1);
            if (k < links) {
                words.node(W::call("L" + std::to_string(k + 1)), {}, W::back());
            } else {
                words.node(W::keyword("END", 3), {}, W::back());
            }
            words.end_of_alternatives();
        }
        const CommandTables& tables = words.tables();
        expect_same_walk(tables, {"'text'", "END 'text'", "OMEGA", "ENDS", "E"});
        const CiGraphStarts starts(tables);
        int32_t depth = 0;
        EXPECT_TRUE(starts.certainly_fails(header_of(tables, 2), kClassText, depth));
        EXPECT_EQ(depth, links);
        const WalkOutcome indexed = walk(tables, &starts, "'text'");
        EXPECT_EQ(indexed.parsed.delivered.empty(), links > 15) << links;
        EXPECT_EQ(indexed.errors.find("(47,14)") != std::string::npos, links > 15) << links << indexed.errors;
        // A word no keyword of the chain begins with fails it either way,
        // past the limit by running over it.
        int32_t word_depth = 0;
        EXPECT_TRUE(starts.certainly_fails(header_of(tables, 2), kClassWord, word_depth, 'O' - 0x20));
        EXPECT_EQ(word_depth, links);
        const WalkOutcome word = walk(tables, &starts, "OMEGA");
        EXPECT_EQ(word.errors.find("(47,14)") != std::string::npos, links > 15) << links << word.errors;
    }
}

// Runs of keyword alternatives broken by class tests, a call and an always
// node: a text or a number goes past each run at once, a word still tries
// every keyword, and a listing still shows each test.
TEST_F(WalkWithStarts, KeywordRunsArePassedAsTheFullWalkFailsThem) {
    GraphWords words;
    words.graph("ROOT", 1);
    words.label("start");
    words.node(W::keyword("ALPHA", 3), {2}, W::jump("start"));
    words.node(W::keyword("BETA", 4), {3, 4}, W::jump("start"));
    words.node(W::keyword("GAMMA", 5), {}, W::jump("start"));
    words.node(W::token_class(kClassText), {5}, W::jump("start"));
    words.node(W::keyword("DELTA", 5), {6}, W::jump("start"));
    words.node(W::call("NUM"), {7}, W::jump("start"));
    words.node(W::keyword("EPSILON", 3), {8}, W::jump("start"));
    words.node(W::token_class(kClassNewline), {}, W::jump("start"));
    words.node(W::always(), {9}, W::back());
    words.end_of_alternatives();
    words.graph("NUM", 2, 1);
    words.node(W::keyword("ZETA", 4), {2}, W::back());
    words.node(W::token_class(kClassSdigit), {3}, W::back());
    words.end_of_alternatives();
    expect_same_walk(words.tables(), {"'a'", "GAMMA 'a' DELTA", "7 'b' EPSILON 8", "ZETA", "EPS 'x'", "BET 12",
                                      "ALPHA OMEGA", "$Q", "'a' $Q", "12 $H", ""});
    const CiGraphStarts starts(words.tables());
    EXPECT_FALSE(walk(words.tables(), &starts, "'a' 7 EPSILON").parsed.delivered.empty());
}

// A call chain deeper than the limit among keyword alternatives that a text
// fails: stepping past them together must still overflow where the full
// walk enters the chain, and a shorter chain is stepped past with them.
TEST_F(WalkWithStarts, AlternativesSteppedPastTogetherKeepTheDepthLimit) {
    CISTGD(15);
    for (const int32_t links : {5, 20}) {
        GraphWords words;
        words.graph("ROOT", 1);
        words.label("start");
        words.node(W::keyword("FIRST", 3), {}, W::jump("start"));
        words.node(W::call("L1"), {}, W::jump("start"));
        for (int32_t k = 1; k <= 8; ++k) words.node(W::keyword("KEY" + std::to_string(k), 4), {}, W::jump("start"));
        words.node(W::token_class(kClassText), {2}, W::jump("start"));
        words.node(W::token_class(kClassNewline), {}, W::jump("start"));
        words.end_of_alternatives();
        for (int32_t k = 1; k <= links; ++k) {
            words.graph("L" + std::to_string(k), k + 1);
            if (k < links) {
                words.node(W::call("L" + std::to_string(k + 1)), {}, W::back());
            } else {
                words.node(W::keyword("END", 3), {}, W::back());
            }
            words.end_of_alternatives();
        }
        const CommandTables& tables = words.tables();
        expect_same_walk(tables, {"'text'", "KEY3 'text' KEY8", "END 'text'", "OMEGA", "KEY9", "FIRST KEY1 ZETA"});
        const CiGraphStarts starts(tables);
        const WalkOutcome indexed = walk(tables, &starts, "'text'");
        EXPECT_EQ(indexed.parsed.delivered.empty(), links > 15) << links;
        const WalkOutcome word = walk(tables, &starts, "OMEGA");
        EXPECT_EQ(word.errors.find("(47,14)") != std::string::npos, links > 15) << links << word.errors;
    }
}

// The module's own grammar, over lines of commands, macro lines, bad input
// and listings.
TEST_F(WalkWithStarts, TheMainGrammarDeliversTheSameWithAndWithoutTheIndex) {
    int32_t status = -1;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);
    expect_same_walk(main_command_tables(),
                     {"!sum = !sum + !i * 0.5", "!name = 'B' & !i", "!k = !i - INT(!i / 1000) * 1000 + 1",
                      "!a[!k] = !name", "DO !i FROM 1 TO 10", "ENDDO", "!!G = !a[1000]", "!x = ARRAY()",
                      "NEW ZONE /Z1", "Q NAME", "Q XLEN", "/Z1", "NEXT 2", "$Q", "NEW $H", "!y = (1 + ) 2",
                      "IF (!x EQ 1) THEN", "!t = 'a' + 3 +", "1 2 3", "*", "ATTRIB NAME OF /Z1", "Q (1 + 2)",
                      // Words among the operands, functions and operators.
                      "Q ((XLEN * 2 + YLEN) / 3 GT 150)", "!r = SIN(30) + MAX(1, 2, ATAN(1)) - SQRT(4)",
                      "!l = (XLEN GT 100 AND NOT YLEN LT 20 OR NAME EQ 'B')", "q (xlen + ylen)",
                      "!s = TRIM(SUBS('abc', 2)) & STR(PI)", "!c = COMP 1 OF 2", "!w = (E 100 N 200 WRT /Z1)",
                      "!u = (XLEN BETWEEN 1 AND 2)", "!v = (XLEN INSET (1, 2))", "Q (NOSUCHWORD + 1)",
                      "!z = (1MM + 2 INCHES)", "Q (XLEN", "!q = UNDEF(!x) AND DEFINED(!y)",
                      // Nested output lists.
                      "IF ((!x + 1) GT (2 * !y)) THEN", "!b = ((1 + 2) * (3 - (1)))"});
}

}  // namespace
}  // namespace krv::testing
