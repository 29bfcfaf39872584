// The route of a selection on the sample's /P2/B1, whose valve /P2-V1 lies
// in the straight run from the elbow /P2-E1 to /P2-E2 behind the tee
// /P2-T1 (which carries /P2/B2), a flange and gaskets either side.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/database/access/krvgetattlib/valve_branch_generation.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/mark_calls.h"
#include "database/objects/db_kept_reads.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "pipe_routing_checks.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// Each released pointer passes to the list, so nothing in this file deletes those wrappers. The
// names go in as given and are not sorted along the pipe.
MUVO_ElementList selection_of(std::initializer_list<std::string_view> names) {
    MUVO_ElementList list;
    for (const std::string_view name : names) list.addObjectToList(routing_pipe(name).release());
    return list;
}

// Gives four digits, since to_string turns each bool into 1 or 0. /P2-FL1 with /P2-V1 starts with
// 0 because the gasket /P2-G1 between them is not selected. /P2-E1 with /P2-T1 starts with 1
// although tube runs from 50.8 to 436.5 between them: neighbouring components count, not touching
// ends.
std::string tests_of(std::initializer_list<std::string_view> names) {
    const MUVO_ElementList list = selection_of(names);
    return std::to_string(MUVO_SelectionEnds::isContiguous(list)) +
           std::to_string(MUVO_SelectionEnds::hasNoAssociatedBranches(list)) +
           std::to_string(MUVO_SelectionEnds::isStraightOnOneBranch(list)) +
           std::to_string(MUVO_SelectionEnds::anglesWithinTolerance(list));
}

// Prints what it finds instead of asserting it, and returns 0 whatever the route looks like. A
// changed route therefore shows only in the text the tests compare.
int route_checks() {
    prepare_routing_checks();
    check_output_line("--- checks");
    // Contiguous, no associated branches, straight on one branch, angles
    // within the router's tolerance.
    check_output_line("tests: /P2-V1 " + tests_of({"/P2-V1"}) + ", /P2-G1 /P2-V1 " + tests_of({"/P2-G1", "/P2-V1"}) +
                      ", /P2-FL1 /P2-V1 " + tests_of({"/P2-FL1", "/P2-V1"}) + ", /P2-T1 " + tests_of({"/P2-T1"}) +
                      ", /P2-E1 /P2-T1 " + tests_of({"/P2-E1", "/P2-T1"}));
    const MUVO_ElementList valve = selection_of({"/P2-V1"});
    const MUVO_SelectionEnds ends(valve);
    // Named against the flow on purpose of the check below: the ends must still come out in flow
    // order. The arrive point is that of /P2-G1 at 845 and the leave point that of /P2-G2 at 1029,
    // so the length is 184, the valve's 178 plus 3 for each gasket.
    const MUVO_ElementList run = selection_of({"/P2-G2", "/P2-V1", "/P2-G1"});
    const MUVO_SelectionEnds run_ends(run);
    check_output_line("ends of /P2-V1 " + routing_text(ends.firstArrivePosition()) + " " +
                      routing_text(ends.lastLeavePosition()) + " axial " + routing_text(ends.axialLength()) +
                      " lateral " + routing_text(ends.lateralOffset()) + "; of the gaskets and valve axial " +
                      routing_text(run_ends.axialLength()) + " from " + routing_text(run_ends.firstArrivePosition()));

    GFX_SelectedObjects& selected = GFX_SelectedObjects::instance();
    selected.clear();
    // The shared selection is given the wrapper held by the valve list. The clear near the end of
    // the function empties it while that list still lives.
    selected.add(valve.getFirst());
    MUVO_PipeRoute route;
    // The branch turns at two elbows, so the route has three legs: 0 from the head up to /P2-E1, 1
    // between the elbows and 2 from /P2-E2 down to the tail. build returns the leg holding the
    // selection, here leg 1.
    MUVO_PipeBranchSegment* leg = route.build(valve, D3_Point(), ends, false);
    std::string constraints;
    if (leg != nullptr) {
        // The leg keeps the position of the walk itself, so two walks over one leg would disturb
        // each other. The selected valve is not among the constraints; the tee, the flanges and
        // the gaskets are.
        for (leg->firstConstraint(); !leg->constraintsDone(); leg->nextConstraint()) {
            constraints += " " + leg->currentConstraint()->component()->getDBName();
        }
    }
    // A second wrapper of the same valve, not the one in the selection, so the lookup below cannot
    // succeed by comparing wrapper pointers.
    const std::unique_ptr<MUVO_PipeElement> valve_wrapper = routing_pipe("/P2-V1");
    // The lookups by component and by position answer with a leg's index, or -1 when no leg
    // matches, as for the point at -5000. segmentAt gives null for an index past the last leg: 3
    // is the first such index here.
    check_output_line("legs " + std::to_string(route.segmentCount()) + ", the valve's " +
                      (leg == nullptr ? std::string("null")
                                      : std::to_string(leg->index()) + " from " + leg->startElement()->getDBName() +
                                            " to " + leg->endElement()->getDBName() + " with" + constraints) +
                      "; at 1 " + std::to_string(route.segmentAt(1) == leg) + ", at 3 " +
                      std::to_string(route.segmentAt(3) == nullptr) + ", holding the valve " +
                      std::to_string(route.findSegmentContainingComponent(valve_wrapper.get())) + " its position " +
                      std::to_string(route.findSegmentContaining(valve_wrapper->getPosition())) + " far away " +
                      std::to_string(route.findSegmentContaining(D3_Point(0, 0, -5000))));
    MUVO_Element* before = nullptr;
    MUVO_Element* after = nullptr;
    // The neighbours come back through the two reference arguments as wrappers the caller has to
    // delete, which happens once they are printed. Beside the valve they are the two gaskets, not
    // the flanges further out.
    const bool neighbours = route.findNeighbours(valve, D3_Point(), before, after, leg);
    check_output_line("neighbours " + std::to_string(neighbours) + " " + routing_kind(before) + " and " +
                      routing_kind(after));
    delete before;
    delete after;
    MUVO_Element* head_leg_before = nullptr;
    MUVO_Element* head_leg_after = nullptr;
    // Leg 0 does not hold the valve, so no component of it stands beside the selection. The
    // expected answer is then the leg's own start and end, the branch head and /P2-E1.
    route.findNeighbours(valve, D3_Point(), head_leg_before, head_leg_after, route.segmentAt(0));
    check_output_line("the first leg's own ends " + routing_kind(head_leg_before) + " and " +
                      routing_kind(head_leg_after));
    std::ostringstream dumped;
    route.dump(dumped);
    check_output_line(dumped.str());

    // A selection that starts with no component builds nothing.
    MUVO_ElementList empty;
    check_output_line("empty selection " + std::to_string(route.build(empty, D3_Point(), ends, false) == nullptr) +
                      " legs " + std::to_string(route.segmentCount()));
    // Taken after the empty build, so this also shows that the failed build left the earlier legs
    // in place: with no leg 0 the line below would print 0.
    MUVO_PipeBranchSegment* detached = route.segmentAt(0);
    const bool removed = detached != nullptr && route.removeBranchSegment(detached);
    check_output_line("removed " + std::to_string(removed));
    selected.clear();
    // Takes away the factory that prepare_routing_checks installed, which is held for all wrappers
    // and would otherwise stay in force after this function.
    MUVO_Element::setFactory(nullptr);
    return 0;
}

// The route with the branch's world transform read again at each member's
// point and direction.
int route_checks_reading_branch_frames_afresh() {
    // Has to come before route_checks, so that the selection's ends and the legs are both read
    // without kept frames.
    DB_KeptReads::setOn(false);
    return route_checks();
}

// /P2-V1's arrive point and leave direction through the branch frame kept
// for the scope, and whether reading the frame afresh gives the same.
std::string valve_through_the_branch_frame() {
    const std::unique_ptr<MUVO_PipeElement> valve = routing_pipe("/P2-V1");
    // This read must come first, while keeping is still on; it is the one that would show a stale
    // frame.
    const std::string kept = routing_text(valve->getAPOS()) + " " + routing_text(valve->getLDIR());
    DB_KeptReads::setOn(false);
    const std::string afresh = routing_text(valve->getAPOS()) + " " + routing_text(valve->getLDIR());
    // Turned on again for the next call. Left off, later calls would read afresh both times and
    // the comparison could no longer fail.
    DB_KeptReads::setOn(true);
    return kept + (kept == afresh ? " as afresh" : " but afresh " + afresh);
}

// Within one kept scope the frame of /P2/B1 follows its owners: the zone
// moved and turned, the pipe moved into another zone that moved, and the
// move undone (each command line is marked).
int branch_frame_checks() {
    prepare_routing_checks();
    check_output_line("--- checks");
    // Lives until the function returns, so the frame kept at the first read is still a candidate
    // at each later one. A scope per step would hide a frame that fails to follow its owners.
    const DB_KeptReads reads;
    check_output_line("at the start " + valve_through_the_branch_frame());
    type_command_line("/PZ");
    // The zone's move adds straight to the valve's point: 848 + 100, 2000 + 50 and 1000 + 20 give
    // (948 2050 1020), with the direction unchanged.
    type_command_line("POS E 100 N 50 U 20");
    check_output_line("zone moved " + valve_through_the_branch_frame());
    // With Y to the west and Z up, the zone's X points north. The valve's 848 along X and 2000
    // along Y become 100 - 2000 = -1900 east and 50 + 848 = 898 north, and its direction turns to
    // (0 1 0).
    type_command_line("ORI Y is W and Z is U");
    check_output_line("zone turned " + valve_through_the_branch_frame());
    type_command_line("/ZREP");
    type_command_line("POS E -300 N 0 U 0");
    // The pipe keeps its position relative to its owner, so under /ZREP the valve lies at 848 -
    // 300 = 548 and points east again.
    type_command_line("INCLUDE /P2");
    check_output_line("pipe in /ZREP " + valve_through_the_branch_frame());
    // One undo takes back the last marked line, the INCLUDE, so the point and direction of the
    // turned zone return. A failed undo ends the check with status 1, which the test reports.
    if (db_undo() != 1) return 1;
    check_output_line("undone " + valve_through_the_branch_frame() + ", error " + std::to_string(db_last_error()));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

// The route of the middle valve of a generated branch of 300 under /P1,
// its zone moved and turned: the dump, and whether the build with the
// branch's world transform read again at each member's point and direction
// dumps the same.
int generated_route_checks() {
    prepare_routing_checks();
    check_output_line("--- checks");
    type_command_line("/PZ");
    type_command_line("POS E 1000 N -500 U 250");
    type_command_line("ORI Y is W and Z is U");
    bench::valve_branch::Branch branch;
    constexpr int kValves = 300;
    if (!bench::valve_branch::generate(branch, kValves)) return 1;
    const bench::valve_branch::Reference& middle = branch.valves[kValves / 2];
    MUVO_ElementList selection;
    selection.addObjectToList(new MUVO_PipeElement(DB_Element(DB_Ref(middle[0], middle[1]))));
    GFX_SelectedObjects& selected = GFX_SelectedObjects::instance();
    selected.clear();
    selected.add(selection.getFirst());
    const MUVO_SelectionEnds ends(selection);
    // Each call builds a new route, so the second dump cannot reuse legs of the first. The ends
    // are computed once, before the switch, and serve both.
    const auto dump = [&] {
        MUVO_PipeRoute route;
        const MUVO_PipeBranchSegment* leg = route.build(selection, D3_Point(), ends, false);
        std::ostringstream dumped;
        // Of the 300 valves the first and last are the ends of the single leg and the middle one
        // is selected, which leaves 297 constraints. A null leg prints -1, which no real count can
        // equal.
        dumped << "legs " << route.segmentCount() << ", constraints "
               << (leg != nullptr ? leg->constraintCount() : -1) << "\n";
        route.dump(dumped);
        return dumped.str();
    };
    const std::string kept = dump();
    DB_KeptReads::setOn(false);
    const std::string afresh = dump();
    DB_KeptReads::setOn(true);
    // Cuts the printed text before the first constraint's block to keep the expected text short.
    // The comparison on the next line still covers the whole dump.
    check_output_line(kept.substr(0, kept.find("MUVO_PipeBranchConstraintSegment")));
    check_output_line(kept == afresh ? "read afresh: the same" : "read afresh:\n" + afresh);
    selected.clear();
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class PipeRouteOnAbc : public ProjectCommands {};

// Compares the two runs with each other only, so an error common to both passes here; SecondPipe
// holds the fixed text.
TEST_F(PipeRouteOnAbc, TheRouteReadingTheBranchFrameAtEachMemberIsTheSame) {
    const Outcome kept = check_on_design(route_checks);
    ASSERT_EQ(kept.status, 0) << kept.out << kept.err;
    const Outcome afresh = check_on_design(route_checks_reading_branch_frames_afresh);
    ASSERT_EQ(afresh.status, 0) << afresh.out << afresh.err;
    EXPECT_EQ(checks_of(afresh.out), checks_of(kept.out));
}

// The leg starts 478 past the head, at -500 + 478 = -22, and ends 478 before the tail, at 143200 -
// 478 = 142722.
TEST_F(PipeRouteOnAbc, TheRouteOfAGeneratedBranchInATurnedZoneIsTheSameReadingItsFrameAtEachMember) {
    const Outcome outcome = check_on_design(generated_route_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The branch runs along the zone's X, which the turn lays along the
    // world's Y.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/PZ\n"
              "legs 1, constraints 297\n"
              "MUVO_PipeRoute\n"
              "Head: D3_Point[1000, -500, 250]\n"
              "Tail: D3_Point[1000, 143200, 250]\n"
              "Number Branches: 1\n"
              "================\n"
              "MUVO_PipeBranchSegment \n"
              "VALV 1 of BRAN 2 of PIPE /P1  D3_Point[1000, -22, 250]\n"
              "VALV 300 of BRAN 2 of PIPE /P1  D3_Point[1000, 142722, 250]\n"
              "   num_constraints 297\n"
              "\n"
              "read afresh: the same\n");
}

// The fixed numbers catch a frame that is wrong in both readings, and the words "as afresh" catch
// one that is wrong only when kept.
TEST_F(PipeRouteOnAbc, AKeptBranchFrameFollowsItsOwnersMovesAndTheirUndo) {
    const Outcome outcome = check_on_design(branch_frame_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The valve's arrive point and leave direction; the lines of the zones'
    // names are the navigation's own.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "at the start (848.00 2000.00 1000.00) (1.00 0.00 0.00) as afresh\n"
              "/PZ\n"
              "zone moved (948.00 2050.00 1020.00) (1.00 0.00 0.00) as afresh\n"
              "zone turned (-1900.00 898.00 1020.00) (0.00 1.00 0.00) as afresh\n"
              "/ZREP\n"
              "pipe in /ZREP (548.00 2000.00 1000.00) (1.00 0.00 0.00) as afresh\n"
              "undone (-1900.00 898.00 1020.00) (0.00 1.00 0.00) as afresh, error 0\n");
}

// The elbows take 50.8 from each leg they join: the riser stops at 1000 - 50.8 = 949.2 and the run
// spans 50.8 to 1949.2. In the constraint blocks Head is the leave point and Tail the arrive
// point, so Head has the larger X.
TEST_F(PipeRouteOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(route_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // 0 or 1 for: contiguous, no associated branches, straight on one
    // branch, angles within tolerance.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tests: /P2-V1 1111, /P2-G1 /P2-V1 1111, /P2-FL1 /P2-V1 0111, /P2-T1 1011, /P2-E1 /P2-T1 1001\n"
              "ends of /P2-V1 (848.00 2000.00 1000.00) (1026.00 2000.00 1000.00) axial 178.00 lateral 0.00; of the "
              "gaskets and valve axial 184.00 from (845.00 2000.00 1000.00)\n"
              "legs 3, the valve's 1 from /P2-E1 to /P2-E2 with /P2-T1 /P2-FL1 /P2-G1 /P2-G2 /P2-FL2; at 1 1, at 3 1, "
              "holding the valve 1 its position 1 far away -1\n"
              "neighbours 1 Pipe /P2-G1 and Pipe /P2-G2\n"
              "the first leg's own ends Hpos HPOS of Branch /P2/B1 and Pipe /P2-E1\n"
              "MUVO_PipeRoute\n"
              "Head: D3_Point[0, 2000, 0]\n"
              "Tail: D3_Point[2000, 2000, 0]\n"
              "Number Branches: 3\n"
              "================\n"
              "MUVO_PipeBranchSegment \n"
              "HPOS of Branch /P2/B1  D3_Point[0, 2000, 0]\n"
              "/P2-E1  D3_Point[0, 2000, 949.2]\n"
              "   num_constraints 0\n"
              "================\n"
              "MUVO_PipeBranchSegment \n"
              "/P2-E1  D3_Point[50.8, 2000, 1000]\n"
              "/P2-E2  D3_Point[1949.2, 2000, 1000]\n"
              "   num_constraints 5\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[563.5, 2000, 1000]\n"
              "Tail: D3_Point[436.5, 2000, 1000]\n"
              "\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[845, 2000, 1000]\n"
              "Tail: D3_Point[800, 2000, 1000]\n"
              "\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[848, 2000, 1000]\n"
              "Tail: D3_Point[845, 2000, 1000]\n"
              "\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[1029, 2000, 1000]\n"
              "Tail: D3_Point[1026, 2000, 1000]\n"
              "\n"
              "MUVO_PipeBranchConstraintSegment:\n"
              "Head: D3_Point[1074, 2000, 1000]\n"
              "Tail: D3_Point[1029, 2000, 1000]\n"
              "\n"
              "================\n"
              "MUVO_PipeBranchSegment \n"
              "/P2-E2  D3_Point[2000, 2000, 949.2]\n"
              "TPOS of Branch /P2/B1  D3_Point[2000, 2000, 0]\n"
              "   num_constraints 0\n"
              "\n"
              "empty selection 1 legs 3\n"
              "removed 1\n");
}

}  // namespace
}  // namespace krv::testing
