// Point constraints on a branch of the sample: where the route arrives and
// leaves, the direction chosen for a point given without one, the dummy
// bend the point holds, and a branch routed through a stored point. Each
// check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "database/dictionary/attribute_definitions.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/point_constraint.h"
#include "module/krvmain/router_state.h"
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

// /AR/B3 of the sample, without its weld, from (0 10000 0) east to a tail at (2000 11000 0)
// arrived at from the west, /AOB1 of /AEQ1 between them, and a point
// (1000 11200 0) the route must pass through, arrived at from the west and
// left eastwards: the directions a point given without them takes when
// the route leaves the one before along +X.
std::string with_point_branch(const std::string& model) {
    const std::string from =
        "BRAN /AR/B3  PSPE /A1  HPOS (0 10500 0)  HDIR (1 0 0)  HBOR 100  LHEA true  TPOS (2000 11500 0)"
        "  TDIR (-1 0 0)  TBOR 100  LTAI true  HWPT /AWP1\n"
        "                    WELD /AWP1  POS (0 10500 0)  SPRE /A1-WELD-100\n";
    const std::string to =
        "BRAN /AR/B3  PSPE /A1  HPOS (0 10000 0)  HDIR (1 0 0)  HBOR 100  LHEA true"
        "  TPOS (2000 11000 0)  TDIR (-1 0 0)  TBOR 100  LTAI true\n";
    std::string edited = model;
    const std::size_t at = edited.find(from);
    if (at != std::string::npos) edited.replace(at, from.size(), to);
    return edited;
}

// Whether p lies on the segment from a to b, within a millimetre.
bool on_segment(const D3_Point& p, const D3_Point& a, const D3_Point& b) {
    const D3_Vector ab = b - a;
    const double length = ab.length();
    if (length < 1.0) return (p - a).length() < 1.0;
    const double t = (p - a).dot(ab) / (length * length);
    if (t < -1e-6 || t > 1.0 + 1e-6) return false;
    return (a + ab * t - p).length() < 1.0;
}

int point_route_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    // The router's distance tolerance, 1 mm.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    type_command_line("/AR/B3");
    type_command_line("ROUTER");
    type_command_line("RSET MESSAGES MESS");
    type_command_line("RCONSTRAINT POINT E 1000 N 11200 U 0 DIRECTION W DIRECTION E AFTER /AR/B3");
    type_command_line("ROUTE /AR/B3");
    type_command_line("EXIT");
    // The centre line: the head, each member's position (a bend's corner), the tail.
    std::vector<D3_Point> line{D3_Point(0, 10000, 0)};
    int members = 0;
    for (DB_Element m = named("/AR/B3")->mrbFirstMember(); !m.isNull() && members < 50; m = m->mrbNext(), ++members) {
        D3_Point position;
        m->getAtt(*ATT_POS, position);
        line.push_back(position);
    }
    line.emplace_back(2000, 11000, 0);
    const D3_Point point(1000, 11200, 0);
    bool through = false;
    bool axial = true;
    for (std::size_t leg = 0; leg + 1 < line.size(); ++leg) {
        through = through || on_segment(point, line[leg], line[leg + 1]);
        const D3_Vector d = line[leg + 1] - line[leg];
        const int moving = (std::abs(d.x()) > 1.0) + (std::abs(d.y()) > 1.0) + (std::abs(d.z()) > 1.0);
        axial = axial && moving <= 1;
    }
    std::string corners;
    for (const D3_Point& p : line) corners += " (" + xyz(p) + ")";
    put_line("route through the point " + std::to_string(through) + " legs along one axis " +
             std::to_string(axial) + " bends at least two " + std::to_string(members >= 2));
    put_line("centre line" + corners);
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

class PointConstraintRouteOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_point_branch}}); }
};

TEST_F(PointConstraintRouteOnAbc, TheRoutePassesThroughAPointGivenWithItsDirections) {
    const Outcome outcome = check_on_design(point_route_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Where the corners lie depends on what the trials meet; the router's
    // own progress lines and the corners are shown only on a failure.
    std::istringstream lines(checks_of(outcome.out));
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("--- ", 0) == 0 || line.rfind("route ", 0) == 0) kept += line + "\n";
    EXPECT_EQ(kept,
              "--- checks\n"
              "route through the point 1 legs along one axis 1 bends at least two 1\n"
              "--- end\n")
        << outcome.out << outcome.err;
}

}  // namespace
}  // namespace krv::testing
