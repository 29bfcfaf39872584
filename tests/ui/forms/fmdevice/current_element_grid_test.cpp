// CE alone and GRID ON on the sample project ABC, in a child with /DESIGN
// open: the element CE holds made current, one that is gone refused with
// the current element kept, and the grid carried on the site or zone over
// the current element or on a given element.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/project/mdblib/mdb_names.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "ui/forms/cursor_actions.h"
#include "ui/forms/fmdevice/working_grid.h"

namespace krv::testing {
namespace {

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> element(const char* name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    return reference;
}

std::string where(std::array<int32_t, 2> reference) {
    for (const char* name : {"/S1", "/Z1", "/E1", "/E2"}) {
        if (element(name) == reference) return name;
    }
    return "elsewhere";
}

int ce_and_grid_checks() {
    say("--- checks");
    const auto e1 = element("/E1");
    if (!go_to_reference(element("/Z1"))) return 2;
    int32_t step = 1;
    PXUPCE(e1, name_code("EQUI"));
    PINSTB(step);
    say("CE /E1: current " + where(current_reference()));
    // A reference to no element: refused, the current element kept.
    if (!go_to_reference(element("/Z1"))) return 2;
    PXUPCE(std::array<int32_t, 2>{e1[0], e1[1] + 7777}, name_code("EQUI"));
    PINSTB(step);
    say("CE gone: current " + where(current_reference()));

    if (!go_to_reference(e1)) return 2;
    for (const int32_t on : {3, 4}) {
        step = on;
        GRID(step);
        say("GRID step " + std::to_string(on) + ": origin " + where(working_grid().origin) +
            (working_grid().active ? " followed" : " fixed") + ", current " + where(current_reference()));
    }
    say("--- end");
    return 0;
}

class CeAndGridOnAbc : public ProjectCommands {};

TEST_F(CeAndGridOnAbc, CeIsMadeCurrentAndTheGridFollowsTheSiteOrZone) {
    const Outcome outcome = check_on_design(ce_and_grid_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("CE /E1: current /E1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("CE gone: current /Z1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("GRID step 3: origin /S1 followed, current /E1\n"), std::string::npos) << checks;
    EXPECT_NE(checks.find("GRID step 4: origin /Z1 followed, current /E1\n"), std::string::npos) << checks;
}

}  // namespace
}  // namespace krv::testing
