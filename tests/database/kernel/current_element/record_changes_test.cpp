// Making the current element's record writable, and the lists that stacks
// hold in core going back to their chunks.
#include <gtest/gtest.h>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_layer.h"
#include "element_files.h"

namespace krv::testing {
namespace {

class RecordChanges : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error() << " " << db_error_detail();
    }
    static Db4StackEntry& top() { return db4_stacks().current->top_entry(); }
    static void go(const Ref& reference, int32_t mode = kDb4GoTo) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, mode)) << db_last_error() << " " << db_error_detail();
    }
    static std::array<int32_t, 2> index_row(const Ref& reference) {
        std::array<int32_t, 2> address{};
        int32_t size = 2;
        EXPECT_TRUE(db3_get_table_entry(kDbno, kDbIndexTable, reference, address, size)) << db_last_error();
        return address;
    }
    static int32_t free_words() {
        std::array<int32_t, 2> pgid{};
        int32_t words = 0;
        db4_get_nep_info(pgid, words);
        return words;
    }
    static std::vector<int32_t> members_of_current() {
        EXPECT_TRUE(db4_get_ce_members_list(false)) << db_last_error();
        const Db4List* list = top().members;
        if (list == nullptr) return {};
        return {list->data().begin(), list->data().end()};
    }
};

TEST_F(RecordChanges, AChangeInOneSessionCopiesTheRecordOnce) {
    go(kK1);
    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    const std::vector<int32_t> before(top().record().begin(), top().record().end());
    const int32_t old_frame = top().frame;
    EXPECT_FALSE(db1_page_may_be_updated(old_frame));

    ASSERT_TRUE(db4_update_ce()) << db_last_error() << " " << db_error_detail();
    const std::array<int32_t, 2> moved = top().address;
    EXPECT_NE(moved, addresses[kK1]);
    EXPECT_EQ(db_address_extract(moved[1]), kDbTemporaryExtract);
    EXPECT_EQ(index_row(kK1), moved);
    EXPECT_TRUE(db1_page_may_be_updated(top().frame));
    // The copy's members list goes to new chunks once released; its lock flag
    // was clear.
    std::vector<int32_t> expected = before;
    expected[db4_record::kMembersAddress] = 0;
    expected[db4_record::kMembersAddress + 1] = 0;
    EXPECT_EQ(std::vector<int32_t>(top().record().begin(), top().record().end()), expected);
    EXPECT_EQ(top().members->changed, 1);
    // The saved stack's entry follows; the old page keeps no lock of either.
    const Db4StackEntry& other = (*std::next(db4_stacks().in_use.begin()))->top_entry();
    EXPECT_EQ(other.address, moved);
    EXPECT_EQ(other.frame, top().frame);
    EXPECT_EQ(db1_lock_count(old_frame), 0);

    const int32_t left = free_words();
    ASSERT_TRUE(db4_update_ce());
    EXPECT_EQ(free_words(), left);
    EXPECT_EQ(top().address, moved);

    // Going to it again finds the new place through the reference cache.
    ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno));
    go(kK1);
    EXPECT_EQ(top().address, moved);
}

// A temporary page's check is answered at once with the short ways on: the
// same answer and update flag as the whole path, on either side of a mark.
TEST_F(RecordChanges, ATemporaryPageIsWritableSinceTheMarkBothWays) {
    go(kK1);
    const int32_t old_frame = top().frame;
    ASSERT_TRUE(db4_update_ce()) << db_last_error() << " " << db_error_detail();
    const int32_t f = top().frame;
    const int32_t page = db1_frame_view().frames[f].page;
    Db5Control& control = db5_control();
    const int32_t mark = control.first_temp_page_of_mark;
    struct Case {
        int32_t first_of_mark;
        bool writable;
    };
    for (const Case c : {Case{page, true}, Case{page + 1, false}, Case{-1, true}}) {
        for (const bool short_ways : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "mark " << c.first_of_mark << " short ways " << short_ways);
            db_set_kernel_shortcuts(short_ways);
            control.first_temp_page_of_mark = c.first_of_mark;
            db1_flags(f) &= ~kDb1Updated;
            EXPECT_EQ(db1_page_may_be_updated(f), c.writable);
            EXPECT_EQ(db1_updated(f), c.writable);
            EXPECT_FALSE(db1_page_may_be_updated(old_frame));
            EXPECT_EQ(db_last_error(), 0);
        }
    }
    control.first_temp_page_of_mark = mark;
    db1_flags(f) |= kDb1Updated;
    db_set_kernel_shortcuts(true);
}

TEST_F(RecordChanges, ACopiedRecordsListsGoToNewChunksWhenReleased) {
    go(kW1);
    ASSERT_TRUE(db4_update_ce());
    ASSERT_NE(top().members, nullptr);
    EXPECT_EQ(top().members->changed, 1);
    EXPECT_EQ(top().record()[db4_record::kMembersAddress], 0);
    // One member more before the list is released.
    Db4List& members = *top().members;
    members.words.resize(std::max<std::size_t>(members.words.size(), 8));
    members.words[6] = kH1[0];
    members.words[7] = kH1[1];
    members.used = 8;
    ASSERT_TRUE(db4_store_incore_lists());
    EXPECT_EQ(top().members, nullptr);
    EXPECT_NE(top().record()[db4_record::kMembersAddress + 1], 0);
    EXPECT_EQ(top().record()[db4_record::kListCounts] & 0x3FFF, 8);
    EXPECT_EQ(members_of_current(),
              (std::vector<int32_t>{kK1[0], kK1[1], kT1[0], kT1[1], kO1[0], kO1[1], kH1[0], kH1[1]}));
}

TEST_F(RecordChanges, ListsAreSharedByEveryEntryOfTheElement) {
    go(kW1);
    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kW1, kDb4Push);  // W1 twice on the current stack
    ASSERT_TRUE(db4_get_ce_members_list(true));
    const Db4List* list = top().members;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->use_count, 3);
    for (Db4Stack* stack : db4_stacks().in_use) {
        for (const Db4StackEntry& entry : stack->used()) EXPECT_EQ(entry.members, list);
    }
    EXPECT_GE(list->capacity, 6 + 6 / 4 + 4);
    // T1 has no members: no list without growing, an empty one with it.
    go(kT1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    EXPECT_EQ(top().members, nullptr);
    ASSERT_TRUE(db4_get_ce_members_list(true));
    ASSERT_NE(top().members, nullptr);
    EXPECT_EQ(top().members->capacity, 68);
}

TEST_F(RecordChanges, AChangedListIsStoredWhenTheKernelFinishes) {
    go(kT1);
    ASSERT_TRUE(db4_update_ce());
    ASSERT_TRUE(db4_get_ce_members_list(true));
    Db4List& members = *top().members;
    members.words[0] = kH1[0];
    members.words[1] = kH1[1];
    members.used = 2;
    members.changed = 1;
    const int32_t frame = top().frame;
    const int32_t offset = top().offset;
    DbPageBuffer page = top().page;
    db1_lock_page(frame);  // to look at the record after the finish released the stacks
    db4_finish();
    EXPECT_EQ(page[static_cast<std::size_t>(offset + db4_record::kListCounts)] & 0x3FFF, 2);
    EXPECT_NE(page[static_cast<std::size_t>(offset + db4_record::kMembersAddress + 1)], 0);
    db1_unlock_page(frame);
    EXPECT_EQ(db1_lock_count(frame), 0);
    EXPECT_TRUE(db4_init(1000, 20, 50, 10));
}

}  // namespace
}  // namespace krv::testing
