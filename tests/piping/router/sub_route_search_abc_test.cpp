// The sub-route search between two constraints of fixed ends on a branch of
// the sample (bend length 150, two bends back to back 400): its box
// corners, the order of its level-1 routes by the shape of the box, the leg
// identifiers and the clash limits kept per leg, the cleaning of a route,
// the clearance measures and a level-2 move round a blocked leg.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "autorouter_site.h"
#include "database/access/family_registration.h"
#include "module/krvmain/router_state.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/candidate_choice.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/router/router_module_state.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/services/rule_services.h"
#include "fixed_route_end.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

constexpr double kBore = FixedEnd::kBore;
constexpr double kBend = FixedEnd::kBend;

std::string number(double value) {
    std::ostringstream text;
    text << std::round(value * 1000.0) / 1000.0 + 0.0;
    return text.str();
}

std::string at(const D3_Point& p) { return number(p.x()) + "," + number(p.y()) + "," + number(p.z()); }

// "id@x,y,z" for each point.
std::string points_of(const RR_SubRoute& route) {
    std::string text;
    for (const auto& p : route.points())
        text += (text.empty() ? "" : " ") + std::to_string(p.corner) + "@" + at(p.point);
    return text.empty() ? "none" : text;
}

// The corner identifiers of each candidate offered, with the level-1 route
// it came from, until the search has no more (at most 20).
std::string candidates_of(RR_SubRoute& route) {
    std::string text;
    for (int i = 0; i < 20 && route.getNextRoute(); ++i) {
        text += "r" + std::to_string(route.currentLevel1Route()) + ":";
        for (const auto& p : route.points()) text += " " + std::to_string(p.corner);
        text += ";";
    }
    return text + " state " + std::to_string(route.currentState());
}

// The router's distance tolerance, 1 mm, as its settings hold it.
void set_router_tolerance() { router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F); }

struct Scene {
    RR_Branch branch{named("/AR/B3")};
    FixedEnd from;
    FixedEnd to;
    Scene(const D3_Point& start, const D3_Vector& leave, const D3_Point& end, const D3_Vector& arrive)
        : from(start, leave), to(end, arrive) {
        set_router_tolerance();
        branch.setBendLengths(kBore, kBend, 400);
    }
};

RR_SubRoute::PointRecord record(double x, double y, double z, int32_t corner) { return {D3_Point(x, y, z), corner}; }

// From (0 0 0) along +X to (2000 1000 1000) arriving from -Y: no short axis.
Scene general_box() { return Scene({0, 0, 0}, D3_XAxis, {2000, 1000, 1000}, D3_MinusYAxis); }

int level1_checks() {
    put_line("--- checks");
    {
        Scene scene = general_box();
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        std::string corners;
        for (int32_t c = 0; c < 8; ++c) corners += " " + at(route.getCornerFromID(c).point);
        put_line("general corners" + corners);
        put_line("general " + candidates_of(route));
    }
    {
        // Antiparallel ends.
        Scene scene({0, 0, 0}, D3_XAxis, {2000, 1000, 1000}, D3_MinusXAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        put_line("parallel " + candidates_of(route));
    }
    {
        // Flat along Z.
        Scene scene({0, 0, 0}, D3_XAxis, {2000, 1000, 0}, D3_MinusYAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        put_line("flat corners " + at(route.getCornerFromID(1).point) + " " + at(route.getCornerFromID(2).point) +
                 " single flat " + std::to_string(route.singleFlatAxis()));
        put_line("flat " + candidates_of(route));
    }
    {
        // Every extent below two bend lengths, none flat: one candidate.
        // The ends lie within a bend length of each other on every axis,
        // so the start and end adjustment leaves them where they are.
        Scene scene({0, 0, 0}, D3_XAxis, {100, 100, 100}, D3_MinusYAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        put_line("short all " + std::to_string(route.allAxesShort()) + " flat " +
                 std::to_string(route.allAxesFlat()) + " " + candidates_of(route));
    }
    {
        // In line and facing: the straight case offers route 0 only, with
        // both its corners cleaned away.
        Scene scene({0, 0, 0}, D3_XAxis, {2000, 0, 0}, D3_MinusXAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        put_line("straight " + std::to_string(route.straightCase()) + " " + candidates_of(route));
    }
    {
        // The Y extent is short but not flat: the start adjustment turns an
        // extra bend along Y and counts a restart. A search that then runs
        // out is reset once, its extra bend turned the other way, and ends
        // for good after the second pass.
        Scene scene({0, 0, 0}, D3_XAxis, {2000, 200, 1000}, D3_MinusZAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        const int32_t restarts = route.getRestartCount();
        int offered = 0;
        int resets = 0;
        int32_t state = route.currentState();
        while (offered < 5000 && route.getNextRoute()) {
            ++offered;
            if (state != RR_SubRoute::kLevel1 && route.currentState() == RR_SubRoute::kLevel1) ++resets;
            state = route.currentState();
        }
        put_line("restart count " + std::to_string(restarts) + " ended " + std::to_string(offered < 5000) +
                 " resets " + std::to_string(resets) + " more " + std::to_string(route.getNextRoute()));
    }
    {
        // A constraint without a position: no route at all.
        Scene scene = general_box();
        struct NoSides final : RR_RouteConstraint {
            RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
            RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
            double getArriveMinBendLength() override { return 0; }
            double getLeaveMinBendLength() override { return 0; }
            double getArriveMinTubeLength() override { return 0; }
            double getLeaveMinTubeLength() override { return 0; }
            double getLeaveOutsideDiameter() override { return 0; }
            double getArriveBore() override { return kBore; }
            double getLeaveBore() override { return kBore; }
            std::string& getDescription(std::string& text) override { return text = "no sides"; }
        } none;
        RR_SubRoute route(&scene.branch, &scene.from, &none, nullptr, false);
        put_line("unplaced failed " + std::to_string(route.routeFailed()) + " " + candidates_of(route));
    }
    put_line("--- end");
    return 0;
}

int leg_checks() {
    put_line("--- checks");
    Scene scene = general_box();
    RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
    put_line("legs (7,2) " + std::to_string(route.getRouteLegID(7, 2)) + " (1,15) " +
             std::to_string(route.getRouteLegID(1, 15)) + " (0,1) " + std::to_string(route.getRouteLegID(0, 1)) +
             " (15,16) " + std::to_string(route.getRouteLegID(15, 16)) + " (30,1) " +
             std::to_string(route.getRouteLegID(30, 1)));
    route.incrementLevel2Route();
    put_line("level-2 route " + std::to_string(route.currentLevel2Route()) + ": (13,12) " +
             std::to_string(route.getRouteLegID(13, 12)) + " corner 13 is " +
             std::to_string(route.getRealCornerID(13)));
    route.incrementLevel2Route();
    put_line("level-2 route " + std::to_string(route.currentLevel2Route()) + ": virtual 23 is " +
             std::to_string(route.getRealRouteLeg(23)) + ", 5 is " + std::to_string(route.getRealRouteLeg(5)));

    const D3_Limits first(D3_Point(10, 10, 10), D3_Point(20, 20, 20));
    const D3_Limits second(D3_Point(100, 0, 0), D3_Point(110, 5, 30));
    route.resetClashLimitForLeg(21);
    std::string clear = std::to_string(route.legIsClear(21));
    route.setClashLimitForLeg(21, first);
    clear += std::to_string(route.legIsClear(21));
    route.setClashLimitForLeg(21, second);
    const D3_Limits both = route.getClashLimitForLeg(21);
    put_line("leg 21 clear after reset, after set: " + clear + "; union " + at(both.minCorner()) + " " +
             at(both.maxCorner()) + "; list " + std::to_string(route.getClashLimitList().size()));
    route.setClashLimitForLeg(40, first);  // no leg, real or virtual
    put_line("limits after a leg that is none " + std::to_string(route.getClashLimitList().size()));

    // Route 0, 1, 7 as given, and its clashes at its points.
    route.setPointArray({route.getCornerFromID(0), route.getCornerFromID(1), route.getCornerFromID(7)});
    const double hand = 150 + 1850 + std::hypot(850.0, 1000.0) + 150;
    put_line("length " + number(route.getRouteLength()) + " by hand " + number(hand));
    put_line("box at corner 0 " + std::to_string(route.setBBoxForPoint(route.getCornerFromID(0))) +
             " at corner 7 " + std::to_string(route.setBBoxForPoint(route.getCornerFromID(7))) + " leg 0 clear " +
             std::to_string(route.legIsClear(0)));
    route.setPointArray({route.getCornerFromID(1), route.getCornerFromID(2)});
    const bool boxed = route.setBBoxForPoint(route.getCornerFromID(1));
    put_line("box at a first point 1: " + std::to_string(boxed) + " legs 0 and 3 clear " +
             std::to_string(route.legIsClear(0)) + std::to_string(route.legIsClear(3)) + " before " +
             std::to_string(route.getCornerBefore(1)) + " after last " + std::to_string(route.getCornerAfter(2)) +
             " missing " + std::to_string(route.getCornerBefore(5)));
    route.setPointArray({});
    put_line("empty length " + number(route.getRouteLength()) + " by hand " +
             number(std::hypot(2000.0, 1000.0, 1000.0)));
    put_line("--- end");
    return 0;
}

int cleaning_checks() {
    put_line("--- checks");
    Scene scene = general_box();
    RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
    const double tol = rr_getTolerance();
    const double degree = std::numbers::pi / 180.0;
    struct Case {
        const char* what;
        std::vector<RR_SubRoute::PointRecord> points;
    };
    const std::vector<Case> cases{
        {"closer than the tolerance", {record(0, 500, 0, 1), record(tol / 2, 500, 0, 2), record(0, 500, 800, 3)}},
        {"at the tolerance", {record(0, 500, 0, 1), record(tol, 500, 0, 2), record(0, 500, 800, 3)}},
        {"collinear", {record(0, 500, 0, 1), record(0, 500, 400, 2), record(0, 500, 800, 3)}},
        {"one degree",
         {record(0, 500, 0, 1), record(0, 500, 400, 2),
          record(0, 500 + 400 * std::sin(degree), 400 + 400 * std::cos(degree), 3)}},
        {"one point in line with the ends", {record(1000, 500, 500, 1)}},
        {"one point", {record(0, 500, 0, 1)}},
        {"two points, the last in line with the end", {record(2000, 1000, 0, 1), record(2000, 1000, 500, 2)}},
    };
    put_line("tolerance " + number(tol));
    for (const Case& c : cases) {
        route.setPointArray(c.points);
        route.removeIdenticalAndLinearPoints();
        std::string ids;
        for (const auto& p : route.points()) ids += " " + std::to_string(p.corner);
        put_line(std::string(c.what) + ":" + (ids.empty() ? " none" : ids));
    }

    // Clearances of a clear leg, and of one blocked by a box.
    const auto c1 = route.getCornerFromID(1);
    const auto c3 = route.getCornerFromID(3);
    put_line("clear leg 1-3: along " + number(route.getClearLengthAlongLeg(c1, c3)) + " depth " +
             number(route.getClashDepthAlongLeg(c1, c3)) + " max side " +
             number(route.getMaxSideClearance(c1, c3, D3_ZAxis, 1, 3)) + " min side " +
             number(route.getMinSideClearance(c1, D3_ZAxis, 1, 3)));
    route.setClashLimitForLeg(route.getRouteLegID(1, 3),
                              D3_Limits(D3_Point(1950, 375, -100), D3_Point(2050, 475, 100)));
    put_line("blocked leg 1-3: along " + number(route.getClearLengthAlongLeg(c1, c3)) + " depth " +
             number(route.getClashDepthAlongLeg(c1, c3)) + " min side +Z " +
             number(route.getMinSideClearance(c1, D3_ZAxis, 1, 3)) + " min side -Z (behind) " +
             number(route.getMinSideClearance(record(2000, 0, 500, 1), D3_ZAxis, 1, 3)) + " max side from z 500 " +
             number(route.getMaxSideClearance(record(2000, 0, 500, 1), c3, D3_MinusZAxis, 1, 3)));

    // The level-2 routes in turn.
    RR_SubRoute fresh(&scene.branch, &scene.from, &scene.to, nullptr, false);
    std::string steps;
    for (int i = 0; i < 5; ++i) {
        const bool more = fresh.incrementLevel2Route();
        steps += " " + std::to_string(more) + "->" + std::to_string(fresh.currentLevel2Route());
    }
    put_line("level-2 route steps" + steps);
    std::string interactions;
    fresh.firstLevel2Interaction();
    int allowed = 0;
    while (allowed < 20 && fresh.incrementLevel2Interaction()) ++allowed;
    put_line("interactions after the first " + std::to_string(allowed) + " then " +
             std::to_string(fresh.currentLevel2Interaction()));
    put_line("--- end");
    return 0;
}

int level2_checks() {
    put_line("--- checks");
    // Leg 1-3 blocked: level 1 offers its six routes, then level 2 moves
    // the middle leg of route 1 towards corner 2 by the most the bends
    // allow, L - 2B = 1000 - 300.
    Scene scene = general_box();
    RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
    route.setClashLimitForLeg(4, D3_Limits(D3_Point(1950, 375, -100), D3_Point(2050, 475, 100)));
    int level1 = 0;
    while (level1 < 10 && route.getNextRoute() && route.isAtLevel1()) ++level1;
    put_line("level-1 candidates " + std::to_string(level1) + "; state " + std::to_string(route.currentState()) +
             " level-2 route " + std::to_string(route.currentLevel2Route()) + " case " +
             std::to_string(route.currentLevel2Case()) + " level-1 route " +
             std::to_string(route.currentLevel1Route()));
    put_line("moved " + points_of(route) + " dmax " + number(route.getMaxDistance()) + " dmin " +
             number(route.getMinDistance()));
    // Every further request ends: the search is bounded.
    int more = 0;
    while (more < 2000 && route.getNextRoute()) ++more;
    put_line("further candidates below the bound " + std::to_string(more < 2000) + " state " +
             std::to_string(route.currentState()));
    put_line("--- end");
    return 0;
}

int level3_checks() {
    put_line("--- checks");
    // The first leg of route 0, 0-1, blocked by a box that needs 150 to
    // pass across -Z and 300 across -Y: case 0 takes the smaller, case 1
    // the larger, each with half the outside diameter (50); with a bend
    // length of 150 the smaller becomes two bend lengths.
    for (double bend : {50.0, 150.0}) {
        Scene scene = general_box();
        scene.branch.setBendLengths(kBore, bend, 2.5 * bend);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        route.setClashLimitForLeg(0, D3_Limits(D3_Point(1000, -250, -100), D3_Point(1100, 250, 100)));
        std::string line = "bend " + number(bend) + ":";
        for (int i = 0; i < 3 && route.getLevel3RouteBigBox(); ++i)
            line += " case " + std::to_string(route.currentLevel3Case()) + " route " +
                    std::to_string(route.currentLevel1Route()) + " " + points_of(route) + ";";
        put_line(line);
    }
    {
        // Equal clearances both ways: both cases move along the second direction.
        Scene scene = general_box();
        scene.branch.setBendLengths(kBore, 50, 125);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        route.setClashLimitForLeg(0, D3_Limits(D3_Point(1000, -100, -100), D3_Point(1100, 100, 100)));
        std::string line = "equal:";
        for (int i = 0; i < 2 && route.getLevel3RouteBigBox(); ++i) line += " " + points_of(route).substr(0, 30);
        put_line(line);
    }
    {
        // The straight case tries its four moves shortest first.
        Scene scene({0, 0, 0}, D3_XAxis, {2000, 0, 0}, D3_MinusXAxis);
        scene.branch.setBendLengths(kBore, 50, 125);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        route.setBBoxForLine(D3_Limits(D3_Point(900, -100, -50), D3_Point(1000, 300, 150)));
        std::string line = "straight:";
        int offered = 0;
        for (; offered < 6 && route.getLevel3RouteSmallBox(); ++offered) line += " " + points_of(route) + ";";
        put_line(line + " offered " + std::to_string(offered));
        route.setPointArray({route.getCornerFromID(0), route.getCornerFromID(1), route.getCornerFromID(7)});
        route.adjustRouteForLevel3(19, D3_Vector(0, 0, 10));
        put_line("whole flat route lifted: " + points_of(route));
        route.adjustRouteForLevel3(5, D3_Vector(0, 0, 10));
        put_line("leg 5 is no level-3 leg: " + points_of(route));
    }
    {
        // Through levels 1 and 2 to level 3; asked for another route to
        // compare, the general box skips to the next level-1 route.
        Scene scene = general_box();
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        route.setClashLimitForLeg(4, D3_Limits(D3_Point(1950, 375, -100), D3_Point(2050, 475, 100)));
        int requests = 0;
        while (requests < 2000 && route.currentState() != RR_SubRoute::kLevel3 && route.getNextRoute()) ++requests;
        const int32_t level1 = route.currentLevel1Route();
        put_line("level 3 reached " + std::to_string(route.currentState() == RR_SubRoute::kLevel3) + " case " +
                 std::to_string(route.currentLevel3Case()) + " route " + std::to_string(level1));
        const bool another = route.tryAnotherLevel3Route();
        put_line("another " + std::to_string(another) + " case " + std::to_string(route.currentLevel3Case()));
        const bool next = route.getNextRoute();
        put_line("next " + std::to_string(next) + " case " + std::to_string(route.currentLevel3Case()) +
                 " moved to a later route " + std::to_string(route.currentLevel1Route() > level1));
    }
    put_line("--- end");
    return 0;
}

// The branch's members in the database, by type and position.
std::string trial_members_of(const RR_Branch& branch) {
    std::string text;
    int count = 0;
    for (DB_Element m = branch.element()->mrbFirstMember(); !m.isNull() && count < 50; m = m->mrbNext(), ++count) {
        text += " " + m->asPrintString();
    }
    return std::to_string(count) + text;
}

int elements_below(const DB_Element& top) {
    int count = 0;
    for (DB_Element m = top->mrbFirstMember(); !m.isNull(); m = m->mrbNext()) count += 1 + elements_below(m);
    return count;
}

// Every element of the branch's database, from the top of its hierarchy.
int database_elements(const RR_Branch& branch) {
    DB_Element top = branch.element();
    for (int up = 0; up < 20 && !top->mrbOwner().isNull(); ++up) top = top->mrbOwner();
    return 1 + elements_below(top);
}

int trial_checks() {
    put_line("--- checks");
    KRVPPG();
    {
        // /AR/B3 leaves its head (1000 10000 0) along +X; the end arrives
        // from -Y at (3000 11000 1000).
        Scene scene({1000, 10000, 0}, D3_XAxis, {3000, 11000, 1000}, D3_MinusYAxis);
        RR_Branch& branch = scene.branch;
        RTSWRD(kRouterModeKey, kElbowsWanted);
        RR_SubRoute route(&branch, &scene.from, &scene.to, nullptr, false);
        const std::string before = trial_members_of(branch);
        const int elements = database_elements(branch);
        route.setPointArray({});
        put_line("no points: " + std::to_string(branch.applyRoute(nullptr, false, route, 0)) + " pool " +
                 std::to_string(branch.getBendPool().size()) + " members unchanged " +
                 std::to_string(trial_members_of(branch) == before));
        route.getNextRoute();
        const int built = branch.applyRoute(nullptr, true, route, 0);
        std::string bends;
        for (RR_BendOrElbow* bend : branch.getBendPool())
            bends += " " + at(bend->getPosition()) + (bend->isFreeRouterBend() ? " free" : " held");
        put_line("route " + points_of(route) + ": " + std::to_string(built) + " pool" + bends + " used " +
                 std::to_string(branch.bendsUsed()) + " members " + trial_members_of(branch).substr(0, 1));
        // A candidate of one corner moves the first bend and deletes the other.
        route.setPointArray({route.getCornerFromID(2)});
        branch.applyRoute(nullptr, false, route, 0);
        put_line("one point: pool " + std::to_string(branch.getBendPool().size()) + " at " +
                 at(branch.getBendPool().front()->getPosition()) + " members " + trial_members_of(branch).substr(0, 1));
        const int unpositioned = branch.unpositionPooledBends();
        put_line("unpositioned " + std::to_string(unpositioned) + " positioned " +
                 std::to_string(branch.getBendPool().front()->isPositioned()));
        branch.trimBendPool(0);
        put_line("trimmed: members as before " + std::to_string(trial_members_of(branch) == before));

        // With no kind of bend to make, the candidate fails on its first
        // bend and leaves the branch as it was; the default route fails alike.
        RTSWRD(kRouterModeKey, 0);
        route.reset();
        route.getNextRoute();
        const int failed = branch.applyRoute(nullptr, true, route, 0);
        put_line("no bend: " + std::to_string(failed) + " pool " + std::to_string(branch.getBendPool().size()) +
                 " members unchanged " + std::to_string(trial_members_of(branch) == before) + " elements " +
                 std::to_string(database_elements(branch) - elements));
        const bool routed = branch.routeSubRoute(route, nullptr);
        put_line("sub-route routed " + std::to_string(routed) + " members unchanged " +
                 std::to_string(trial_members_of(branch) == before) + " elements " +
                 std::to_string(database_elements(branch) - elements));
    }
    {
        // Every extent below two bend lengths and the ends out of line:
        // space too constricted, and nothing built. The ends lie within a
        // bend length of each other, so the start and end adjustment
        // leaves them.
        Scene scene({1000, 10000, 0}, D3_XAxis, {1100, 10100, 100}, D3_MinusYAxis);
        RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
        const std::string before = trial_members_of(scene.branch);
        put_line("constricted " + std::to_string(scene.branch.tryRoutes(route, nullptr)) + " members unchanged " +
                 std::to_string(trial_members_of(scene.branch) == before));
        // Searched in full, it gets no default route either.
        route.reset();
        const bool routed = scene.branch.routeSubRoute(route, nullptr);
        put_line("constricted sub-route routed " + std::to_string(routed) + " members unchanged " +
                 std::to_string(trial_members_of(scene.branch) == before));
    }
    put_line("--- end");
    return 0;
}

// The best of the successful candidates a search compares, from (0 0 0) to
// (2000 1000 1000): each row's candidate is offered in turn after the one
// kept at the start, whose corners are numbered 1.
int candidate_choice_checks() {
    put_line("--- checks");
    Scene scene = general_box();
    RR_SubRoute route(&scene.branch, &scene.from, &scene.to, nullptr, false);
    route.setPointArray({record(1000, 0, 0, 1), record(1000, 1000, 0, 1), record(1000, 1000, 1000, 1)});
    RR_CandidateChoice best(route);
    put_line("kept " + number(route.getRouteLength()));
    struct Offer {
        const char* what;
        std::vector<RR_SubRoute::PointRecord> points;
    };
    const std::vector<Offer> offers{
        {"more points, shorter",
         {record(1000, 500, 500, 2), record(1500, 700, 700, 2), record(1800, 900, 900, 2),
          record(1900, 950, 950, 2)}},
        {"fewer points, longer", {record(0, 0, 3000, 3), record(2000, 1000, 3000, 3)}},
        {"as many points, shorter", {record(0, 0, 1000, 4), record(2000, 0, 1000, 4)}},
        {"as many points, as long", {record(2000, 0, 0, 5), record(2000, 0, 1000, 5)}},
        {"as many points, a millimetre longer", {record(2000, 0, 0, 6), record(2000, 0, 1001, 6)}},
    };
    for (const Offer& offer : offers) {
        route.setPointArray(offer.points);
        const bool replaced = best.offer(route);
        put_line(std::string(offer.what) + " " + number(route.getRouteLength()) + ": replaced " +
                 std::to_string(replaced) + " kept " + std::to_string(best.points().front().corner) + " of " +
                 std::to_string(best.points().size()));
    }
    put_line("--- end");
    return 0;
}

// Which message a clash no candidate avoids gives, by the kind of
// constraint at the end it lies near.
int unavoidable_clash_checks() {
    put_line("--- checks");
    Scene scene = general_box();
    RR_HeadConstraint head(&scene.branch);
    RR_TailConstraint tail(&scene.branch);
    RR_PointConstraint point(D3_Point(1000, 1200, 0), D3_Vector(-1, 0, 0), D3_Vector(1, 0, 0), nullptr, 1);
    struct Case {
        const char* what;
        RR_RouteConstraint* from;
        RR_RouteConstraint* to;
        bool atStart;
    };
    const std::vector<Case> cases{
        {"near the head", &head, &scene.to, true},
        {"near the tail", &scene.from, &tail, false},
        {"near a point at the start", &point, &scene.to, true},
        {"near a point at the end", &scene.from, &point, false},
        {"near another kind", &scene.from, &scene.to, true},
    };
    for (const Case& c : cases) {
        put_line(c.what);
        RR_SubRoute route(&scene.branch, c.from, c.to, nullptr, false);
        scene.branch.reportUnavoidableClash(route, c.atStart);
    }
    put_line("--- end");
    return 0;
}

class SubRouteSearchOnAbc : public ProjectCommands {};

TEST_F(SubRouteSearchOnAbc, Level1RoutesFollowTheShapeOfTheBox) {
    const Outcome outcome = check_on_design(level1_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Corners 0 to 7: corner 0 and 7 a bend length out from the ends.
              "general corners 150,0,0 2000,0,0 2000,0,1000 2000,850,0 150,0,1000 150,850,0 150,850,1000 "
              "2000,850,1000\n"
              // Points in line with the ends are cleaned away; nothing
              // clashed, so the search ends with level 1.
              "general r0: 1 2;r1: 1 3 7;r2: 0 4 2;r3: 0 4 6 7;r4: 0 5 6 7;r5: 0 5 3 7; state 0\n"
              "parallel r0: 1 2 7;r1: 1 3 7;r3: 0 4 6;r4: 0 5 6;r2: 0 4 2 7;r5: 0 5 3 7; state 0\n"
              "flat corners 2000,0,0 150,850,0 single flat 1\n"
              "flat r6: 1;r7: 0 2 7; state 0\n"
              "short all 1 flat 0 r0:; state 0\n"
              "straight 1 r0:; state 0\n"
              "restart count 1 ended 1 resets 1 more 0\n"
              "unplaced failed 1  state 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, LegsAndClashLimits) {
    const Outcome outcome = check_on_design(leg_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "legs (7,2) 9 (1,15) 22 (0,1) 0 (15,16) 21 (30,1) 22\n"
              "level-2 route 1: (13,12) 5 corner 13 is 4\n"
              "level-2 route 2: virtual 23 is 10, 5 is 5\n"
              "leg 21 clear after reset, after set: 10; union 10,0,0 110,20,30; list 1\n"
              "limits after a leg that is none 1\n"
              "length 3462.44 by hand 3462.44\n"
              "box at corner 0 0 at corner 7 0 leg 0 clear 1\n"
              "box at a first point 1: 1 legs 0 and 3 clear 00 before 0 after last 7 missing 24\n"
              "empty length 2449.49 by hand 2449.49\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, CleaningAndClearances) {
    const Outcome outcome = check_on_design(cleaning_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tolerance 1\n"
              "closer than the tolerance: 1 3\n"
              "at the tolerance: 1 2 3\n"
              "collinear: 1 3\n"
              "one degree: 1 2 3\n"
              "one point in line with the ends: none\n"
              "one point: 1\n"
              "two points, the last in line with the end: 1\n"
              "clear leg 1-3: along 850 depth 0 max side 850 min side 0\n"
              "blocked leg 1-3: along 375 depth 475 min side +Z 150 min side -Z (behind) 0 max side from z 500 400\n"
              "level-2 route steps 1->1 1->2 0->3 1->0 1->1\n"
              "interactions after the first 9 then 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, Level2MovesTheMiddleLegRoundABlockedLeg) {
    const Outcome outcome = check_on_design(level2_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "level-1 candidates 6; state 1 level-2 route 0 case 0 level-1 route 1\n"
              // Corner 0 is in line with the start and goes; the least move
              // is raised to two bend lengths.
              "moved 1@2000,0,0 15@2000,0,700 16@2000,850,700 7@2000,850,1000 dmax 700 dmin 300\n"
              "further candidates below the bound 1 state 3\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, Level3GoesRoundTheFirstBlockedLeg) {
    const Outcome outcome = check_on_design(level3_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "bend 50: case 0 route 0 0@50,0,0 20@50,0,-200 21@2000,0,-200 1@2000,0,0 2@2000,0,1000 "
              "7@2000,950,1000; case 1 route 0 0@50,0,0 20@50,-350,0 21@2000,-350,0 1@2000,0,0 2@2000,0,1000 "
              "7@2000,950,1000; case 0 route 1 0@50,0,0 20@50,0,-200 21@2000,0,-200 1@2000,0,0 3@2000,950,0 "
              "7@2000,950,1000;\n"
              "bend 150: case 0 route 0 0@150,0,0 20@150,0,-300 21@2000,0,-300 1@2000,0,0 2@2000,0,1000 "
              "7@2000,850,1000; case 1 route 0 0@150,0,0 20@150,-350,0 21@2000,-350,0 1@2000,0,0 2@2000,0,1000 "
              "7@2000,850,1000; case 0 route 1 0@150,0,0 20@150,0,-300 21@2000,0,-300 1@2000,0,0 3@2000,850,0 "
              "7@2000,850,1000;\n"
              "equal: 0@50,0,0 20@50,-200,0 21@2000, 0@50,0,0 20@50,-200,0 21@2000,\n"
              "straight: 0@50,0,0 15@50,0,-150 16@1950,0,-150 7@1950,0,0; 0@50,0,0 15@50,-200,0 16@1950,-200,0 "
              "7@1950,0,0; 0@50,0,0 15@50,0,250 16@1950,0,250 7@1950,0,0; 0@50,0,0 15@50,400,0 16@1950,400,0 "
              "7@1950,0,0; offered 4\n"
              "whole flat route lifted: 0@50,0,0 15@50,0,10 1@1950,0,10 16@1950,0,10 7@1950,0,0\n"
              "leg 5 is no level-3 leg: 0@50,0,0 15@50,0,10 1@1950,0,10 16@1950,0,10 7@1950,0,0\n"
              // Route 0 passes clear of the box on leg 1-3: route 1 goes round it.
              "level 3 reached 1 case 0 route 1\n"
              "another 1 case 5\n"
              "next 0 case -1 moved to a later route 1\n"
              "--- end\n")
        << outcome.err;
}

// The lines of the router's own checks and messages; the catalogue's
// complaints about the elbow it cannot make are left out.
std::string router_lines(const std::string& out) {
    std::istringstream lines(checks_of(out));
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("PARAM ", 0) != 0 && line.rfind("(42,", 0) != 0) kept += line + "\n";
    return kept;
}

TEST_F(SubRouteSearchOnAbc, TrialsBuildCandidatesFromTheBendPoolAndFailuresLeaveNoTrace) {
    const Outcome outcome = check_on_design(trial_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(router_lines(outcome.out),
              "--- checks\n"
              "no points: 0 pool 0 members unchanged 1\n"
              // Route 0 cleaned: its two corners, each a free router elbow.
              "route 1@3000,10000,0 2@3000,10000,1000: 0 pool 3000,10000,0 free 3000,10000,1000 free used 2 "
              "members 3\n"
              "one point: pool 1 at 3000,10000,1000 members 2\n"
              "unpositioned 1 positioned 0\n"
              "trimmed: members as before 1\n"
              "(61,836) No bend or elbow can be made after BRAN /AR/B3\n"
              "no bend: 6 pool 0 members unchanged 1 elements 0\n"
              "(61,836) No bend or elbow can be made after BRAN /AR/B3\n"
              "(61,721) All routes of BRAN /AR/B3 failed: the default route is used\n"
              "(61,836) No bend or elbow can be made after BRAN /AR/B3\n"
              "sub-route routed 0 members unchanged 1 elements 0\n"
              "(61,816) Space too constricted to route BRAN /AR/B3\n"
              "constricted 5 members unchanged 1\n"
              "(61,816) Space too constricted to route BRAN /AR/B3\n"
              "constricted sub-route routed 0 members unchanged 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, FewerPointsWinThenAStrictlyShorterRoute) {
    const Outcome outcome = check_on_design(candidate_choice_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "kept 4000\n"
              "more points, shorter 2456.46: replaced 0 kept 1 of 3\n"
              "fewer points, longer 7236.07: replaced 1 kept 3 of 2\n"
              "as many points, shorter 4000: replaced 1 kept 4 of 2\n"
              "as many points, as long 4000: replaced 0 kept 4 of 2\n"
              "as many points, a millimetre longer 4001: replaced 0 kept 4 of 2\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(SubRouteSearchOnAbc, AnUnavoidableClashIsReportedNearTheConstraintItLiesBy) {
    const Outcome outcome = check_on_design(unavoidable_clash_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The elbow of a constraint that holds none is shown as the null reference.
    EXPECT_EQ(router_lines(outcome.out),
              "--- checks\n"
              "near the head\n"
              "(61,773) Unavoidable clash near the head of BRAN /AR/B3\n"
              "near the tail\n"
              "(61,774) Unavoidable clash near the tail of BRAN /AR/B3\n"
              "near a point at the start\n"
              "(61,756) Unavoidable clash near a point constraint of BRAN /AR/B3\n"
              "near a point at the end\n"
              "(61,756) Unavoidable clash near a point constraint of BRAN /AR/B3\n"
              "near another kind\n"
              "(61,751) Unavoidable clash on the elbow =0/0 near a constraint of BRAN /AR/B3\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
