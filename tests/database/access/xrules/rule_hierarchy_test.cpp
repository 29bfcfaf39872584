// The rules of a hierarchy executed from an element run its own rules and
// those below it, never those of its siblings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "project_commands_fixture.h"
#include "rule_checks_support.h"

namespace krv::testing {
namespace {

using namespace rule_checks;

int hierarchy_checks() {
    for (const std::string_view line :
         {"/E1", "NEW BOX /HA", "RULE SET XLEN STATIC (2)", "XLEN 12",
          "/E1", "NEW BOX /HB", "RULE SET XLEN STATIC (3)", "XLEN 13"}) {
        type_command_line(line);
    }
    print("--- checks");
    for (const std::string_view start : {"/HA", "/E1"}) {
        type_command_line(start);
        type_command_line("RULE EXECUTE HIERARCHY");
        type_command_line("Q XLEN OF /HA");
        type_command_line("Q XLEN OF /HB");
    }
    return 0;
}

class RuleHierarchyOnAbc : public ProjectCommands {};

TEST_F(RuleHierarchyOnAbc, RunsTheRulesBelowTheElementOnly) {
    const Outcome outcome = check_on_design(hierarchy_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n/HA\nXLEN 2mm\nXLEN 13mm\n/E1\nXLEN 2mm\nXLEN 3mm\n");
}

}  // namespace
}  // namespace krv::testing
