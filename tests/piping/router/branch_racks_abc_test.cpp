// Racks and planes on a branch, on a site of rack groups added to the
// sample: a rack expands into its entry, travel and exit planes in its
// place; two racks in a row at right angles, 100 apart, are joined; racks
// too far apart or parallel are told and the second is dropped; an exit
// plane before a free tail goes; a bend fixed on a travel plane that is not
// one of its slot bends stops the branch.
#include <gtest/gtest.h>

#include <string>

#include "autorouter_site.h"
#include "parameter_notes.h"
#include "piping/autorouter/branch.h"
#include "piping/autorouter/branch_member_steps.h"
#include "piping/autorouter/component_constraint.h"
#include "piping/autorouter/connected_planes.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/end_constraints.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/router/objects/component_factories.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Three racks of the same make (travel plane at U 5000, 6000 by 1000,
// entry and exit planes at U 5800 and 4200): /JA along X about the origin,
// /JB along Y beyond /JA's east end with 100 between them, /JC parallel
// to /JA beyond its east end, /JD like /JB but 300 clear of /JA.
std::string rack_group(const std::string& name, const std::string& at, const std::string& ori) {
    const std::string plane = "  XLEN 6000  YLEN 1000" + ori;
    return "                RPLG /" + name + "\n" +
           "                    RPLA /" + name + "-T  POS (" + at + " 5000)" + plane + "\n" +
           "                    RPLA /" + name + "-EN  POS (" + at + " 5800)" + plane + "  PURP \"PREX\"\n" +
           "                    RPLA /" + name + "-EX  POS (" + at + " 4200)" + plane + "  PURP \"PREX\"\n";
}

std::string with_rack_join_site(const std::string& model) {
    const std::string turned = "  ORI (0 0 90)";
    return with_autorouter_site(model) +
           "    SITE /RACKJOINS\n"
           "        ZONE /JZ\n"
           "            EQUI /JEQ\n" +
           rack_group("JA", "0 0", "") + rack_group("JB", "3600 3500", turned) + rack_group("JC", "6100 0", "") +
           rack_group("JD", "3800 3500", turned) +
           "            PIPE /JP  PSPE /A1\n"
           "                BRAN /JP/B1  PSPE /A1  HPOS (-2000 -2000 6000)  HDIR (1 0 0)  HBOR 50  LHEA true  HSTU /A1-TUBE-50"
           "  TPOS (3600 8000 3000)  TDIR (0 -1 0)  TBOR 50  LTAI true\n"
           "                    VALV /JV1  POS (-1000 0 5000)  ORI (0 0 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /JP/B2  PSPE /A1  HPOS (-5000 0 5000)  HDIR (1 0 0)  HBOR 50  LHEA true  HSTU /A1-TUBE-50\n"
           "                    VALV /JV2  POS (-2000 0 5000)  ORI (0 0 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    ELBO /JE1  POS (0 0 5000)  ORI (0 0 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n"
           "                    VALV /JV3  POS (2000 0 5000)  ORI (0 0 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                BRAN /JP/B3  PSPE /A1  HPOS (-3000 0 5000)  HDIR (1 0 0)  HBOR 50  LHEA true  HSTU /A1-TUBE-50\n"
           "                    VALV /JV4  POS (-2000 0 5000)  ORI (0 0 0)  SPRE /A1-VALV-50  LSTU /A1-TUBE-50\n"
           "                    ELBO /JE2  POS (0 0 5000)  ORI (0 0 0)  ANGL 90  SPRE /A1-ELBO-50-SR  LSTU /A1-TUBE-50\n";
}

std::string routing_plane_name(RR_PlaneConstraint& plane) {
    const RR_RoutingPlane* routing = plane.getRoutingPlane();
    return routing != nullptr ? routing->element()->asPrintString() : "no plane";
}

std::string constraint_text(RR_RouteConstraint* c) {
    if (c == nullptr) return "null";
    if (c->isHeadConstraint()) return "head";
    if (c->isTailConstraint()) return "tail";
    if (c->isRackConstraint()) return "rack";
    if (!c->isPlaneConstraint()) return "other";
    auto* plane = static_cast<RR_PlaneConstraint*>(c);
    const char* kind = c->isTravelPlane() ? "travel " : c->isEntryPlane() ? "entry " : c->isExitPlane() ? "exit " : "";
    return kind + routing_plane_name(*plane);
}

// Forwards, and backwards when the two walks disagree, with both ends.
std::string list_text(const RR_Branch& branch) {
    std::string forward;
    std::string backward;
    for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext())
        forward += (forward.empty() ? "" : ", ") + constraint_text(c);
    for (RR_RouteConstraint* c = branch.getTailConstraintPtr(); c != nullptr; c = c->getPrevious())
        backward = constraint_text(c) + (backward.empty() ? "" : ", ") + backward;
    return forward + (forward == backward ? "" : " | backwards " + backward) + " [" +
           constraint_text(branch.getHeadConstraintPtr()) + ".." + constraint_text(branch.getTailConstraintPtr()) +
           "]";
}

RR_RouteConstraint* rack_of(RR_Branch& branch, const char* group, RR_PipingComponent* end_after = nullptr) {
    return rr_makeRackConstraint(RRconstructRoutingPlaneGroupForRouter(named(group)), nullptr, end_after, 1, branch,
                                 false);
}

// The branch's list: its head, the racks and its tail.
void list_racks(RR_Branch& branch, std::initializer_list<RR_RouteConstraint*> racks) {
    (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
    for (RR_RouteConstraint* rack : racks) rack->appendToBranch(&branch);
    (new RR_TailConstraint(&branch))->appendToBranch(&branch);
}

int rack_checks() {
    put_line("--- checks");
    {
        RR_Branch branch(named("/JP/B1"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        RR_RouteConstraint* first = rack_of(branch, "/JA", valve);
        valve->lockOnRack(static_cast<RR_RackConstraint*>(first));
        list_racks(branch, {first, rack_of(branch, "/JB")});
        const bool expanded = branch.expandRacks();
        put_line("joined " + std::to_string(expanded) + ": " + list_text(branch));
        // The valve moved from the rack to its travel plane, and the exit
        // plane, gone now, is not where it points.
        RR_RouteConstraint* travel = branch.getHeadConstraintPtr()->getNext()->getNext();
        put_line("valve on the travel plane " +
                 std::to_string(static_cast<RR_RouteConstraint*>(valve->planeConstraint) == travel) + " on a rack " +
                 std::to_string(valve->isLockedOnRack()));
    }
    for (const char* second : {"/JD", "/JC"}) {
        RR_Branch branch(named("/JP/B1"));
        list_racks(branch, {rack_of(branch, "/JA"), rack_of(branch, second)});
        const bool expanded = branch.expandRacks();
        put_line(std::string("with ") + second + " " + std::to_string(expanded) + ": " + list_text(branch));
    }
    {
        // The rack ends at a valve whose component constraint runs on to the
        // elbow: the exit plane starts after the elbow, not the valve.
        RR_Branch branch(named("/JP/B2"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        RR_PipingComponent* elbow = next_piping_member(branch, valve);
        (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
        rack_of(branch, "/JA", valve)->appendToBranch(&branch);
        auto* held = new RR_ComponentConstraint(valve);
        held->setLastComponentPtr(elbow);
        held->appendToBranch(&branch);
        (new RR_TailConstraint(&branch))->appendToBranch(&branch);
        const bool expanded = branch.expandRacks();
        RR_PipingComponent* after = nullptr;
        for (RR_RouteConstraint* c = branch.getHeadConstraintPtr(); c != nullptr; c = c->getNext())
            if (c->isExitPlane()) after = static_cast<RR_UserConstraint*>(c)->getAfterComponent();
        put_line("expanded " + std::to_string(expanded) + " exit after the elbow " + std::to_string(after == elbow) +
                 " after the valve " + std::to_string(after == valve));
    }
    put_line("--- end");
    return 0;
}

RR_RoutingPlane* rack_routing_plane(const char* name) { return RRconstructRoutingPlaneForRouter(named(name)); }

// A rack's three planes as its expansion makes them, between the head and
// the tail, on the branch. They follow its first member, whose rules size
// their lanes.
void list_planes(RR_Branch& branch) {
    RR_PipingComponent* after = next_piping_member(branch, nullptr);
    (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
    (new RR_EntryPlaneConstraint(rack_routing_plane("/JA-EN"), after, after, 0, branch, false))->appendToBranch(&branch);
    rr_makeTravelPlaneConstraint(rack_routing_plane("/JA-T"), after, after, 0, branch, false, false)->appendToBranch(&branch);
    (new RR_ExitPlaneConstraint(rack_routing_plane("/JA-EX"), after, after, 0, branch, false))->appendToBranch(&branch);
    (new RR_TailConstraint(&branch))->appendToBranch(&branch);
}

int unneeded_plane_checks() {
    put_line("--- checks");
    // /JP/B2's head lies beyond the travel plane's west end and its tail is
    // free: both the entry and the exit plane go. /JP/B1's head lies south
    // of the plane and its tail north-east of it: both stay.
    for (const char* name : {"/JP/B2", "/JP/B1"}) {
        RR_Branch branch(named(name));
        list_planes(branch);
        branch.preparePlanes();
        put_line(std::string(name) + ": " + list_text(branch));
    }
    {
        // Travel planes in a row are grouped unless a rack's entry or exit
        // plane holds them.
        RR_Branch branch(named("/JP/B1"));
        list_planes(branch);
        RR_RouteConstraint* entry = branch.getHeadConstraintPtr()->getNext();
        auto* travel = static_cast<RR_PlaneConstraint*>(entry->getNext());
        auto* second = static_cast<RR_PlaneConstraint*>(
            rr_makeTravelPlaneConstraint(rack_routing_plane("/JB-T"), nullptr, nullptr, 0, branch, false, false));
        second->insertAfter(travel);
        branch.groupConnectedPlanes();
        const bool in_rack = travel->getConnectedPlanes() != nullptr || second->getConnectedPlanes() != nullptr;
        delete entry;
        delete travel->getNext()->getNext();
        branch.groupConnectedPlanes();
        put_line("grouped in a rack " + std::to_string(in_rack) + ", alone " +
                 std::to_string(travel->getConnectedPlanes() != nullptr &&
                                travel->getConnectedPlanes() == second->getConnectedPlanes()));
    }
    put_line("--- end");
    return 0;
}

int absorption_checks() {
    put_line("--- checks");
    {
        // The constraint of a valve fixed on the travel plane goes; the
        // plane holds the valve as its first and last fixed component and
        // ends where the constraint's components end.
        RR_Branch branch(named("/JP/B2"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        RR_PipingComponent* elbow = next_piping_member(branch, valve);
        (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
        auto* travel = static_cast<RR_TravelPlaneConstraint*>(
            rr_makeTravelPlaneConstraint(rack_routing_plane("/JA-T"), nullptr, valve, 0, branch, false, false));
        travel->appendToBranch(&branch);
        auto* fixed = new RR_ComponentConstraint(valve);
        fixed->setLastComponentPtr(elbow);
        fixed->appendToBranch(&branch);
        (new RR_TailConstraint(&branch))->appendToBranch(&branch);
        valve->hasComponentConstraint = true;
        const bool locked = valve->lockOnPlane(travel);
        branch.absorbPlaneComponentConstraints();
        put_line("locked " + std::to_string(locked) + " absorbed: " + list_text(branch) + " first " +
                 std::to_string(travel->getFirstFixedComponent() == valve) + " last " +
                 std::to_string(travel->getLastFixedComponent() == valve) + " plane ends at the elbow " +
                 std::to_string(travel->getEndAfterComponent() == elbow));
    }
    {
        // A component on the rack that is held on another plane cannot move
        // to the travel plane: the expansion fails and the rack is not left
        // in the list to be routed to.
        RR_Branch branch(named("/JP/B1"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        RR_RouteConstraint* rack = rack_of(branch, "/JA", valve);
        list_racks(branch, {rack});
        RR_PlaneConstraint other(rack_routing_plane("/JB-T"), nullptr, nullptr, 0, branch, false);
        valve->rackConstraint = static_cast<RR_RackConstraint*>(rack);
        valve->planeConstraint = &other;
        const bool expanded = branch.expandRacks();
        valve->planeConstraint = nullptr;
        put_line("held elsewhere " + std::to_string(expanded) + ": " + list_text(branch) + " on the rack " +
                 std::to_string(valve->isLockedOnRack()));
    }
    put_line("--- end");
    return 0;
}

int travel_component_checks() {
    put_line("--- checks");
    RR_Branch branch(named("/JP/B2"));
    RR_PipingComponent* first = next_piping_member(branch, nullptr);
    RR_PipingComponent* elbow = next_piping_member(branch, first);
    RR_PipingComponent* last = next_piping_member(branch, elbow);
    (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
    auto* travel = static_cast<RR_PlaneConstraint*>(
        rr_makeTravelPlaneConstraint(RRconstructRoutingPlaneForRouter(named("/JA-T")), nullptr, first, 0, branch,
                                     false, false));
    travel->appendToBranch(&branch);
    (new RR_TailConstraint(&branch))->appendToBranch(&branch);
    // The valve lies in line on the plane and is locked on it.
    const bool in_line = branch.checkTravelPlaneComponents();
    put_line("valve alone " + std::to_string(in_line) + " locked " + std::to_string(first->planeConstraint == travel));
    // A bend the user fixed that is no slot bend of the plane.
    travel->setEndAfterComponent(last);
    elbow->hasComponentConstraint = true;
    put_line("fixed bend " + std::to_string(branch.checkTravelPlaneComponents()));
    put_line("--- end");
    return 0;
}

int plane_run_checks() {
    put_line("--- checks");
    {
        // A travel plane without slot bends that starts after the first
        // valve places the members after that valve only.
        RR_Branch branch(named("/JP/B2"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        RR_PipingComponent* elbow = next_piping_member(branch, valve);
        RR_PipingComponent* last = next_piping_member(branch, elbow);
        (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
        rr_makeTravelPlaneConstraint(rack_routing_plane("/JA-T"), valve, last, 0, branch, false, false)
            ->appendToBranch(&branch);
        (new RR_TailConstraint(&branch))->appendToBranch(&branch);
        // Unpositioned, the valve would be placed by any run that took it in.
        valve->unposition();
        branch.placePlaneComponents();
        put_line("valve before the plane placed " + std::to_string(valve->isPositioned()));
    }
    {
        // A free tail at a plane's own end bend moves back off the bend, and
        // the plane no longer holds the turn it leaves by.
        RR_Branch branch(named("/JP/B3"));
        RR_PipingComponent* valve = next_piping_member(branch, nullptr);
        auto* bend = static_cast<RR_BendOrElbow*>(next_piping_member(branch, valve));
        bend->isConstraintBend = true;
        (new RR_HeadConstraint(&branch))->appendToBranch(&branch);
        auto* plane = static_cast<RR_PlaneConstraint*>(
            rr_makePlaneConstraint(rack_routing_plane("/JA-EX"), valve, bend, 0, branch, false));
        plane->appendToBranch(&branch);
        const bool fixed = plane->isLeaveTurnFixed();
        branch.setTailFromLastComponent();
        put_line("leave turn fixed " + std::to_string(fixed) + std::to_string(plane->isLeaveTurnFixed()));
    }
    put_line("--- end");
    return 0;
}

class BranchRacksOnAbc : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc001.txt", with_rack_join_site}}); }
};

TEST_F(BranchRacksOnAbc, RacksExpandJoinAtRightAnglesAndDropTheSecondOtherwise) {
    const Outcome outcome = check_on_design(rack_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The heads lie above the travel planes and the tails below: each rack
    // is entered by its upper plane and left by its lower one.
    const std::string first_rack = "head, entry /JA-EN, travel /JA-T, exit /JA-EX, tail [head..tail]\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "joined 1: head, entry /JA-EN, travel /JA-T, travel /JB-T, exit /JB-EX, tail [head..tail]\n"
              "valve on the travel plane 1 on a rack 0\n"
              "(61,763) Pipe-Racks are not adjacent to each other.\n"
              "with /JD 1: " + first_rack +
              "(61,764) Pipe-racks are not orthogonal.\n"
              "with /JC 1: " + first_rack +
              "expanded 1 exit after the elbow 1 after the valve 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BranchRacksOnAbc, EntryAndExitPlanesTheRouteDoesNotNeedGoAndTravelPlanesOutsideRacksAreGrouped) {
    const Outcome outcome = check_on_design(unneeded_plane_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "/JP/B2: head, travel /JA-T, tail [head..tail]\n"
              "/JP/B1: head, entry /JA-EN, travel /JA-T, exit /JA-EX, tail [head..tail]\n"
              "grouped in a rack 0, alone 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BranchRacksOnAbc, ConstraintsOfComponentsFixedOnAPlaneGoToThePlane) {
    const Outcome outcome = check_on_design(absorption_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "locked 1 absorbed: head, travel /JA-T, tail [head..tail] first 1 last 1 plane ends at the elbow 1\n"
              "(61,839) VALV /JV1 cannot be on a plane and a rack at once\n"
              "(61,838) VALV /JV1 is already on another plane\n"
              "held elsewhere 0: head, entry /JA-EN, travel /JA-T, exit /JA-EX, tail [head..tail] on the rack 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BranchRacksOnAbc, ComponentsOnATravelPlaneMustLieInLineOnIt) {
    const Outcome outcome = check_on_design(travel_component_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "valve alone 1 locked 1\n"
              "(61,825) Found non-inline component on a plane\n"
              "fixed bend 0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(BranchRacksOnAbc, PlaneRunsStartAfterThePlanesComponentAndATailOnItsEndBendFreesTheTurn) {
    const Outcome outcome = check_on_design(plane_run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "valve before the plane placed 0\n"
              "leave turn fixed 10\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
