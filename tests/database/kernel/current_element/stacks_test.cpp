// Going to elements through the stacks, the reference cache and the index
// table; pushing, popping, saving, restoring and destroying stacks.
#include <gtest/gtest.h>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "element_files.h"

namespace krv::testing {
namespace {

class Stacks : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error() << " " << db_error_detail();
    }

    static Ref current() {
        Ref reference{};
        db4_get_ce_extref(reference);
        return reference;
    }
    static Db4Stack& stack() { return *db4_stacks().current; }
    // The references on the current stack, bottom first.
    static std::vector<Ref> entries() {
        std::vector<Ref> found;
        if (db4_stacks().current == nullptr) return found;
        for (const Db4StackEntry& entry : stack().used()) found.push_back(entry.reference);
        return found;
    }
    static void go(const Ref& reference) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, kDb4GoTo)) << db_last_error() << " " << db_error_detail();
    }
    static void push(const Ref& reference) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, kDb4Push)) << db_last_error() << " " << db_error_detail();
    }
    static std::array<int32_t, 5> counts() {
        std::array<int32_t, 5> elements{};
        std::array<int32_t, 2> pages{};
        DSTOUT(elements, pages);
        return elements;
    }
};

TEST_F(Stacks, GoingToAnElementFindsItAndCountsHow) {
    counts();
    go(kW1);                               // through the index table
    push(kK1);
    push(kH1);
    EXPECT_EQ(entries(), (std::vector<Ref>{kW1, kK1, kH1}));
    EXPECT_EQ(counts(), (std::array<int32_t, 5>{0, 0, 0, 0, 3}));

    go(kH1);  // the current element: only it stays
    EXPECT_EQ(entries(), (std::vector<Ref>{kH1}));
    push(kK1);  // through the reference cache
    push(kW1);
    go(kK1);  // second on the stack: it alone, at position 0
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    EXPECT_EQ(stack().top_entry().position, 0);
    EXPECT_EQ(counts(), (std::array<int32_t, 5>{1, 1, 0, 2, 0}));

    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kT1);
    go(kK1);  // on the saved stack
    EXPECT_EQ(counts(), (std::array<int32_t, 5>{0, 0, 1, 0, 1}));

    EXPECT_EQ(current(), kK1);
    EXPECT_EQ(db4_get_current_dbno(), kDbno);
    const Db4StackEntry& top = stack().top_entry();
    EXPECT_EQ(top.address, addresses[kK1]);
    EXPECT_EQ(top.extno, 1);
    EXPECT_EQ(top.definition[1], name_code("KALL"));
    EXPECT_EQ(top.record()[3], name_code("KALL"));
}

TEST_F(Stacks, AnElementOnASavedStackSharesItsListsAndTakesASecondLock) {
    go(kW1);
    ASSERT_TRUE(db4_get_ce_members_list(false));
    Db4List* members = stack().top_entry().members;
    ASSERT_NE(members, nullptr);
    EXPECT_EQ(members->use_count, 1);
    EXPECT_EQ(members->used, 6);
    const int32_t frame = stack().top_entry().frame;
    EXPECT_EQ(db1_lock_count(frame), 1);

    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kT1);  // W1 now only on the saved stack
    EXPECT_EQ(members->use_count, 1);
    go(kW1);
    EXPECT_EQ(stack().top_entry().members, members);
    EXPECT_EQ(members->use_count, 2);
    EXPECT_EQ(db1_lock_count(frame), 2);

    ASSERT_TRUE(db4_destroy_given_stack(saved));
    EXPECT_EQ(members->use_count, 1);
    EXPECT_EQ(db1_lock_count(frame), 1);
}

TEST_F(Stacks, PushingOntoAFullStackChangesNothing) {
    go(kW1);
    for (int32_t n = 1; n < db5_control().settings.stack_depth; ++n) push(n % 2 == 1 ? kK1 : kH1);
    const std::vector<Ref> full = entries();
    EXPECT_EQ(full.size(), 20U);
    EXPECT_FALSE(db4_set_ce_from_extref(kT1, kDb4Push));
    EXPECT_EQ(take_error(), 543);
    EXPECT_EQ(entries(), full);
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(entries().size(), 19U);
}

TEST_F(Stacks, ReturningNeedsAnEntryBelow) {
    EXPECT_FALSE(db4_pop_ce_stack());
    EXPECT_EQ(take_error(), 538);
    go(kW1);
    push(kK1);
    push(kH1);
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(current(), kK1);
    // Destroying stack -1 keeps the element but forgets how it was reached.
    ASSERT_TRUE(db4_destroy_given_stack(-1));
    EXPECT_EQ(entries(), (std::vector<Ref>{kK1}));
    EXPECT_FALSE(db4_pop_ce_stack());
    EXPECT_EQ(take_error(), 13);
}

TEST_F(Stacks, StackNumbersThatNameNoStackAreRefused) {
    go(kW1);
    const int32_t current_number = stack().number;
    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    struct Case {
        int32_t number;
        int32_t code;
    };
    const int32_t most = db5_control().settings.stack_count;
    for (const Case& c : {Case{current_number, 567}, Case{most, 15}, Case{-3, 15}, Case{most - 1, 567}}) {
        SCOPED_TRACE(c.number);
        EXPECT_FALSE(db4_restore_saved_stack(c.number));
        EXPECT_EQ(take_error(), c.code);
        EXPECT_FALSE(db4_destroy_given_stack(c.number));
        EXPECT_EQ(take_error(), c.code);
    }
    int32_t in_use = 0;
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    EXPECT_EQ(in_use, 2);
}

TEST_F(Stacks, EveryRecordInUseRefusesASave) {
    go(kW1);
    const int32_t most = db5_control().settings.stack_count;
    int32_t number = -1;
    for (int32_t n = 1; n < most; ++n) ASSERT_TRUE(db4_save_ce_stack(number)) << n;
    EXPECT_EQ(number, most - 1);
    EXPECT_FALSE(db4_save_ce_stack(number));
    EXPECT_EQ(take_error(), 51);
    // A record given back is reused, its number with it.
    ASSERT_TRUE(db4_destroy_given_stack(7));
    ASSERT_TRUE(db4_save_ce_stack(number));
    EXPECT_EQ(number, 7);
    ASSERT_TRUE(db4_destroy_given_stack(-2));
    int32_t in_use = 0;
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    EXPECT_EQ(in_use, 1);
    EXPECT_EQ(current(), kW1);
}

TEST_F(Stacks, RestoringASavedStackMakesItCurrent) {
    go(kW1);
    push(kK1);
    int32_t saved = -1;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    go(kT1);
    ASSERT_TRUE(db4_restore_saved_stack(saved));
    EXPECT_EQ(entries(), (std::vector<Ref>{kW1, kK1}));
    EXPECT_EQ(stack().number, saved);
    ASSERT_TRUE(db4_pop_ce_stack());
    EXPECT_EQ(current(), kW1);
    int32_t in_use = 0;
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    EXPECT_EQ(in_use, 1);
}

// The in-use chain's nodes let go are taken again: the same saves, restores
// and destroys leave the same records in use, in the same order, holding the
// same entries, as nodes made and freed each time do.
class StackChain : public Stacks {
protected:
    // The numbers of the records in use, newest first, then the current
    // one's, after each step.
    std::vector<std::vector<int32_t>> run(bool reuse) {
        db4_stacks().reuse_nodes = reuse;
        std::vector<std::vector<int32_t>> chains;
        const auto note = [&chains] {
            std::vector<int32_t> numbers;
            for (const Db4Stack* s : db4_stacks().in_use) numbers.push_back(s->number);
            numbers.push_back(db4_stacks().current != nullptr ? db4_stacks().current->number : -1);
            chains.push_back(numbers);
        };
        go(kW1);
        push(kK1);
        std::array<int32_t, 4> saved{};
        for (int32_t& number : saved) {
            EXPECT_TRUE(db4_save_ce_stack(number));
            note();
        }
        go(kT1);
        EXPECT_TRUE(db4_restore_saved_stack(saved[1]));
        note();
        EXPECT_TRUE(db4_destroy_given_stack(saved[3]));
        note();
        int32_t again = -1;
        EXPECT_TRUE(db4_save_ce_stack(again));
        note();
        EXPECT_TRUE(db4_restore_saved_stack(saved[0]));
        note();
        EXPECT_EQ(entries(), (std::vector<Ref>{kW1, kK1}));
        EXPECT_TRUE(db4_destroy_given_stack(-2));
        note();
        for (int i = 0; i < 3; ++i) {
            int32_t inner = -1;
            EXPECT_TRUE(db4_save_ce_stack(inner));
            go(kH1);
            EXPECT_TRUE(db4_restore_saved_stack(inner));
            note();
        }
        EXPECT_EQ(entries(), (std::vector<Ref>{kW1, kK1}));
        db4_stacks().reuse_nodes = true;
        return chains;
    }
    // What nodes made and freed each time leave, from the first record.
    const std::vector<std::vector<int32_t>> expected{
        {1, 0, 0},       {2, 1, 0, 0}, {3, 2, 1, 0, 0}, {4, 3, 2, 1, 0, 0}, {4, 3, 2, 1, 2}, {3, 2, 1, 2},
        {4, 3, 2, 1, 2}, {4, 3, 1, 1}, {1, 1},          {3, 3},             {1, 1},          {3, 3}};
};

TEST_F(StackChain, NodesMadeAndFreedEachTimeLeaveTheChainInItsOrder) { EXPECT_EQ(run(false), expected); }

TEST_F(StackChain, ReusedNodesLeaveTheChainAsNodesMadeAfreshDo) {
    EXPECT_EQ(run(true), expected);
    EXPECT_FALSE(db4_stacks().spare_nodes.empty());
    // Every other record goes back to the free chain.
    ASSERT_TRUE(db4_destroy_given_stack(-2));
    EXPECT_EQ(db4_stacks().in_use.size(), 1U);
}

TEST_F(Stacks, BadOrUnknownReferencesAreRefused) {
    go(kW1);
    for (const Ref& bad : {Ref{67108864, 1}, Ref{kBucketWord, -1}, Ref{1 << 13, 1}, Ref{kBucketWord, 99},
                           Ref{db_ref_word(8, 1), 1}}) {
        SCOPED_TRACE(bad[1]);
        EXPECT_FALSE(db4_set_ce_from_extref(bad, kDb4GoTo));
        const int32_t code = take_error();
        EXPECT_TRUE(code == 10 || (bad[0] == db_ref_word(8, 1) && code == 41)) << code;
    }
    EXPECT_FALSE(db4_set_ce_from_extref(Ref{kBucketWord, 99}, kDb4GoTo));
    EXPECT_EQ(std::string(db_error_detail()), "4SCEFER:Reference is =8199/99");
    take_error();
}

TEST_F(Stacks, ARecordThatDoesNotCarryItsReferenceIsAConsistencyError) {
    // T1's index row is changed to lead to K1's record.
    const std::array<int32_t, 2> wrong = addresses[kK1];
    ASSERT_TRUE(db3_change_table_entry(kDbIndexTable, kDbno, kT1, wrong, kDb3Replace, 0));
    EXPECT_FALSE(db4_set_ce_from_extref(kT1, kDb4GoTo));
    EXPECT_EQ(take_error(), 406);
    // A place beyond the page, or inside another record, is refused before use.
    for (const int32_t offset : {4000, 3}) {
        const std::array<int32_t, 2> outside{kElementPage, db_address_word(1, offset)};
        ASSERT_TRUE(db3_change_table_entry(kDbIndexTable, kDbno, kO1, outside, kDb3Replace, 0));
        EXPECT_FALSE(db4_set_ce_from_extref(kO1, kDb4GoTo));
        EXPECT_EQ(take_error(), 406);
    }
}

TEST_F(Stacks, ARecordOnAPageThatIsNoElementPageIsAConsistencyError) {
    DbPageBuffer page;
    ASSERT_NE(db1_get_page(kDbno, std::array<int32_t, 2>{kElementPage, 1}, 0, 0, page), 0);
    page[kDbPageKindWord] = kDbTablePageKind;
    EXPECT_FALSE(db4_set_ce_from_extref(kT1, kDb4GoTo));
    EXPECT_EQ(take_error(), 406);
}

TEST_F(Stacks, ARecordOfATypeThatIsNoElementTypeIsRefusedWithAnError) {
    std::span<const int32_t> definition;
    ASSERT_TRUE(db2_get_element_definition(kDbno, name_code("TABS"), definition));
    const_cast<int32_t&>(definition[0]) |= 1;  // as a table's definition is flagged
    go(kW1);
    EXPECT_FALSE(db4_set_ce_from_extref(kT1, kDb4GoTo));
    EXPECT_EQ(std::string(db_error_detail()), "4SCEFER:Element type is TABS");
    EXPECT_EQ(take_error(), 3);
    // The stack was emptied for T1, and T1's page is let go again.
    EXPECT_TRUE(db4_there_is_no_ce());
    int32_t locks = -1;
    DbPageBuffer page;
    EXPECT_NE(db1_is_page_incore(kDbno, std::array<int32_t, 2>{kElementPage, 1}, locks, page), 0);
    EXPECT_EQ(locks, 0);
}

std::string stacks_trace;
void keep_trace(int32_t phase, std::string_view text, std::span<const int32_t>) {
    if (phase == 3) stacks_trace += text;
}

TEST_F(Stacks, TheStacksTraceTellsWhatHappensToStacks) {
    stacks_trace.clear();
    go(kW1);
    db_callbacks().db_trace_callback = keep_trace;
    db5_set_tracing(0x4000);
    int32_t saved = -1;
    int32_t in_use = 0;
    ASSERT_TRUE(db4_save_ce_stack(saved));
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    go(kK1);
    ASSERT_TRUE(db4_restore_saved_stack(saved));
    ASSERT_TRUE(db4_destroy_given_stack(-1));
    db5_set_tracing(0);
    db_callbacks().db_trace_callback = nullptr;
    EXPECT_EQ(stacks_trace,
              "Saving stack no 1\nget_nstacks_in_use: stacks in use:- 1  0 \nRestoring stack no 1\n"
              "Destroying stack no -1\n");
}

TEST_F(Stacks, TheCallsOfBothFamiliesWorkTheStacks) {
    DGOTO(kW1);
    EXPECT_EQ(db_last_error(), 0);
    int32_t saved = -1;
    DSAVE(saved);
    EXPECT_EQ(db_go_to_element(kT1), 1);
    EXPECT_EQ(db_return(), 0);
    EXPECT_EQ(take_error(), 13);
    EXPECT_EQ(db_restore_stack(saved), 1);
    EXPECT_EQ(current(), kW1);
    int32_t again = -1;
    EXPECT_EQ(db_save_stack(again), 1);
    EXPECT_EQ(db_destroy_stack(again), 1);
    DQNSTK(again);
    EXPECT_EQ(again, 1);
    DRESTO(saved);
    EXPECT_EQ(take_error(), 567);
    DDEST(-1);
    DRETUR();
    EXPECT_EQ(take_error(), 13);
    int32_t dbno = 0;
    DGETNO(dbno);
    EXPECT_EQ(dbno, kDbno);
    EXPECT_EQ(db_get_current_dbno(dbno), 1);
    EXPECT_EQ(dbno, kDbno);
}

}  // namespace
}  // namespace krv::testing
