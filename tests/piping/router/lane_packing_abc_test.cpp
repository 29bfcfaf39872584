// The lane packing of a plane constraint on a plane of its own added to the
// sample: what of the plane's neighbourhood occupies the lane range, a
// plane without a free lane, and the bound on moving a side clear of a
// sub-route's clashes. The plane's geometry is set as its slot placement
// would leave it, so that only the packing is under test. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "autorouter_site.h"
#include "checks/clash/clash_start.h"
#include "database/access/family_registration.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// A plane 6000 along X and 2000 across Y, 20 m up and clear of the sample, crossed by a box of
// an equipment, a valve and an elbow of another pipe, with two valves of
// the routed branch on it too; and the same plane packed by weight.
std::string with_lane_site(const std::string& model) {
    return model +
           "    SITE /LANES\n"
           "        ZONE /LZ\n"
           "            EQUI /LEQ  POS (0 0 20000)\n"
           "                RPLA /LP1  XLEN 6000  YLEN 2000\n"
           "                RPLA /LPW  XLEN 6000  YLEN 2000  PLPM \"WEIG\"\n"
           "                BOX /LBOX  POS (0 300 0)  XLEN 100  YLEN 100  ZLEN 100\n"
           "            PIPE /LO  PSPE /A1\n"
           "                BRAN /LO/B1  PSPE /A1  HPOS (-1000 -600 19200)  HDIR (0 0 1)  HBOR 50  TPOS (-1000 -600 20800)"
           "  TDIR (0 0 -1)  TBOR 50\n"
           "                    VALV /LO-V1  POS (-1000 -600 20000)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /LO/B2  PSPE /A1  HPOS (1000 400 19400)  HDIR (0 0 1)  HBOR 50  TPOS (1600 400 20000)"
           "  TDIR (-1 0 0)  TBOR 50\n"
           "                    ELBO /LO-E1  POS (1000 400 20000)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "            PIPE /LR  PSPE /A1\n"
           "                BRAN /LR/B1  PSPE /A1  HPOS (-3000 -100 20000)  HDIR (1 0 0)  HBOR 50  TPOS (3000 -100 20000)"
           "  TDIR (-1 0 0)  TBOR 50\n"
           "                    VALV /LR-V1  POS (2000 -100 20000)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    VALV /LR-V2  POS (2500 300 20000)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n";
}

// The plane as the slot placement leaves it: travel along X over the whole
// plane, lanes across Y from -1000 to 1000, the level 20 m up. The
// pipe's sizes are given, not asked of neighbours.
class PlaneUnderTest final : public RR_PlaneConstraint {
public:
    PlaneUnderTest(RR_Branch& branch, double low, double high, const char* plane = "/LP1", bool entry = false)
        : RR_PlaneConstraint(new RR_RoutingPlane(named(plane)), nullptr, nullptr, 1, branch, false), entry_(entry) {
        travelDirection = D3_Vector(1, 0, 0);
        acrossDirection = D3_Vector(0, 1, 0);
        normal = D3_Vector(0, 0, 1);
        absNormal = normal;
        laneBase = D3_Point(0, low, 0);
        laneLimit = D3_Point(0, high, 0);
        lanePoint = laneBase;
        levelPoint = D3_Point(0, 0, 20000);
        placedSlotStart = slotStart = D3_Point(-3000, 0, 0);
        placedSlotEnd = slotEnd = D3_Point(3000, 0, 0);
        slotPlaced = 1;
    }
    // An entry plane of a rack, as the packing sees it.
    bool isEntryPlane() const override { return entry_; }
    double getLeaveOutsideDiameter() override { return 60.3; }
    double getLeaveMinBendLength() override { return 76.0; }
    double getLeaveMinTubeLength() override { return 100.0; }
    int adjustCount() const { return arriveAdjustCount; }
    void backToLaneBase() { lanePoint = laneBase; }

private:
    bool entry_;
};

std::vector<RR_Interval> held_intervals(const RR_IntervalSet& set) {
    std::vector<RR_Interval> all;
    for (RR_Interval i = set.firstByLow(); i.valid; i = const_cast<RR_IntervalSet&>(set).nextByLow(i)) all.push_back(i);
    return all;
}

bool lane_taken_by(const std::vector<RR_Interval>& all, const char* name) {
    const DB_Element element = named(name);
    for (const RR_Interval& i : all)
        if (i.element == element) return true;
    return false;
}

int lane_checks() {
    put_line("--- checks");
    // The spatial map boxes the branches' members and tubes, as a session does.
    MPCNIT();
    KRVPPG();
    RTSWRD(kRouterModeKey, kElbowsWanted);
    RR_Branch branch(named("/LR/B1"));
    {
        PlaneUnderTest plane(branch, -1000, 1000);
        plane.buildOccupancy();
        const std::vector<RR_Interval> all = held_intervals(plane.getOccupancy());
        const double h = plane.getLaneHalfWidth();
        bool valve_found = false;
        for (const RR_Obstruction& obstruction : plane.getObstructions())
            valve_found = valve_found || obstruction.element == named("/LO-V1");
        // The box of the equipment, 250..350 across, from the lane base at
        // -1000 and with no allowance.
        bool box_where = false;
        for (const RR_Interval& i : all)
            if (i.element == named("/LBOX")) box_where = i.low == 1250.0 && i.high == 1350.0;
        put_line("box " + std::to_string(lane_taken_by(all, "/LBOX")) + " at 1250..1350 " + std::to_string(box_where) +
                 " elbow " + std::to_string(lane_taken_by(all, "/LO-E1")) + " valve of another pipe found " +
                 std::to_string(valve_found) + " taken " + std::to_string(lane_taken_by(all, "/LO-V1")) + " own valve " + std::to_string(lane_taken_by(all, "/LR-V1")));
        const bool outside = !all.empty() && all.front().high == -h && all.back().low == 2000.0 + h;
        put_line("outside the range taken " + std::to_string(outside));
        // The lowest gap starts at the lane base: the lane centre lies on it.
        put_line("lane placed " + std::to_string(plane.placeLane()) + " centre " +
                 std::to_string(plane.getLanePoint().y() == -1000.0));
    }
    {
        // A lane range that the box covers with too little room either
        // side of it: nothing is free, the lane stays.
        PlaneUnderTest plane(branch, 260, 340);
        plane.buildOccupancy();
        put_line("narrow range placed " + std::to_string(plane.placeLane()) + " stays " +
                 std::to_string(plane.getLanePoint().y() == 260.0));
    }
    {
        // Packed by weight on a level plane: the lane is centred in its
        // range, unless the plane is a rack's entry plane, which is packed
        // from its base.
        PlaneUnderTest weighted(branch, -1000, -200, "/LPW");
        weighted.buildOccupancy();
        const bool centred = weighted.placeLane() && std::abs(weighted.getLanePoint().y() + 600.0) < 1e-6;
        PlaneUnderTest entry(branch, -1000, -200, "/LPW", true);
        entry.buildOccupancy();
        const bool from_base = entry.placeLane() && entry.getLanePoint().y() == -1000.0;
        put_line("weighted centred " + std::to_string(centred) + " entry plane from its base " +
                 std::to_string(from_base));
    }
    {
        // A component fixed on the plane keeps the only free lane, its
        // own; its slot runs through the equipment's box.
        PlaneUnderTest plane(branch, -1000, 1000);
        RR_PrincipalPipingComponent valve(named("/LR-V2"));
        plane.reserveFixedComponentLane(&valve);
        const bool fixed_placed = plane.placeLane();
        put_line("fixed lane placed " + std::to_string(fixed_placed) + " at the component " +
                 std::to_string(std::abs(plane.getLanePoint().y() - 300.0) < 1e-6));
    }
    {
        // The route comes to the plane from a point on the lane base's edge,
        // running along the plane: a lane in line with it is taken, one
        // less than two bends off it is pushed out to two bend lengths
        // (2 x 76), where the pipe can turn across to it.
        RR_Branch routed(named("/LR/B1"));
        auto* point = new RR_PointConstraint(D3_Point(-3000, -1000, 20000), D3_Vector(1, 0, 0), nullptr, 1);
        auto* plane = new PlaneUnderTest(routed, -1000, 1000);
        point->appendToBranch(&routed);
        plane->appendToBranch(&routed);
        plane->buildOccupancy();
        const bool in_line = plane->placeLane() && plane->getLanePoint().y() == -1000.0;
        const double h = plane->getLaneHalfWidth();
        plane->occupy(-h, 20.0);
        const bool pushed = plane->placeLane() && std::abs(plane->getLanePoint().y() + 1000.0 - 152.0) < 1e-6;
        put_line("in line with the point " + std::to_string(in_line) + " pushed to two bends " +
                 std::to_string(pushed));
    }
    {
        // A clash 200..300 across moves the lane past it, nine times in a
        // row; the tenth call refuses and starts the count again.
        PlaneUnderTest plane(branch, 0, 1000);
        plane.buildOccupancy();
        RR_SubRoute route(&branch, nullptr, nullptr, nullptr, false);
        route.setClashLimitForLeg(0, D3_Limits(D3_Point(-100, 200, -50), D3_Point(100, 300, 50)));
        std::string answers;
        for (int call = 1; call <= 11; ++call) {
            plane.backToLaneBase();
            answers += plane.moveArriveSideClear(route) ? "1" : "0";
        }
        put_line("moves " + answers + " count " + std::to_string(plane.adjustCount()) + " lane past the clash " +
                 std::to_string(plane.getLanePoint().y() >= 300.0 + 60.3 / 2.0));
    }
    put_line("--- end");
    return 0;
}

class LanePackingOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_lane_site}}); }
};

TEST_F(LanePackingOnAbc, ThePlanesOccupantsFreeGapsAndMovesClearOfClashes) {
    const Outcome outcome = check_on_design(lane_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "box 1 at 1250..1350 1 elbow 1 valve of another pipe found 1 taken 0 own valve 0\n"
              "outside the range taken 1\n"
              "lane placed 1 centre 1\n"
              "(61,750) Unavoidable clash on the routing plane: no lane is free for BRAN /LR/B1\n"
              "narrow range placed 0 stays 1\n"
              "(61,811) Weighted packing is not used on the entry or exit plane RPLA /LPW\n"
              "weighted centred 1 entry plane from its base 1\n"
              "(61,841) The slot for the fixed component VALV /LR-V2 clashes on its routing plane\n"
              "fixed lane placed 1 at the component 1\n"
              "in line with the point 1 pushed to two bends 1\n"
              "moves 11111111101 count 1 lane past the clash 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
