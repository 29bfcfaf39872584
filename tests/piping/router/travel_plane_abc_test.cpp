// A travel plane between an entry plane above it and an exit plane above
// it, on a branch of its own added to the sample: the lane centre rounded to
// the gap unit, the drop between the planes judged for 45-degree bends and
// taken by them, and a component fixed on the plane off its pipe level.
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "autorouter_site.h"
#include "database/dictionary/attribute_definitions.h"
#include "module/krvmain/router_state.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/router/component_creation.h"
#include "piping/router/objects/component_factories.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/router/router_module_state.h"
#include "project_commands_fixture.h"
#include "route_lines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// The slot bends and axes of a plane, as a resolved plane would hold them.
template <typename Plane>
class GivenPlane final : public Plane {
public:
    // Passes its arguments on to the real plane's constructor and then overwrites the geometry
    // with fixed axes: travel along x, across along y, normal along z. The corners span x 0 to
    // 6000 and y -500 to 500, as XLEN 6000 and YLEN 1000 do in the site text. The members are
    // reached through this-> because the base class depends on a template parameter, so a bare
    // name would not be looked up there.
    template <typename... Args>
    explicit GivenPlane(Args&&... args) : Plane(std::forward<Args>(args)...) {
        this->travelDirection = D3_Vector(1, 0, 0);
        this->acrossDirection = D3_Vector(0, 1, 0);
        this->normal = D3_Vector(0, 0, 1);
        this->absNormal = D3_Vector(0, 0, 1);
        this->arriveOffPlaneAxis = this->normal;
        this->leaveOffPlaneAxis = this->normal;
        this->startCorner = D3_Point(0, -500, 3000);
        this->endCorner = D3_Point(6000, 500, 3000);
    }
    // Either side may be null: the entry plane gets no start bend and the exit plane no end bend.
    // The pointers are stored as they are, so the bends must stay in the branch while the plane is
    // in use.
    void setSlotBends(RR_PipingComponent* start, RR_PipingComponent* end) {
        this->slot_start_bend_ptr_ = start;
        this->slot_end_bend_ptr_ = end;
    }
    // These return references to the plane's live fields, so a call made after a transfer shows
    // the offset that the transfer left.
    const D3_Vector& startOffset() const { return this->slotStartOffset; }
    const D3_Vector& endOffset() const { return this->slotEndOffset; }
};

using SidePlane = GivenPlane<RR_PlaneConstraint>;
using TravelPlane = GivenPlane<RR_TravelPlaneConstraint>;

RR_RoutingPlane* routing_plane(const char* name) { return RRconstructRoutingPlaneForRouter(named(name)); }

// The end of the route: the bend's position and its two directions.
std::string bend_text(const RR_PipingComponent& bend) {
    // Both directions point away from the bend: the arrive direction looks back along the incoming
    // pipe. A square bend that takes a pipe running along +x and sends it down prints arrive -1 0
    // 0 and leave 0 0 -1.
    D3_Vector arrive;
    D3_Vector leave;
    bend.getArriveDirection(arrive);
    bend.getLeaveDirection(leave);
    return xyz(bend.getPosition()) + " arrive " + xyz(arrive) + " leave " + xyz(leave);
}

// A tolerance of a millimetre, and elbows for the router's trial bends.
void use_router_settings() {
    // The settings slot is an integer that holds the bits of a float. Assigning 1 directly would
    // store a different bit pattern, which reads back as a float close to zero, and the tolerance
    // would be lost.
    router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    RTSWRD(kRouterModeKey, kElbowsWanted);
}

// The entry plane's slot end bend E1 over the travel plane's slot start
// bend E2 (and E3 under the exit plane's slot start bend E4), 300 apart.
struct Rack {
    // Members are initialised in the order they are declared: the branch first, then the elbows
    // looked up in it, then the planes that take the branch and the elbows. Moving a line up past
    // something it uses would read an object that is not yet built.
    RR_Branch branch{named("/TVP/B1")};
    RR_PipingComponent* e1 = member("/TV-E1");
    RR_PipingComponent* e2 = member("/TV-E2");
    RR_PipingComponent* e3 = member("/TV-E3");
    RR_PipingComponent* e4 = member("/TV-E4");
    // The three planes are made with new because the constructor links them into the branch.
    // Planes in these checks that are just asked questions, and never linked, are plain locals.
    SidePlane* entry = new SidePlane(routing_plane("/TV-ENTRY"), nullptr, nullptr, 1, branch, false);
    TravelPlane* travel = new TravelPlane(routing_plane("/TV-TRAVEL"), e1, e3, 2, branch, false, false);
    SidePlane* exit = new SidePlane(routing_plane("/TV-EXIT"), e3, e4, 3, branch, false);

    explicit Rack(double drop) {
        // The bend length of 152.4 sets the scale for the drops tried below: two square bends on
        // top of each other need 2 x 152.4 = 304.8.
        branch.setBendLengths(100, 152.4, 304.8);
        // The order of appending makes the entry plane the predecessor of the travel plane and the
        // exit plane its successor. The transfer calls find their neighbour through that order,
        // with 1 asking for the entry side and 0 for the exit side.
        entry->appendToBranch(&branch);
        travel->appendToBranch(&branch);
        exit->appendToBranch(&branch);
        entry->setSlotBends(nullptr, e1);
        travel->setSlotBends(e2, e3);
        exit->setSlotBends(e4, nullptr);
        // Puts the elbows into a square step down and up again. With a drop of 300, E1 is at
        // height 3300 directly over E2 at x 1000, and E4 is at 3300 directly over E3 at x 4000.
        // Building a new Rack also puts the four elbows back after an earlier check has moved
        // them.
        rr_repositionBend(*e1, D3_Point(1000, 0, 3000 + drop), D3_Vector(-1, 0, 0), D3_Vector(0, 0, -1), -1);
        rr_repositionBend(*e2, D3_Point(1000, 0, 3000), D3_Vector(0, 0, 1), D3_Vector(1, 0, 0), -1);
        rr_repositionBend(*e3, D3_Point(4000, 0, 3000), D3_Vector(-1, 0, 0), D3_Vector(0, 0, 1), -1);
        rr_repositionBend(*e4, D3_Point(4000, 0, 3000 + drop), D3_Vector(0, 0, -1), D3_Vector(1, 0, 0), -1);
    }
    // The result is not checked, so a name asked for here must exist in the branch written by
    // with_travel_site.
    RR_PipingComponent* member(const char* name) const {
        return branch.findMemberComponent(named(name), nullptr, false);
    }
};

// Rounding needs neither neighbours nor bends, so the planes are built with null end components
// and are not linked into the branch.
int gap_rounding_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    RR_Branch branch(named("/TVP/B1"));
    TravelPlane travel(routing_plane("/TV-TRAVEL"), nullptr, nullptr, 1, branch, false, false);
    SidePlane plain(routing_plane("/TV-ENTRY"), nullptr, nullptr, 2, branch, false);
    struct Case {
        double unit;
        double position;
        double half;
        bool up;
        double limit;
    };
    // The value to round is position plus half. For 1230 and 40 that is 1270, which goes up to
    // 1300 if the limit is 2000. With a limit of 1330 the lane would reach 1300 + 40 = 1340, so
    // 1270 is kept. Downwards, 1200 - 40 = 1160 fits a limit of 1000 but not one of 1170. The sum
    // of 1300 is already on the grid, units of 0 and -50 switch rounding off, and the negative sum
    // -190 comes back unchanged.
    for (const Case& c : {Case{100, 1230, 40, true, 2000}, Case{100, 1230, 40, true, 1330},
                          Case{100, 1260, 40, true, 2000}, Case{100, 1230, 40, false, 1000},
                          Case{100, 1230, 40, false, 1170}, Case{0, 1230, 40, true, 2000},
                          Case{-50, 1230, 40, true, 2000}, Case{100, -230, 40, true, 2000}}) {
        // The unit is shared router state and not an argument of roundGap, so it has to be set
        // before the call in each pass.
        RTSREA(kRouterRoundingKey, static_cast<float>(c.unit));
        put_line("unit " + rounded(static_cast<float>(c.unit)) + " " + rounded(static_cast<float>(c.position)) +
                 "+" + rounded(static_cast<float>(c.half)) + (c.up ? " up to " : " down to ") +
                 rounded(static_cast<float>(c.limit)) + ": " +
                 rounded(static_cast<float>(travel.roundGap(c.position, c.half, c.up, c.limit))));
    }
    // Sets a unit that would round 1270 to 1300 on a travel plane, with the same room up to 2000.
    // The answer of 1270 then shows that the plain plane does no rounding, whatever the last case
    // in the table left behind.
    RTSREA(kRouterRoundingKey, 100.0F);
    put_line("a plane that is no travel plane: " + rounded(static_cast<float>(plain.roundGap(1230, 40, true, 2000))));
    put_line("--- end");
    return 0;
}

int transfer_judgement_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    use_router_settings();
    // The drops straddle the limit of 304.8. 500 is well above it, 305.3 is just above it, 300
    // falls short by 4.8, which is more than the tolerance of 1, and 20 is too little for any pair
    // of bends.
    for (const double drop : {500.0, 305.3, 300.0, 20.0}) {
        Rack rack(drop);
        // Taken after the Rack is built, so the difference printed below counts just what the two
        // judgements leave in the branch.
        const int members = member_count("/TVP/B1");
        double offset = 0.0;
        double angle = 0.0;
        const bool from_entry = rack.travel->canUse45DegreeBend(1, offset, angle);
        // The second call writes into the same variable, so the entry's offset is saved first. The
        // two differ in sign: a drop of 300 gives 300 towards the entry and -300 towards the exit.
        // An offset and an angle are filled in even when the answer is no.
        const double entry_offset = offset;
        const bool to_exit = rack.travel->canUse45DegreeBend(0, offset, angle);
        put_line("drop " + rounded(static_cast<float>(drop)) + ": from the entry " + std::to_string(from_entry) +
                 " offset " + rounded(static_cast<float>(entry_offset)) + ", to the exit " + std::to_string(to_exit) +
                 " offset " + rounded(static_cast<float>(offset)) + " angle " + rounded(static_cast<float>(angle)) +
                 " members +" + std::to_string(member_count("/TVP/B1") - members));
    }
    {
        // Two travel planes meet without a transfer.
        Rack rack(300);
        RR_Branch& branch = rack.branch;
        auto* second = new TravelPlane(routing_plane("/TV-EXIT"), rack.e3, rack.e4, 4, branch, false, false);
        second->setSlotBends(rack.e4, nullptr);
        // Slips the second travel plane in between the first one and the exit plane, so the
        // successor that the transfer looks at is no longer the exit plane.
        second->insertAfter(rack.travel);
        // Position and both directions are kept as one text, so a shift or a turn of the bend
        // would show in the comparison.
        const std::string before = bend_text(*rack.e3);
        put_line("travel after travel " + std::to_string(rack.travel->try45DegreeBend(0)) + " bend kept " +
                 std::to_string(bend_text(*rack.e3) == before));
    }
    {
        // The last member: the slot end bend, else the end-after component.
        Rack rack(300);
        RR_PipingComponent* valve = rack.member("/TV-V2");
        TravelPlane plane(routing_plane("/TV-TRAVEL"), rack.e1, valve, 5, rack.branch, false, false);
        // The same plane is asked twice. With E3 as slot end bend, that bend is the last member
        // although the valve was given as end component; once the bend is cleared, the answer
        // falls back to the valve.
        plane.setSlotBends(rack.e2, rack.e3);
        const bool bend = plane.getLastComponentPtr() == rack.e3;
        plane.setSlotBends(rack.e2, nullptr);
        put_line("last member the slot end bend " + std::to_string(bend) + ", without it the end-after component " +
                 std::to_string(plane.getLastComponentPtr() == valve));
    }
    put_line("--- end");
    return 0;
}

// Carries out the transfer that transfer_judgement_checks only judges, on both sides of one travel
// plane with a drop of 300. Both bends of a pair should go from 90 to 45 degrees.
int transfer_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    use_router_settings();
    Rack rack(300);
    // At 45 degrees the run along the travel equals the drop, so E2 moves from x 1000 to 1300
    // while E1 stays where it is.
    const bool from_entry = rack.travel->try45DegreeBend(1);
    put_line("from the entry " + std::to_string(from_entry) + " angles " +
             rounded(static_cast<float>(rack.e2->getDouble(*ATT_ANGL))) + " " +
             rounded(static_cast<float>(rack.e1->getDouble(*ATT_ANGL))));
    put_line("  E2 " + bend_text(*rack.e2) + ", E1 " + bend_text(*rack.e1));
    D3_Vector arrive;
    rack.travel->getArriveDirection(arrive);
    // The travel plane's arrive direction and the entry plane's leave direction must be exact
    // opposites, since they describe the two ends of the same sloping tube. If just one plane were
    // updated, this line would show it.
    put_line("  slot start offset " + xyz(rack.travel->startOffset()) + " arrive off the plane " +
             xyz(rack.travel->getArriveOffPlaneDirection()) + ", entry leaves " +
             xyz(rack.entry->getLeaveOffPlaneDirection()));
    // Works on the plane that the first transfer has already changed. E3 moves back from x 4000 to
    // 3700, hence the negative end offset, and the slot left between E2 and E3 shrinks from 3000
    // to 2400.
    const bool to_exit = rack.travel->try45DegreeBend(0);
    put_line("to the exit " + std::to_string(to_exit) + " angles " +
             rounded(static_cast<float>(rack.e3->getDouble(*ATT_ANGL))) + " " +
             rounded(static_cast<float>(rack.e4->getDouble(*ATT_ANGL))));
    put_line("  E3 " + bend_text(*rack.e3) + ", E4 " + bend_text(*rack.e4));
    put_line("  slot end offset " + xyz(rack.travel->endOffset()) + " leave off the plane " +
             xyz(rack.travel->getLeaveOffPlaneDirection()) + ", exit arrives " +
             xyz(rack.exit->getArriveOffPlaneDirection()));
    put_line("--- end");
    return 0;
}

int fixed_component_checks() {
    put_line("--- checks");
    KRVPPG();
    RTSWRD(kRouterReportKey, kRouterReportsOn);
    use_router_settings();
    Rack rack(300);
    RR_PipingComponent* valve = rack.member("/TV-V1");
    RR_PipingComponent* level = rack.member("/TV-V2");
    RR_PipingComponent* across = rack.member("/TV-V3");
    RR_PipingComponent* outside = rack.member("/TV-V4");
    // All four valves are locked on the travel plane, so the first three checks differ in geometry
    // alone: /TV-V2 lies at the pipe level, /TV-V3 is turned across the travel, and /TV-V4 at x
    // 7000 is past the plane's end at 6000.
    valve->planeConstraint = rack.travel;
    level->planeConstraint = rack.travel;
    across->planeConstraint = rack.travel;
    outside->planeConstraint = rack.travel;
    const auto check = [&](const char* label, RR_PipingComponent* c) {
        // The call is kept apart from the line that prints the offset, because it may change that
        // offset and the operands of a chain of + have no fixed order.
        const bool answer = rack.travel->checkFixedComponentOffset(c);
        put_line(std::string(label) + " " + std::to_string(answer) + " extra offset " +
                 rounded(static_cast<float>(rack.travel->getExtraPipeOffset())));
    };
    // The order of these checks matters, as the extra offset stays on the plane from one to the
    // next. The cases that must leave it at 0 come first. Then /TV-V1 at height 3050 raises it to
    // 50, and asking again keeps 50 instead of adding up to 100. Finally /TV-V2 at 3000 brings it
    // back to 0.
    check("at the pipe level", level);
    check("across the travel", across);
    check("beyond the plane", outside);
    valve->planeConstraint = rack.exit;
    check("on another plane", valve);
    valve->planeConstraint = rack.travel;
    check("50 above", valve);
    check("again", valve);
    check("the first again", level);
    // Releases the valves from the rack's plane before /TV-V1 is locked on the local planes below.
    for (RR_PipingComponent* c : {valve, level, across, outside}) c->planeConstraint = nullptr;
    // Pipes of the valves' outside diameter on top of or below the plane: a
    // valve 20 further out than the pipe level takes the level out by 20,
    // whichever side it is on.
    for (const char* name : {"/TV-ABOVE", "/TV-BELOW"}) {
        TravelPlane plane(routing_plane(name), level, level, 5, rack.branch, false, false);
        valve->planeConstraint = &plane;
        // Level and extra offset are read before the check, because the check moves both and the
        // printed line compares old with new.
        const double pipe_level = plane.getPipeOffset().z();
        const double extra = plane.getExtraPipeOffset();
        // Outwards means up for a pipe on top and down for a pipe below. With a level of about 57
        // the valve goes to 3077 above or 2923 below, which gives the reported 77mm and -77mm. The
        // extra offset grows by +20 both times, so it is measured away from the plane and not
        // along z.
        const double out = pipe_level > 0 ? 20 : -20;
        valve->putAtt(*ATT_POS, D3_Point(2000, 0, 3000 + pipe_level + out));
        const bool answer = plane.checkFixedComponentOffset(valve);
        put_line(std::string(name) + " " + std::to_string(answer) + " level off the plane by at least a radius " +
                 std::to_string(std::fabs(pipe_level) >= 50) + " extra offset +" +
                 rounded(static_cast<float>(plane.getExtraPipeOffset() - extra)) + " level meets the valve " +
                 std::to_string(std::fabs(plane.getPipeOffset().z() - (pipe_level + out)) < 0.01));
        // The plane is a local of this loop pass, so the valve must let go of it before it is
        // destroyed, or it would keep a dangling pointer.
        valve->planeConstraint = nullptr;
    }
    put_line("--- end");
    return 0;
}

// Appends a site of its own, with the travel plane at 3000 and the entry and exit planes at 3300.
// The elbows have no position here because Rack places them. The valves stand between E2 and E3 in
// member order, and their heights, turn and x positions are what fixed_component_checks relies on.
std::string with_travel_site(const std::string& model) {
    return model +
           "    SITE /TRAVELS\n"
           "        ZONE /TVZ\n"
           "            EQUI /TVEQ\n"
           "                RPLG /TVG\n"
           "                    RPLA /TV-ENTRY  POS (0 0 3300)  XLEN 6000  YLEN 1000\n"
           "                    RPLA /TV-TRAVEL  POS (0 0 3000)  XLEN 6000  YLEN 1000\n"
           "                    RPLA /TV-EXIT  POS (0 0 3300)  XLEN 6000  YLEN 1000\n"
           "                    RPLA /TV-ABOVE  POS (0 0 3000)  XLEN 6000  YLEN 1000  PLPP \"ABOV\"\n"
           "                    RPLA /TV-BELOW  POS (0 0 3000)  XLEN 6000  YLEN 1000  PLPP \"BELO\"\n"
           "            PIPE /TVP  PSPE /A1\n"
           "                BRAN /TVP/B1  PSPE /A1  HPOS (0 0 3300)  HDIR (1 0 0)  HBOR 100  LHEA true"
           "  TPOS (6000 0 3300)  TDIR (-1 0 0)  TBOR 100  LTAI true\n"
           "                    ELBO /TV-E1  ANGL 90  SPRE /A1-ELBO-100-SR  LSTU /A1-TUBE-100\n"
           "                    ELBO /TV-E2  ANGL 90  SPRE /A1-ELBO-100-SR  LSTU /A1-TUBE-100\n"
           "                    VALV /TV-V1  POS (2000 0 3050)  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n"
           "                    VALV /TV-V2  POS (2500 0 3000)  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n"
           "                    VALV /TV-V3  POS (3000 0 3050)  ORI (0 0 90)  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n"
           "                    VALV /TV-V4  POS (7000 0 3050)  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n"
           "                    ELBO /TV-E3  ANGL 90  SPRE /A1-ELBO-100-SR  LSTU /A1-TUBE-100\n"
           "                    ELBO /TV-E4  ANGL 90  SPRE /A1-ELBO-100-SR  LSTU /A1-TUBE-100\n";
}

class TravelPlaneOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_travel_site}}); }
};

// A message about a gap that cannot be rounded stands before the line of its case, since roundGap
// runs while that line is still being put together.
TEST_F(TravelPlaneOnAbc, TheLaneCentreIsRoundedToTheGapUnitWhereTheFreeIntervalLeavesRoom) {
    const Outcome outcome = check_on_design(gap_rounding_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // 1230 + 40 lies off the grid of 100: up to 1300, down to 1200, unless
    // the far edge of the free interval leaves no room for the half space.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "unit 100 1230+40 up to 2000: 1300\n"
              "(61,809) The gap of BRAN /TVP/B1 cannot be rounded on the routing plane\n"
              "(61,809) The gap of BRAN /TVP/B1 cannot be rounded on the routing plane\n"
              "unit 100 1230+40 up to 1330: 1270\n"
              "unit 100 1260+40 up to 2000: 1300\n"
              "unit 100 1230+40 down to 1000: 1200\n"
              "(61,809) The gap of BRAN /TVP/B1 cannot be rounded on the routing plane\n"
              "(61,809) The gap of BRAN /TVP/B1 cannot be rounded on the routing plane\n"
              "unit 100 1230+40 down to 1170: 1270\n"
              "unit 0 1230+40 up to 2000: 1270\n"
              "unit -50 1230+40 up to 2000: 1270\n"
              "unit 100 -230+40 up to 2000: -190\n"
              "a plane that is no travel plane: 1270\n"
              "--- end\n")
        << outcome.err;
}

// The messages about constricted space belong to the drop of 20 alone. A drop of 500 or 305.3 is
// refused without a message, because square bends fit there.
TEST_F(TravelPlaneOnAbc, TheDropToANeighbourIsJudgedForFortyFiveDegreeBends) {
    const Outcome outcome = check_on_design(transfer_judgement_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Bend length 152.4: a drop of 500 takes two right-angled bends with the
    // minimum tube between; 305.3 lies within the tolerance of two bend
    // lengths; 300 needs the trial elbow and 45-degree bends fit; 20 is too
    // little even for them. The trial elbow never stays in the branch.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "drop 500: from the entry 0 offset 500, to the exit 0 offset -500 angle 45 members +0\n"
              "drop 305.3: from the entry 0 offset 305.3, to the exit 0 offset -305.3 angle 45 members +0\n"
              "drop 300: from the entry 1 offset 300, to the exit 1 offset -300 angle 45 members +0\n"
              "(61,816) Space too constricted to route BRAN /TVP/B1\n"
              "(61,816) Space too constricted to route BRAN /TVP/B1\n"
              "(61,816) Space too constricted to route BRAN /TVP/B1\n"
              "(61,816) Space too constricted to route BRAN /TVP/B1\n"
              "drop 20: from the entry 0 offset 20, to the exit 0 offset -20 angle 45 members +0\n"
              "travel after travel 0 bend kept 1\n"
              "last member the slot end bend 1, without it the end-after component 1\n"
              "--- end\n")
        << outcome.err;
}

// The 0.707 in the directions is the sine and cosine of 45 degrees. In both messages the
// neighbouring plane is named first and the travel plane second.
TEST_F(TravelPlaneOnAbc, FortyFiveDegreeBendsTakeTheDropToTheEntryAndExitPlanes) {
    const Outcome outcome = check_on_design(transfer_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The travel plane's bend moves 300 along the travel, away from the
    // entry (towards the exit) plane's bend, which turns by 45 degrees
    // towards it; the slot's offsets and off-plane directions follow.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "Using 45 degree bend between routing planes RPLA /TV-ENTRY and RPLA /TV-TRAVEL\n"
              "from the entry 1 angles 45 45\n"
              "  E2 1300 0 3000 arrive -0.707 0 0.707 leave 1 0 0,"
              " E1 1000 0 3300 arrive -1 0 0 leave 0.707 0 -0.707\n"
              "  slot start offset 300 0 0 arrive off the plane -0.707 0 0.707, entry leaves 0.707 0 -0.707\n"
              "Using 45 degree bend between routing planes RPLA /TV-EXIT and RPLA /TV-TRAVEL\n"
              "to the exit 1 angles 45 45\n"
              "  E3 3700 0 3000 arrive -1 0 0 leave 0.707 0 0.707,"
              " E4 4000 0 3300 arrive -0.707 0 -0.707 leave 1 0 0\n"
              "  slot end offset -300 0 0 leave off the plane 0.707 0 0.707, exit arrives -0.707 0 -0.707\n"
              "--- end\n")
        << outcome.err;
}

// A message appears when the level actually moves. The first check of /TV-V2 and the repeated one
// of /TV-V1 print none, while going back to /TV-V2 reports 0mm, as the level drops from 50 to 0.
TEST_F(TravelPlaneOnAbc, AComponentFixedOffThePipeLevelMovesTheLevelToIt) {
    const Outcome outcome = check_on_design(fixed_component_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Only a component locked on this plane, along its travel and over it,
    // counts; the pipe level follows it up and back down again.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "at the pipe level 1 extra offset 0\n"
              "across the travel 0 extra offset 0\n"
              "beyond the plane 0 extra offset 0\n"
              "on another plane 0 extra offset 0\n"
              "Fixed component VALV /TV-V1 is vertically offset 50mm from the plane...\n"
              "50 above 1 extra offset 50\n"
              "again 1 extra offset 50\n"
              "Fixed component VALV /TV-V2 is vertically offset 0mm from the plane...\n"
              "the first again 1 extra offset 0\n"
              "Fixed component VALV /TV-V1 is vertically offset 77mm from the plane...\n"
              "/TV-ABOVE 1 level off the plane by at least a radius 1 extra offset +20 level meets the valve 1\n"
              "Fixed component VALV /TV-V1 is vertically offset -77mm from the plane...\n"
              "/TV-BELOW 1 level off the plane by at least a radius 1 extra offset +20 level meets the valve 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
