// What a module switch leaves on the session's slot before the next module
// starts: the module it moves to and the switch flag, a negative module
// code's. The program registered for the module here is one that never
// answers, so each switch stops after the slot is written and the module
// goes on.
#include <gtest/gtest.h>

#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/sysdblib/slot_walk.h"
#include "module/module_switch.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kKorval = 78;

std::string slot_switch() {
    const KeptPosition kept;
    if (!go_to_slot(session_values().slot)) return "no slot";
    std::array<int32_t, 2> module{};
    DGETF(name_code("MODF"), module);
    db_clear_error();
    const bool named = module[0] != 0 || module[1] != 0;
    return std::string("module ") + (named ? "named" : "unset") + ", flag " +
           std::to_string(current_logical(name_code("MODSW")));
}

int switch_flag_checks() {
    check_output_line("--- checks");
    register_module_program(kKorval, "/bin/true");
    for (const int32_t flag : {-1, 0}) {
        MUVO(kKorval, flag);
        check_output_line(slot_switch());
    }
    return 0;
}

class ModuleSwitchOnAbc : public ProjectCommands {};

TEST_F(ModuleSwitchOnAbc, TheSlotKeepsTheModuleAndTheSwitchFlag) {
    const Outcome outcome = check_on_design(switch_flag_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(43:24) Module executable /bin/true\n        could not be started\n"
              "module named, flag 1\n"
              "(43:24) Module executable /bin/true\n        could not be started\n"
              "module named, flag 0\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
