// Point constraints on a branch of the sample: where the route arrives and
// leaves, the direction chosen for a point given without one, and the dummy
// bend the point holds. Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string sides(RR_PointConstraint& point) {
    D3_Point arrive_at;
    D3_Point leave_at;
    D3_Vector arrive;
    D3_Vector leave;
    point.getArrivePosition(arrive_at);
    point.getLeavePosition(leave_at);
    point.getArriveDirection(arrive);
    point.getLeaveDirection(leave);
    return "arrive " + xyz(arrive_at) + " along " + xyz(arrive) + " leave " + xyz(leave_at) + " along " + xyz(leave);
}

// A point between two others that tell how the route leaves the one
// before and arrives at the one after.
std::string resolved(const D3_Point& before, const D3_Vector& leaving, const D3_Point& at, const D3_Point& after,
                     const D3_Vector& travelling) {
    RR_Branch branch(named("/AR/B3"));
    auto* previous = new RR_PointConstraint(before, leaving, nullptr, 1);
    auto* point = new RR_PointConstraint(at, nullptr, 2);
    auto* next = new RR_PointConstraint(after, travelling, nullptr, 3);
    previous->appendToBranch(&branch);
    point->appendToBranch(&branch);
    next->appendToBranch(&branch);
    point->resolveGeometry();
    return sides(*point);
}

int point_checks() {
    put_line("--- checks");
    KRVPPG();
    {
        // Opposite directions: no bend, both sides at the point.
        RR_PointConstraint straight(D3_Point(1000, 1200, 0), D3_Vector(1, 0, 0), D3_Vector(-1, 0, 0), nullptr, 1);
        put_line("straight bend " + std::to_string(straight.hasGivenBend()) + " " + sides(straight));
        RR_PointConstraint travel(D3_Point(5, 6, 7), D3_Vector(0, 0, 1), nullptr, 1);
        put_line("travel bend " + std::to_string(travel.hasGivenBend()) + " " + sides(travel));
    }
    // X leads from the point before but goes back the way the route left
    // it, and Y cannot lead: X is taken after all.
    put_line("off X " + resolved(D3_Point(0, 0, 0), D3_Vector(1, 0, 0), D3_Point(500, 0, 0), D3_Point(1000, 500, 0),
                                 D3_Vector(0, 1, 0)));
    // Everything at the point: nothing leads, +X by default.
    put_line("coincident " + resolved(D3_Point(500, 0, 0), D3_Vector(0, 1, 0), D3_Point(500, 0, 0),
                                      D3_Point(500, 0, 0), D3_Vector(0, 1, 0)));
    // The next point lies on the line in X: X cannot lead and hands over to
    // Y without asking whether Y turns back.
    put_line("up " + resolved(D3_Point(0, 0, 0), D3_Vector(0, 1, 0), D3_Point(0, 400, 300), D3_Point(0, 900, 900),
                              D3_Vector(0, 1, 0)));
    {
        // The dummy bend: made the branch's first member and taken away
        // again, the branch as it was.
        RTSWRD(kRouterModeKey, kElbowsWanted);
        RR_Branch branch(named("/AR/B3"));
        const int before = member_count("/AR/B3");
        auto* point = new RR_PointConstraint(D3_Point(1000, 1200, 0), nullptr, 1);
        point->appendToBranch(&branch);
        const bool made = point->maybeCreateDummyBend();
        const bool again = point->maybeCreateDummyBend();
        const bool first = branch.firstMemberObject() == point->getDummyBend();
        const int with_bend = member_count("/AR/B3");
        point->removeDummyBend();
        put_line("dummy made " + std::to_string(made) + " again " + std::to_string(again) + " first " +
                 std::to_string(first) + " members +" + std::to_string(with_bend - before) + " then +" +
                 std::to_string(member_count("/AR/B3") - before) + " falls back to after " +
                 std::to_string(point->getLastComponentPtr() == nullptr));
    }
    put_line("--- end");
    return 0;
}

class PointConstraintOnAbc : public ProjectCommands {};

TEST_F(PointConstraintOnAbc, APointGivesItsSidesChoosesItsDirectionAndHoldsItsDummyBend) {
    const Outcome outcome = check_on_design(point_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "straight bend 0 arrive 1000 1200 0 along 1 0 0 leave 1000 1200 0 along -1 0 0\n"
              "travel bend 0 arrive 5 6 7 along 0 0 -1 leave 5 6 7 along 0 0 1\n"
              "off X arrive 500 0 0 along -1 0 0 leave 500 0 0 along 1 0 0\n"
              "coincident arrive 500 0 0 along -1 0 0 leave 500 0 0 along 1 0 0\n"
              "up arrive 0 400 300 along 0 -1 0 leave 0 400 300 along 0 1 0\n"
              "dummy made 1 again 1 first 1 members +1 then +0 falls back to after 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
