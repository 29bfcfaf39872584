// Kept method-call lines run compiled: which lines the reader takes, and
// loops whose APPEND runs compiled leaving what the method dispatch leaves,
// down to the pass where the line stops fitting and the full path takes over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/scopes/compiled_method_call.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "macro_run.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

// compile() is given nothing but the text of a line, so these cases fix the accepted grammar
// without any variable existing. Letter case, blanks round the line or its arguments, and a
// closing newline make no difference. Append is the narrow shape, one local appended to one local;
// a quoted text or a second argument turns the same method into the general call. Three calls
// inside one another are still taken, as in MAX(MIN(SQRT())), while four are refused.
TEST(CompiledMethodCall, TheReaderTakesOnlyTheCompiledShapes) {
    // The three outcomes a line can have: the APPEND shape, the general call shape, or refused,
    // which leaves the line to the full path.
    enum class Shape { append, call, none };
    struct Case {
        std::string line;
        Shape shape;
    };
    const std::vector<Case> cases = {
        {"!out.APPEND(!t)\n", Shape::append},
        {"  !out.append( !t )  ", Shape::append},
        {"!Out_2.Append(!T9)", Shape::append},
        // Any other call of a method on a local, its arguments locals,
        // numbers or quoted texts, its result dropped or given to a local.
        {"!out.APPENDARRAY(!t)", Shape::call},
        {"!out.SIZE()", Shape::call},
        {"!out.APPEND('x')", Shape::call},
        {"!out.APPEND(!t, !u)", Shape::call},
        {"!n = !out.APPEND(!t)", Shape::call},
        {"!d = !p.DISTANCE(!q)", Shape::call},
        {"!q = !q.OFFSET( !dir , 1.5 )", Shape::call},
        {"!s=!x.STRING('D2')", Shape::call},
        // Globals, and calls inside the arguments.
        {"!!out.APPEND(!t)", Shape::call},
        {"!out.APPEND(!!t)", Shape::call},
        {"!!n = !out.SIZE()", Shape::call},
        {"!d = !p.DISTANCE(!q.OFFSET(!dir, 1))", Shape::call},
        {"!f.WRITERECORD(!v.STRING(!fmt))", Shape::call},
        {"!m = !x.MAX(1, !y.MIN(!!z.SQRT()), 'a')", Shape::call},
        {"!out.APPEND(!t.NAME())", Shape::call},
        // Members, elements, signs, blanks inside the call's name, deleting,
        // calls nested deeper than the line may hold, more after the call.
        {"!out.APPEND(!t.NAME)", Shape::none},
        {"!out.APPEND(!a[1])", Shape::none},
        {"!out[1].APPEND(!t)", Shape::none},
        {"!!!out.APPEND(!t)", Shape::none},
        {"!a.M(!b.M(!c.M(!d.M(!e))))", Shape::none},
        {"!a.M(!b.DELETE())", Shape::none},
        {"!m = !x.SQRT().MAX(1)", Shape::none},
        {"!q = !q.OFFSET(!dir, -1)", Shape::none},
        {"!q = !q.OFFSET(!dir, 1e3)", Shape::none},
        {"!s = !x.STRING('it''s')", Shape::none},
        {"!x.DELETE()", Shape::none},
        {"!out.APPEND(!t) !x", Shape::none},
        {"!n = !out.SIZE() + 1", Shape::none},
        {"!out.APPEND(!t", Shape::none},
        {"!out .APPEND(!t)", Shape::none},
        {"!out.APPEND (!t)", Shape::none},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ZEKCompiledMethodCall> compiled = ZEKCompiledMethodCall::compile(c.line);
        // The null test has to come first, because general() may be asked only of a line that was
        // taken. A null result is a refused line and not an error.
        const Shape shape = compiled == nullptr ? Shape::none : compiled->general() ? Shape::call : Shape::append;
        // A mismatch is reported with the line's own text and the loop goes on, so one run shows
        // every line whose shape has changed.
        EXPECT_EQ(shape, c.shape) << c.line;
    }
}

// Runs the same macro under different settings of the run state's switches and compares what is
// left behind. Equal messages and globals show that the answers agree. Equal token and serial
// movements show that nothing later in the session could tell the ways apart.
class CompiledMethodCalls : public MacroRunTest {
protected:
    // What one run leaves for comparison. The counts are differences over that run and not
    // absolute values, since the counters carry on from one macro to the next.
    struct Run {
        // The messages the macro gave; empty means that it ended without an error.
        std::string reported;
        // In the order of the names asked for, so globals[2] belongs to the third name. Tests that
        // index into it depend on that order.
        std::vector<std::string> globals;
        // Counts every compiled line that ran, assignments included. A count above zero therefore
        // does not prove that a method call ran compiled; for that it is compared with a run that
        // has only the calls switched off.
        uint64_t compiled = 0;
        // How far the token and serial counters moved: the compiled line
        // takes its copy's token where the full path takes it.
        int64_t tokens = 0;
        uint64_t serials = 0;
    };
    // The macro run with the compiled lines or without, the named globals
    // read and deleted after it.
    Run run(const Lines& lines, const std::vector<std::string>& names, bool compile, bool in_place = true,
            bool calls = true) {
        // This is a reference to state that outlives the run, so the three switches set below
        // would also hold for later runs and tests if they were not put back at the end.
        ZekRunState& state = zek_run_state();
        const bool was = state.compile_lines;
        const bool was_in_place = state.direct_appends;
        const bool were_calls = state.compile_calls;
        state.compile_lines = compile;
        state.direct_appends = in_place;
        state.compile_calls = calls;
        // Taken after the switches are set and right before the macro, so that the differences
        // cover the macro alone.
        const uint64_t before = state.compiled_lines_run;
        const ZekEngineData& engine = zek_engine_data();
        const int32_t tokens_before = engine.token_counter;
        const uint64_t serials_before = engine.serial_counter;
        Run result;
        result.reported = run_macro(lines);
        // All three differences are taken before the globals are read and deleted, so whatever
        // that clean-up does to the counters stays out of the figures.
        result.compiled = state.compiled_lines_run - before;
        // Widened before the subtraction: two 32-bit counters can lie further apart than 32 bits
        // hold. The type is signed, so a counter that moved backwards would show as a negative
        // figure.
        result.tokens = int64_t{engine.token_counter} - tokens_before;
        result.serials = engine.serial_counter - serials_before;
        for (const std::string& name : names) {
            result.globals.push_back(global(name));
            // A zero token means there is no such global, so there is nothing to delete. Deleting
            // matters because the same lines are run several times: a global left by one run would
            // be found by the next, with its old value and kind, and the runs would no longer
            // start alike.
            if (const int32_t token = ZEKGTK(name, static_cast<int32_t>(name.size()), true)) ZEKDVT(token);
        }
        state.compile_lines = was;
        state.direct_appends = was_in_place;
        state.compile_calls = were_calls;
        return result;
    }

    // One macro's results under three settings. The middle one separates two effects: it still
    // compiles the other lines, so what differs between it and the first comes from the compiled
    // calls alone.
    struct Ways {
        Run compiled;
        // Lines are compiled here but calls are not. In the tests that do not use this struct, the
        // variable named full is instead a run with no compiled lines at all.
        Run full;
        Run none;
    };
    // The lines run once for what the engine makes at its first error, then
    // compiled, with the calls run by their records and with no compiled
    // lines: the same messages and globals each way and, where no failed
    // call was handed on, the counters moved alike, so that every later
    // variable takes the same token.
    Ways run_each_way(const Lines& lines, const std::vector<std::string>& names, bool fails, bool counters) {
        run(lines, names, false);
        // A braced list is evaluated from left to right, so the runs take place in the order of
        // the members: calls compiled, calls by their records, nothing compiled.
        Ways ways{run(lines, names, true), run(lines, names, true, true, false), run(lines, names, false)};
        // Checked against what the case expects and not only between the runs, since three runs
        // that all wrongly failed, or all wrongly passed, would still agree with each other.
        EXPECT_EQ(ways.compiled.reported.empty(), !fails) << ways.compiled.reported;
        EXPECT_EQ(ways.compiled.reported, ways.full.reported);
        EXPECT_EQ(ways.compiled.reported, ways.none.reported);
        EXPECT_EQ(ways.compiled.globals, ways.full.globals);
        EXPECT_EQ(ways.compiled.globals, ways.none.globals);
        // Serials are compared only between the two runs that compile lines; against the run
        // without compiled lines just the tokens are.
        if (counters) {
            EXPECT_EQ(ways.compiled.tokens, ways.full.tokens);
            EXPECT_EQ(ways.compiled.serials, ways.full.serials);
            EXPECT_EQ(ways.compiled.tokens, ways.none.tokens);
        }
        return ways;
    }
};

// Every pass appends a text, a number and a boolean, so 200 passes make 600 elements. Pass 200
// fills 598 to 600 with 'v200', 200 / 4 = 50 and TRUE, which is what the checks on elements 599
// and 600 expect. Each APPEND runs compiled from its fourth pass, giving 3 * 197 = 591 runs, so
// the bound of 3 * 190 = 570 leaves some room.
TEST_F(CompiledMethodCalls, AnAppendLoopRunsCompiledToTheSameArray) {
    // The array's elements and the tokens they took: a later line made from
    // a fresh token shows whether the counters moved as the full path's do.
    const Lines loop = {"!out = ARRAY()", "!t = 'x'", "!r = 0", "!b = TRUE",
                        "DO !i FROM 1 TO 200", "!t = 'v' & !i", "!out.APPEND(!t)", "!r = !i / 4", "!out.APPEND(!r)",
                        "!out.APPEND(!b)", "ENDDO", "!!AN = !out.SIZE()", "!!A1 = !out[1]", "!!A599 = !out[599]",
                        "!!A600 = !out[600]", "!!A2 = !out[2]", "!!AS = !out.STRING()"};
    // The checks below pick results by position: index 0 is the size, 2 is element 599 and 3 is
    // element 600. A name added anywhere but at the end would shift them.
    const std::vector<std::string> names = {"AN", "A1", "A599", "A600", "A2", "AS"};
    const Run compiled = run(loop, names, true);
    const Run full = run(loop, names, false);
    EXPECT_EQ(compiled.reported, "");
    EXPECT_EQ(compiled.reported, full.reported);
    EXPECT_EQ(compiled.globals, full.globals);
    EXPECT_EQ(compiled.tokens, full.tokens);
    EXPECT_EQ(compiled.serials, full.serials);
    EXPECT_EQ(compiled.globals[0], "600");
    EXPECT_EQ(compiled.globals[2], "50");
    EXPECT_EQ(compiled.globals[3], "TRUE");
    // Shows that the switch really turns compiled lines off; otherwise the comparisons above would
    // set the compiled path against itself.
    EXPECT_EQ(full.compiled, 0U);
    // The three APPEND lines of nearly every pass, besides the assignments.
    EXPECT_GT(compiled.compiled, 3U * 190U);
}

// Where a case sets !!CY to the pass number after the APPEND, the global tells how far the macro
// came. With the target made a text at pass 3, passes 1 to 3 set it to 3, then the APPEND of pass
// 4 fails and 3 remains. A compiled line that failed a pass early or late would leave another
// number. Not every change is an error: an argument turned from a text into the number 7 is still
// appended, so that macro runs to its end.
TEST_F(CompiledMethodCalls, ALineThatStopsFittingFailsAtThePassTheFullPathFailsAt) {
    struct Case {
        std::string what;
        Lines lines;
        // Whether the macro is expected to end with a message. The text of the message is not
        // spelled out; it only has to be the same on both paths.
        bool fails;
    };
    // The APPEND line is kept by its second pass, proved on its third and
    // runs compiled from its fourth; it stops fitting at the third or later.
    const std::vector<Case> cases = {
        {"target made a text at pass 3",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !i", "IF (!i EQ 3) THEN",
          "!a.DELETE()", "!a = 'text'", "ENDIF", "ENDDO"},
         true},
        {"target made a text at pass 6",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !i", "IF (!i EQ 6) THEN",
          "!a.DELETE()", "!a = 'text'", "ENDIF", "ENDDO"},
         true},
        {"argument made a number",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "IF (!i EQ 5) THEN", "!v.DELETE()",
          "!v = 7", "ENDIF", "ENDDO", "!!CY = !a.STRING()"},
         false},
        {"argument deleted",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !a.SIZE()", "IF (!i EQ 5) THEN",
          "!v.DELETE()", "ENDIF", "ENDDO"},
         true},
        {"target deleted",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !i", "IF (!i EQ 5) THEN",
          "!a.DELETE()", "ENDIF", "ENDDO"},
         true},
        {"target never made", {"!v = 'x'", "DO !i FROM 1 TO 8", "!!CY = !i", "!u.APPEND(!v)", "ENDDO"}, true},
        {"argument unset",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !a.SIZE()", "IF (!i EQ 5) THEN",
          "!v.DELETE()", "!v = STRING()", "ENDIF", "ENDDO"},
         false},
        {"element 0 made",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !a.SIZE()", "IF (!i EQ 5) THEN",
          "!a[0] = 'zero'", "ENDIF", "ENDDO"},
         true},
        {"target at the highest index",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "!!CY = !a.SIZE()", "IF (!i EQ 5) THEN",
          "!a[99999000] = 'last'", "ENDIF", "ENDDO"},
         true},
        {"the walked list grown",
         {"!l = ARRAY()", "!l[1] = 'a'", "!n = 0", "DO !x VALUES !l", "!n = !n + 1", "!y = 'b' & !n",
          "!l.APPEND(!y)", "BREAK IF (!n GE 9)", "ENDDO", "!!CY = !l.STRING()"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the engine makes once, at its first error, is made before.
        run(c.lines, {"CY"}, false);
        // Only compile differs between the two runs: in-place appends and compiled calls keep
        // their defaults, which are on.
        const Run compiled = run(c.lines, {"CY"}, true);
        const Run full = run(c.lines, {"CY"}, false);
        EXPECT_EQ(compiled.reported.empty(), !c.fails) << compiled.reported;
        EXPECT_EQ(compiled.reported, full.reported);
        EXPECT_EQ(compiled.globals, full.globals);
        // Compared for the failing cases too, so a line that gives up must not have taken a token
        // or serial beyond those the full path takes before its error.
        EXPECT_EQ(compiled.tokens, full.tokens);
        EXPECT_EQ(compiled.serials, full.serials);
    }
}

// Compares direct_appends on with direct_appends off, both with compiled lines. In the holes case
// the array starts with its highest element at 10 and gains two a pass, so pass 6 fills 21 and 22;
// 22 is then the last element and 13, from pass 2, a middle one. In the nested loops, passes 1 to
// 3 of the outer loop append 4 + 1 values and passes 4 to 6 append 2 + 1, so 3 * 5 + 3 * 3 = 24
// elements are expected.
TEST_F(CompiledMethodCalls, CopiesMadeInPlaceLeaveWhatMovedCopiesLeave) {
    struct Case {
        std::string what;
        // The lines must set !!CY and !!CI, the two globals every case is compared by. Indices
        // matter beside the values, since two arrays can show the same values with their holes in
        // different places.
        Lines lines;
    };
    // Each ends with the array's elements and indices shown in one text.
    const std::vector<Case> cases = {
        {"holes before and the last and a middle element deleted while compiled",
         {"!a = ARRAY()", "!a[3] = 'c'", "!a[10] = 'j'", "!v = 'x'", "!r = 2", "DO !i FROM 1 TO 9", "!v = 'v' & !i",
          "!a.APPEND(!v)", "!a.APPEND(!r)", "IF (!i EQ 6) THEN", "!a[22].DELETE()", "!a[13].DELETE()", "ENDIF",
          "ENDDO", "!!CY = !a.STRING()", "!!CI = !a.INDICES().STRING()"}},
        {"nested loops left and skipped",
         {"!a = ARRAY()", "!b = TRUE", "DO !i FROM 1 TO 6", "DO !j FROM 1 TO 4", "!b = (!j EQ 2)", "!a.APPEND(!b)",
          "SKIP IF (!j EQ 1)", "BREAK IF (!i GE 4)", "ENDDO", "!a.APPEND(!b)", "ENDDO", "!!CY = !a.STRING()",
          "!!CI = !a.SIZE()"}},
        {"a value that changes kind between passes",
         {"!m = ARRAY()", "!m[1] = 1", "!m[2] = 2", "!m[3] = 3", "!m[4] = 4", "!m[5] = 5", "!m[6] = 'six'",
          "!m[7] = 'seven'", "!m[8] = 'eight'", "!m[9] = 'nine'", "!m[10] = TRUE", "!m[11] = 11", "!k = ARRAY()",
          "DO !x VALUES !m", "!y = !x", "!k.APPEND(!y)", "!y.DELETE()", "ENDDO", "!!CY = !k.STRING()",
          "!!CI = !k.SIZE()"}},
        {"the array emptied and made again between passes",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!a.APPEND(!v)", "IF (!i EQ 5) THEN", "!a.CLEAR()",
          "ENDIF", "ENDDO", "!!CY = !a.STRING()", "!!CI = !a.INDICES().STRING()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is dropped on purpose: this run lets the engine make whatever it makes only
        // once, so the runs compared below start alike.
        run(c.lines, {"CY", "CI"}, false);
        const Run in_place = run(c.lines, {"CY", "CI"}, true, true);
        const Run moved = run(c.lines, {"CY", "CI"}, true, false);
        const Run full = run(c.lines, {"CY", "CI"}, false);
        // No case here may fail. An error would end the macro early and leave less of the array to
        // compare.
        EXPECT_EQ(in_place.reported, "");
        EXPECT_EQ(in_place.reported, moved.reported);
        EXPECT_EQ(in_place.globals, moved.globals);
        EXPECT_EQ(in_place.globals, full.globals);
        EXPECT_EQ(in_place.tokens, moved.tokens);
        EXPECT_EQ(in_place.serials, moved.serials);
        EXPECT_EQ(in_place.tokens, full.tokens);
        // The switch chooses how the copy gets into the array and not which lines run compiled, so
        // both counts must be the same.
        EXPECT_EQ(in_place.compiled, moved.compiled);
        EXPECT_GT(in_place.compiled, 0U);
        // A macro that never reached its last line would leave every run without the global, and
        // the equal results above would then prove nothing.
        EXPECT_NE(in_place.globals[0], "absent");
    }
}

// Failures are timed by simple sums or by a change at the end of a pass. With !x = 5 - !i, pass 5
// takes the root of 0 and pass 6 that of -1, the first to fail, by which time the line runs
// compiled. A variable deleted and made again under IF (!i EQ 5) is first met in its new kind by
// the call of pass 6. In the IF and ELSEIF case passes 1 to 3, 4 to 6 and 7 to 9 each take their
// own branch.
TEST_F(CompiledMethodCalls, CallLinesLeaveWhatTheFullPathLeavesPassForPass) {
    struct Case {
        std::string what;
        Lines lines;
        bool fails;
        // False for a macro that ends before any call line can run compiled: a receiver that was
        // never made fails at pass 1.
        bool runs_compiled = true;
    };
    // Each call line is kept by its second pass, proved on its third and
    // runs compiled from its fourth; what changes does so at a later pass.
    const std::vector<Case> cases = {
        {"a number's and a text's methods, constants among the arguments, results kept and dropped",
         {"!t = 'abcdef'", "!acc = ''", "DO !i FROM 1 TO 8", "!x = !i * 1.5", "!r = !x.SQRT()", "!m = !x.MAX(!r)",
          "!p = !x.POWER(2)", "!s = !x.STRING()", "!n = !t.LENGTH()", "!u = !t.SUBSTRING(2, 3)",
          "!v = !t.AFTER('c')", "!b = !t.MATCH('cd')", "!x.SQRT()", "!t.UPCASE()",
          "!acc = !acc & ' ' & !r & ' ' & !m & ' ' & !p & ' ' & !s & ' ' & !n & ' ' & !u & ' ' & !v & ' ' & !b",
          "ENDDO", "!!CY = !acc"},
         false},
        {"a call that fails at pass 6, its error handled",
         {"!acc = ''", "DO !i FROM 1 TO 8", "!x = 5 - !i", "!r = !x.SQRT()", "HANDLE ANY", "!acc = !acc & ' failed'",
          "ENDHANDLE", "!acc = !acc & ' ' & !r", "ENDDO", "!!CY = !acc"},
         false},
        {"a call whose result is dropped fails at pass 6",
         {"!acc = ''", "DO !i FROM 1 TO 8", "!x = 5 - !i", "!acc = !acc & ' ' & !i", "!x.SQRT()", "ENDDO", "!!CY = !acc"}, true},
        {"a call that fails at pass 6 ends the macro",
         {"!x = 4", "DO !i FROM 1 TO 8", "!x = 5 - !i", "!!CY = !i", "!r = !x.SQRT()", "ENDDO"}, true},
        {"the receiver made a text at pass 6",
         {"!x = 4", "DO !i FROM 1 TO 8", "!!CY = !i", "!r = !x.SQRT()", "IF (!i EQ 5) THEN", "!x.DELETE()",
          "!x = 'four'", "ENDIF", "ENDDO"},
         true},
        {"the receiver made a text that has the method at pass 6",
         {"!x = 4", "!acc = ''", "DO !i FROM 1 TO 8", "!s = !x.STRING()", "!acc = !acc & ' ' & !s",
          "IF (!i EQ 5) THEN", "!x.DELETE()", "!x = 'four'", "ENDIF", "ENDDO", "!!CY = !acc"},
         false},
        {"the target made a text at pass 6",
         {"!x = 4", "!r = 0", "DO !i FROM 1 TO 8", "!!CY = !i", "!r = !x.SQRT()", "IF (!i EQ 5) THEN",
          "!r.DELETE()", "!r = 'root'", "ENDIF", "ENDDO"},
         true},
        {"the argument made a number at pass 6",
         {"!t = 'abcdef'", "!k = 'c'", "DO !i FROM 1 TO 8", "!!CY = !i", "!v = !t.AFTER(!k)", "IF (!i EQ 5) THEN",
          "!k.DELETE()", "!k = 3", "ENDIF", "ENDDO"},
         true},
        {"the argument deleted at pass 6",
         {"!x = 4", "!y = 2", "DO !i FROM 1 TO 8", "!!CY = !i", "!m = !x.MAX(!y)", "IF (!i EQ 5) THEN",
          "!y.DELETE()", "ENDIF", "ENDDO"},
         true},
        {"calls inside IF and ELSEIF, and nested calls",
         {"!acc = ''", "DO !i FROM 1 TO 9", "!x = !i * 2", "IF (!i LT 4) THEN", "!r = !x.SQRT()",
          "ELSEIF (!i LT 7) THEN", "!r = !x.POWER(2)", "ELSE", "!r = !x.MAX(!x.SQRT())", "ENDIF",
          "!s = !r.STRING()", "!acc = !acc & ' ' & !s", "ENDDO", "!!CY = !acc"},
         false},
        {"a receiver never made",
         {"DO !i FROM 1 TO 8", "!!CY = !i", "!r = !nothing.SQRT()", "ENDDO"}, true, false},
        {"calls inside calls, constants before and after the inner call",
         {"!t = 'abcdefghij'", "!k = 'c'", "!acc = ''", "DO !i FROM 1 TO 8", "!x = !i * 0.5",
          "!d = !x.POWER(!x.MIN(2))", "!a = !t.AFTER(!k.LOWCASE())", "!u = !t.SUBSTRING(2, !x.MAX(1))",
          "!w = !t.SUBSTRING(!x.MAX(2), 3)", "!m = !x.MAX(!x.SQRT().MAX(1))", "!s = !x.MAX(!d.SQRT()).STRING()",
          "!acc = !acc & ' ' & !d & ' ' & !a & ' ' & !u & ' ' & !w & ' ' & !m & ' ' & !s", "ENDDO", "!!CY = !acc"},
         false},
        {"an inner call that fails at pass 6 ends the macro",
         {"!y = 9", "DO !i FROM 1 TO 8", "!x = 5 - !i", "!!CY = !i", "!m = !y.MAX(!x.SQRT())", "ENDDO"}, true},
        {"an inner call that fails at pass 6, its error handled",
         {"!y = 9", "!acc = ''", "DO !i FROM 1 TO 8", "!x = 5 - !i", "!m = !y.MAX(!x.SQRT())", "HANDLE ANY",
          "!acc = !acc & ' failed'", "ENDHANDLE", "!acc = !acc & ' ' & !m", "ENDDO", "!!CY = !acc"},
         false},
        {"the inner call's receiver made a text at pass 6",
         {"!x = 4", "!y = 9", "DO !i FROM 1 TO 8", "!!CY = !i", "!m = !y.MAX(!x.SQRT())", "IF (!i EQ 5) THEN",
          "!x.DELETE()", "!x = 'four'", "ENDIF", "ENDDO"},
         true},
        {"the outer call fails at pass 6 after the inner one answered",
         {"!t = 'abcdef'", "!k = 'c'", "DO !i FROM 1 TO 8", "!!CY = !i", "!v = !t.AFTER(!k.UPCASE())",
          "IF (!i EQ 5) THEN", "!t.DELETE()", "!t = 5", "ENDIF", "ENDDO"},
         true},
        {"globals as receivers, arguments and targets",
         {"!!CG = 4", "!!CH = 2", "!acc = ''", "DO !i FROM 1 TO 8", "!!CG = !!CG + 1", "!!CR = !!CG.MAX(!!CH)",
          "!r = !!CG.POWER(2)", "!!CS = !!CH.STRING()", "!m = !!CH.MAX(!!CG.SQRT())",
          "!acc = !acc & ' ' & !!CR & ' ' & !r & ' ' & !!CS & ' ' & !m", "ENDDO", "!!CY = !acc"},
         false},
        {"a global receiver deleted at pass 6",
         {"!!CG = 4", "DO !i FROM 1 TO 8", "!!CY = !i", "!r = !!CG.SQRT()", "IF (!i EQ 5) THEN", "!!CG.DELETE()",
          "ENDIF", "ENDDO"},
         true},
        {"a global argument made a text at pass 6",
         {"!x = 4", "!!CH = 2", "DO !i FROM 1 TO 8", "!!CY = !i", "!m = !x.MAX(!!CH)", "IF (!i EQ 5) THEN",
          "!!CH = 'two'", "ENDIF", "ENDDO"},
         true},
        {"a global target made a text at pass 6",
         {"!x = 4", "!!CR = 0", "DO !i FROM 1 TO 8", "!!CY = !i", "!!CR = !x.SQRT()", "IF (!i EQ 5) THEN",
          "!!CR = 'root'", "ENDIF", "ENDDO"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One list of names serves all cases. A global that a case does not use reads the same in
        // each run, and those it does use are deleted before the next run. A case that sets a new
        // global needs its name added here, or the value would go uncompared and stay for later
        // runs.
        const Ways ways = run_each_way(c.lines, {"CY", "CG", "CH", "CR", "CS"}, c.fails, true);
        if (c.runs_compiled) {
            // The run with calls off still counts its compiled assignments, so only a higher count
            // shows that the call lines themselves ran compiled.
            EXPECT_GT(ways.compiled.compiled, ways.full.compiled);
        }
    }
}

// These calls change their receiver, so a pass carried out twice or by halves would show in the
// sizes and element lists. In the APPENDARRAY case the size is stored before the call and the
// argument holds one element: pass 6 stores 5, then fails on the argument that has become a
// number, so 5 is what every way must leave. An INSERT whose place is made unset at the end of
// pass 5 first meets it at pass 6.
TEST_F(CompiledMethodCalls, ArrayCallsChangeTheArraysAsTheRecordsDo) {
    struct Case {
        std::string what;
        Lines lines;
        bool fails;
        // A failed call is handed to the records' run of its pass, its
        // answer kept at the token it took.
        bool handed_on = false;
        // False expects exactly as many compiled lines as with calls switched off, not merely
        // fewer. It is for an ARRAY's call inside the arguments, which the records carry out.
        bool runs_compiled = true;
    };
    // Each call line is kept by its second pass, proved on its third and
    // runs compiled from its fourth; what changes does so at a later pass.
    const std::vector<Case> cases = {
        // REMOVEFIRST and REMOVELAST answer an element of their own, which
        // no proof takes: their lines run their records.
        {"an ARRAY's methods on globals and locals, results kept and dropped",
         {"!!CG = ARRAY()", "!!CH = 'h'", "!b = ARRAY()", "!acc = ''", "DO !i FROM 1 TO 8", "!v = 'v' & !i",
          "!!CG.APPEND(!v)", "!b.APPEND(!!CH)", "!n = !!CG.SIZE()", "!b.APPENDARRAY(!!CG)", "!f = !b.REMOVEFIRST()",
          "!w = !b.WIDTH()", "!b.INSERT(1, 'in')", "!l = !b.REMOVELAST()", "!s = !!CG.STRING()",
          "!acc = !acc & ' ' & !n & ' ' & !f & ' ' & !w & ' ' & !l & ' ' & !s", "ENDDO",
          "!!CY = !acc & ' ' & !b.STRING()"},
         false},
        {"an INSERT's place made unset at pass 5, the macro ending",
         {"!a = ARRAY()", "!k = 1", "!v = 'v'", "DO !i FROM 1 TO 8", "!!CY = !i", "!a.INSERT(!k, !v)",
          "IF (!i EQ 5) THEN", "!k.DELETE()", "!k = REAL()", "ENDIF", "ENDDO"},
         true, true},
        {"an INSERT's place made unset at pass 5, its failures handled",
         {"!a = ARRAY()", "!k = 1", "!v = 'v'", "!acc = ''", "DO !i FROM 1 TO 8", "!a.INSERT(!k, !v)",
          "HANDLE ANY", "!acc = !acc & ' failed'", "ENDHANDLE", "!n = !a.SIZE()", "!acc = !acc & ' ' & !n",
          "IF (!i EQ 5) THEN", "!k.DELETE()", "!k = REAL()", "ENDIF", "ENDDO", "!!CY = !acc"},
         false, true},
        {"the receiver made a text at pass 6",
         {"!a = ARRAY()", "!v = 'x'", "DO !i FROM 1 TO 8", "!!CY = !i", "!n = !a.SIZE()", "!a.APPEND(!!CY)",
          "IF (!i EQ 5) THEN", "!a.DELETE()", "!a = 'text'", "ENDIF", "ENDDO"},
         true},
        {"APPENDARRAY's argument made a number at pass 6",
         {"!a = ARRAY()", "!b = ARRAY()", "!b[1] = 'b'", "DO !i FROM 1 TO 8", "!!CY = !a.SIZE()",
          "!a.APPENDARRAY(!b)", "IF (!i EQ 5) THEN", "!b.DELETE()", "!b = 7", "ENDIF", "ENDDO"},
         true},
        {"an ARRAY's call inside the arguments is the records'",
         {"!a = ARRAY()", "!x = 2", "DO !i FROM 1 TO 8", "!a.APPEND(!i)", "!m = !x.MAX(!a.SIZE())", "!!CY = !m",
          "ENDDO"},
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counters are compared only where no failed call was handed on. Such a call has
        // already taken a token for its answer, so its tokens may rightly differ while messages
        // and globals still have to agree.
        const Ways ways = run_each_way(c.lines, {"CY", "CG", "CH"}, c.fails, !c.handed_on);
        if (c.runs_compiled) {
            EXPECT_GT(ways.compiled.compiled, ways.full.compiled);
        } else {
            // Equality catches a change in either direction: if such a line began to run compiled,
            // this case would fail and ask for its expectation to be changed.
            EXPECT_EQ(ways.compiled.compiled, ways.full.compiled);
        }
    }
}

// Besides messages and globals, the bytes of the file are compared after each way of running. The
// first case writes three records in each of 8 passes and reads 24 back through a second FILE
// object on the same path, so a record lost or doubled shows in the collected text as well as in
// the file. A change made at the end of pass 4 makes the write of pass 5 fail, and closing the
// file in pass 5 makes that of pass 6 fail.
TEST_F(CompiledMethodCalls, FileRecordsAreWrittenAndReadAsTheRecordsDoThem) {
    // A static local is initialised once in the process, so repeating the test does not run this
    // first set-up again.
    static const bool ready = [] {
        TXFINI();
        FOINI();
        return true;
    }();
    ASSERT_TRUE(ready);
    // A text file's name has a fixed length: the folder is one made under the
    // tests' temporary root, which keeps to it whatever TMPDIR says.
    const krv::testing::TempDir folder;
    const std::string path = folder.file("compiled_call_records.txt");
    // Pasted into the macros as an expression, so two variables of one macro can each make their
    // own FILE object on the same path.
    const std::string file = "OBJECT FILE('" + path + "')";
    struct Case {
        std::string what;
        Lines lines;
        bool fails;
        // The FILE's failed call is handed to the records' run of its pass,
        // its answer kept at the token it took: the temporaries made after
        // it take later tokens than the records' alone take.
        bool handed_on = false;
    };
    // The write lines are kept by their second pass, proved on their third
    // and run compiled from their fourth.
    const std::vector<Case> cases = {
        {"records written from calls inside the call and read back",
         {"!f = " + file, "!f.OPEN('OVERWRITE')", "!w = 'w'", "DO !i FROM 1 TO 8", "!v = !i * 0.5",
          "!f.WRITERECORD(!v.STRING())", "!f.WRITERECORD(!w.UPCASE())", "!f.WRITERECORD(!w)", "ENDDO", "!f.CLOSE()",
          "!g = " + file, "!g.OPEN('READ')", "!acc = ''", "DO !i FROM 1 TO 24", "!l = !g.READRECORD()",
          "!acc = !acc & ' ' & !l", "ENDDO", "!g.CLOSE()", "!!CY = !acc"},
         false},
        {"the file closed at pass 5",
         {"!f = " + file, "!f.OPEN('OVERWRITE')", "DO !i FROM 1 TO 8", "!!CY = !i", "!v = !i * 0.5",
          "!f.WRITERECORD(!v.STRING())", "IF (!i EQ 5) THEN", "!f.CLOSE()", "ENDIF", "ENDDO"},
         true},
        {"the inner call's receiver made a number at pass 5",
         {"!f = " + file, "!f.OPEN('OVERWRITE')", "!w = 'w'", "DO !i FROM 1 TO 8", "!!CY = !i",
          "!f.WRITERECORD(!w.UPCASE())", "!f.WRITERECORD(!w)", "IF (!i EQ 4) THEN", "!w.DELETE()", "!w = 4",
          "ENDIF", "ENDDO"},
         true},
        {"the argument made a number at pass 5",
         {"!f = " + file, "!f.OPEN('OVERWRITE')", "!w = 'w'", "DO !i FROM 1 TO 8", "!!CY = !i",
          "!f.WRITERECORD(!w)", "IF (!i EQ 4) THEN", "!w.DELETE()", "!w = 4", "ENDIF", "ENDDO"},
         true},
        {"a global FILE closed at pass 5 and its records read past the end",
         {"!!CG = " + file, "!!CG.OPEN('OVERWRITE')", "!!CH = 'h'", "DO !i FROM 1 TO 8", "!!CG.WRITERECORD(!!CH)",
          "IF (!i EQ 5) THEN", "!!CG.CLOSE()", "!!CG.OPEN('READ')", "ENDIF", "ENDDO"},
         true, true},
    };
    // Reads the whole file as it stands on disk. Binary mode keeps line ends untranslated, so the
    // comparison is byte for byte. A file that cannot be opened gives an empty text.
    const auto written = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // A macro its error ends leaves its file open: every slot is closed
    // after each run.
    const auto run_closed = [&](const Lines& lines, const std::vector<std::string>& names, bool compile,
                                bool calls) {
        Run result = run(lines, names, compile, true, calls);
        // The order matters: first everything left open is closed, then the set-up from the start
        // of the test is done again for the next run. Without it an open file would carry over
        // into a run that is meant to start fresh.
        TXFFIN();
        TXFINI();
        return result;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> names = {"CY", "CG", "CH"};
        run_closed(c.lines, names, false, true);
        const Run compiled = run_closed(c.lines, names, true, true);
        // The contents have to be fetched before the next run, because every case opens the file
        // with OVERWRITE and so replaces what this run wrote.
        const std::string compiled_file = written();
        const Run full = run_closed(c.lines, names, true, false);
        EXPECT_EQ(written(), compiled_file);
        const Run none = run_closed(c.lines, names, false, true);
        EXPECT_EQ(written(), compiled_file);
        // Without this, runs that wrote nothing at all would pass the comparisons of the file.
        EXPECT_FALSE(compiled_file.empty());
        EXPECT_EQ(compiled.reported.empty(), !c.fails) << compiled.reported;
        EXPECT_EQ(compiled.reported, full.reported);
        EXPECT_EQ(compiled.reported, none.reported);
        EXPECT_EQ(compiled.globals, full.globals);
        EXPECT_EQ(compiled.globals, none.globals);
        if (!c.handed_on) {
            EXPECT_EQ(compiled.tokens, full.tokens);
            EXPECT_EQ(compiled.serials, full.serials);
            EXPECT_EQ(compiled.tokens, none.tokens);
        }
        // Only the case that runs to its end has to show a higher count; the failing ones are held
        // to equal messages, globals and file contents.
        if (!c.fails) {
            EXPECT_GT(compiled.compiled, full.compiled);
        }
    }
}

}  // namespace
}  // namespace krv::testing
