// The options of the module switch as its steps set them, and the steps it
// does not expect.
#include <gtest/gtest.h>

#include <string>

#include "command_trace.h"
#include "database/project/files/db_module_table.h"
#include "database/project/mdbact/project_commands.h"
#include "language/macro/macro_errors.h"
#include "module/scmechanism/plug_table.h"

namespace krv::testing {
namespace {

class ModuleSwitch : public CommandLineTest {
protected:
    std::string errors() {
        return reported_lines();
    }
};

// Step 1 has to come first, because it puts the options back to their start: save on, end off,
// module 0.
TEST_F(ModuleSwitch, StepsSetTheOptions) {
    int32_t step = 1;
    SMODUL(step);
    EXPECT_TRUE(module_switch_state().save);
    EXPECT_FALSE(module_switch_state().end);
    // Checked only after all three steps have run, so this tells what they do together, not which
    // step sets which option.
    for (int32_t s : {2, 3, 4}) SMODUL(s);
    EXPECT_FALSE(module_switch_state().save);
    EXPECT_TRUE(module_switch_state().end);
    EXPECT_TRUE(module_switch_state().negate);
    struct Case {
        int32_t step;
        int32_t module;
    };
    // From 11 on the step carries the module code itself. Up to 99 it is taken as it stands, and
    // from 100 on 100 is taken off: 136 gives 36 and 100 gives 0.
    for (const Case c : {Case{11, 11}, Case{78, 78}, Case{99, 99}, Case{100, 0}, Case{136, 36}, Case{175, 75}}) {
        step = c.step;
        SMODUL(step);
        EXPECT_EQ(module_switch_state().module, c.module) << c.step;
    }
    step = 1;
    SMODUL(step);
    EXPECT_EQ(module_switch_state().module, 0) << "a new command starts afresh";
    EXPECT_EQ(errors(), "");
}

TEST_F(ModuleSwitch, AStepBelowElevenThatIsNotListedIsRefused) {
    for (int32_t step : {7, 8, 9, 10, 0, -4}) {
        SMODUL(step);
        EXPECT_NE(errors().find("(1,2)"), std::string::npos) << step;
    }
}

// The plug is handed over as a plain function pointer, so what it was told is left in a variable
// outside it.
int32_t prepared_save = 0;
void prepare(int32_t save) { prepared_save = save; }

TEST_F(ModuleSwitch, ThePreparePlugIsToldTheSaveFlag) {
    set_current_module(78);
    SCFINP(-1);  // nothing stored: nothing happens
    STPLUG(kFinishPreparePlug, plug_value(&prepare));
    SCFINP(-1);
    // The variable started at 0, so -1 can only come from the plug; the 0 below then has to
    // replace it.
    EXPECT_EQ(prepared_save, -1);
    SCFINP(0);
    EXPECT_EQ(prepared_save, 0);
    STPLUG(kFinishPreparePlug, PlugValue{});
}

}  // namespace
}  // namespace krv::testing
