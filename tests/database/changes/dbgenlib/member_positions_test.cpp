// Positions among members and in the tree, on the design tree with an
// unnamed EQUI made last under /Z1 (after /E1, /E2 and /P1) and a BOX in it.
#include "database/changes/member_positions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using testing::ElementWords;

// Checks where an element stands among its owner's members, by type and among all, how deep it
// lies, and which owners lead to it. SetUp leaves /E2 current, and the tests compare the current
// element afterwards to show that a question does not move it. The counting direction and the
// switch for kept places are shared settings, so a test that changes them sets them back, and
// TearDown restores the direction as well. ISQPOS and ITTREE are asked with the element in
// question already current, apart from one unknown reference.
class MemberPositions : public testing::DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_go_to_element(words("/Z1")));
        ASSERT_TRUE(db_set_end_of_list());
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("EQUI")));
        ASSERT_TRUE(db_get_reference(kDbSettingReference, equipment));
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("BOX")));
        ASSERT_TRUE(db_get_reference(kDbSettingReference, box));
        ASSERT_TRUE(db_go_to_element(words("/E2")));
    }
    void TearDown() override {
        CSFORW(true);
        DesignDatabase::TearDown();
    }

    ElementWords equipment{};
    ElementWords box{};
};

TEST_F(MemberPositions, PlacesAmongMembersOfAType) {
    EXPECT_EQ(ITYPOS(words("/E1"), name_code("EQUI")), 1);
    // Of the four members of /Z1, /E1 and /E2 come before it in its type and /P1 is passed over,
    // which gives 3.
    EXPECT_EQ(ITYPOS(equipment, name_code("EQUI")), 3);
    // The third member, the first of its type.
    EXPECT_EQ(ITYPOS(words("/P1"), name_code("PIPE")), 1);
    // An element that is not of the type asked for has no place, and 0 says so.
    EXPECT_EQ(ITYPOS(words("/E1"), name_code("PIPE")), 0);
    // Counting backwards turns the places round: among three EQUIs the last becomes 1 and the
    // first becomes 3.
    CSFORW(false);
    EXPECT_EQ(ITYPOS(equipment, name_code("EQUI")), 1);
    EXPECT_EQ(ITYPOS(words("/E1"), name_code("EQUI")), 3);
    // The direction goes back before NTHCMP is asked, since the 3 expected from it is a forward
    // count.
    CSFORW(true);
    int32_t position = -1;
    NTHCMP(equipment, name_code("EQUI"), position);
    EXPECT_EQ(position, 3);
    NTHCMP(ElementWords{}, name_code("EQUI"), position);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(kernel_current(), words("/E2"));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(MemberPositions, PlacesAmongAllMembersAndCounts) {
    // Of the current element, whose reference is given.
    const auto place = [](const ElementWords& element) {
        int32_t position = -1;
        EXPECT_TRUE(db_go_to_element(element));
        ISQPOS(element, position);
        EXPECT_EQ(kernel_current(), element);
        return position;
    };
    EXPECT_EQ(place(words("/E1")), 1);
    // All types count here, so the PIPE is included and the place is 4 where ITYPOS gives 3.
    EXPECT_EQ(place(equipment), 4);
    // The world has no owner to be counted in and still gives 1.
    EXPECT_EQ(place(words("world")), 1);
    int32_t position = -1;
    ASSERT_TRUE(db_go_to_element(words("/E2")));
    ISQPOS(ElementWords{words("/E1")[0], 999999}, position);
    EXPECT_EQ(position, 0);

    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    int32_t count = -1;
    // The count is of members of one type only: two named EQUIs and the one from SetUp make 3, and
    // a type with no members gives 0.
    ITYMEM(words("/Z1"), name_code("ZONE"), name_code("EQUI"), count);
    EXPECT_EQ(count, 3);
    ITYMEM(words("/Z1"), name_code("ZONE"), name_code("STRU"), count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kernel_current(), words("/Z1"));
    EXPECT_EQ(db_last_error(), 0);
}

// The places of an owner's members, counted once and kept until the
// database changes, are those counted afresh for each member, in both
// directions; a member made at the start of the list moves the others'.
TEST_F(MemberPositions, PlacesKeptForAnOwnerAreThePlacesCountedAfresh) {
    // One question, put to both ITYPOS and ISQPOS. The list takes in an element asked for under
    // another type and a reference that leads nowhere, so the answers of 0 are compared as well.
    struct Asked {
        ElementWords element;
        int32_t type_word;
    };
    const std::vector<Asked> asked = {
        {words("/E1"), name_code("EQUI")}, {words("/E2"), name_code("EQUI")}, {equipment, name_code("EQUI")},
        {words("/P1"), name_code("PIPE")}, {words("/P1"), name_code("EQUI")}, {box, name_code("BOX")},
        {words("/B1C2"), name_code("VALV")}, {words("/B2"), name_code("BRAN")}, {words("/B1C3"), name_code("FLAN")},
        {ElementWords{words("/E1")[0], 999999}, name_code("EQUI")}};
    // Puts the whole list of questions in both directions, two rounds each, so that with places
    // kept the second round can be answered from what the first one counted. The switch stays as
    // the last call set it.
    const auto places = [&](bool kept) {
        set_member_place_memos(kept);
        std::vector<int32_t> found;
        for (const bool forwards : {true, false}) {
            CSFORW(forwards);
            for (int round = 0; round < 2; ++round) {
                for (const Asked& a : asked) {
                    // The last reference cannot be gone to. Its error is cleared at once, or it
                    // would be taken for one left by the questions.
                    if (!db_go_to_element(a.element)) db_clear_error();
                    found.push_back(ITYPOS(a.element, a.type_word));
                    int32_t position = -1;
                    ISQPOS(a.element, position);
                    found.push_back(position);
                }
            }
        }
        CSFORW(true);
        EXPECT_EQ(db_last_error(), 0);
        return found;
    };
    const std::vector<int32_t> counted = places(false);
    EXPECT_EQ(places(true), counted);
    // Each question adds two results, the place by type and then the place among all, so index 4
    // is the ITYPOS answer for the third element asked.
    EXPECT_EQ(counted[4], 3) << "the unnamed EQUI, third of its type";

    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    // Places are being kept at this point, so the create at the start must make the old ones void:
    // the EQUI moves from 3 to 4, and a stale answer would still say 3.
    ASSERT_TRUE(db_create_element(kDbDirectionFromStart, name_code("EQUI")));
    EXPECT_EQ(ITYPOS(equipment, name_code("EQUI")), 4);
    const std::vector<int32_t> after = places(true);
    EXPECT_EQ(after, places(false));
    EXPECT_EQ(after[4], 4);
    set_member_place_memos(true);
}

TEST_F(MemberPositions, DepthInTheTree) {
    int32_t depth = -1;
    // The world is depth 0, the site 1 and the zone 2, so /E2 is at 3 and the BOX inside an EQUI
    // at 4.
    ITTREE(depth);
    EXPECT_EQ(depth, 3);
    ASSERT_TRUE(db_go_to_element(box));
    ITTREE(depth);
    EXPECT_EQ(depth, 4);
    ASSERT_TRUE(db_go_to_element(words("world")));
    ITTREE(depth);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(kernel_current(), words("world"));
}

TEST_F(MemberPositions, OwnerPathsReplaceOrExtendTheKnownPath) {
    std::array<int32_t, 20> references{};
    std::array<int32_t, 10> types{};
    int32_t count = 0;
    // With a count of 0 the path is written whole, from the site down to the direct owner. Neither
    // the world nor the element itself is part of it.
    MOTREE(box, references, types, count);
    ASSERT_EQ(count, 3);
    const std::vector<ElementWords> path = {words("/S1"), words("/Z1"), equipment};
    const std::vector<int32_t> path_types = {name_code("SITE"), name_code("ZONE"), name_code("EQUI")};
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ((ElementWords{references[2 * i], references[2 * i + 1]}), path[i]) << i;
        EXPECT_EQ(types[i], path_types[i]) << i;
    }
    // A known path that meets the zone keeps what lies above it.
    references.fill(0);
    references[0] = words("/S1")[0];
    references[1] = words("/S1")[1];
    references[2] = words("/Z1")[0];
    references[3] = words("/Z1")[1];
    references[4] = words("/E1")[0];
    references[5] = words("/E1")[1];
    // These are marks, not real types. After the call 7 and 8 still stand, which shows that the
    // entries for site and zone were kept, while 9 gives way because /E1 is not an owner of the
    // BOX.
    types = {7, 8, 9};
    count = 3;
    MOTREE(box, references, types, count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(types[0], 7);
    EXPECT_EQ(types[1], 8);
    EXPECT_EQ((ElementWords{references[4], references[5]}), equipment);
    EXPECT_EQ(types[2], name_code("EQUI"));
    // No room: the count is cut.
    std::array<int32_t, 2> one{};
    std::array<int32_t, 1> one_type{};
    count = 0;
    MOTREE(box, one, one_type, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ((ElementWords{one[0], one[1]}), words("/S1"));
    EXPECT_EQ(kernel_current(), words("/E2"));
}

}  // namespace
}  // namespace krv
