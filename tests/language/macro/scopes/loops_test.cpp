// DO loops run in a macro: FROM, TO and BY, plain loops left by BREAK, the
// loop variable while and after the loop runs, blocks found again on later
// passes.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "macro_run.h"
#include "runtime/trace/trace_flags.h"

namespace krv::testing {
namespace {

class Loops : public MacroRunTest {};

TEST_F(Loops, FromToByRunsTheValuesUpToTheLast) {
    struct Case {
        std::string head;
        std::string values;
        std::string after;
    };
    const std::vector<Case> cases = {
        {"DO !i FROM 1 TO 10 BY 3", "' 1 4 7 10'", "10"},
        {"DO !i FROM 10 TO 1 BY -2", "' 10 8 6 4 2'", "2"},
        {"DO !i FROM 0 TO 1 BY 0.25", "' 0 0.25 0.5 0.75 1'", "1"},
        {"DO !i FROM 5 TO 1", "''", "5"},
        {"DO !i FROM 1 TO 4", "' 1 2 3 4'", "4"},
        {"DO !i TO 3", "' 1 2 3'", "3"},
        {"DO !i FROM 2 BY 0", "''", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        EXPECT_EQ(run_macro({"!!T = ''", c.head, "!!T = !!T & ' ' & !i", "ENDDO", "!!A = !i"}), "");
        EXPECT_EQ(global("T"), c.values);
        EXPECT_EQ(global("A"), c.after);
    }
}

TEST_F(Loops, BreakAndSkipLeaveOrContinueTheNearestLoop) {
    struct Case {
        std::string body;  // two lines inside the loop, before the record
        std::string values;
    };
    const std::vector<Case> cases = {
        // The loop's ENDDO has run: BREAK jumps past it.
        {"IF (!i EQ 3) THEN|BREAK", "'12end'"},
        // On the first pass it has not: the lines are passed over up to it.
        {"IF (!i EQ 1) THEN|BREAK", "'end'"},
        {"IF (!i EQ 2) THEN|SKIP", "'1345end'"},
        {"IF (!i EQ 1) THEN|SKIP", "'2345end'"},
        {"IF (TRUE) THEN|BREAK IF (!i GT 3)", "'123end'"},
        {"IF (TRUE) THEN|SKIP IF (!i LT 5)", "'5end'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::size_t bar = c.body.find('|');
        EXPECT_EQ(run_macro({"!!T = ''", "DO !i FROM 1 TO 5", c.body.substr(0, bar), c.body.substr(bar + 1),
                             "ENDIF", "!!T = !!T & !i", "ENDDO", "!!T = !!T & 'end'"}),
                  "");
        EXPECT_EQ(global("T"), c.values);
    }
    // Inner loops are left alone: BREAK ends only the one it is in.
    EXPECT_EQ(run_macro({"!!T = ''", "DO !i FROM 1 TO 2", "DO !j", "!!T = !!T & !i & !j", "BREAK IF (!j EQ 2)",
                         "ENDDO", "ENDDO"}),
              "");
    EXPECT_EQ(global("T"), "'11122122'");
}

TEST_F(Loops, ALoopBodyOfAssignmentsComputesOverEveryPass) {
    EXPECT_EQ(run_macro({"!sum = 0", "!a = ARRAY()", "DO !i FROM 1 TO 2000", "!sum = !sum + !i * 0.5",
                         "!name = 'B' & !i", "!k = !i - INT(!i / 1000) * 1000 + 1", "!a[!k] = !name", "ENDDO",
                         "!!SUM = !sum", "!!E1000 = !a[1000]", "!!E500 = !a[500]", "!!N = !a.SIZE()"}),
              "");
    EXPECT_EQ(global("SUM"), "1000500");
    EXPECT_EQ(global("E1000"), "'B1999'");
    EXPECT_EQ(global("E500"), "'B1499'");
    EXPECT_EQ(global("N"), "1000");
}

TEST_F(Loops, ALoopFirstPassedOverTakesItsBlocksAlongWhenItRuns) {
    // On the first outer pass the inner DO is passed over and built plain,
    // with its IF inside; on the second it runs as FROM/TO/BY.
    EXPECT_EQ(run_macro({"!!T = ''", "DO !j FROM 1 TO 2", "IF (!j EQ 2) THEN", "DO !i FROM 1 TO 2",
                         "IF (TRUE) THEN", "!!T = !!T & !j & !i", "ENDIF", "ENDDO", "ENDIF", "ENDDO"}),
              "");
    EXPECT_EQ(global("T"), "'2122'");
}

TEST_F(Loops, AValueThatCannotBeHadEndsTheMacro) {
    struct Case {
        Lines lines;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"DO !i FROM !NOSUCH TO 3", "!!T = 'ran'", "ENDDO"}, "(2,751)"},
        {{"!u = OBJECT REAL()", "DO !i FROM 1 TO !u", "!!T = 'ran'", "ENDDO"},
         "(46,73)   The expression has no value\n In line 2 of Macro MAC\n"},
        {{"DO !i FROM 'one'", "!!T = 'ran'", "ENDDO"}, "(2,758)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[c.lines.size() - 3]);
        const std::string shown = run_macro(c.lines);
        EXPECT_EQ(shown.substr(0, c.error.size()), c.error) << shown;
        EXPECT_EQ(global("T"), "absent");
    }
}

TEST_F(Loops, APlainLoopCountsUntilItIsLeft) {
    EXPECT_EQ(run_macro({"!!T = ''", "DO !n", "!!T = !!T & ' ' & !n", "BREAK IF (!n GE 3)", "ENDDO", "!!A = !n"}),
              "");
    EXPECT_EQ(global("T"), "' 1 2 3'");
    EXPECT_EQ(global("A"), "3");
}

TEST_F(Loops, TheLoopVariableIsHeldWhileTheLoopRuns) {
    // Refused while it runs...
    std::string shown = run_macro({"!!T = ''", "DO !i FROM 1 TO 3", "!!T = !!T & !i", "!i = 7", "ENDDO"});
    EXPECT_NE(shown.find("In line 4 of Macro MAC"), std::string::npos) << shown;
    EXPECT_EQ(global("T"), "'1'");
    // ...and by an inner loop of the same name.
    shown = run_macro({"DO !i FROM 1 TO 3", "DO !i FROM 1 TO 2", "ENDDO", "ENDDO"});
    EXPECT_EQ(shown.substr(0, 61), "(46,26)   Loop variable !I is held by a loop that is running\n") << shown;
    shown = run_macro({"DO !!G FROM 1 TO 3", "DO !!G", "ENDDO", "ENDDO"});
    EXPECT_EQ(shown.substr(0, 42), "(46,26)   Loop variable !!G is held by a l") << shown;

    // A named variable keeps its last value and is free again after.
    EXPECT_EQ(run_macro({"!!G = 5", "DO !!G FROM 1 TO 2", "ENDDO"}), "");
    const int32_t token = ZEKGTK("G", 1, true);
    ASSERT_NE(token, 0);
    EXPECT_EQ(global("G"), "2");
    const ZEKVariable* variable = zek_current_store().variableOfToken(token);
    ASSERT_NE(variable, nullptr);
    EXPECT_TRUE(variable->isLValue());
    EXPECT_TRUE(variable->isDeletable());
    EXPECT_EQ(run_macro({"DO !!G FROM 1 TO 2", "ENDDO", "!!G = 9"}), "");
    EXPECT_EQ(global("G"), "9");
}

// The loop holds its variable read-only, so no macro text found takes its
// value away; a variable left without one ends the stepping loops with
// (46, 100) and the read's status.
TEST_F(Loops, ALoopVariableWithoutARealValueEndsTheLoop) {
    ZEKVariable* variable = zek_current_store().CreateVariable("", "REAL", false);
    ASSERT_NE(variable, nullptr);
    ASSERT_FALSE(variable->isSet());
    ZEKDoFromToByBlock range;
    range.to = 10.0;
    ZEKDoIndexBlock indices;
    for (ZEKDoBlock* block : std::vector<ZEKDoBlock*>{&range, &indices}) {
        SCOPED_TRACE(block->kind());
        block->setLoopVariable(variable);
        EXPECT_FALSE(block->returnToDo());
        zek_report_pending_error();
        const std::string shown = reported_lines();
        EXPECT_EQ(shown.substr(0, 68), "(46,100)  The loop variable no longer reads as a number (status 73)\n")
            << shown;
        EXPECT_FALSE(variable->isSet()) << "nothing was stored";
    }
    zek_current_store().releaseToken(variable->token());
}

TEST_F(Loops, AnUnnamedLoopVariableGoesWithItsLoop) {
    const int32_t before = zek_engine_data().global_tokens.count();
    EXPECT_EQ(run_macro({"!!T = ''", "DO FROM 1 TO 3", "!!T = !!T & 'x'", "ENDDO", "DO", "BREAK", "ENDDO"}), "");
    EXPECT_EQ(global("T"), "'xxx'");
    EXPECT_EQ(zek_engine_data().global_tokens.count(), before + 1) << "only !!T is new";
}

TEST_F(Loops, APassOverTheBodyFindsTheBlocksOfTheFirst) {
    // The block dump written at each ENDDO shows the same blocks on every pass.
    trace_flags().value[kMacroEngineFlag - 1] = 8;
    ::testing::internal::CaptureStdout();
    const std::string shown = run_macro({"DO !i FROM 1 TO 3", "IF (!i EQ 2) THEN", "ENDIF", "ENDDO"});
    std::cout.flush();
    std::fflush(stdout);
    const std::string dump = ::testing::internal::GetCapturedStdout();
    trace_flags().value[kMacroEngineFlag - 1] = 0;
    EXPECT_EQ(shown, "");
    const std::string pass = std::string(52, '-') +
                             "\n Type: MACRO\n   Block 0 Type: DO FROM/TO/BY   <================ CURRENT BLOCK\r\n"
                             "      Block 0 Type: IF\n";
    int32_t passes = 0;
    for (std::size_t at = dump.find(pass); at != std::string::npos; at = dump.find(pass, at + 1)) ++passes;
    EXPECT_EQ(passes, 3) << dump;
    EXPECT_EQ(dump.find("Block 1"), std::string::npos) << dump;
    // The file scope's dispatcher names each action it runs.
    EXPECT_NE(dump.find("action number : 11\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace krv::testing
