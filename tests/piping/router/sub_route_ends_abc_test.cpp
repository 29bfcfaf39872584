// The start and end adjustment of a sub-route between two fixed ends on a
// branch of the sample (bend length 150, two bends back to back 400): what
// is left alone, and an end that faces away from the other. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "autorouter_site.h"
#include "module/krvmain/router_state.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "fixed_route_end.h"
#include "project_commands_fixture.h"
#include "route_lines.h"

namespace krv::testing {
namespace {

// Both ends after the adjustment: corner, direction, excluded direction and
// the extra bends' points, and the restart count.
std::string adjusted(const D3_Point& start, const D3_Vector& leave, const D3_Point& end, const D3_Vector& arrive) {
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    RR_Branch branch(named("/AR/B3"));
    branch.setBendLengths(FixedEnd::kBore, FixedEnd::kBend, 400);
    FixedEnd from(start, leave);
    FixedEnd to(end, arrive);
    RR_SubRoute route(&branch, &from, &to, nullptr, false);
    const auto side = [&](int32_t corner, const D3_Vector& direction, const D3_Vector& excluded,
                          const RR_SubRoute::PointList& points) {
        std::string text = xyz(route.getCornerFromID(corner).point) + " along " + xyz(direction) + " not " +
                           xyz(excluded) + " extra " + std::to_string(points.size());
        return text;
    };
    return "start " +
           side(RR_SubRoute::kStartCorner, route.getStartAdjustedDirection(), route.getStartExcludedDirection(),
                route.getStartAdjustmentPositions()) +
           "; end " +
           side(RR_SubRoute::kEndCorner, route.getEndAdjustedDirection(), route.getEndExcludedDirection(),
                route.getEndAdjustmentPositions()) +
           "; restarts " + std::to_string(route.getRestartCount());
}

int adjustment_checks() {
    put_line("--- checks");
    // Far apart on every axis: both ends stay a bend length out.
    put_line("apart " + adjusted({0, 0, 0}, {1, 0, 0}, {2000, 1000, 1000}, {0, -1, 0}));
    // The start leaves away from the end: a bend at its corner turns it up
    // (across both ends, towards the end), which clears it; that bend being
    // the last change, the start corner is that bend again and the first
    // leg may not run back along -X.
    put_line("behind " + adjusted({0, 0, 0}, {1, 0, 0}, {-2000, 1000, 1000}, {0, -1, 0}));
    // In one plane and out of line: the flat axis gives no end a reason to
    // move or turn.
    put_line("flat " + adjusted({0, 0, 0}, {1, 0, 0}, {2000, 1000, 0}, {-1, 0, 0}));
    put_line("--- end");
    return 0;
}

class SubRouteEndsOnAbc : public ProjectCommands {};

TEST_F(SubRouteEndsOnAbc, EndsAreLeftOrTurnedAsTheirCornersAndDirectionsNeed) {
    const Outcome outcome = check_on_design(adjustment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "apart start 150 0 0 along 1 0 0 not 0 0 0 extra 0; end 2000 850 1000 along 0 -1 0 not 0 0 0 "
              "extra 0; restarts 0\n"
              "behind start 150 0 0 along 1 0 0 not -1 0 0 extra 0; end -2000 850 1000 along 0 -1 0 not 0 0 0 "
              "extra 0; restarts 0\n"
              "flat start 150 0 0 along 1 0 0 not 0 0 0 extra 0; end 1850 1000 0 along -1 0 0 not 0 0 0 "
              "extra 0; restarts 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
