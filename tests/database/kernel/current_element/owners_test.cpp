// Attribute descriptors, going up to owners and primary owners, and switching
// the current database.
#include <gtest/gtest.h>

#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/schema_calls.h"
#include "element_files.h"

namespace krv::testing {
namespace {

class Owners : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error() << " " << db_error_detail();
    }
    static void go(const Ref& reference, int32_t mode = kDb4GoTo) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, mode)) << db_last_error() << " " << db_error_detail();
    }
    static std::vector<Ref> entries() {
        std::vector<Ref> found;
        for (const Db4StackEntry& entry : db4_stacks().current->used()) found.push_back(entry.reference);
        return found;
    }
    // Rewrites the owner reference of the element's record in the file.
    void set_owner_in_file(const Ref& element, const Ref& owner) {
        const int32_t at = db_address_offset(addresses[element][1]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner, owner[0]);
        poke(path("master.db"), kElementPage, at + db4_record::kOwner + 1, owner[1]);
    }
};

TEST_F(Owners, DescriptorsAreFoundByName) {
    std::span<const int32_t> descriptor;
    EXPECT_FALSE(db4_get_att_dets({}, name_code("INTA"), descriptor));
    EXPECT_EQ(take_error(), 538);
    go(kK1);
    ASSERT_TRUE(db4_get_att_dets({}, name_code("NOCL"), descriptor)) << db_last_error();
    EXPECT_EQ(descriptor[0], name_code("NOCL"));
    EXPECT_EQ(descriptor[2], 3);
    EXPECT_EQ(descriptor[6], 1);
    ASSERT_TRUE(db4_get_att_dets({}, name_code("TEXB"), descriptor));  // a dynamic one
    EXPECT_EQ(descriptor[2], 10);

    EXPECT_FALSE(db4_get_att_dets({}, name_code("KNAM"), descriptor));
    EXPECT_EQ(std::string(db_error_detail()), "4GAD:Attribute name is KNAM, current element type is KALL");
    EXPECT_EQ(take_error(), 18);
    // Of a definition given: TABS holds KNAM.
    std::span<const int32_t> tabs;
    ASSERT_TRUE(db2_get_element_definition(kDbno, name_code("TABS"), tabs));
    ASSERT_TRUE(db4_get_att_dets(tabs, name_code("KNAM"), descriptor));
    EXPECT_EQ(descriptor[2], 15);
}

TEST_F(Owners, GoingToTheOwnerReturnsWhenItIsBelow) {
    go(kK1);
    go(kH1, kDb4Push);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    // Alone on the stack, the owner is gone to by reference.
    go(kH1);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    EXPECT_EQ(db_last_error(), 0);
    // Below it lies another element than its owner: TABS owns its members
    // freely, so the owner is gone to by reference.
    go(kT1);
    go(kH1, kDb4Push);
    ASSERT_TRUE(db4_go_to_owner());
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    // A top element has none: false without an error.
    go(kW1);
    EXPECT_FALSE(db4_go_to_owner());
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Owners, ThePrimaryOwnerIsTheNearestPrimaryElementAbove) {
    std::array<int32_t, 2> primary{};
    go(kH1);
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(Ref(primary), kK1);
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(Ref(primary), kK1);
    ASSERT_TRUE(db4_go_to_primary_owner_for_ce(false, primary));  // above itself
    EXPECT_EQ(Ref(primary), kW1);
    EXPECT_FALSE(db4_go_to_primary_owner_for_ce(false, primary));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Owners, OwnersThatComeRoundAgainStopTheWalk) {
    // H1 and T1 own each other; neither is primary.
    set_owner_in_file(kH1, kT1);
    set_owner_in_file(kT1, kH1);
    go(kH1);
    std::array<int32_t, 2> primary{};
    EXPECT_FALSE(db4_go_to_primary_owner_for_ce(true, primary));
    EXPECT_EQ(take_error(), 406);
}

TEST_F(Owners, SwitchingTheDatabaseForgetsTheCurrentStack) {
    go(kK1);
    EXPECT_FALSE(db4_switch_db(8));
    EXPECT_EQ(take_error(), 41);
    EXPECT_FALSE(db4_there_is_no_ce());
    ASSERT_TRUE(db4_switch_db(kDbno));
    EXPECT_TRUE(db4_there_is_no_ce());
    EXPECT_EQ(db4_get_current_dbno(), kDbno);

    DSWIT(8);
    EXPECT_EQ(take_error(), 41);
    EXPECT_TRUE(db_switch_db(kDbno));
    DSWOLD(kDbno, 1, 1);
    EXPECT_EQ(db_last_error(), 0);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 0);
    DSWBCK(kDbno);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(db_switch_to_old_session(kDbno, 1, 1), 1);
    EXPECT_EQ(db_switch_to_current_session(0), 1);
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(db_switch_to_old_session(kDbno, 1, 0), 0);
    EXPECT_EQ(take_error(), 510);
}

}  // namespace
}  // namespace krv::testing
