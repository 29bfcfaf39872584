/*
 * Prepares and undoes the state that the core-command tests share. Setup binds the action routines
 * to their names in the grammar, installs it and then clears the actions' records, so that a test
 * starts from known modes, flags and precisions. The helpers run lines through that grammar and
 * return the errors, or drain the request lines gathered so far.
 */
#include "core_commands_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "database/project/backbone/command_date.h"
#include "database/project/backbone/core_actions.h"
#include "language/macro/valact/value_actions.h"
#include "module/krvact/action_gate.h"
#include "runtime/output/query_numbers.h"
#include "system/text/terminal_writer.h"
#include "tests/database/project/backbone/backbone_resets.h"

namespace krv::testing {

void CoreCommands::SetUp() {
    CommandTraceTest::SetUp();
    // A failed ASSERT leaves SetUp here, before anything is bound to a grammar that did not
    // compile.
    ASSERT_TRUE(grammar.compiled());
    for (const auto& [name, action] : {
             std::pair<std::string_view, CommandAction>{"SYSCO", &SYSCO}, {"ACTSET", &ACTSET}, {"KLOK", &KLOK},
             {"DATXTR", &DATXTR}, {"ALPHA", &ALPHA}, {"SLST", &SLST}, {"PRECI", &PRECI}, {"ONOFF", &ONOFF},
             {"RETCOD", &RETCOD}, {"DATE", &DATE}, {"DATET", &DATET}, {"MONTH", &MONTH}, {"DATES", &DATES},
             {"VAL", &VAL}}) {
        grammar.bind(name, action);
    }
    install(grammar);
    action_mode_state() = {};
    clock_action_state() = {};
    date_part_state() = {};
    alpha_report_state() = {};
    precision_state() = {};
    reset_command_date();
    SACTFL(0);
    QUPDEF(3);
    ::setenv("KRV_CORE_DIR", dir.path().c_str(), 1);
}

void CoreCommands::TearDown() {
    ::unsetenv("KRV_CORE_DIR");
    SACTFL(0);
    QUPDEF(3);
    TTYSWD(kTerminalDefaultWidth);
    CommandTraceTest::TearDown();
}

std::string CoreCommands::errors_of(std::string_view text) {
    std::string errors;
    run_commands(text, errors);
    return errors;
}

void CoreCommands::run_clean(std::string_view text) { EXPECT_EQ(errors_of(text), "") << text; }

std::string CoreCommands::printed() {
    std::string text;
    for (const std::string& line : requests.lines) text += line + "\n";
    // Emptied on every call, so a test can check its output command by command.
    requests.lines.clear();
    return text;
}

}  // namespace krv::testing
