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

    // Each line parsed from a fresh root with the index, trying every test
    // again for each token and going where the kept descents lead.
    void expect_same_with_descents(const CommandTables& tables, const CiGraphStarts& starts,
                                   const std::vector<std::string>& lines, const std::string& root) {
        for (const std::string& line : lines) {
            ci_set_descents_kept(false);
            const WalkOutcome tried = walk(tables, &starts, line);
            ci_set_descents_kept(true);
            const WalkOutcome kept = walk(tables, &starts, line);
            EXPECT_EQ(tried.parsed.delivered, kept.parsed.delivered) << root << ": " << line;
            EXPECT_EQ(tried.parsed.incomplete, kept.parsed.incomplete) << root << ": " << line;
            EXPECT_EQ(tried.parsed.more_input, kept.parsed.more_input) << root << ": " << line;
            EXPECT_EQ(tried.errors, kept.errors) << root << ": " << line;
            EXPECT_EQ(tried.actions, kept.actions) << root << ": " << line;
            EXPECT_EQ(tried.listing, kept.listing) << root << ": " << line;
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

// A graph that calls itself once for each OPEN and then, for a text, a chain
// of five calls: the descent to the text is worked out at the first depth
// and used again deeper down, until the chain would run over the depth
// limit there, where the walk must overflow as the full walk does.
TEST_F(WalkWithStarts, ADescentKeptAtOneDepthKeepsTheLimitAtAnother) {
    CISTGD(15);
    GraphWords words;
    words.graph("ROOT", 1);
    words.label("start");
    words.node(W::call("P"), {2}, W::jump("start"));
    words.node(W::token_class(kClassNewline), {}, W::jump("start"));
    words.end_of_alternatives();
    words.graph("P", 2, 1);
    words.node(W::keyword("OPEN", 4), {2}, W::jump("inner"));
    words.node(W::call("L1"), {3}, W::back());
    words.end_of_alternatives();
    words.label("inner");
    words.node(W::call("P"), {4}, W::jump("close"));
    words.end_of_alternatives();
    words.label("close");
    words.node(W::keyword("CLOSE", 5), {5}, W::back());
    words.end_of_alternatives();
    for (int32_t k = 1; k <= 5; ++k) {
        words.graph("L" + std::to_string(k), k + 2, 1);
        if (k < 5) {
            words.node(W::call("L" + std::to_string(k + 1)), {2}, W::back());
        } else {
            words.node(W::token_class(kClassText), {2}, W::back());
        }
        words.end_of_alternatives();
    }
    std::vector<std::string> lines;
    for (int32_t depth = 0; depth <= 14; ++depth) {
        std::string line;
        for (int32_t k = 0; k < depth; ++k) line += "OPEN ";
        line += "'t'";
        for (int32_t k = 0; k < depth; ++k) line += " CLOSE";
        lines.push_back(line);
    }
    expect_same_walk(words.tables(), lines);
    const CiGraphStarts starts(words.tables());
    expect_same_with_descents(words.tables(), starts, lines, "ROOT");
    EXPECT_NE(walk(words.tables(), &starts, lines[14]).errors.find("(47,14)"), std::string::npos);
    EXPECT_TRUE(walk(words.tables(), &starts, lines[2]).errors.empty());
}

// Every graph of the module's three grammars as the root a line starts at,
// over lines of commands, expressions, bad input and listings: the walk that
// goes where the descents kept lead gives what trying every test gives, the
// first time a descent is worked out and every time after.
TEST_F(WalkWithStarts, EveryGraphWalksTheSameWithItsDescentsKept) {
    int32_t status = -1;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines{
        "!sum = !sum + !i * 0.5 - (!i - INT(!i / 7) * 7)", "Q ((XLEN * 2 + YLEN) / 3 GT 150)",
        "IF (!i - INT(!i / 1000) * 1000 EQ 0) THEN", "!parts[!parts.SIZE() + 1] = 'E' & !i & ' '",
        "DO !i FROM 1 TO 1000000 BY 2", "NEW BOX /B1 XLEN 100 YLEN 2MM", "(1 + ) 2", "((1)", "1E3 + 2",
        "!w = (E 100 N 200 U 3 WRT /Z1)", "NAME OF OWNER OF /B1", "'text' 12 -3.5 /Z1 *", "100MM E100N200",
        "XLEN BETWEEN 1 AND 2", "ALL BRAN WITH (PURP EQ 'X')", "ON", "OFF 2", "$Q", "Q $H", "2 $H 1", "",
        "NOSUCHWORD", "= + - * / ( ) [ ] ,", "SPOOL NUMBER ON", "ROUTE AUTO", "ISO 1", "TRUE OR NOT FALSE",
    };
    for (const CommandTables* module :
         {&main_command_tables(), &router_command_tables(), &isometric_command_tables()}) {
        // A copy of the words whose root is moved from graph to graph: the
        // index does not read the root's word.
        std::vector<int32_t> words(module->words.begin(), module->words.end());
        CommandTables tables = *module;
        tables.words = words;
        const CiGraphStarts starts(tables);
        for (int32_t graph = 1; graph <= tables.graph_count; ++graph) {
            const int32_t header = tables.headers[static_cast<std::size_t>(graph)];
            if (header == 0) continue;
            words[1] = header;
            expect_same_with_descents(tables, starts, lines, std::string(command_graph_name(tables, graph)));
        }
    }
}

// Lines of one command that runs over several: each line starts where the
// last left the walk, with the descents kept and without.
TEST_F(WalkWithStarts, ACommandOverSeveralLinesWalksTheSameWithItsDescentsKept) {
    int32_t status = -1;
    ATTOPE("/" KRV_ATTLIB_FILE, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> lines{"!x = (1 +", "2 *", "(XLEN", "+ 3))", "NEW BOX", "XLEN 3 (", "1 + ", "bad )",
                                         "Q XLEN"};
    const CiGraphStarts starts(main_command_tables());
    std::vector<WalkOutcome> outcomes[2];
    for (const bool kept : {false, true}) {
        ci_set_descents_kept(kept);
        install(main_command_tables(), &starts);
        for (const std::string& line : lines) {
            recorded_actions().clear();
            WalkOutcome outcome;
            outcome.parsed = parse(line);
            outcome.errors = std::regex_replace(errors(), std::regex("In line [0-9]+ "), "In line N ");
            outcome.actions = recorded_actions();
            outcomes[kept ? 1 : 0].push_back(outcome);
        }
        CIRSTR();
        ci_restart_at_root();
    }
    ci_set_descents_kept(true);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(outcomes[0][k].parsed.delivered, outcomes[1][k].parsed.delivered) << lines[k];
        EXPECT_EQ(outcomes[0][k].parsed.more_input, outcomes[1][k].parsed.more_input) << lines[k];
        EXPECT_EQ(outcomes[0][k].errors, outcomes[1][k].errors) << lines[k];
        EXPECT_EQ(outcomes[0][k].actions, outcomes[1][k].actions) << lines[k];
    }
}

}  // namespace
}  // namespace krv::testing
