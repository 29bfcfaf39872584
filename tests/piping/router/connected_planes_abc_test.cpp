// A run of connected travel planes on a branch of the sample: how a pair of
// neighbouring planes is classified, the lane carried across planes side by
// side, in line and at a turn, the pass direction chosen by the fits at the
// two ends of the run, and the slot each plane finishes with. The planes are
// laid out by the test, well clear of the sample's model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/connected_planes.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/plane_projection.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "runtime/trace/tracer.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// The level the laid planes lie at, above everything in the sample; their
// routing planes, which give their names and rules, lie far below.
constexpr double kLevel = 90000.0;

// A plane as its geometry resolves: the start corner lowest along travel
// and across, the lane on the lane base, the slot over the whole plane.
class CpPlane final : public RR_PlaneConstraint {
public:
    CpPlane(const char* plane, RR_Branch& branch, int index)
        : RR_PlaneConstraint(RRconstructRoutingPlaneForRouter(named(plane)), nullptr, nullptr, index, branch,
                             false) {}

    CpPlane& lay(const D3_Point& start, const D3_Vector& travel, double length, const D3_Vector& across,
                 double width, const D3_Vector& up = {0, 0, 1}) {
        startCorner = start;
        endCorner = start + travel * length + across * width;
        startSideCorner = start + across * width;
        endSideCorner = start + travel * length;
        travelDirection = travel;
        acrossDirection = across;
        normal = up;
        absNormal = D3_Vector(std::abs(up.x()), std::abs(up.y()), std::abs(up.z()));
        travelMin = rr_pointAlong(startCorner, travel);
        travelMax = rr_pointAlong(endCorner, travel);
        acrossMin = rr_pointAlong(startCorner, across);
        acrossMax = rr_pointAlong(endCorner, across);
        levelPoint = rr_pointAlong(startCorner, absNormal);
        slotStart = placedSlotStart = travelMin;
        slotEnd = placedSlotEnd = travelMax;
        laneBase = lanePoint = acrossMin;
        laneLimit = acrossMax;
        slotPlaced = 1;
        return *this;
    }
    CpPlane& laneAt(double offset) {
        lanePoint = laneBase + acrossDirection * offset;
        return *this;
    }
};

// The constraint before or after the run: where the route leaves or
// arrives, its fit to the plane beside it, and its bend length.
class CpEnd final : public RR_RouteConstraint {
public:
    CpEnd(const D3_Point& at, int fit, double bend) : at_(at), fit_(fit), bend_(bend) {}
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    bool getArrivePosition(D3_Point& position) override { return (position = at_, true); }
    bool getLeavePosition(D3_Point& position) override { return (position = at_, true); }
    D3_Point getArriveForPlane(const D3_Vector& axis) override { return rr_pointAlong(at_, axis); }
    D3_Point getLeaveForPlane(const D3_Vector& axis) override { return getArriveForPlane(axis); }
    int getNextPlaneFit() override { return fit_; }
    int getPreviousPlaneFit() override { return fit_; }
    double getArriveMinBendLength() override { return bend_; }
    double getLeaveMinBendLength() override { return bend_; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 100; }
    double getArriveBore() override { return 100; }
    double getLeaveBore() override { return 100; }
    std::string& getDescription(std::string& text) override { return text = "end"; }

private:
    D3_Point at_;
    int fit_;
    double bend_;
};

// A branch's list: an end, the planes of the run, an end.
struct CpRun {
    explicit CpRun(const D3_Point& head, const D3_Point& tail, int head_fit = 1, int tail_fit = 1,
                   double bend = 150)
        : branch(named("/AR/B1")) {
        (new CpEnd(head, head_fit, bend))->appendToBranch(&branch);
        tail_end = std::make_unique<CpEnd>(tail, tail_fit, bend);
    }
    CpPlane& add(const char* plane) {
        auto* p = new CpPlane(plane, branch, ++planes);
        p->appendToBranch(&branch);
        (planes == 1 ? first : last) = p;
        if (planes == 1) last = p;
        return *p;
    }
    // The tail end closes the list.
    RR_ConnectedPlanes group() {
        tail_end.release()->appendToBranch(&branch);
        return RR_ConnectedPlanes(first, last);
    }
    RR_Branch branch;
    std::unique_ptr<CpEnd> tail_end;
    CpPlane* first = nullptr;
    CpPlane* last = nullptr;
    int planes = 0;
};

int cp_classification_checks() {
    put_line("--- checks");
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    const D3_Vector z(0, 0, 1);
    struct Case {
        const char* what;
        D3_Vector travel, across, up;
    };
    const Case cases[] = {
        {"in line", x, y, z},
        {"reversed", -x, -y, z},
        {"turn within the level", y, x, z},
        {"riser across the same edge", z, y, x},
        {"riser turned", z, x, y},
        // Every direction carries over a little: no classification, and
        // since the group starts at 0, a repeat from the first pair on.
        {"skew", {0.6, 0.8, 0}, {-0.8, 0.6, 0}, z},
    };
    for (const Case& c : cases) {
        CpRun run({-1000, 300, kLevel}, {20000, 300, kLevel});
        run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000);
        run.add("/CP-B").lay({6000, 0, kLevel}, c.travel, 4000, c.across, 1000, c.up);
        RR_ConnectedPlanes group = run.group();
        group.setCurrent(run.last);
        const int code = group.classifyPair();
        const int again = group.classifyPair();
        put_line(std::string(c.what) + ": code " + std::to_string(code) + " again " + std::to_string(again) +
                 " repeats " + std::to_string(group.getRepeatCount()));
    }
    // The group ties the planes of its run to it while it lives.
    CpRun run({-1000, 300, kLevel}, {20000, 300, kLevel});
    run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000);
    run.add("/CP-B").lay({6000, 0, kLevel}, x, 4000, y, 1000);
    {
        const RR_ConnectedPlanes group = run.group();
        put_line("tied " + std::to_string(run.first->getConnectedPlanes() == &group) +
                 std::to_string(run.last->hasConnectedPlanes()));
    }
    put_line("untied " + std::to_string(run.first->hasConnectedPlanes()) +
             std::to_string(run.last->hasConnectedPlanes()));
    put_line("--- end");
    return 0;
}

std::string cp_lane(const CpPlane& plane) {
    return "lane " + xyz(plane.getLanePoint()) + " slot start " + xyz(plane.getSlotStart());
}

int cp_side_by_side_checks() {
    put_line("--- checks");
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    struct Case {
        const char* what;
        D3_Point start;
        D3_Vector across;
        double width;
    };
    const Case cases[] = {
        // The lane keeps its 300 from the edge at y 0, whichever way across runs.
        {"in line", {5000, 0, kLevel}, y, 1000},
        {"in line, across reversed", {5000, 1000, kLevel}, -y, 1000},
        {"in line, narrower", {5000, 0, kLevel}, y, 800},
        // Beside the first: the lane 300 from the near edge, the slot
        // starting the lane's 700 from the facing edge past the turn.
        {"beside", {0, 1500, kLevel}, y, 1000},
        // A level higher: nothing carried over.
        {"higher", {5000, 0, kLevel + 1200}, y, 1000},
    };
    for (const Case& c : cases) {
        CpRun run({-1000, 300, kLevel}, {20000, 300, kLevel});
        run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000).laneAt(300);
        CpPlane& second = run.add("/CP-B").lay(c.start, x, 4000, c.across, c.width);
        RR_ConnectedPlanes group = run.group();
        group.setCurrent(&second);
        group.placeSideBySide();
        put_line(std::string(c.what) + ": " + cp_lane(second) + " placed " + std::to_string(second.isSlotPlaced()));
    }
    put_line("--- end");
    return 0;
}

// A run of three planes: the second in line with the first, the third
// beside the second and running back. The in-line pair sets the turn
// normal that the side-by-side pair after it, classified alike, keeps.
int cp_in_line_then_beside_checks() {
    put_line("--- checks");
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    CpRun run({-1000, 300, kLevel}, {-1000, 1800, kLevel});
    run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000).laneAt(300);
    CpPlane& second = run.add("/CP-B").lay({5000, 0, kLevel}, x, 4000, y, 1000);
    CpPlane& third = run.add("/CP-A").lay({9000, 1500, kLevel}, -x, 4000, y, 1000);
    RR_ConnectedPlanes group = run.group();
    for (CpPlane* plane : {&second, &third}) {
        group.setCurrent(plane);
        group.processPair();
        put_line("code " + std::to_string(group.getCurrentCode()) + " repeats " +
                 std::to_string(group.getRepeatCount()) + " side " + std::to_string(group.getTurnSide()) + ": " +
                 cp_lane(*plane));
    }
    put_line("--- end");
    return 0;
}

int cp_turn_checks() {
    put_line("--- checks");
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    // The first plane along x, 600 wide, the lane 200 from its outer edge;
    // the second turns along y. Of the same width, the lane keeps its 200
    // from the outer edge (x 4000); 800 wide, it starts at the entry end.
    for (const double width : {600.0, 800.0}) {
        CpRun run({-1000, 200, kLevel}, {3800, 20000, kLevel});
        run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 600).laneAt(200);
        CpPlane& second = run.add("/CP-B").lay({4000 - width, 1000, kLevel}, y, 4000, x, width);
        RR_ConnectedPlanes group = run.group();
        group.setCurrent(&second);
        put_line("width " + rounded(static_cast<float>(width)) + " code " + std::to_string(group.classifyPair()));
        group.placeAtTurn();
        put_line("width " + rounded(static_cast<float>(width)) + ": " + cp_lane(second) + " side " +
                 std::to_string(group.getTurnSide()));
    }
    // Backward from the tail, which arrives 200 from the second plane's
    // outer edge: the first plane's lane comes back 200 from its own.
    {
        CpRun run({-1000, 500, kLevel}, {3800, 20000, kLevel});
        CpPlane& first = run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 600);
        CpPlane& second = run.add("/CP-B").lay({3400, 1000, kLevel}, y, 4000, x, 600);
        RR_ConnectedPlanes group = run.group();
        group.setBackward(1);
        group.setCurrent(&second);
        group.startFromLast();
        group.setCurrent(&first);
        put_line("backward code " + std::to_string(group.classifyPair()));
        group.placeAtTurn();
        put_line("backward: last " + cp_lane(second) + ", first " + cp_lane(first) + " side " +
                 std::to_string(group.getTurnSide()));
    }
    put_line("--- end");
    return 0;
}

int cp_level_checks() {
    put_line("--- checks");
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    const D3_Vector z(0, 0, 1);
    // A riser beyond the end of a level plane, across the same way: the
    // lane leaves the level plane 300 across and goes on up there, when
    // the riser spans that far across.
    for (const double riser_from : {0.0, 2000.0}) {
        CpRun run({-1000, 300, kLevel}, {4500, 300, kLevel + 9000});
        run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000).laneAt(300);
        CpPlane& riser = run.add("/CP-B").lay({4500, riser_from, kLevel + 500}, z, 4000, y, 1000, x);
        RR_ConnectedPlanes group = run.group();
        group.setCurrent(&riser);
        put_line("riser from " + rounded(static_cast<float>(riser_from)) + " code " +
                 std::to_string(group.classifyPair()));
        group.placeAcrossLevels();
        put_line("riser from " + rounded(static_cast<float>(riser_from)) + ": lane " + xyz(riser.getLanePoint()) +
                 " placed " + std::to_string(riser.isSlotPlaced()));
    }
    put_line("--- end");
    return 0;
}

int cp_solve_checks() {
    put_line("--- checks");
    // The lane packing asks its rules of a trial elbow.
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    struct Case {
        const char* what;
        int head_fit, tail_fit;
    };
    // Equal fits go forward from the first plane; a better fit at the tail
    // goes backward from the last, whose lane starts where the tail arrives.
    for (const Case& c : {Case{"equal fits", 1, 1}, Case{"tail fits better", 2, 0}, Case{"head better", 0, 2}}) {
        CpRun run({-1000, 300, kLevel}, {20000, 700, kLevel}, c.head_fit, c.tail_fit);
        run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000);
        run.add("/CP-B").lay({5000, 0, kLevel}, x, 4000, y, 1000);
        RR_ConnectedPlanes group = run.group();
        group.solve();
        put_line(std::string(c.what) + ": backward " + std::to_string(group.isBackward()) + " first " +
                 cp_lane(*run.first) + ", last " + cp_lane(*run.last));
    }
    // A run of one plane: no pair; the slot is trimmed to its neighbours
    // and lengthened back from its end to four bend lengths.
    {
        CpRun run({1000, 300, kLevel}, {1200, 300, kLevel});
        CpPlane& only = run.add("/CP-A").lay({0, 0, kLevel}, x, 4000, y, 1000);
        RR_ConnectedPlanes group = run.group();
        group.solve();
        put_line("one plane: slot " + xyz(only.getSlotStart()) + " to " + xyz(only.getSlotEnd()) + " placed " +
                 xyz(only.getPlacedSlotStart()) + " to " + xyz(only.getPlacedSlotEnd()));
    }
    // Lengthened back from its end, the slot stays on the plane, moved
    // forward where it would start before it; a plane shorter than four bend lengths is told of and keeps the
    // slot its neighbours left, never one that runs off the plane.
    struct Short {
        double length, head, tail;
    };
    for (const Short& c :
         {Short{4000, 3900, 20000}, Short{700, 300, 400}, Short{500, 400, 20000}, Short{500, -1000, 100}}) {
        CpRun run({c.head, 300, kLevel}, {c.tail, 300, kLevel});
        CpPlane& only = run.add("/CP-A").lay({0, 0, kLevel}, x, c.length, y, 1000);
        RR_ConnectedPlanes group = run.group();
        group.setCurrent(&only);
        group.finishPlane();
        put_line("plane " + rounded(static_cast<float>(c.length)) + " from " + rounded(static_cast<float>(c.head)) +
                 " to " + rounded(static_cast<float>(c.tail)) + ": slot " + xyz(only.getSlotStart()) + " to " +
                 xyz(only.getSlotEnd()));
    }
    put_line("--- end");
    return 0;
}

// Two routing planes of the site as travel planes of /AR/B1, met at a
// right angle: the branch groups them, resolves each and packs the group.
int cp_branch_checks() {
    put_line("--- checks");
    // The lane packing asks its rules of a trial elbow.
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    RR_Branch branch(named("/AR/B1"));
    (new CpEnd({-1000, 200, 90000}, RR_RouteConstraint::kNoPlaneFit, 150))->appendToBranch(&branch);
    RR_RouteConstraint* first = rr_makeTravelPlaneConstraint(RRconstructRoutingPlaneForRouter(named("/CP-T1")),
                                                            nullptr, nullptr, 1, branch, false, false);
    RR_RouteConstraint* second = rr_makeTravelPlaneConstraint(RRconstructRoutingPlaneForRouter(named("/CP-T2")),
                                                             nullptr, nullptr, 2, branch, false, false);
    first->appendToBranch(&branch);
    second->appendToBranch(&branch);
    (new CpEnd({3700, 7000, 90000}, RR_RouteConstraint::kNoPlaneFit, 150))->appendToBranch(&branch);
    const int status = branch.preparePlanes();
    for (RR_RouteConstraint* c : {first, second}) {
        const auto& plane = *static_cast<RR_PlaneConstraint*>(c);
        put_line("travel " + xyz(plane.getTravelDirection()) + " across " + xyz(plane.getAcrossDirection()) +
                 " lane " + xyz(plane.getLanePoint()) + " slot " + xyz(plane.getSlotStart()) + " to " +
                 xyz(plane.getSlotEnd()) + " grouped " + std::to_string(plane.hasConnectedPlanes()));
    }
    put_line("prepared " + std::to_string(status));
    put_line("--- end");
    return 0;
}

std::string cp_with_planes(const std::string& model) {
    return model +
           "    SITE /CONNECTED\n"
           "        ZONE /CPZ\n"
           "            EQUI /CPEQ\n"
           "                RPLA /CP-A  POS (0 0 -90000)  XLEN 4000  YLEN 1000\n"
           "                RPLA /CP-B  POS (5000 0 -90000)  XLEN 4000  YLEN 1000\n"
           "                RPLA /CP-T1  POS (2000 300 90000)  XLEN 4000  YLEN 600\n"
           "                RPLA /CP-T2  POS (3700 3000 90000)  ORI (0 0 90)  XLEN 4000  YLEN 600\n";
}

class ConnectedPlanesOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", cp_with_planes}}); }
};

TEST_F(ConnectedPlanesOnAbc, APairIsClassifiedByWhichDirectionsCarryOver) {
    const Outcome outcome = check_on_design(cp_classification_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "in line: code 12 again 12 repeats 1\n"
              "reversed: code 12 again 12 repeats 1\n"
              "turn within the level: code 3 again 3 repeats 1\n"
              "riser across the same edge: code 4 again 4 repeats 1\n"
              "riser turned: code 2 again 2 repeats 1\n"
              "skew: code 0 again 0 repeats 2\n"
              "tied 11\n"
              "untied 00\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, PlanesSideBySideOrInLineCarryTheLaneFromTheSharedEdge) {
    const Outcome outcome = check_on_design(cp_side_by_side_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Only the narrower plane is told of, on the report channel, with both
    // planes named; its lane is carried over all the same.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "in line: lane 0 300 0 slot start 5000 0 0 placed 1\n"
              "in line, across reversed: lane 0 300 0 slot start 5000 0 0 placed 1\n"
              "Warning - planes RPLA /CP-A and RPLA /CP-B have different widths\n"
              "in line, narrower: lane 0 300 0 slot start 5000 0 0 placed 1\n"
              "beside: lane 0 1800 0 slot start 4700 0 0 placed 1\n"
              "higher: lane 0 0 0 slot start 5000 0 0 placed 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, ASideBySidePairAfterOneInLineKeepsTheTurnNormalOfThatPair) {
    const Outcome outcome = check_on_design(cp_in_line_then_beside_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The head lies behind the first plane (side 2), which turns the
    // normal up: the third plane's slot starts at the second's end, 700
    // (the lane's distance from the facing edge) on past it.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "code 12 repeats 0 side 2: lane 0 300 0 slot start 5000 0 0\n"
              "code 12 repeats 1 side 2: lane 0 1800 0 slot start 9700 0 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, AtATurnTheLaneKeepsItsDistanceFromTheOuterEdge) {
    const Outcome outcome = check_on_design(cp_turn_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "width 600 code 3\n"
              "width 600: lane 3800 0 0 slot start 0 1000 0 side 1\n"
              "width 800 code 3\n"
              "Warning - planes RPLA /CP-A and RPLA /CP-B have different widths\n"
              "width 800: lane 3200 0 0 slot start 0 1000 0 side 1\n"
              "backward code 3\n"
              "backward: last lane 3800 0 0 slot start 0 1000 0, first lane 0 200 0 slot start 0 0 0 side 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, AcrossLevelsTheLaneIsTakenWhereTheNextPlaneSpansIt) {
    const Outcome outcome = check_on_design(cp_level_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "riser from 0 code 4\n"
              "riser from 0: lane 0 300 0 placed 1\n"
              "riser from 2000 code 4\n"
              "riser from 2000: lane 0 2000 0 placed 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, ThePassRunsFromTheBetterFittingEndAndEachPlaneFinishesItsSlot) {
    const Outcome outcome = check_on_design(cp_solve_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "equal fits: backward 0 first lane 0 0 0 slot start 0 0 0, last lane 0 0 0 slot start 5000 0 0\n"
              "tail fits better: backward 1 first lane 0 700 0 slot start 0 0 0, last lane 0 700 0 slot start 5000 "
              "0 0\n"
              "head better: backward 0 first lane 0 0 0 slot start 0 0 0, last lane 0 0 0 slot start 5000 0 0\n"
              "one plane: slot 600 0 0 to 1200 0 0 placed 600 0 0 to 1200 0 0\n"
              "plane 4000 from 3900 to 20000: slot 3400 0 0 to 4000 0 0\n"
              "plane 700 from 300 to 400: slot 0 0 0 to 600 0 0\n"
              "(61,816) Space too constricted to route BRAN /AR/B1\n"
              "plane 500 from 400 to 20000: slot 400 0 0 to 500 0 0\n"
              "(61,816) Space too constricted to route BRAN /AR/B1\n"
              "plane 500 from -1000 to 100: slot 0 0 0 to 100 0 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(ConnectedPlanesOnAbc, ABranchPacksItsRunOfTravelPlanesAsOneGroup) {
    const Outcome outcome = check_on_design(cp_branch_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The pipe leaves the head 200 from the first plane's outer edge (y 0)
    // and keeps that distance from the second's (x 4000) round the turn;
    // the groups are gone once packed.
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "travel 1 0 0 across 0 1 0 lane 0 200 0 slot 0 0 0 to 3700 0 0 grouped 0\n"
              "travel 0 1 0 across -1 0 0 lane 3800 0 0 slot 0 1000 0 to 0 5000 0 grouped 0\n"
              "prepared 11\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
