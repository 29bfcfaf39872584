// The clock, date-part, action-mode, precision, return-status and system
// commands through the command path, and abandoning a command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_commands_fixture.h"
#include "database/project/backbone/core_actions.h"
#include "database/project/command_abort.h"
#include "database/project/files/db_module_table.h"
#include "model/catalogue/bore_settings.h"
#include "model/catalogue/unit_settings.h"
#include "module/krvact/action_gate.h"
#include "module/scmechanism/plug_table.h"
#include "runtime/output/query_numbers.h"
#include "runtime/trace/trace_flags.h"
#include "support/child_process.h"
#include "support/fixed_clock.h"
#include "system/files/configuration.h"
#include "system/process/error_exit.h"
#include "system/text/terminal_writer.h"

namespace krv::testing {
namespace {

// The step arrives by value, so the loops below can pass const elements while DATXTR gets a plain
// variable of its own.
void date_part(int32_t step) { DATXTR(step); }

TEST_F(CoreCommands, DatePartsAreSeparatedUntilTheSeparatorIsCleared) {
    FixedClock clock({2026, 3, 15, 0, 10});
    // Steps 1 and 4 write the date and the time with a space between. Step 11 then clears the
    // separator, so the date of step 2 follows 00:10 directly, and step 10 sends the line out.
    for (const int32_t step : {1, 4, 11, 2, 10}) date_part(step);
    EXPECT_EQ(printed(), "15 Mar 2026 00:1015/03/2026\n");

    date_part(11);
    for (const int32_t step : {6, 7, 8, 9, 12, 3, 10}) date_part(step);
    EXPECT_EQ(printed(), "15 March 2026 Sunday 2026/03/15 03/15/2026\n");

    // The separator outlives the end of the line.
    for (const int32_t step : {8, 10}) date_part(step);
    // TIMESTAMP runs step 11 before its first part, so a line typed as a command would not begin
    // with this space.
    EXPECT_EQ(printed(), " 2026\n");
}

// The hour is written modulo twelve in two digits, so noon and midnight both give 00: 12:30
// becomes 00:30 PM and 0:10 becomes 00:10 AM, while 23:59 becomes 11:59 PM.
TEST_F(CoreCommands, TwelveHourClock) {
    const struct {
        Moment moment;
        std::string text;
    } cases[] = {
        {{2026, 3, 15, 12, 30}, "00:30 PM\n"},
        {{2026, 3, 15, 0, 10}, "00:10 AM\n"},
        {{2026, 3, 15, 23, 59}, "11:59 PM\n"},
        {{2026, 3, 15, 11, 5}, "11:05 AM\n"},
    };
    for (const auto& c : cases) {
        FixedClock clock(c.moment);
        for (const int32_t step : {11, 5, 10}) date_part(step);
        EXPECT_EQ(printed(), c.text);
    }
    FixedClock clock({2026, 3, 15, 9, 7});
    run_clean("TIMESTAMP TIME DATE");
    EXPECT_EQ(printed(), "09:07 15 Mar 2026\n");
}

TEST_F(CoreCommands, ClocksRestartAndShow) {
    FixedClock clock({2026, 3, 15, 9, 7});
    run_clean("CLOCK RESET");
    clock.advance(2500, 1250);
    run_clean("CLOCK SHOW ELAPSED");
    EXPECT_EQ(printed(), "Elapsed time 2.5 seconds\n");
    run_clean("CLOCK RESET CPU");
    clock.advance(1000, 500);
    // RESET CPU restarted the CPU clock alone. The elapsed time runs on from the first reset, 2500
    // + 1000 ms = 3.5 seconds, while the CPU time counts just the last 500 ms.
    run_clean("CLOCK SHOW");
    EXPECT_EQ(printed(), "Elapsed time 3.5 seconds\nCPU time 0.5 seconds\nOperation count 0\n");
    run_clean("CLOCK DATE");
    EXPECT_EQ(printed(), "Date 15 Mar 2026  Time 09:07\n");
    run_clean("WAIT 0.001");
}

TEST_F(CoreCommands, ActionsOffSkipOrdinaryCommands) {
    run_clean("ACTIONS OFF");
    EXPECT_EQ(QACTFL(), 1);
    run_clean("PRECISION QUERY DECIMALS 5");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 0) << "skipped while actions are off";
    // ACTIONS itself is obeyed while actions are off; skipped like the PRECISION line above, it
    // could not turn them on again.
    run_clean("ACTIONS ON");
    EXPECT_EQ(QACTFL(), 0);

    // At the top level the mark of a macro's command goes too; other bits stay
    // unless the macro engine's trace flag is set.
    SACTFL(2 | 4 | 1);
    run_clean("ACTIONS ON");
    EXPECT_EQ(QACTFL(), 4);
    const int32_t previous = MTRSFL(kMacroEngineFlag, 1);
    run_clean("ACTIONS ON");
    // The former trace flag is put back at once, so that later tests do not run with it set.
    MTRSFL(kMacroEngineFlag, previous);
    EXPECT_EQ(QACTFL(), 0);
}

// The bound action is a plain function with no test object to write to, so the steps go to a
// static list. It outlives a test and has to be cleared before each run that is checked.
std::vector<int32_t>& macro_steps() {
    static std::vector<int32_t> steps;
    return steps;
}

void record_macro_step(int32_t& step) { macro_steps().push_back(step); }

TEST_F(CoreCommands, OldErrorWordsWarnOnceAndHandTheirMeaningOn) {
    // The handed-on line is read before the next line and runs as the macro
    // language's ONERROR statement (PAUSE 43, CONTINUE 31, RETURN 30); the
    // word's command does not come back.
    grammar.bind("ZEKACT", &record_macro_step);
    install(grammar);
    macro_steps().clear();
    std::string errors = errors_of("ERRORS PAUSE\nLIST /%KRV_CORE_DIR%/none");
    EXPECT_EQ(printed(), "The PAUSE error word is no longer used: ONERROR PAUSE is given instead\n");
    EXPECT_EQ(macro_steps(), std::vector<int32_t>{43});
    EXPECT_EQ(errors.find("ONERROR"), std::string::npos) << errors;
    EXPECT_NE(errors.find("none cannot be listed"), std::string::npos) << errors;
    EXPECT_EQ(errors_of(""), "");

    // Left in the type-ahead queue, the word's command is read with the next
    // line parsed: a blank one will do (an empty line is passed over unread).
    macro_steps().clear();
    errors_of("ERRORS PAUSE");
    // PAUSE had its warning earlier in this test, so nothing is printed now, though the statement
    // is still handed on.
    EXPECT_EQ(printed(), "");
    EXPECT_TRUE(macro_steps().empty());
    errors_of(" ");
    EXPECT_EQ(macro_steps(), std::vector<int32_t>{43});

    // Three lines give one message: the second IGNORE is silent, and SKIP writes none of its own
    // here.
    errors_of("ERRORS IGNORE\nERRORS IGNORE\nERRORS SKIP");
    EXPECT_EQ(printed(), "The IGNORE error word is no longer used and does nothing\n");
    macro_steps().clear();
    errors_of("ERRORS CONTINUE");
    // The blank line makes the queued ONERROR statement run before the next error word is given.
    errors_of(" ");
    errors_of("ERRORS RETURN");
    errors_of(" ");
    EXPECT_EQ(macro_steps(), (std::vector<int32_t>{31, 30}));
    EXPECT_EQ(printed(),
              "The CONTINUE error word is no longer used: ONERROR CONTINUE is given instead\n"
              "The RETURN error word is no longer used: ONERROR RETURN is given instead\n");
}

// The second argument of UQPREC picks the kind: 1 is the query precision and 2 the output
// precision. Each is checked after the other is set, to show that they are kept apart.
TEST_F(CoreCommands, DecimalPlacesAndFractions) {
    run_clean("PRECISION QUERY DECIMALS 3");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 3);
    EXPECT_EQ(UQPREC(kUnitInches, 1), 3);
    run_clean("PRECISION OUTPUT DECIMALS 4");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 2), 4);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 3);
    // Both kinds at once set the query kind.
    run_clean("PRECISION DECIMALS 7");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 7);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 2), 4);

    for (const char* line : {"PRECISION DECIMALS 10", "PRECISION DECIMALS -1"}) {
        EXPECT_NE(errors_of(line).find("is outside the range allowed"), std::string::npos) << line;
    }
    // Both refused values left the 7 in force.
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 7);

    EXPECT_NE(errors_of("PRECISION FRACTION 16").find("needs feet and inches"), std::string::npos);
    int32_t unit = kUnitFeetInches;
    // SDISUN exchanges the units: it sets the one given and leaves the former one in the variable,
    // so the same call further down puts the old unit back.
    SDISUN(unit);
    run_clean("PRECISION FRACTION 16");
    EXPECT_EQ(UQPREC(kUnitFeetInches, 1), 16);
    EXPECT_NE(errors_of("PRECISION FRACTION 8193").find("The precision 8193 is outside"), std::string::npos);
    EXPECT_EQ(UQPREC(kUnitFeetInches, 1), 16);
    SDISUN(unit);

    run_clean("PRECISION DEFAULT");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 0);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 2), 2);
}

TEST_F(CoreCommands, IncrementsGiveDecimalPlacesOrADenominator) {
    // With feet and inches the increment becomes the denominator of a fraction: 1 / 0.01 = 100 and
    // 1 / 0.125 = 8. 0.00002 would need 50000, beyond what FRACTION accepts, and is refused, as is
    // a negative increment. 0.000001 gives the same results as 0.
    const struct {
        const char* increment;
        int32_t decimals;
        int32_t denominator;  // with feet and inches; -1 refused
    } cases[] = {
        {"0.01", 2, 100},  {"0.125", 0, 8}, {"0.001", 3, 1000}, {"0", 0, 1},
        {"0.000001", 0, 1}, {"-0.01", 0, -1}, {"100000", 0, 0},   {"0.00002", 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.increment);
        // Back to the defaults for each case. A refused increment must then show 32, the starting
        // denominator, and not a value left by the case before.
        QUPDEF(3);
        run_clean(std::string("PRECISION INCREMENT ") + c.increment);
        EXPECT_EQ(UQPREC(kUnitMillimetres, 1), c.decimals);

        int32_t unit = kUnitFeetInches;
        SDISUN(unit);
        const std::string errors = errors_of(std::string("PRECISION INCREMENT ") + c.increment);
        EXPECT_EQ(UQPREC(kUnitFeetInches, 1), c.denominator < 0 ? 32 : c.denominator);
        EXPECT_EQ(errors.empty(), c.denominator >= 0) << errors;
        SDISUN(unit);
    }
}

TEST_F(CoreCommands, NominalOrActualBores) {
    // ACTUAL goes first, so that the NOMINAL check can pass only through a real change.
    run_clean("PRECISION BORE ACTUAL");
    EXPECT_FALSE(QNOMBR());
    run_clean("PRECISION BORE NOMINAL");
    EXPECT_TRUE(QNOMBR());
}

TEST_F(CoreCommands, ReturnStatusChoosesTheEndOfAnOrderlyExit) {
    // SYFATL ends the process, so it runs in a child. The codes 90 and 91 tell a failed command
    // line and a SYFATL that returned apart from the status looked for.
    const int status = run_in_child([this] {
        MNINIT();
        std::string errors;
        if (run_commands("RETURN STATUS WARNING", errors) != 0) return 90;
        SYFATL("OK");
        return 91;
    });
    EXPECT_EQ(status, 2);  // "WARNING"
}

TEST_F(CoreCommands, SystemCommandRunsThroughTheShell) {
    // The command redirects to a bare file name, which the shell resolves against the working
    // folder; that has to be the test's directory while the command runs.
    const WorkingFolder here(dir.path());
    run_clean("SYSCOM 'echo made > made'");
    EXPECT_EQ(read_whole_file(path("made")), "made\n");
}

int abandoned_calls = 0;
void count_abandoned() { ++abandoned_calls; }

TEST_F(CoreCommands, AbandoningDropsTheRestOfTheLineAndTellsTheModule) {
    const int32_t main_module = 'N';
    set_current_module(main_module);
    STPLUG(42, plug_value(count_abandoned));
    abandoned_calls = 0;
    // Sets a known 3, so that a 4 from the rest of the failing line or a 5 from the line after it
    // would show.
    run_clean("PRECISION DECIMALS 3");
    const std::string errors = errors_of("LIST /%KRV_CORE_DIR%/none PRECISION DECIMALS 4\nPRECISION DECIMALS 5");
    // The plug is taken out before the checks, so the direct LABORT call at the end leaves the
    // count at 1 and later tests do not reach this counter.
    STPLUG(42, PlugValue{});
    EXPECT_NE(errors.find("cannot be listed"), std::string::npos) << errors;
    EXPECT_EQ(abandoned_calls, 1);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 3) << "the rest of the line is dropped, and the error ends the command";
    run_clean("PRECISION DECIMALS 5");
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 5) << "the next command runs";

    // Called directly, it returns to its caller.
    LABORT();
    EXPECT_EQ(abandoned_calls, 1) << "the plug is gone";
}

}  // namespace
}  // namespace krv::testing
