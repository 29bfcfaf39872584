// A member's distance along its section from the marked point, projected
// onto the section's axis from a world position.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "database/changes/krvdblib/reference_queries.h"
#include "model/modelling/position/positioning_state.h"
#include "section_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Marks a world position, as a pin is marked.
void mark_world(float east, float north, float up) {
    std::fprintf(stdout, "- marked E %g N %g U %g\n", east, north, up);
    MrkComRecord& mark = mrkcom();
    std::array<int32_t, 2> world{};
    int32_t status = 0;
    CGETEL(name_code("WORL"), status, world);
    mark.element = {world[0], world[1]};
    mark.element_type = name_code("WORL");
    mark.position = {east, north, up};
    mark.direction = {0.0F, 0.0F, 1.0F};
    mark.valid = true;
}

int marked_distance_checks() {
    frame_by_command();
    // Nothing marked yet: abandoned quietly, the distance kept.
    typed({"/S10", "ZDISTANCE MARK", "Q ZDIS"});
    mark_world(0.0F, 0.0F, 1000.0F);
    typed({"ZDISTANCE MARK", "Q ZDIS"});
    // Off the axis: only the part along it counts.
    mark_world(300.0F, -200.0F, 1500.0F);
    typed({"ZDISTANCE MARK", "Q ZDIS"});
    // A section standing away from the origin, running down: the point is
    // taken in the section's frame and measured from its start.
    typed({"/C10", "POSS E 500 N 0 U 2000", "POSE E 500 N 0 U 100", "/S10"});
    mark_world(500.0F, 0.0F, 1000.0F);
    typed({"ZDISTANCE MARK", "Q ZDIS"});
    std::fputs("--- end\n", stdout);
    return 0;
}

class MemberDistances : public SectionsOnAbc {};

TEST_F(MemberDistances, TheMarkedPointIsProjectedOntoTheSpan) {
    EXPECT_EQ(run_checks(marked_distance_checks),
              "--- checks\n"
              "> /S10\n"
              "/S10\n"
              "> ZDISTANCE MARK\n"
              "> Q ZDIS\n"
              "ZDIS 250mm\n"
              "- marked E 0 N 0 U 1000\n"
              "> ZDISTANCE MARK\n"
              "> Q ZDIS\n"
              "ZDIS 900mm\n"
              "- marked E 300 N -200 U 1500\n"
              "> ZDISTANCE MARK\n"
              "> Q ZDIS\n"
              "ZDIS 1400mm\n"
              "> /C10\n"
              "/C10\n"
              "> POSS E 500 N 0 U 2000\n"
              "> POSE E 500 N 0 U 100\n"
              "> /S10\n"
              "/S10\n"
              "- marked E 500 N 0 U 1000\n"
              "> ZDISTANCE MARK\n"
              "> Q ZDIS\n"
              "ZDIS 1000mm\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
