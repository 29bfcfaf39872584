/*
 * Checks the interface calls that work on whole item trees: expanding, clipping, reducing to
 * solids, validating, compressing, removing, and walking members and owners. Trees are built from
 * boxes joined by unions, and results are judged by volume, type code, ids, messages and journal
 * lines. Calls given a bad id answer with a fixed value, 0 or -1, which the tests pin along with
 * any message. The last test runs the main tree calls over one very deep tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_set_operation.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::item_of;
using gm_testing::JournalCapture;
using gm_testing::ModellerTest;
using gm_testing::Placed;
using InterfaceTreesTest = ModellerTest;

double queried_volume(int32_t item) {
    // Starts at -1, which no test expects, so a query that left the volume unwritten would fail
    // the comparison.
    double volume = -1;
    double area = 0;
    D3_Point centre;
    D3_Matrix inertia;
    gm_QueryMass(item, volume, area, centre, inertia);
    return volume;
}

TEST_F(InterfaceTreesTest, ExpandedTreeIsJournalledAfterTheWork) {
    const int32_t box = gm_CreateBox(100, 200, 300);
    JournalCapture journal;
    // Preset to a nonzero value so that the check for 0 proves the call wrote it.
    int32_t failure = 5;
    const int32_t grown = gm_CreateExpandedTree(box, 10, 1, 0, failure);
    EXPECT_EQ(failure, 0);
    ASSERT_GT(grown, box);
    // The offset of 10 applies on both sides of each dimension: 100, 200 and 300 grow to 120, 220
    // and 320.
    EXPECT_NEAR(queried_volume(grown), 120.0 * 220 * 320, 1e-6);
    // The line names the new item's id, so it can be written only once that item exists.
    EXPECT_EQ(journal.lines()[0], " box" + std::to_string(grown) + " := [ gmcxpt box" + std::to_string(box) +
                                      " , 10, 1, 0; * ifail ]");
    failure = 5;
    EXPECT_EQ(gm_CreateExpandedTree(0, 10, 1, 0, failure), 0);
    EXPECT_EQ(last_text(), "GMCXPT/gm_CreateExpandedTree - Invalid 3-D Item id");
}

TEST_F(InterfaceTreesTest, NothingLeftGivesANullWithTheDefaultLabel) {
    const int32_t box = gm_CreateBox(100, 100, 100);
    const int32_t mark = gm_CreateMark(D3_Point(0, 0, 0));
    gm_SetDefaultLabel(12);
    JournalCapture journal;
    // The box is centred on the origin and ends at x = 50, so limits starting at x = 60 miss it
    // completely.
    const int32_t clipped = gm_CreateClippedTree(box, D3_Limits(D3_Point(60, 0, 0), D3_Point(70, 10, 10)));
    EXPECT_EQ(item_of(clipped).typeCode(), 26);
    EXPECT_EQ(item_of(clipped).label(), 12);
    // A mark has no solid in it, so the reduction leaves nothing and again gives a null.
    const int32_t solid = gm_CreateSolidTree(mark);
    EXPECT_EQ(item_of(solid).typeCode(), 26);
    EXPECT_EQ(item_of(solid).label(), 12);
    const std::vector<std::string> expected = {
        " null" + std::to_string(clipped) + " := [ gmcclt box" + std::to_string(box) + " , $",
        " rvec( 60, 0, 0 ), $", " rvec( 70, 10, 10 ) ]",
        " null" + std::to_string(solid) + " := [ gmcsot mark" + std::to_string(mark) + " ]"};
    EXPECT_EQ(journal.lines(), expected);
    // Touching counts as overlapping.
    const int32_t touching = gm_CreateClippedTree(box, D3_Limits(D3_Point(50, 0, 0), D3_Point(70, 10, 10)));
    EXPECT_EQ(item_of(touching).typeCode(), 30);
    EXPECT_TRUE(messages().empty());
}

TEST_F(InterfaceTreesTest, ValidationAnswersTheWorstItemAndBadIds) {
    // One box is flat, with a zero dimension, and the other has a negative one. They fail
    // validation with different codes, 7 and -89, so the tree call has to choose between them.
    const int32_t flat = gm_CreateBox(10, 0, 10);
    const int32_t bad = gm_CreateBox(10, -1, 10);
    const int32_t both = gm_testing::solid_combination(GM_UNION, {Placed{flat}, Placed{bad}});
    int32_t worst = -7;
    // The negative code outranks 7, and the second argument receives the id of the item it came
    // from.
    EXPECT_EQ(gm_ValidateTree(both, worst), -89);
    EXPECT_EQ(worst, bad);
    EXPECT_EQ(gm_ValidateObject(flat), 7);
    // The object call looks at the union itself and not at its members, so it answers 1 although
    // both members are faulty.
    EXPECT_EQ(gm_ValidateObject(both), 1);
    EXPECT_TRUE(messages().empty());
    // A bad id gives -1 from either call, but this one sends no message while the tree call below
    // does.
    EXPECT_EQ(gm_ValidateObject(0), -1);
    EXPECT_TRUE(messages().empty());
    const int32_t removed = gm_CreateBox(1, 1, 1);
    gm_RemoveObject(removed);
    EXPECT_EQ(gm_ValidateTree(removed, worst), -1);
    // For a bad id the worst item is the id that was passed in.
    EXPECT_EQ(worst, removed);
    EXPECT_EQ(last_text(), "GMVTRE/gm_ValidateTree - Invalid Item id");
}

TEST_F(InterfaceTreesTest, CompressionKeepsTheRoot) {
    const int32_t null = gm_CreateNull();
    const int32_t block = gm_CreateBox(10, 10, 10);
    // Compression drops the null, which leaves this union with a single member and no purpose, so
    // it goes as well and the block hangs directly from the root.
    const int32_t inner = gm_testing::solid_combination(GM_UNION, {Placed{null}, Placed{block}});
    const int32_t root = gm_testing::solid_combination(
        GM_UNION, {Placed{inner, gm_testing::shift_transform(D3_Vector(5, 0, 0))}});
    JournalCapture journal;
    gm_CompressTree(root);
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"gmhcmp scomb" + std::to_string(root) + " "});
    // The root stays even though it too has just one member, so an id held by the caller remains
    // valid.
    ASSERT_EQ(gm_QueryNumberOfMembers(root), 1);
    EXPECT_EQ(gm_QueryMember(root, 1), block);
    EXPECT_EQ(gm_find_object(inner), nullptr);
}

TEST_F(InterfaceTreesTest, MembersAndOwnersByIndexFromOne) {
    const int32_t a = gm_CreateBox(1, 1, 1);
    const int32_t b = gm_CreateBox(1, 1, 1);
    const int32_t both = gm_testing::solid_combination(GM_UNION, {Placed{a}, Placed{b}});
    const int32_t again = gm_testing::solid_combination(GM_UNION, {Placed{b}});
    EXPECT_EQ(gm_QueryNumberOfMembers(both), 2);
    EXPECT_EQ(gm_QueryMember(both, 2), b);
    // Owners come in the order the unions were made: first the pair, then the single-member one.
    EXPECT_EQ(gm_QueryNumberOfOwners(b), 2);
    EXPECT_EQ(gm_QueryOwner(b, 2), again);
    EXPECT_TRUE(messages().empty());
    // These are the values just outside the range, as there are two members and two owners.
    for (const uint32_t bad : {0U, 3U}) {
        EXPECT_EQ(gm_QueryMember(both, bad), 0);
        EXPECT_EQ(last_text(), "GMQOPI/gm_QueryMember arg. 2 - Index out of range");
        EXPECT_EQ(messages().back().code, 2013);
        EXPECT_EQ(gm_QueryOwner(b, bad), 0);
        EXPECT_EQ(last_text(), "GMQOWI/gm_QueryOwner arg. 2 - Index out of range");
    }
    JournalCapture journal;
    EXPECT_EQ(gm_QueryNumberOfOwners(0), 0);
    EXPECT_EQ(last_text(), "GMQNOW/gm_QueryNumberOfOwners - Invalid Item id");
    EXPECT_EQ(gm_QueryMember(-1, 1), 0);
    // The id is printed as unsigned 32-bit, so -1 appears as 4294967295.
    EXPECT_EQ(journal.lines(), (std::vector<std::string>{"gmqnow BAD_ID0 ", "gmqopi BAD_ID4294967295 1"}));
}

// A chain of single-member unions deep enough to exhaust a recursive walk
// without care, through every tree function.
TEST_F(InterfaceTreesTest, DeepChainOfUnions) {
    constexpr int kDepth = 1000;
    int32_t top = gm_CreateBox(10, 10, 10);
    // Each pass wraps the previous union, so top ends as the outermost one with the box 1000
    // levels below it.
    for (int i = 0; i < kDepth; ++i) top = gm_testing::solid_combination(GM_UNION, {Placed{top}});
    EXPECT_NEAR(queried_volume(top), 1000, 1e-9);
    int32_t failure = 0;
    const int32_t grown = gm_CreateExpandedTree(top, 1, 0, 0, failure);
    // An offset of 1 on both sides turns 10 into 12 along each axis.
    EXPECT_NEAR(queried_volume(grown), 12.0 * 12 * 12, 1e-9);
    // The box spans -5 to 5, so these limits overlap it and the clipped copy keeps the whole
    // chain. Clipping drops items that lie outside and does not cut the ones it keeps.
    const int32_t clipped = gm_CreateClippedTree(top, D3_Limits(D3_Point(0, 0, 0), D3_Point(1, 1, 1)));
    EXPECT_TRUE(item_of(clipped).equalsTree(item_of(top)));
    int32_t worst = -1;
    EXPECT_EQ(gm_ValidateTree(top, worst), 1);
    // When nothing is wrong the answer is 1 and the worst id is set to 0, replacing the preset -1.
    EXPECT_EQ(worst, 0);
    gm_CompressTree(top);
    EXPECT_EQ(gm_QueryNumberOfMembers(top), 1);
    EXPECT_NEAR(queried_volume(top), 1000, 1e-9);
    // Removal has to get through the deep chains as well, so it comes before the final check that
    // no message was sent.
    gm_RemoveTree(grown);
    gm_RemoveTree(clipped);
    gm_RemoveTree(top);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
