// Kept assignment lines run compiled: which lines the reader takes, and
// loops that run compiled leaving what the records' actions leave, down to
// the pass where a line stops fitting and the full path takes over.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "language/macro/engine/run_state.h"
#include "language/macro/scopes/compiled_assignment.h"
#include "language/values/expression_library.h"
#include "macro_run.h"
#include "system/process/process_exit.h"

namespace krv::testing {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(CompiledAssignment, TheReaderTakesOnlyTheCompiledShape) {
    struct Case {
        std::string line;
        bool compiled;
    };
    const std::vector<Case> cases = {
        {"!sum = !sum + !i * 0.5\n", true},
        {"!name = 'B' & !i", true},
        {"!k = !i - INT(!i / 1000) * 1000 + 1", true},
        {"!a[!k] = !name", true},
        {"!a[INT(!i / 2) + 1] = ('x' & !i) & 'y'", true},
        {"!t = (!a + 1) & 'z'", true},
        // Plain member words of element references, read as attributes.
        {"!t = !e.NAME & ' ' & !e.DESC & ' ' & !e.FUNC", true},
        {"!t = !e.descr&!f.Name", true},
        // Globals, members of more, methods, calls and other functions.
        {"!!g = 1", false},
        {"!g = !!h", false},
        {"!x = !a.SIZE()", false},
        {"!x = !o.NAME.X", false},
        {"!x = !o.NAME[1]", false},
        {"!x = !o.NAME2", false},
        {"!x = !o.:USER", false},
        {"!x = !o.", false},
        {"!x = !!o.NAME", false},
        {"!x = !a[1]", false},
        {"!x = SQRT(!a)", false},
        {"!x = int(!a)", false},
        // Numbers single precision holds only near, units, signs glued on.
        {"!x = 0.1", false},
        {"!x = 16777216", false},
        {"!x = 10mm", false},
        {"!x = 1E3", false},
        {"!x = !a -1", false},
        {"!x = -!a", false},
        // Texts with marks the scanner reads, & beside + without brackets.
        {"!x = 'it''s'", false},
        {"!x = |bar|", false},
        {"!x = 'a' & !b + 1", false},
        // Not an assignment, or more after it.
        {"!x == 1", false},
        {"!x = 1 2", false},
        {"!x = (1", false},
        {"!x.y = 1", false},
        // Conditions: comparisons of sums, AND, OR, NOT and BOOLEAN values.
        {"IF (!i - INT(!i / 1000) * 1000 EQ 0) THEN", true},
        {"if !a gt 2 and not (!b eq 'x') then", true},
        {"ELSEIF (!x LE 1 OR !y NE 2) THEN", true},
        {"BREAK IF (!n GE 9)", true},
        {"SKIP IF (!j NEQ 1)", true},
        {"!b = (!j EQ 2) AND TRUE", true},
        {"IF (!a) THEN", true},
        // The control words alone on their lines.
        {"ELSE", true},
        {"endif", true},
        {"ENDDO ", true},
        {"BREAK", true},
        {"SKIP", true},
        // A list after EQ, BETWEEN, two comparisons, no THEN, more after it,
        // words glued to what follows, and the other statements.
        {"IF (!a EQ (1, 2)) THEN", false},
        {"IF (!a BETWEEN 1 AND 2) THEN", false},
        {"IF (!a EQ 1 EQ TRUE) THEN", false},
        {"IF (!a EQ 1)", false},
        {"IF (!a EQ 1) THEN !x = 1", false},
        {"IF (!a EQ1) THEN", false},
        {"SKIP IF", false},
        {"ENDDO !x", false},
        {"ENDIFX", false},
        {"DO !i FROM 1 TO 10", false},
        // Brackets as deep as the full parse takes, and far deeper ones that
        // are left to it without using up the stack.
        {"!x = " + std::string(20, '(') + "1" + std::string(20, ')'), true},
        {"!x = " + std::string(20'000, '(') + "1" + std::string(20'000, ')'), false},
        {"!x = " + repeated("INT(", 20'000) + "1" + std::string(20'000, ')'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZEKCompiledAssignment::compile(c.line) != nullptr, c.compiled) << c.line.substr(0, 80);
    }
}

class CompiledLines : public MacroRunTest {
protected:
    // The macro run with the compiled lines, then without, in fresh globals:
    // what each reported and left in the globals named.
    struct Run {
        std::string reported;
        std::vector<std::string> globals;
        uint64_t compiled = 0;
    };
    Run run(const Lines& lines, const std::vector<std::string>& names, bool compile) {
        ZekRunState& state = zek_run_state();
        const bool was = state.compile_lines;
        state.compile_lines = compile;
        const uint64_t before = state.compiled_lines_run;
        Run result;
        result.reported = run_macro(lines);
        result.compiled = state.compiled_lines_run - before;
        for (const std::string& name : names) {
            result.globals.push_back(global(name));
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true)) ZEKDVT(token);
        }
        state.compile_lines = was;
        return result;
    }
    void expect_same(const Lines& lines, const std::vector<std::string>& names, bool runs_compiled) {
        const Run compiled = run(lines, names, true);
        const Run full = run(lines, names, false);
        EXPECT_EQ(compiled.reported, full.reported);
        EXPECT_EQ(compiled.globals, full.globals);
        EXPECT_EQ(full.compiled, 0U);
        if (runs_compiled) {
            EXPECT_GT(compiled.compiled, 0U);
        } else {
            EXPECT_EQ(compiled.compiled, 0U);
        }
    }
    // Macros whose compiled lines stop fitting at some pass, each run both
    // ways into the global CY: whether it fails, and the same messages and CY.
    struct FailureCase {
        std::string what;
        Lines lines;
        bool fails;
    };
    void expect_same_failures(const std::vector<FailureCase>& cases) {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(c.what);
            const Run compiled = run(c.lines, {"CY"}, true);
            const Run full = run(c.lines, {"CY"}, false);
            EXPECT_EQ(compiled.reported.empty(), !c.fails) << compiled.reported;
            EXPECT_EQ(compiled.reported, full.reported);
            EXPECT_EQ(compiled.globals, full.globals);
            EXPECT_GT(compiled.compiled, 0U);
        }
    }
};

TEST_F(CompiledLines, TheBenchmarkLoopRunsCompiledToTheSameResults) {
    const Lines loop = {"!sum = 0", "!a = ARRAY()", "DO !i FROM 1 TO 3000", "!sum = !sum + !i * 0.5",
                        "!name = 'B' & !i", "!k = !i - INT(!i / 1000) * 1000 + 1", "!a[!k] = !name", "ENDDO",
                        "!!CSUM = !sum", "!!CA1 = !a[1]", "!!CA1000 = !a[1000]", "!!CN = !name"};
    const Run compiled = run(loop, {"CSUM", "CA1", "CA1000", "CN"}, true);
    EXPECT_EQ(compiled.reported, "");
    EXPECT_EQ(compiled.globals, (std::vector<std::string>{"2250750", "'B3000'", "'B2999'", "'B3000'"}));
    // Every pass of the three plain lines after their first few, and of the
    // element's line once the elements are there.
    EXPECT_GT(compiled.compiled, 3U * 2990U + 1990U);
    expect_same(loop, {"CSUM", "CA1", "CA1000", "CN"}, true);
}

TEST_F(CompiledLines, ALineThatStopsFittingFailsAtThePassTheFullPathFailsAt) {
    // Each line is kept by its third pass and runs compiled from its fourth;
    // it stops fitting at the seventh or later.
    const std::vector<FailureCase> cases = {
        {"made a text",
         {"!x = 1", "DO !i FROM 1 TO 10", "!y = !x * 2 + !i", "!!CY = !y", "IF (!i EQ 7) THEN", "!x.DELETE()",
          "!x = 'now'", "ENDIF", "ENDDO"},
         true},
        {"deleted",
         {"!g = 5", "DO !i FROM 1 TO 10", "!h = !g - !i / 4", "!!CY = !h", "IF (!i EQ 7) THEN", "!g.DELETE()",
          "ENDIF", "ENDDO"},
         true},
        // The full path makes the element again where the compiled form
        // finds none.
        {"element removed",
         {"!a = ARRAY()", "!a[1] = 'p'", "DO !i FROM 1 TO 10", "!a[1] = 'x' & !i", "!!CY = !a[1]",
          "IF (!i EQ 7) THEN", "!a[1].DELETE()", "ENDIF", "ENDDO", "!!CY = !!CY & !a.SIZE()"},
         false},
        {"target made a text",
         {"!t = 0", "DO !i FROM 1 TO 10", "!t = !i * 2", "!!CY = !t", "IF (!i EQ 7) THEN", "!t.DELETE()",
          "!t = 'text'", "ENDIF", "ENDDO"},
         true},
        {"divided by nothing", {"DO !i FROM 1 TO 10", "!q = 6 / (!i - 8)", "!!CY = !q", "ENDDO"}, true},
        {"past a whole number",
         {"!big = 300000000", "DO !i FROM 1 TO 10", "!n = INT(!big * !i) + 1", "!!CY = !n", "ENDDO"}, true},
        // Operands past the plain magnitudes, then past the bound of a product.
        {"past the bounds of a REAL",
         {"!big = 1000", "!v = !big", "DO !i FROM 1 TO 14", "!v = !v * !big", "!!CY = !v", "ENDDO"},
         true},
        {"text too long", {"!s = ''", "DO !i FROM 1 TO 40", "!s = !s & 'abcdefgh'", "!!CY = !s", "ENDDO"}, true},
    };
    expect_same_failures(cases);
}

// Conditions taken compiled choose as the full path chooses, down to
// comparisons within the tolerance and a condition that stops being a
// BOOLEAN or fails at a late pass.
TEST_F(CompiledLines, ConditionsRunCompiledToTheSameBranchesAndExits) {
    struct Case {
        std::string what;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"branches",
         {"!!CY = ''", "DO !i FROM 1 TO 40", "IF (!i - INT(!i / 7) * 7 EQ 0) THEN", "!!CY = !!CY & 'a'",
          "ELSEIF (!i GT 30 AND NOT (!i GE 35)) THEN", "!!CY = !!CY & 'b'", "ELSEIF (!i LT 3 OR !i LE 3) THEN",
          "!!CY = !!CY & 'c'", "ELSE", "!!CY = !!CY & '.'", "ENDIF", "ENDDO"}},
        {"exits",
         {"!!CY = ''", "!n = 0", "DO !i FROM 1 TO 100", "!n = !n + 1", "SKIP IF (!n - INT(!n / 3) * 3 NE 0)",
          "!!CY = !!CY & !n & ' '", "BREAK IF (!n GE 40)", "ENDDO"}},
        {"within the tolerance",
         {"!!CY = ''", "!x = 0", "DO !i FROM 1 TO 20", "!x = !x + 0.1", "IF (!x EQ 1) THEN", "!!CY = !!CY & 'e' & !i",
          "ENDIF", "IF (!x GT 1.5) THEN", "!!CY = !!CY & 'g'", "ENDIF", "ENDDO"}},
        {"texts and BOOLEANs",
         {"!!CY = ''", "!t = 'a'", "!f = FALSE", "DO !i FROM 1 TO 12", "IF (!t EQ 'aaaa' OR !f) THEN",
          "!!CY = !!CY & !i", "ENDIF", "!t = !t & 'a'", "!f = (!i EQ 9)", "ENDDO"}},
        {"no longer a BOOLEAN",
         {"!!CY = ''", "!f = FALSE", "DO !i FROM 1 TO 10", "IF (!f) THEN", "!!CY = !!CY & !i", "ENDIF",
          "IF (!i EQ 7) THEN", "!f.DELETE()", "!f = 1", "ENDIF", "ENDDO"}},
        {"a text compared with a number",
         {"!!CY = ''", "!v = 1", "DO !i FROM 1 TO 10", "BREAK IF (!v GT 5)", "!!CY = !!CY & !i", "IF (!i EQ 6) THEN",
          "!v.DELETE()", "!v = 'six'", "ENDIF", "ENDDO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_same(c.lines, {"CY"}, true);
    }
}

// A control word after a store into an element leaves the access path as
// that store left it, as its records do, and runs compiled all the same.
TEST_F(CompiledLines, ControlWordsAfterAStoreIntoAnElementRunCompiled) {
    const Lines lines = {"!a = ARRAY()", "DO !i FROM 1 TO 60", "IF (!i GT 0) THEN", "!a[!i - INT(!i / 4) * 4 + 1] = !i",
                         "ENDIF", "!a[!i - INT(!i / 3) * 3 + 1] = !i * 2", "ENDDO", "!!CY = !a[2] & ' ' & !a[4]",
                         "!!CZ = !a[7]"};
    const Run compiled = run(lines, {"CY", "CZ"}, true);
    // The IF, both stores, the ENDIF and the ENDDO of every pass but the first few.
    EXPECT_GT(compiled.compiled, 5U * 50U);
    expect_same(lines, {"CY", "CZ"}, true);
}

TEST_F(CompiledLines, RealsWrittenByTextLikeTheFullPath) {
    expect_same({"!!CT = ''", "!w = 0", "!r = ARRAY()", "DO !i FROM 1 TO 12", "!w = !w * 10 + !i / 3",
                 "!t = 'v' & !w & ' ' & (!w * 1000000) & ' ' & (!i / 7)", "!!CT = !!CT & !t", "!r[!i] = !t",
                 "ENDDO", "!!CR = !r[12]", "!!CW = !w"},
                {"CT", "CR", "CW"}, true);
}

// The plain numbers' programs: operands read more than once, constants met
// again, remainders of negative and fractional dividends and of a divisor
// that is a variable, which becomes 0 or takes the quotient past a whole
// number at a late pass; and stores the full path refuses (a loop's own
// variable, an element taken out of its array).
TEST_F(CompiledLines, RemaindersAndRepeatedOperandsRunCompiledToTheSameValues) {
    const std::vector<FailureCase> cases = {
        {"repeated operands",
         {"!!CY = ''", "!x = 3", "DO !i FROM 1 TO 12", "!y = !x * !x - !x / 2 + !i * !i * 2 - 2", "!x = !y - INT(!y / 100) * 100 + 0.5",
          "!!CY = !!CY & ' ' & !y", "ENDDO"},
         false},
        {"remainders",
         {"!!CY = ''", "!n = 5", "DO !i FROM -9 TO 9", "!r = !i - INT(!i / 4) * 4", "!f = (!i + 0.5) - INT((!i + 0.5) / 3) * 3",
          "!v = !i - INT(!i / !n) * !n", "!w = !i - INT(!i / 4) * 5", "!!CY = !!CY & ' ' & !r & ',' & !f & ',' & !v & ',' & !w",
          "ENDDO"},
         false},
        {"a divisor that becomes 0",
         {"!!CY = ''", "!n = 4", "DO !i FROM 1 TO 10", "!r = !i - INT(!i / !n) * !n", "!!CY = !!CY & !r", "!n = 8 - !i",
          "ENDDO"},
         true},
        {"a quotient past a whole number",
         {"!!CY = ''", "!big = 200000000", "DO !i FROM 1 TO 10", "!r = !big * !i - INT(!big * !i / 0.5) * 0.5",
          "!!CY = !!CY & !r", "ENDDO"},
         true},
        {"the loop's own variable", {"DO !i FROM 1 TO 10", "!x = !i * 2", "IF (!i EQ 6) THEN", "!i = !x", "ENDIF", "ENDDO",
                                     "!!CY = !x"},
         true},
        {"an element taken out",
         {"!a = ARRAY()", "!a[1] = 0", "!a[2] = 0", "DO !i FROM 1 TO 10", "!a[!i - INT(!i / 2) * 2 + 1] = !i * 3",
          "IF (!i EQ 6) THEN", "!a[2].DELETE()", "ENDIF", "ENDDO", "!!CY = !a[1] & ' ' & !a[2] & ' ' & !a.SIZE()"},
         false},
    };
    expect_same_failures(cases);
}

// Remainders by constants, which check only that the dividend is inside the
// whole-number bound where that holds every check of their steps: divisors
// of 1, below 1, negative, fractional and past the bound, dividends of 0 of
// both signs, fractional and passing the bound at a late pass; the same
// values and messages as the full path and as each step checked.
TEST_F(CompiledLines, RemaindersByConstantsRunToTheSameValues) {
    const std::vector<FailureCase> cases = {
        {"divisors",
         {"!!CY = ''", "DO !i FROM -6 TO 6", "!x = !i * 1.5", "!a = !x - INT(!x / 1) * 1", "!b = !x - INT(!x / -3) * -3",
          "!c = !x - INT(!x / 2.5) * 2.5", "!d = !x - INT(!x / 0.5) * 0.5", "!e = !i - INT(!i / 3000000000) * 3000000000",
          "!!CY = !!CY & ' ' & !a & ',' & !b & ',' & !c & ',' & !d & ',' & !e", "ENDDO"},
         false},
        {"zeros of both signs",
         {"!!CY = ''", "DO !i FROM 1 TO 8", "!z = 0 * (0 - !i)", "!r = !z - INT(!z / 7) * 7", "!p = 0 * !i",
          "!q = !p - INT(!p / -7) * -7", "!!CY = !!CY & ' ' & !r & ',' & !q & ',' & (!r * 1000000)", "ENDDO"},
         false},
        {"a dividend past the bound",
         {"!!CY = ''", "DO !i FROM 1 TO 12", "!x = 21474836 * 100 + !i * 5", "!r = !x - INT(!x / 7) * 7",
          "!!CY = !!CY & ' ' & !r", "!w = !x - INT(!x / 1) * 1", "!!CY = !!CY & ',' & !w", "ENDDO"},
         true},
    };
    ZekRunState& state = zek_run_state();
    expect_same_failures(cases);
    state.constant_remainders = false;
    expect_same_failures(cases);
    state.constant_remainders = true;
}

TEST_F(CompiledLines, NotRunCompiledWhileTheLibraryTraces) {
    NXFLAG(1);
    const Run traced = run({"DO !i FROM 1 TO 20", "!x = !i * 2", "ENDDO", "!!CX = !x"}, {"CX"}, true);
    NXFLAG(0);
    EXPECT_EQ(traced.compiled, 0U);
    EXPECT_EQ(traced.globals, (std::vector<std::string>{"40"}));
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// A loop's lines read again are taken as the filter would take them, and
// those kept and compiled run from what the last pass kept: with that and
// without it, loops in loops, exits at late passes, branches passed over
// whole and lines that change meaning at a late pass leave the same.
class KeptSteps : public MacroRunTest {
protected:
    struct Run {
        std::string reported;
        std::string global;
        uint64_t steps = 0;
        uint64_t runs = 0;
        uint64_t planned = 0;
    };
    Run run(const Lines& lines, bool steps, bool runs, bool steady = true, bool planned = true, bool two_parses = true) {
        ZekRunState& state = zek_run_state();
        const bool was = state.take_kept_passes;
        const bool runs_were = state.run_kept_lines;
        const bool steady_was = state.steady_kept_runs;
        const bool planned_was = state.plan_kept_steps;
        const bool two_were = state.keep_two_parses;
        state.take_kept_passes = steps;
        state.run_kept_lines = runs;
        state.steady_kept_runs = steady;
        state.plan_kept_steps = planned;
        state.keep_two_parses = two_parses;
        const uint64_t before = state.kept_steps_taken;
        const uint64_t runs_before = state.kept_lines_run;
        const uint64_t planned_before = state.planned_steps_run;
        Run result;
        result.reported = run_macro(lines);
        result.steps = state.kept_steps_taken - before;
        result.runs = state.kept_lines_run - runs_before;
        result.planned = state.planned_steps_run - planned_before;
        result.global = global("KS");
        if (const int32_t token = ZEKGTK("KS", 2, true)) ZEKDVT(token);
        state.take_kept_passes = was;
        state.run_kept_lines = runs_were;
        state.steady_kept_runs = steady_was;
        state.plan_kept_steps = planned_was;
        state.keep_two_parses = two_were;
        return result;
    }
    struct Case {
        std::string what;
        Lines lines;
        uint64_t fewest_steps;
        uint64_t fewest_runs;
        // Steps taken as an earlier pass of the same run found them.
        uint64_t fewest_planned = 0;
    };
    static std::vector<Case> cases() {
        return {
            {"nested loops with exits",
             {"!!KS = ''", "DO !i FROM 1 TO 8", "-- the outer pass", "DO !j FROM 1 TO 5", "SKIP IF (!j EQ 2 AND !i GT 3)",
              "IF (!j GT 3) THEN", "!!KS = !!KS & 'h'", "ELSE", "IF (!i EQ 1) THEN", "!!KS = !!KS & 'o'", "ENDIF",
              "ENDIF", "BREAK IF (!j EQ 4 AND !i EQ 7)", "!!KS = !!KS & !j", "ENDDO", "!!KS = !!KS & '/'", "ENDDO"},
             150, 0},
            {"a variable that becomes a text",
             {"!!KS = ''", "!v = 1", "DO !i FROM 1 TO 9", "!w = !v & 'x'", "!!KS = !!KS & !w", "IF (!i EQ 5) THEN",
              "!v.DELETE()", "!v = 'five'", "ENDIF", "ENDDO"},
             25, 0},
            {"a test that fails at pass 5",
             {"!!KS = ''", "!t = 1", "DO !i FROM 1 TO 9", "IF (!t GT 0) THEN", "!!KS = !!KS & !i", "ENDIF",
              "IF (!i EQ 4) THEN", "!t.DELETE()", "!t = 'x'", "ENDIF", "ENDDO"},
             10, 0},
            {"a loop left by BREAK", {"!!KS = ''", "DO", "!!KS = !!KS & 'a'", "BREAK IF (!!KS EQ 'aaaaaa')", "ENDDO"}, 10, 0},
            // Local lines that run compiled, a branch taken at some passes, an
            // append, a loop left by BREAK and one whose variable becomes a
            // text, the results copied out once the loop is done.
            {"the anchor loop",
             {"!sum = 0", "!parts = ARRAY()", "!a = ARRAY()", "DO !i FROM 1 TO 400",
              "!sum = !sum + !i * 0.5 - (!i - INT(!i / 7) * 7)", "IF (!i - INT(!i / 100) * 100 EQ 0) THEN",
              "!parts.APPEND('E' & !i & ' ')", "ENDIF", "!a[!i - INT(!i / 64) * 64 + 1] = !sum", "ENDDO",
              "!!KS = !sum & ' ' & !parts[4] & ' ' & !a[7]"},
             1'500, 1'500, 1'000},
            {"a compiled loop left by BREAK",
             {"!n = 0", "!t = ''", "DO", "!n = !n + 1", "SKIP IF (!n - INT(!n / 3) * 3 EQ 0)", "!t = !t & !n",
              "BREAK IF (!n GE 40)", "ENDDO", "!!KS = !t"},
             100, 60},
            {"a compiled line whose variable becomes a text",
             {"!v = 2", "!t = ''", "DO !i FROM 1 TO 30", "!w = !v * 2", "!t = !t & !w", "IF (!i EQ 20) THEN",
              "!v.DELETE()", "!v = 'x'", "ENDIF", "ENDDO", "!!KS = !t"},
             60, 40, 50},
            // A block's end, and its ELSE, each reached from two lines, the
            // block run or passed over; a late pass makes the line after it
            // fail, which ends the macro there.
            {"a block's end reached two ways",
             {"!s = 0", "!x = 1", "DO !i FROM 1 TO 60", "IF (!i - INT(!i / 3) * 3 EQ 0) THEN", "!s = !s + 10", "ELSE",
              "!s = !s + 1", "ENDIF", "!s = !s + !x", "IF (!i EQ 45) THEN", "!x.DELETE()", "!x = 'late'", "ENDIF",
              "ENDDO", "!!KS = !s"},
             200, 150, 100},
            // Compiled lines alone until the branch at pass 12 makes the
            // copied value a text: the copy fails at pass 13 and ends the macro.
            {"a compiled copy whose value becomes a text",
             {"!x = 1", "!v = 5", "!t = ''", "DO !i FROM 1 TO 20", "!y = !x * 2", "!t = !t & !y", "!x = !v",
              "IF (!i EQ 12) THEN", "!v.DELETE()", "!v = 'late'", "ENDIF", "ENDDO", "!!KS = !t"},
             50, 40, 30},
        };
    }
};

TEST_F(KeptSteps, LoopsLeaveTheSameTakenAsTheFilterTakesThem) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const Run stepped = run(c.lines, true, false);
        const Run filtered = run(c.lines, false, false);
        EXPECT_EQ(stepped.reported, filtered.reported);
        EXPECT_EQ(stepped.global, filtered.global);
        EXPECT_GE(stepped.steps, c.fewest_steps);
        EXPECT_EQ(filtered.steps, 0U);
    }
}

TEST_F(KeptSteps, LoopsLeaveTheSameRunFromWhatThePassKept) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const Run kept = run(c.lines, true, true);
        const Run stepped = run(c.lines, true, false);
        const Run unsteady = run(c.lines, true, true, false);
        EXPECT_EQ(kept.reported, stepped.reported);
        EXPECT_EQ(kept.global, stepped.global);
        EXPECT_EQ(kept.steps, stepped.steps);
        EXPECT_GE(kept.runs, c.fewest_runs);
        EXPECT_EQ(stepped.runs, 0U);
        // Each line's checks made in full run the same lines to the same end.
        EXPECT_EQ(unsteady.reported, kept.reported);
        EXPECT_EQ(unsteady.global, kept.global);
        EXPECT_EQ(unsteady.runs, kept.runs);
        // Each step found afresh rather than as an earlier pass found it.
        const Run unplanned = run(c.lines, true, true, true, false);
        EXPECT_EQ(unplanned.reported, kept.reported);
        EXPECT_EQ(unplanned.global, kept.global);
        EXPECT_EQ(unplanned.steps, kept.steps);
        EXPECT_EQ(unplanned.runs, kept.runs);
        EXPECT_EQ(unplanned.planned, 0U);
        EXPECT_EQ(unsteady.planned, 0U);
        // A loop that runs kept passes after passes takes them as planned.
        EXPECT_GE(kept.planned, c.fewest_planned);
    }
}

// A line reached from either of two lines keeps a parse for each, and runs
// kept from both: the same messages at the same pass, the same results, as
// with one parse a line that each reading from the other line replaces.
TEST_F(KeptSteps, ALineReachedFromTwoLinesRunsKeptFromBoth) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        const Run two = run(c.lines, true, true);
        const Run one = run(c.lines, true, true, true, true, false);
        EXPECT_EQ(two.reported, one.reported);
        EXPECT_EQ(two.global, one.global);
        EXPECT_EQ(two.steps, one.steps);
        EXPECT_GE(two.runs, one.runs);
        if (c.what == "a block's end reached two ways" || c.what == "the anchor loop") {
            EXPECT_GT(two.runs, one.runs);
        }
    }
}

// A run of kept lines writes the access path once, as its last compiled
// line leaves it, when the run ends (at the macro's end, a line that stops
// fitting, an error, BREAK) or before a call: the path each of these loops
// leaves, and what they report, are those of writing it at every line.
TEST_F(KeptSteps, ARunLeavesTheAccessPathAsItsLinesWriteIt) {
    struct Ended {
        std::string reported;
        NxAccessPath path;
        uint64_t runs = 0;
    };
    const auto run_ending = [&](const Lines& lines, bool owed) {
        ZekRunState& state = zek_run_state();
        const bool was = state.owe_access_paths;
        state.owe_access_paths = owed;
        const uint64_t runs_before = state.kept_lines_run;
        Ended ended;
        ended.reported = run_macro(lines);
        ended.path = nx_record().access_path;
        ended.runs = state.kept_lines_run - runs_before;
        state.owe_access_paths = was;
        return ended;
    };
    const std::vector<std::pair<std::string, Lines>> loops = {
        {"a store at an index ends each pass",
         {"!sum = 0", "!a = ARRAY()", "DO !i FROM 1 TO 300", "!sum = !sum + !i * 0.5",
          "IF (!i - INT(!i / 7) * 7 EQ 0) THEN", "!sum = !sum - 1", "ENDIF", "!a[!i - INT(!i / 50) * 50 + 1] = !sum",
          "ENDDO"}},
        {"a condition ends each pass", {"!n = 0", "DO !i FROM 1 TO 200", "!n = !n + !i", "SKIP IF (!n GT 100000)", "ENDDO"}},
        {"a call between the assignments",
         {"!parts = ARRAY()", "!s = 0", "DO !i FROM 1 TO 120", "!s = !s + 2", "!parts.APPEND(!s)", "!t = !s * 3",
          "ENDDO"}},
        {"left by BREAK after an index", {"!b = ARRAY()", "DO !i FROM 1 TO 1000", "!b[!i] = !i * 2", "BREAK IF (!i GE 77)", "ENDDO"}},
        {"a line that fails at pass 40",
         {"!v = 1", "!w = 0", "DO !i FROM 1 TO 90", "!w = !v * 2 + !i", "IF (!i EQ 39) THEN", "!v.DELETE()", "!v = 'x'",
          "ENDIF", "ENDDO"}},
    };
    for (const auto& [what, lines] : loops) {
        SCOPED_TRACE(what);
        const Ended owed = run_ending(lines, true);
        const Ended written = run_ending(lines, false);
        EXPECT_EQ(owed.reported, written.reported);
        EXPECT_EQ(owed.path.kind, written.path.kind);
        EXPECT_EQ(owed.path.index_flag, written.path.index_flag);
        EXPECT_EQ(owed.path.index, written.path.index);
        EXPECT_EQ(owed.path.name, written.path.name);
        EXPECT_EQ(owed.runs, written.runs);
        EXPECT_GT(owed.runs, 100U);
    }
}

// Ctrl-C while a loop of compiled lines runs as planned steps, each pass
// passing the safe point once: the loop stops with its message, long before
// its end.
TEST_F(KeptSteps, AnInterruptStopsALoopOfPlannedSteps) {
    const Lines lines = {"!s = 0", "!n = 0", "DO !i FROM 1 TO 100000000", "!s = !s + !i * 0.5 - (!i - INT(!i / 7) * 7)",
                         "IF (!i EQ 5) THEN", "!n = !n + 1", "ENDIF", "!n = !n + 0", "ENDDO", "!!KS = !i"};
    ZekRunState& state = zek_run_state();
    const uint64_t planned_before = state.planned_steps_run;
    // Sent as the keyboard's handler sends it, long after the loop's steps
    // have begun to run as planned and long before the loop could end.
    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        exit_record().interrupted.store(1);
    });
    const std::string reported = run_macro(lines);
    sender.join();
    exit_record().interrupted.store(0);
    EXPECT_NE(reported.find("(46,104)"), std::string::npos) << reported;
    EXPECT_EQ(global("KS"), "absent");
    EXPECT_GE(state.planned_steps_run, planned_before + 1'000);
}

}  // namespace
}  // namespace krv::testing
