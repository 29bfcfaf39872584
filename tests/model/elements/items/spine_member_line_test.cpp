/*
 * Checks spine points, spines and member lines against the fixture's elements, with a recording
 * scan in place of real geometry. Items are made from references, and children are looked up in
 * the tree of the item that owns them. The tests read what an item answers, what it asked the scan
 * and whether the kernel stayed where it was. One test also compares console text, which depends
 * on a trace flag shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "item_fixture.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_member_line.h"
#include "model/elements/items/db_spine.h"
#include "recording_scan.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"

namespace krv::testing {
namespace {

class SpineItems : public ItemTree {
protected:
    void TearDown() override {
        // The flag outlives the test that raised it; left at 2, it would make constructors in
        // later tests print as well.
        MTR_Entry::SetTraceFlag(31, 0);
        ItemTree::TearDown();
    }
    // The pointer belongs to the owner's tree and is valid only while the owner lives. It is null
    // when the item found is of another type, so callers check it before use.
    template <typename Item>
    Item* child_of(DB_Item& owner, std::string_view name) {
        return dynamic_cast<Item*>(DB_Item::findItemForRef(&owner, item_ref(name)));
    }
};

TEST_F(SpineItems, SpinePointsKeepTheirPositionUntilSet) {
    const std::unique_ptr<DB_Item> spine = DB_Item::makeItem(item_ref("/SPI"), nullptr, 0);
    ASSERT_NE(spine, nullptr);
    // Not const, unlike the second point, because its position is set further down.
    DB_Poinsp* first = child_of<DB_Poinsp>(*spine, "/PT1");
    const DB_Poinsp* second = child_of<DB_Poinsp>(*spine, "/PT2");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(first->position(), D3_Point(1, 2, 3));
    EXPECT_EQ(second->position(), D3_Point(0, 0, 0));
    first->setPosition(D3_Point(4, 5, 6));
    EXPECT_EQ(first->position(), D3_Point(4, 5, 6));
    const DB_Ref point = item_ref("/PT1");
    // Moving the second number by 9999 gives a reference that names no element of the fixture, so
    // the position falls back to the origin. /PT2 reads as the origin too, but from an element
    // that exists.
    const DB_Poinsp unreachable(DB_Ref(point[0], point[1] + 9999), nullptr, 0);
    EXPECT_EQ(unreachable.position(), D3_Point(0, 0, 0));
    // The spine's directions are those of its p-lines, which answer none
    // yet; neither item builds anything.
    const auto* spine_item = dynamic_cast<DB_Spine*>(spine.get());
    ASSERT_NE(spine_item, nullptr);
    EXPECT_EQ(spine_item->drns(), D3_Vector());
    EXPECT_EQ(spine_item->drne(), D3_Vector());
    RecordingScan scan;
    spine->setScan(&scan);
    first->setScan(&scan);
    D3_Transform transform;
    EXPECT_EQ(spine->DB_makeCSG(transform), 0);
    EXPECT_EQ(first->DB_makeCSG(transform), 0);
    EXPECT_EQ(spine->buildGeometry(transform, 0), 0);
    EXPECT_EQ(first->buildGeometrySet(point, 0, transform), 0);
}

TEST_F(SpineItems, ConstructorsTraceFourLinesAtLevelTwoOnly) {
    const DB_Ref point = item_ref("/PT1");
    // The expected text is four lines: the opening, the reference as two numbers joined by "/",
    // the name, and the closing bracket. The numbers come from the element itself, so the test
    // does not depend on how the fixture numbers it.
    const std::string lines = "DB_Poinsp constructor [\n objref =" + std::to_string(point[0]) + "/" +
                              std::to_string(point[1]) + "\n Name: /PT1\n]\n";
    MTR_Entry::SetTraceFlag(31, 1);
    // Taken after the flag is set to 1, so the comparison covers the constructor alone.
    const std::string quiet = last_standard_output();
    const DB_Poinsp at_one(point, nullptr, 0);
    EXPECT_EQ(last_standard_output(), quiet);
    MTR_Entry::SetTraceFlag(31, 2);
    const DB_Poinsp at_two(point, nullptr, 0);
    const std::string output = last_standard_output();
    // Checked first because the subtraction below is unsigned and would wrap if the output were
    // shorter than the expected text.
    ASSERT_GE(output.size(), lines.size());
    // Only the tail is compared, since earlier output may stand before it.
    EXPECT_EQ(output.substr(output.size() - lines.size()), lines);
    const DB_Spine spine(item_ref("/SPI"), nullptr, 0);
    EXPECT_NE(last_standard_output().find("DB_Spine constructor [\n objref ="), std::string::npos);
}

TEST_F(SpineItems, MemberLineIsOfferedByItsNumberAndBuiltOnce) {
    const std::unique_ptr<DB_Item> equipment = DB_Item::makeItem(item_ref("/E1"), nullptr, 0);
    ASSERT_NE(equipment, nullptr);
    auto* line = child_of<DB_MemberLine>(*equipment, "/PL");
    ASSERT_NE(line, nullptr);
    RecordingScan scan;
    line->setScan(&scan);
    line->setPlineNumber(12);
    EXPECT_EQ(line->plineNumber(), 12);
    line->offerToScan();
    ASSERT_EQ(scan.pieces.size(), 1U);
    EXPECT_EQ(scan.pieces[0].reference, item_ref("/PL"));
    // The p-line number set above travels in the place of the type, and 7 is the kind.
    EXPECT_EQ(scan.pieces[0].type, 12);
    EXPECT_EQ(scan.pieces[0].kind, 7);
    // The equipment's extremities of the line cannot be had yet: no line,
    // and no second try.
    const KernelPlace before = kernel_place();
    // Building asks the scan once more, which takes the pieces from one to two. The call after it
    // adds none: a line that was tried counts as done even though it gave 0.
    EXPECT_EQ(line->buildLine(), 0);
    EXPECT_EQ(scan.pieces.size(), 2U);
    EXPECT_EQ(line->buildLine(), 0);
    EXPECT_EQ(scan.pieces.size(), 2U);
    EXPECT_EQ(kernel_place(), before);
    // Refused, nothing is asked of the parent.
    scan.answer = false;
    // A new item is needed, as the first line has already been tried and would return 0 without
    // asking the scan.
    const std::unique_ptr<DB_Item> refused = DB_Item::makeItem(item_ref("/PL"), nullptr, 0);
    refused->setScan(&scan);
    EXPECT_EQ(dynamic_cast<DB_MemberLine&>(*refused).buildLine(), 0);
}

TEST_F(SpineItems, MemberLineArgumentsAreItsLevelsAndLineFlags) {
    go("/PL");
    DB_MemberLine line(item_ref("/PL"), nullptr, 0);
    OVX_PieceArguments arguments;
    // Seeded with values that differ from the expected ones, so a call that wrote nothing would
    // fail the test.
    arguments.levels = {3, 4};
    arguments.clash_class = 9;
    line.representationFlags(arguments);
    EXPECT_EQ(arguments.levels, (std::array<int32_t, 2>{0, 10}));
    EXPECT_EQ(arguments.clash_class, 0);
    EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, true, true, false, true}));
    // Where nothing can be read the levels stay and the flags are off.
    go("/Z1");
    // Seeded again because the call above left 0 to 10. Here 3 and 4 must survive, and the last
    // flag drops from true to false.
    arguments.levels = {3, 4};
    line.representationFlags(arguments);
    EXPECT_EQ(arguments.levels, (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(arguments.flags, (std::array<bool, 5>{false, true, true, false, false}));
}

}  // namespace
}  // namespace krv::testing
