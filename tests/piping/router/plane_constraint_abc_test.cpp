// A plane constraint on a routing plane of a small site added to the
// sample: the axes and corners it takes from the route's neighbours, the
// slot trimmed to them and kept on the plane, the extent tests, the slot
// start moved before a sub-route, and the placeholder bends. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autorouter_site.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A neighbour of the plane that only tells where the route leaves (or
// arrives at) it, in which direction, and the bend length beyond it.
class PcNeighbour final : public RR_RouteConstraint {
public:
    PcNeighbour(const D3_Point& at, const D3_Vector& direction, double bend)
        : at_(at), direction_(direction), bend_(bend) {}
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    bool getArrivePosition(D3_Point& position) override {
        position = at_;
        return true;
    }
    bool getArriveDirection(D3_Vector& direction) override {
        direction = direction_;
        return true;
    }
    bool getLeavePosition(D3_Point& position) override {
        position = at_;
        return true;
    }
    bool getLeaveDirection(D3_Vector& direction) override {
        direction = direction_;
        return true;
    }
    double getArriveMinBendLength() override { return bend_; }
    double getLeaveMinBendLength() override { return bend_; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return 60.3; }
    double getArriveBore() override { return 50; }
    double getLeaveBore() override { return 50; }
    std::string& getDescription(std::string& text) override { return text = "neighbour"; }

    void moveTo(const D3_Point& at) { at_ = at; }

private:
    D3_Point at_;
    D3_Vector direction_;
    double bend_;
};

// /PC-FLAT (centre 1000 2000 3000, 4000 along X, 600 along Y) between a
// neighbour the route leaves at x0 and one it arrives at at x1; a
// direction of +1 runs east, -1 west.
struct PcPlaneOnRoute {
    PcPlaneOnRoute(double x0, double x1, double direction, double bend, const char* plane = "/PC-FLAT")
        : branch(named("/AF/B1")) {
        before = new PcNeighbour(D3_Point(x0, 2000, 3500), D3_Vector(direction, 0, 0), bend);
        on = new RR_PlaneConstraint(RRconstructRoutingPlaneForRouter(named(plane)), nullptr, nullptr, 1, branch,
                                    false);
        after = new PcNeighbour(D3_Point(x1, 2000, 3500), D3_Vector(-direction, 0, 0), bend);
        before->appendToBranch(&branch);
        on->appendToBranch(&branch);
        after->appendToBranch(&branch);
    }
    ~PcPlaneOnRoute() {
        delete before;
        delete on;
        delete after;
    }
    std::string slot() const {
        return "slot " + rounded(static_cast<float>(on->getSlotStart().x())) + " to " +
               rounded(static_cast<float>(on->getSlotEnd().x()));
    }

    RR_Branch branch;
    PcNeighbour* before;
    RR_PlaneConstraint* on;
    PcNeighbour* after;
};

int plane_geometry_checks() {
    put_line("--- checks");
    KRVPPG();
    // The lane's half width asks the bend rule of an elbow the branch makes.
    RTSWRD(kRouterModeKey, kElbowsWanted);
    {
        PcPlaneOnRoute route(-2000, 5000, 1, 100);
        RR_PlaneConstraint& p = *route.on;
        const bool resolved = p.resolveGeometry();
        D3_Point arrive;
        D3_Vector arriving;
        p.getArrivePosition(arrive);
        p.getArriveDirection(arriving);
        put_line("east " + std::to_string(resolved) + " travel " + xyz(p.getTravelDirection()) + " across " +
                 xyz(p.getAcrossDirection()) + " corners " + xyz(p.getStartCorner()) + " / " +
                 xyz(p.getEndCorner()));
        put_line("east " + route.slot() + " lanes " + xyz(p.getLaneBase()) + " / " + xyz(p.getLaneLimit()) +
                 " slot start " + xyz(p.getSlotStartPosition()) + " arrive " + xyz(arrive) + " along " +
                 xyz(arriving));
        // Over or under the plane, whatever the height; beyond its ends
        // along travel only strictly within its sides.
        std::string within = "within";
        for (const D3_Point& q : {D3_Point(0, 2000, -50), D3_Point(3000, 1700, 9000), D3_Point(3001, 2000, 3000),
                                  D3_Point(0, 2301, 3000)})
            within += " " + std::to_string(p.isWithinExtent(q));
        std::string beyond = "beyond";
        for (const D3_Point& q : {D3_Point(3500, 2000, 0), D3_Point(-1500, 2000, 0), D3_Point(3000, 2000, 0),
                                  D3_Point(3500, 2300, 0), D3_Point(0, 2000, 0)})
            beyond += " " + std::to_string(p.isBeyondAlongTravel(q));
        put_line(within + " " + beyond);
    }
    {
        // The corners come in reversed along the travel: swapped so that the
        // start corner is still lowest along travel and across.
        PcPlaneOnRoute route(5000, -2000, -1, 100);
        RR_PlaneConstraint& p = *route.on;
        const bool resolved = p.resolveGeometry();
        put_line("west " + std::to_string(resolved) + " travel " + xyz(p.getTravelDirection()) + " across " +
                 xyz(p.getAcrossDirection()) + " corners " + xyz(p.getStartCorner()) + " / " +
                 xyz(p.getEndCorner()) + " " + route.slot());
    }
    // A slot trimmed below four bend lengths (2400) is lengthened to four:
    // forwards from the plane's start edge, backwards otherwise, and slid
    // back onto the plane when the backward slot would leave it.
    struct Short {
        const char* name;
        double x0, x1;
    };
    for (const Short& s : {Short{"forwards", -3000, 0}, Short{"backwards", 1500, 5000}, Short{"onto", -1500, 0}}) {
        PcPlaneOnRoute route(s.x0, s.x1, 1, 600);
        const bool resolved = route.on->resolveGeometry();
        put_line(std::string(s.name) + " " + std::to_string(resolved) + " " + route.slot());
    }
    {
        // Shorter than the four bend lengths itself: refused.
        PcPlaneOnRoute route(-2000, 5000, 1, 1100);
        put_line("too short " + std::to_string(route.on->resolveGeometry()));
    }
    {
        // A plane whose orientation cannot be read has no travel direction.
        PcPlaneOnRoute route(-2000, 5000, 1, 100, "/AF/B1");
        put_line("no travel " + std::to_string(route.on->resolveGeometry()));
    }
    {
        // Before the sub-route that ends on the plane: a neighbour leaving
        // short of the slot changes nothing; one leaving inside it moves the
        // slot start there and keeps two bend lengths of slot.
        PcPlaneOnRoute route(-2000, 5000, 1, 100);
        route.on->resolveGeometry();
        route.on->prepareArrive();
        const std::string kept = route.slot();
        route.before->moveTo(D3_Point(2850, 2000, 3500));
        route.on->prepareArrive();
        const std::string moved = route.slot();
        route.on->restorePlacedSlotStart();
        put_line("arrive before " + kept + " inside " + moved + " restored " + route.slot());
        // Before the sub-route that starts on it: the slot ends where the
        // next constraint is met, until the placed end is put back.
        route.after->moveTo(D3_Point(2000, 2000, 3500));
        route.on->prepareLeave();
        const std::string trimmed = route.slot();
        route.on->restorePlacedSlotEnd();
        put_line("leave inside " + trimmed + " restored " + route.slot());
    }
    put_line("--- end");
    return 0;
}

int plane_bend_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    {
        const int before = member_count("/AF/B1");
        PcPlaneOnRoute route(-2000, 5000, 1, 100);
        RR_PlaneConstraint& p = *route.on;
        p.resolveGeometry();
        const bool made = p.maybeCreateDummyBend();
        RR_PipingComponent* start = p.getSlotStartBendPtr();
        RR_PipingComponent* end = p.getSlotEndBendPtr();
        const bool in_order = start != nullptr && end != nullptr && route.branch.firstMemberObject() == start &&
                              start->nextObject() == end;
        D3_Vector arriving;
        D3_Vector leaving;
        p.getArriveDirection(arriving);
        p.getLeaveDirection(leaving);
        put_line("made " + std::to_string(made) + " in order " + std::to_string(in_order) + " members +" +
                 std::to_string(member_count("/AF/B1") - before) + " turns fixed " +
                 std::to_string(p.isArriveTurnFixed()) + std::to_string(p.isLeaveTurnFixed()) + " arrive along " +
                 xyz(arriving) + " leave along " + xyz(leaving));
        // Placeholders stand at the slot's ends, turned off the travel
        // along the normal, and the router leaves them where they are.
        D3_Vector start_leave;
        D3_Vector end_arrive;
        if (start != nullptr) start->getLeaveDirection(start_leave);
        if (end != nullptr) end->getArriveDirection(end_arrive);
        put_line("placeholders at " + (start != nullptr ? xyz(start->getPosition()) : "none") + " / " +
                 (end != nullptr ? xyz(end->getPosition()) : "none") + " off along " + xyz(start_leave) + " / " +
                 xyz(end_arrive) + " RLOC " + std::to_string(start != nullptr ? start->placementState() : -1) +
                 std::to_string(end != nullptr ? end->placementState() : -1));
        p.removeDummyBend();
        put_line("removed " + std::to_string(p.getSlotStartBendPtr() == nullptr) +
                 std::to_string(p.getSlotEndBendPtr() == nullptr) + " members +" +
                 std::to_string(member_count("/AF/B1") - before));
    }
    put_line("--- end");
    return 0;
}

std::string with_plane_constraint_site(const std::string& model) {
    return with_autorouter_site(model) +
           "            EQUI /PC-PLANES\n"
           "                RPLA /PC-FLAT  POS (1000 2000 3000)  XLEN 4000  YLEN 600\n";
}

class PlaneConstraintOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_plane_constraint_site}}); }
};

TEST_F(PlaneConstraintOnAbc, ThePlaneTakesItsAxesAndSlotFromTheRouteAndKeepsTheSlotOnThePlane) {
    const Outcome outcome = check_on_design(plane_geometry_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "east 1 travel 1 0 0 across 0 -1 0 corners -1000 2300 3000 / 3000 1700 3000\n"
              "east slot -1000 to 3000 lanes 0 2000 0 / 0 2000 0 slot start -1000 2000 3000 arrive -1000 2000 3100 "
              "along 0 0 1\n"
              "within 1 1 0 0 beyond 1 1 0 0 0\n"
              "west 1 travel -1 0 0 across 0 -1 0 corners 3000 2300 3000 / -1000 1700 3000 slot 3000 to -1000\n"
              "forwards 1 slot -1000 to 1400\n"
              "backwards 1 slot 600 to 3000\n"
              "onto 1 slot -1000 to 1400\n"
              "(61,816) Space too constricted to route BRAN /AF/B1\n"
              "too short 0\n"
              "(61,727) The constraints of BRAN /AF/B1 are inconsistent: the branch is not routed\n"
              "no travel 0\n"
              "arrive before slot -1000 to 3000 inside slot 2950 to 3150 restored slot -1000 to 3150\n"
              "leave inside slot -1000 to 1900 restored slot -1000 to 3000\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(PlaneConstraintOnAbc, ThePlaceholderBendsStandInOrderAndGoAgain) {
    const Outcome outcome = check_on_design(plane_bend_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "made 1 in order 1 members +2 turns fixed 00 arrive along -1 0 0 leave along 1 0 0\n"
              "placeholders at -1000 2000 3000 / 3000 2000 3000 off along 0 0 1 / 0 0 1 RLOC 00\n"
              "removed 11 members +0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
