// Spool items on the sample pipe /P2: p-points and what meets them, the two
// neighbour orders, piece, drawing and saved part number, boundaries, the
// constraint levels and the kind answers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "model/elements/objects/db_object.h"
#include "project_commands_fixture.h"
#include "spool_items_fixture.h"

namespace krv::testing {
namespace {

// Joins the names in the order the set yields them, so the text checks order as well as content.
// No neighbours give an empty text, while an empty neighbour, let in by include_empty, shows as
// "-".
std::string neighbour_names(const SpoolItem& item, int32_t order, bool extremity_order, bool include_empty) {
    SpoolItemSet around;
    if (extremity_order) {
        item.extremityNeighbours(around, order, include_empty);
    } else {
        item.neighbours(around, order, include_empty);
    }
    std::string text;
    for (const SpoolItem& neighbour : around) text += (text.empty() ? "" : ", ") + item_name(neighbour);
    return text;
}

// Prints the points of three items in both orders with what each point meets, then turns the tee
// and asks for its remaining point. The turning comes last because it changes the arrive and leave
// the earlier lines depend on.
int point_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    for (const auto& [name, tube] : std::vector<std::pair<std::string_view, bool>>{
             {"/P2-E1", true}, {"/P2-T1", false}, {"/P2-FL2", false}}) {
        const SpoolItem item = sample_item(name, tube);
        std::vector<int32_t> leave_first;
        std::vector<int32_t> arrive_first;
        // With 0 the other points come first, then leave, then arrive; with 1 leave, arrive, then
        // the others. The tee with arrive 1 and leave 2 gives [3 2 1] and [2 1 3]. Items with two
        // points give the same list both ways, so only the tee tells the orders apart.
        item.allPoints(leave_first, 0);
        item.allPoints(arrive_first, 1);
        std::string line = item_name(item) + ": arrive " + optional_text(item.arrivePoint()) + ", leave " +
                           optional_text(item.leavePoint()) + ", order 0 " + point_list(leave_first) +
                           ", order 1 " + point_list(arrive_first) + ", meets";
        for (const int32_t point : leave_first) {
            // Both results are made new for each point, so an answer from the previous point
            // cannot show up in this one. far_point is the point on the other item: "2>/P2-T1@1"
            // means that point 2 here meets point 1 of the tee.
            SpoolItem far;
            OptionalNumber far_point;
            item.connectionAt(point, far, far_point);
            line += " " + std::to_string(point) + ">" + item_name(far) + "@" + optional_text(far_point);
        }
        check_output_line(line);
    }
    // The tee's connection reference takes whichever point arrive and leave
    // leave free.
    type_command_line("/P2-T1");
    // These commands act on the current element, so the tee must be named first. Being typed after
    // the checks marker, that naming leaves its own line "/P2-T1" in the expected text.
    type_command_line("ARRI 2");
    type_command_line("LEAV 3");
    std::vector<int32_t> others;
    const SpoolItem tee = sample_item("/P2-T1");
    // Leaves out the two points passed in. Of the tee's points 1, 2 and 3, taking away arrive 2
    // and leave 3 leaves [1], where before the change the free point was 3.
    tee.otherPoints(others, tee.arrivePoint(), tee.leavePoint());
    check_output_line("tee arriving at 2, leaving at 3: others " + point_list(others));
    check_output_line("--- end");
    return 0;
}

int neighbour_checks() {
    // The catalogue is plugged in before the marker line, with which the expected text begins, so
    // messages from this step stay out of the comparison.
    plug_spool_catalogue();
    check_output_line("--- checks");
    const SpoolItem tee = sample_item("/P2-T1");
    // Order 0 lists arrive, leave, others for the boundary call and the reverse for the extremity
    // call. Order 1 gives leave, arrive, others in both, and order 2 gives the others alone, here
    // the tube of /P2/B2.
    for (const int32_t order : {0, 1, 2}) {
        check_output_line("boundary order " + std::to_string(order) + ": " + neighbour_names(tee, order, false, false));
        check_output_line("extremity order " + std::to_string(order) + ": " + neighbour_names(tee, order, true, false));
    }
    // The head tube's arrive end is the open head of /P2/B1.
    SpoolItem head_tube;
    OptionalNumber point;
    // The head tube is reached through the elbow: point 1 of /P2-E1 is where it arrives, and the
    // item met there is the tube from the branch head.
    sample_item("/P2-E1").connectionAt(1, head_tube, point);
    check_output_line("head tube without open ends: " + neighbour_names(head_tube, 0, false, false));
    // The open head has no item, so it is listed only when empty ones are asked for. It comes
    // first, as "-", because order 0 starts with the arrive side.
    check_output_line("head tube with open ends: " + neighbour_names(head_tube, 0, false, true));
    check_output_line("--- end");
    return 0;
}

// The tee's neighbours are kept with its object once read. Emptying the
// cache drops them with the object; a write to the tee drops them too.
int neighbour_memo_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    // Looks at the memo of the item's component without reading any neighbours, so the question
    // itself does not fill what it asks about.
    const auto kept = [](const SpoolItem& item) { return std::to_string(item.component()->memo() != nullptr); };
    SpoolItem tee = sample_item("/P2-T1");
    // This first read fills the memo. The later read in the next statement must give the same
    // text, now with the lists kept.
    const std::string first = neighbour_names(tee, 0, false, true);
    check_output_line("read " + first + " others " + neighbour_names(tee, 2, true, false) + " kept " + kept(tee) +
                      " same again " + std::to_string(neighbour_names(tee, 0, false, true) == first));
    DB_Object::clearCache();
    // The item is fetched again because the old one refers to an object dropped by the clearing.
    tee = sample_item("/P2-T1");
    // Stored before the next line reads the neighbours, since that read fills the memo again and
    // would turn the expected 0 into 1.
    const std::string cleared = kept(tee);
    const bool same = neighbour_names(tee, 0, false, true) == first;
    check_output_line("after clearing kept " + cleared + " read " + std::to_string(same) + " kept " + kept(tee));
    // The tee turned to arrive at 2 and leave at 3: the write drops the
    // kept lists, and what is read then is what a fresh cache reads.
    type_command_line("/P2-T1");
    type_command_line("ARRI 2");
    type_command_line("LEAV 3");
    // The side names expected here are those order 1 gave before the write as well. What shows the
    // change is the memo gone, kept 0, and the arrive point now 2.
    check_output_line("after the write kept " + kept(tee) + " arrive " + optional_text(tee.arrivePoint()) +
                      " sides " + neighbour_names(tee, 1, false, true));
    // Both texts are taken before the cache is cleared. They are then compared with a read from a
    // newly fetched tee, and "fresh 1" needs both to match, so a stale list in either order would
    // show.
    const std::string turned = neighbour_names(tee, 2, true, false);
    const std::string turned_sides = neighbour_names(tee, 1, false, true);
    DB_Object::clearCache();
    tee = sample_item("/P2-T1");
    check_output_line("others " + turned + " fresh " +
                      std::to_string(turned == neighbour_names(tee, 2, true, false) &&
                                     turned_sides == neighbour_names(tee, 1, false, true)));
    check_output_line("--- end");
    return 0;
}

// Part numbers run within a piece, not over the drawing: /P2-E1 is 1 in /P2-SP1 and /P2-FL2 is 1
// again in /P2-FW1. The valve /P2-V1 belongs to no piece, which is an ordinary answer of "-" and 0
// and not an exception.
int membership_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    for (const auto& [name, tube] : std::vector<std::pair<std::string_view, bool>>{
             {"/P2-E1", false}, {"/P2-T1", true}, {"/P2-FL2", false}, {"/P2-V1", false}}) {
        const SpoolItem item = sample_item(name, tube);
        SpoolItemData data;
        item.saveData(data);
        check_output_line(item_name(item) + ": piece " + object_name(item.piece()) + ", drawing " +
                          object_name(item.drawing()) + ", part number " + std::to_string(data.part_number));
    }
    check_output_line("--- end");
    return 0;
}

int boundary_checks() {
    plug_spool_catalogue();
    // The flange is made a shop item before the marker, so the typed lines do not reach the
    // expected text. The break between /P2-G2 and /P2-FL2 below depends on this setting.
    type_command_line("/P2-FL2");
    type_command_line("SHOP true");
    check_output_line("--- checks");
    // Asks two separate questions of one pair. Crossing is about the constraint level alone, while
    // a break can also come from a shop change: /P2-G2 and /P2-FL2 give crosses 0 but breaks 1.
    const auto breaks = [](std::string_view a, bool a_tube, std::string_view b, bool b_tube, int32_t constraint) {
        const SpoolItem first = sample_item(a, a_tube);
        const SpoolItem second = sample_item(b, b_tube);
        check_output_line(item_name(first) + " | " + item_name(second) + " under " + name_text(constraint) +
                          ": crosses " + std::to_string(first.crossesConstraint(second, constraint)) + ", breaks " +
                          std::to_string(first.breaksFrom(second, constraint)));
    };
    breaks("/P2-T1", true, "/P2-FL1", false, spool_names::kNoConstraint);   // one field run
    breaks("/P2-G2", false, "/P2-FL2", false, spool_names::kNoConstraint);  // the flange is made in the shop
    breaks("/P2-E3", false, "/P2-V2", false, spool_names::kBranchConstraint);
    // The same pair is asked at two levels. The tee and /P2-E3 are parted under BRAN but not under
    // PIPE, so they lie in different branches of one pipe.
    breaks("/P2-T1", false, "/P2-E3", false, spool_names::kBranchConstraint);
    breaks("/P2-T1", false, "/P2-E3", false, spool_names::kPipeConstraint);
    // /ISO-FL1 is parted from the tee under PIPE, and the next line drops the constraint for the
    // same pair. Then neither answer is 1, so the break came from the level alone. kNoConstraint
    // prints as WORL.
    breaks("/P2-T1", false, "/ISO-FL1", false, spool_names::kPipeConstraint);
    breaks("/P2-T1", false, "/ISO-FL1", false, spool_names::kNoConstraint);
    // The tube at the head of /P2/B2 must count as part of that branch, like the elbow /P2-E3. The
    // question is put in both directions because the answer should not depend on which item is
    // asked.
    const SpoolItem head_tube = tee_branch_head_tube();
    const SpoolItem elbow = sample_item("/P2-E3");
    check_output_line("head tube of /P2/B2 | /P2-E3 under BRAN: crosses " +
                      std::to_string(head_tube.crossesConstraint(elbow, spool_names::kBranchConstraint)) + " and back " +
                      std::to_string(elbow.crossesConstraint(head_tube, spool_names::kBranchConstraint)));
    // No second item is named here; the item is judged by its own surroundings. /P2-G2 answers 1,
    // in line with its break from the shop flange above, and the tube of /P2-T1 answers 0.
    for (const auto& [name, tube] : std::vector<std::pair<std::string_view, bool>>{
             {"/P2-E1", false}, {"/P2-T1", true}, {"/P2-FL1", false}, {"/P2-G2", false}})
        check_output_line(item_name(sample_item(name, tube)) + " at a boundary " +
                          std::to_string(sample_item(name, tube).atSpoolBoundary(spool_names::kNoConstraint)));
    // An item of the spooling data itself is no spool material.
    const SpoolItem spool_as_item(sample_object("/P2-SP1"), false);
    // A spool can be wrapped as an item without an exception, but it answers 0 to isSpoolable, and
    // a real component such as /P2-FL1 then breaks from it.
    check_output_line("a spool as an item: spoolable " + std::to_string(spool_as_item.isSpoolable()) +
                      ", breaks from it " + std::to_string(sample_item("/P2-FL1").breaksFrom(spool_as_item, 0)));
    check_output_line("--- end");
    return 0;
}

int kind_and_failure_checks() {
    plug_spool_catalogue();
    check_output_line("--- checks");
    for (const auto& [name, tube] : std::vector<std::pair<std::string_view, bool>>{
             {"/P2-E1", false}, {"/P2-E1", true}, {"/P2-G1", false}, {"/ISO-W1", false}, {"/P2-FL1", false}}) {
        const SpoolItem item = sample_item(name, tube);
        // Adding 0.5 before the cast rounds a length to the nearest whole number, as the cast
        // alone cuts the fraction off: 71.6 becomes 72.1 and prints as 72. This holds for lengths
        // of zero or more.
        check_output_line(item_name(item) + ": type " + name_text(item.typeCode()) + ", has tube " +
                          std::to_string(item.hasImpliedTube()) + ", length " +
                          std::to_string(static_cast<int>(item.length() + 0.5)) + ", T14 " +
                          std::to_string(item.isTypeT14()) + ", T20 " + std::to_string(item.isTypeT20()) +
                          ", kind X " + std::to_string(item.isItemKindX()) + ", counts " +
                          std::to_string(item.countsForConnection()));
    }
    // Answers the code thrown by the question, or 0 when nothing is thrown, so 0 in the output
    // means the refusal did not happen. Exceptions of other types pass through.
    const auto code_of = [](auto question) {
        try {
            question();
        } catch (const SPOOL_Exception& failure) {
            return failure.code();
        }
        return 0;
    };
    // Making an empty item is allowed; asking for its arrive point is what throws. For the gasket
    // it is already the making of the tube item that throws, because /P2-G1 has no implied tube.
    check_output_line("an empty item's arrive point: " + std::to_string(code_of([] { (void)SpoolItem().arrivePoint(); })));
    check_output_line("the tube of a gasket without one: " +
                      std::to_string(code_of([] { (void)sample_item("/P2-G1", true); })));
    check_output_line("--- end");
    return 0;
}

class SpoolItems : public ProjectCommands {};

// In "3>tube of /P2/B2@1" the tee's point 3 meets point 1 of the branch's head tube. The meetings
// follow the order 0 list, so the tee's run 3, 2, 1.
TEST_F(SpoolItems, PointsFollowArriveAndLeaveAndMeetTheNextItem) {
    const Outcome outcome = check_on_design(point_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "tube of /P2-E1: arrive 1, leave 2, order 0 [2 1], order 1 [2 1], meets 2>/P2-T1@1 1>/P2-E1@2\n"
              "/P2-T1: arrive 1, leave 2, order 0 [3 2 1], order 1 [2 1 3], meets 3>tube of /P2/B2@1 "
              "2>tube of /P2-T1@1 1>tube of /P2-E1@2\n"
              "/P2-FL2: arrive 2, leave 1, order 0 [1 2], order 1 [1 2], meets 1>tube of /P2-FL2@1 2>/P2-G2@2\n"
              "/P2-T1\n"
              "tee arriving at 2, leaving at 3: others [1]\n"
              "--- end\n");
}

TEST_F(SpoolItems, TheTwoNeighbourOrdersPlaceTheSidesAndTheOthers) {
    const Outcome outcome = check_on_design(neighbour_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "boundary order 0: tube of /P2-E1, tube of /P2-T1, tube of /P2/B2\n"
              "extremity order 0: tube of /P2/B2, tube of /P2-T1, tube of /P2-E1\n"
              "boundary order 1: tube of /P2-T1, tube of /P2-E1, tube of /P2/B2\n"
              "extremity order 1: tube of /P2-T1, tube of /P2-E1, tube of /P2/B2\n"
              "boundary order 2: tube of /P2/B2\n"
              "extremity order 2: tube of /P2/B2\n"
              "head tube without open ends: /P2-E1\n"
              "head tube with open ends: -, /P2-E1\n"
              "--- end\n");
}

// The three kept values trace the memo: 1 after the first read, 0 then 1 around the read after
// clearing, and 0 after the write.
TEST_F(SpoolItems, KeptNeighboursGoWithTheCacheAndWithAChangeOfPoints) {
    const Outcome outcome = check_on_design(neighbour_memo_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "read tube of /P2-E1, tube of /P2-T1, tube of /P2/B2 others tube of /P2/B2 kept 1 same again 1\n"
              "after clearing kept 0 read 1 kept 1\n"
              "/P2-T1\n"
              "after the write kept 0 arrive 2 sides tube of /P2-T1, tube of /P2-E1, tube of /P2/B2\n"
              "others tube of /P2/B2 fresh 1\n"
              "--- end\n");
}

TEST_F(SpoolItems, PieceDrawingAndPartNumberComeFromTheSpoolTables) {
    const Outcome outcome = check_on_design(membership_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "/P2-E1: piece /P2-SP1, drawing /P2-SD, part number 1\n"
              "tube of /P2-T1: piece /P2-SP1, drawing /P2-SD, part number 4\n"
              "/P2-FL2: piece /P2-FW1, drawing /P2-SD, part number 1\n"
              "/P2-V1: piece -, drawing -, part number 0\n"
              "--- end\n");
}

TEST_F(SpoolItems, SpoolsBreakAtShopChangesAndConstraints) {
    const Outcome outcome = check_on_design(boundary_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "tube of /P2-T1 | /P2-FL1 under WORL: crosses 0, breaks 0\n"
              "/P2-G2 | /P2-FL2 under WORL: crosses 0, breaks 1\n"
              "/P2-E3 | /P2-V2 under BRAN: crosses 0, breaks 0\n"
              "/P2-T1 | /P2-E3 under BRAN: crosses 1, breaks 1\n"
              "/P2-T1 | /P2-E3 under PIPE: crosses 0, breaks 0\n"
              "/P2-T1 | /ISO-FL1 under PIPE: crosses 1, breaks 1\n"
              "/P2-T1 | /ISO-FL1 under WORL: crosses 0, breaks 0\n"
              "head tube of /P2/B2 | /P2-E3 under BRAN: crosses 0 and back 0\n"
              "/P2-E1 at a boundary 1\n"
              "tube of /P2-T1 at a boundary 0\n"
              "/P2-FL1 at a boundary 0\n"
              "/P2-G2 at a boundary 1\n"
              "a spool as an item: spoolable 0, breaks from it 1\n"
              "--- end\n");
}

// The tube is an item apart from its component: /P2-E1 is an ELBO of length 72 that has a tube,
// and its tube is a TUBI of length 386 that has none.
TEST_F(SpoolItems, KindsAndLengthsAndInvalidQuestions) {
    const Outcome outcome = check_on_design(kind_and_failure_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(check_lines(outcome.out),
              "--- checks\n"
              "/P2-E1: type ELBO, has tube 1, length 72, T14 0, T20 0, kind X 0, counts 1\n"
              "tube of /P2-E1: type TUBI, has tube 0, length 386, T14 0, T20 0, kind X 0, counts 1\n"
              "/P2-G1: type GASK, has tube 0, length 3, T14 0, T20 0, kind X 1, counts 1\n"
              "/ISO-W1: type WELD, has tube 1, length 0, T14 1, T20 0, kind X 0, counts 1\n"
              "/P2-FL1: type FLAN, has tube 0, length 45, T14 0, T20 1, kind X 0, counts 1\n"
              "an empty item's arrive point: 499\n"
              "the tube of a gasket without one: 499\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
