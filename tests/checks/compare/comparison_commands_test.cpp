// The comparison command's steps called as the dispatcher calls them, on
// ABC: the frame around every step reports a kernel error left before or
// by a step on the log's channel and clears it; PID forgets the current
// sheet even when it refuses; the element exclusion lists are chosen and
// cleared.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checks/compare/cminit/start_record.h"
#include "checks/compare/comparison_items.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "checks/compare/mgact/comparison_commands.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "comparison_module_start.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "project_commands_fixture.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace comparison_commands_checks {

void step(int32_t number) {
    int32_t s = number;
    CCACT(s);
}

int command_checks() {
    start_comparison_in_module();
    check_output_line("--- checks");
    // A step past the last runs the frame alone: the error word a step
    // before left set is reported, before the step turns to the log's
    // channel, and cleared.
    KERSET(2);
    step(99);
    check_output_line("pending after " + std::to_string(KERGET()) + " " + std::to_string(db_last_error()));

    MGWORK().current_sheet = {8196, 2};
    const int32_t selected = MGOPTS().selected_database;
    MGOPTS().selected_database = 0;
    int32_t s = 1;
    PID(s);
    check_output_line("sheet " + std::to_string(MGWORK().current_sheet[0]) + " " +
                      std::to_string(MGWORK().current_sheet[1]));
    MGOPTS().selected_database = selected;

    const int32_t model = comparison_start_record().model_exclusions;
    HLENIR(model, 4);
    HPUTI1(model, 1, 4);
    step(49);
    step(51);
    check_output_line("model list " + std::to_string(HGETI1(model, 1)) + " of " + std::to_string(HQLNIR(model)));

    // PGOTO makes the identified element the current item of the view and
    // of the component copy alike.
    const std::array<int32_t, 2> valve = sample_element("/V10");
    MGWORK().identified = valve;
    s = 1;
    PGOTO(s);
    check_output_line(std::string("current item ") + (comparison_current_item() == valve ? "the valve" : "another") +
                      (comparison_view_record().current == valve ? ", in the view" : ", not in the view"));
    check_output_line("--- end");
    return 0;
}

class ComparisonCommands : public ProjectCommands {};

TEST_F(ComparisonCommands, TheFrameReportsAKernelErrorAndTheStepsKeepTheirState) {
    const Outcome outcome = check_on_design(command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n** Morbeck error\npending after 0 0\nsheet 0 0\nmodel list 1 of 1\n"
              "current item the valve, in the view\n--- end\n")
        << outcome.err;
}

}  // namespace comparison_commands_checks
}  // namespace krv::testing
