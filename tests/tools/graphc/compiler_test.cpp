// The compiler in the test process: the words a grammar lowers to, and the
// refusals with their lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "grammar_compiler.h"
#include "grammar_fixture.h"
#include "grammar_reader.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

using krv_tools::graphc::CompiledTables;
using krv_tools::graphc::GrammarError;

// The fixture's bodies begin at this line.
constexpr int kFirstBodyLine = 67;

CompiledTables compile(const std::string& text) {
    return krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(text));
}

int32_t packed(const char (&four)[5]) {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w = (w << 8) | static_cast<unsigned char>(four[i]);
    return static_cast<int32_t>(w);
}

TEST(GraphCompiler, LowersStatesNodesAndKeywordEntriesToTheTableLayout) {
    const CompiledTables t = compile(fixture_grammar(
        "graph MAIN\n"
        "  top: ( <C1> | ACT ) goto top\n"
        "end\n"
        "graph ACT entry @1 \"Act\"\n"
        "  'ABC/DEFG' @2 [ <2> @3 ]\n"
        "end\n"));
    ASSERT_EQ(t.words.size(), 200u);
    EXPECT_EQ(t.words[1], 173);
    // Class 1's entry: its label in the first word, the second word 0.
    EXPECT_EQ(t.words[2], -1);
    EXPECT_EQ(t.words[3], packed("C1  "));
    EXPECT_EQ(t.words[4], 0);
    EXPECT_EQ(t.words[170], -99);
    const std::vector<int32_t> graphs(t.words.begin() + 173, t.words.end());
    const std::vector<int32_t> expected = {
        1, 176, 0,                              // MAIN's header
        2, -176, 181, -176, -1,                 // newline or a call of ACT, back to the start
        2, 185, 1, packed("Act "),              // ACT's header, entry step 1
        -195, 2, -189, -1,                      // the keyword, step 2
        5, 3, 0, 0, 0, -1,                      // a word with step 3, or return
        3, 3, 7, packed("ABCD"), packed("EFG "),  // the keyword entry
    };
    EXPECT_EQ(graphs, expected);
    EXPECT_EQ(t.headers, (std::vector<int32_t>{0, 173, 181, 0, 0, 0}));
    EXPECT_EQ(t.names, "MAIN  ACT   SUB   NOACT BUILT ");
    EXPECT_EQ(t.actions, (std::vector<std::string>{"", "", "ACT", "ACT", "", "BUILT"}));
    EXPECT_EQ(t.generated, std::vector<std::string>{"ACT"});
    ASSERT_EQ(t.step_sources.size(), 3u);
    EXPECT_EQ(t.step_sources[0].line, kFirstBodyLine + 3);
    EXPECT_EQ(t.step_sources[2].step, 3);
    EXPECT_EQ(t.step_sources[2].line, kFirstBodyLine + 4);
}

TEST(GraphCompiler, SharesKeywordEntriesAndKeepsTheExpandingForm) {
    const CompiledTables t = compile(fixture_grammar(
        "graph MAIN\n  top: ( ACT | 'ZZ' 'ABC' ) goto top\nend\n"
        "graph ACT\n  'ABC' ( 'ABC' | 'XY/Z'! )\nend\n"));
    // Two entries of ABC are one; XY/Z! keeps minimum -2; ZZ one more.
    const auto count = std::count(t.words.begin(), t.words.end(), packed("ABC "));
    EXPECT_EQ(count, 1);
    const auto at = std::find(t.words.begin(), t.words.end(), packed("XYZ "));
    ASSERT_NE(at, t.words.end());
    EXPECT_EQ(*(at - 3), -2);
    EXPECT_EQ(*(at - 1), 3);
}

TEST(GraphCompiler, AStepsLineRaisesTheHighestStep) {
    const std::string root = "graph MAIN\n  top: ( <1> | ACT ) goto top\nend\n";
    EXPECT_NO_THROW(compile(fixture_grammar("steps 323\n" + root + "graph ACT\n  <2> @323\nend\n")));
}

TEST(GraphCompiler, RefusesWhatTheInterpreterWouldNotTakeAsMeant) {
    struct Case {
        std::string bodies;
        int line;  // within the bodies
        std::string message;
    };
    const std::string root = "graph MAIN\n  top: ( <1> | ACT ) goto top\nend\n";  // lines 1-3
    const std::vector<Case> cases = {
        {root + "graph ACT\n  NOPE\nend\n", 5, "unknown graph NOPE"},
        {root + "graph ACT\n  SUB\nend\n", 5, "graph SUB has no body"},
        {root + "graph ACT\n  <2>\nend\ngraph ACT\n  <3>\nend\n", 7, "a second body"},
        {root + "graph ACT\n  <2>\nend\ngraph OTHER\n  <3>\nend\n", 7, "not in the routine table"},
        {root + "graph ACT\n  <2> @176\nend\n", 5, "outside 1 to 175"},
        {root + "graph ACT\n  <2> @0\nend\n", 5, "outside 1 to 175"},
        {"steps 300\n" + root + "graph ACT\n  <2> @301\nend\n", 6, "outside 1 to 300"},
        {"steps 0\n" + root + "graph ACT\n  <2>\nend\n", 1, "below the list steps"},
        {root + "graph ACT\n  <2> @open <3> @close\nend\ngraph NOACT\n  <2> @1\nend\n", 8, "has no action"},
        {"graph MAIN entry @1\n  top: <1> goto top\nend\n", 1, "has no action"},
        {root + "graph ACT\n  BUILT\nend\ngraph BUILT\n  <2> @3 <3> @4\nend\n", 8, "has no step 4"},
        {root + "graph ACT\n  'AB1'\nend\n", 5, "1 to 120 letters"},
        {root + "graph ACT\n  '" + std::string(121, 'A') + "'\nend\n", 5, "1 to 120 letters"},
        {root + "graph ACT\n  '/AB'\nend\n", 5, "at most one '/'"},
        {root + "graph ACT\n  'VOSK/ABCDEF'\nend\n", 5, "VOSK"},
        {root + "graph ACT\n  ( 'ABC/DEF' |\n 'AB/CX' )\nend\n", 6, "can match one word"},
        {root + "graph ACT\n  ( always | <2> )\nend\n", 5, "always node that is not the last"},
        {root + "graph ACT\n  ( <2> | 'ABC' )\nend\n", 5, "always takes first"},
        {root + "graph ACT\n  ( <3> | <3> <4> )\nend\n", 5, "always takes first"},
        {root + "graph ACT\n  SUB <2>\nend\ngraph SUB\n  [ <4> ] ACT\nend\n", 8, "call cycle"},
        {root + "graph ACT\n  { [ <2> ] }\nend\n", 5, "consumes no token"},
        {root + "graph ACT\n  a: [ <2> ] goto a\nend\n", 5, "consumes no token"},
        {root + "graph ACT\n  <2> goto nowhere\nend\n", 5, "unknown label"},
        {root + "graph ACT\n  <2> goto a <3>\nend\n", 5, "nothing after a goto"},
        {root + "graph ACT\n  <C50>\nend\n", 5, "unknown token class"},
        {root + "graph ACT\n  <50>\nend\n", 5, "not 1 to 49, 70 to 76 or 99"},
        {root + "graph ACT\n  <2>\n", 6, "without 'end'"},
        {"graph MAIN\n  ACT\nend\ngraph ACT\n  <2>\nend\n", 2, "can return"},
        {"graph MAIN\n  top: [ <2> ] goto top\nend\n", 2, "consumes no token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodies);
        try {
            compile(fixture_grammar(c.bodies));
            ADD_FAILURE() << "accepted";
        } catch (const GrammarError& e) {
            EXPECT_EQ(e.line(), kFirstBodyLine - 1 + c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(GraphCompiler, RefusesABrokenRoutineTableOrLabelList) {
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    const std::string body = "graph MAIN\n top: <1> goto top\nend\n";
    const std::string labels = class_label_lines();
    const std::vector<Case> cases = {
        {"root MAIN\n" + labels + "routines\n 1 MAIN 0 -\n 3 ACT 0 ACT\nend\n" + body, 61, "graph 2 is due"},
        {"root MAIN\n" + labels + "routines\n 1 MAIN 0 -\n 2 MAIN 0 ACT\nend\n" + body, 61, "given twice"},
        {"root MAIN\ntotals graphs=1 actions=1\n" + labels + "routines\n 1 MAIN 0 -\nend\n" + body, 2, "actions=1"},
        {"root MAIN\n" + labels + "built ACT\nroutines\n 1 MAIN 0 -\nend\n" + body, 59, "serves no graph"},
        {"root MAIN\nlabel 2 WORD\n", 2, "label of class 1"},
        {"root MAIN\n" + labels + "routines\n 1 MAIN 0 -\nend\n", 1, "has no body"},
        {"root NOPE\n" + labels + "routines\n 1 MAIN 0 -\nend\n" + body, 1, "unknown root"},
        {"root MAIN\n" + labels + "routines\n 1 MAIN 0 -\nend\n" + body + "graph MAIN\n <2>\nend\n", 65, "a second body"},
        {"root MAIN\n" + labels + "routines\n 1 main 0 -\nend\n", 60, "graph name"},
        {"root MAIN\n" + labels + "weird\n", 59, "unknown directive"},
        {"root MAIN ; \n", 1, "unexpected character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            compile(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const GrammarError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(GraphCompiler, TakesGraphsFromAnotherGrammarByName) {
    const std::string main = fixture_grammar(
        "graph MAIN\n top: ( <1> | ACT ) goto top\nend\ngraph ACT\n 'ABC' @1 SUB\nend\ngraph SUB\n <2> @2\nend\n");
    const std::string sub = fixture_grammar("take ACT SUB from \"main.grm\"\ngraph MAIN\n top: ( ACT | <3> ) goto top\nend\n");
    const krv_tools::graphc::GrammarLoader loader = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "main.grm") return main;
        return std::nullopt;
    };
    const CompiledTables taken = krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(sub, loader));
    EXPECT_NE(taken.headers[2], 0);
    EXPECT_NE(taken.headers[3], 0);
    // The taken steps are reported at the take line.
    ASSERT_FALSE(taken.step_sources.empty());
    EXPECT_EQ(taken.step_sources[0].line, kFirstBodyLine);
    try {
        krv_tools::graphc::read_grammar(fixture_grammar("take NOPE from \"main.grm\"\n"), loader);
        ADD_FAILURE() << "accepted";
    } catch (const GrammarError& e) {
        EXPECT_EQ(e.line(), kFirstBodyLine);
    }
}

TEST(GraphCompiler, ASubModeTakesGraphsWithTheirRoutinesAndWithoutWhatItLacks) {
    const std::string main = "root MAIN\n" + class_label_lines() +
                             "built BUILT steps 1-3\n"
                             "routines\n  1 MAIN 0 -\n  2 ACT 0 ACT\n  3 SUB 0 ACT\n  4 EXTRA 0 ACT\n  5 BUILT 0 BUILT\nend\n"
                             "graph MAIN\n top: ( <1> | ACT | BUILT ) goto top\nend\n"
                             "graph ACT\n 'ABC' @1 [ SUB | EXTRA @3 ] @2\nend\n"
                             "graph SUB\n <2> @2\nend\n"
                             "graph EXTRA\n <4> @4\nend\n"
                             "graph BUILT\n 'B' @2 [ 'C' @3 ]\nend\n"
                             "graph NEEDS\n 'N' EXTRA\nend\n";
    const krv_tools::graphc::GrammarLoader loader = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "main.grm") return main;
        return std::nullopt;
    };
    // ACT has no routine here; EXTRA is not in this grammar at all.
    const std::string head = "root MAIN\n" + class_label_lines() +
                             "routines\n  1 MAIN 0 -\n  2 ACT 0 -\n  3 SUB 0 ACT\n  4 BUILT 0 BUILT\n  5 NEEDS 0 -\nend\n";
    const std::string root = "graph MAIN\n top: ( <1> | ACT | BUILT ) goto top\nend\n";
    const CompiledTables sub = krv_tools::graphc::compile_grammar(
        krv_tools::graphc::read_grammar(head + "take ACT SUB BUILT from \"main.grm\"\n" + root, loader));
    // The routines are the main grammar's to define or stand in for.
    EXPECT_TRUE(sub.generated.empty());
    EXPECT_EQ(sub.actions[2], "");
    // ACT's steps are kept for the dispatcher to report; EXTRA's step is gone.
    std::set<int32_t> act_steps;
    for (const auto& source : sub.step_sources)
        if (source.graph == 2) act_steps.insert(source.step);
    EXPECT_EQ(act_steps, (std::set<int32_t>{1, 2}));

    struct Case {
        std::string takes;
        std::string message;
    };
    const std::vector<Case> refused = {
        {"take NEEDS from \"main.grm\"\n", "cannot do without"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.takes);
        try {
            krv_tools::graphc::compile_grammar(krv_tools::graphc::read_grammar(head + c.takes + root + "graph ACT\n 'A' @1\nend\ngraph BUILT\n 'B' @2\nend\n", loader));
            ADD_FAILURE() << "accepted";
        } catch (const GrammarError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The main grammar's built steps bound what a taken body records.
    const std::string wider = main;
    const krv_tools::graphc::GrammarLoader narrow = [&](const std::string& name) -> std::optional<std::string> {
        if (name != "main.grm") return std::nullopt;
        std::string text = wider;
        text.replace(text.find("built BUILT steps 1-3"), 21, "built BUILT steps 1-2");
        return text;
    };
    try {
        krv_tools::graphc::compile_grammar(
            krv_tools::graphc::read_grammar(head + "take ACT SUB BUILT from \"main.grm\"\n" + root, narrow));
        ADD_FAILURE() << "accepted";
    } catch (const GrammarError& e) {
        EXPECT_NE(std::string(e.what()).find("has no step 3"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace krv::testing
