#pragma once
// The three versions of one element merge as sessions of one update file:
// the working version saved first, the base version saved after it, and the
// target as the work on top of the base, the only version that can be
// written. An element nobody else touched keeps in the target the index entry
// it has in the base, as it would in the newest session of a multiwrite file.
// The merge context names the three; what a merge leaves in the target is
// saved and read back by another process.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/merge/element_merge.h"
#include "database/kernel/saving/saving_fixture.h"
#include "database/kernel/tree/element_tree.h"
#include "system/text/word_packing.h"

namespace krv::testing {

inline constexpr int32_t kKall = name_code("KALL");
inline constexpr int32_t kKalh = name_code("KALH");

class ElementMergeFiles : public SavingFiles {
protected:
    void SetUp() override {
        SavingFiles::SetUp();
        ASSERT_TRUE(open_as(1)) << db_last_error();
        // New elements are numbered after the fixture's own.
        const std::array<int32_t, 2> next{kBucketWord, 100};
        int32_t size = 2;
        ASSERT_TRUE(db2_set_db_arr_att(kDbno, kDbSelNextReference, next, size)) << db_last_error();
        // Six primary members of W1 to order in its lists, beside K1, T1, O1.
        for (Ref& member : pool) {
            ASSERT_TRUE(db4_set_ce_from_extref(kW1, kDb4GoTo));
            ASSERT_TRUE(db4_create_element_in_list(kKall, kDbDirectionFromEnd, {})) << db_last_error();
            ASSERT_TRUE(db4_get_ce_extref(member));
        }
        ASSERT_TRUE(db4_destroy_stacks_for_db(kDbno));
        ASSERT_TRUE(save());
    }

    static bool save() {
        std::array<int32_t, 8> words{};
        const int32_t count = PACKTX("merge", words);
        return db5_save_work(0, 0, std::span<const int32_t>(words.data(), static_cast<std::size_t>(count)), 1);
    }

    // The session the work is on, the one after the last saved.
    static int32_t work_session() {
        int32_t sesno = 0;
        EXPECT_TRUE(db2_get_db_int_att(kDbno, kDbSelSession, sesno));
        return sesno;
    }

    // Gives the element exactly these members, in this order.
    static bool set_members(const Ref& element, const std::vector<Ref>& members) {
        if (!db4_set_ce_from_extref(element, kDb4GoTo) || !db4_update_ce() || !db4_get_ce_members_list(true)) {
            return false;
        }
        Db4List& list = *db4_current_entry()->members;
        list.words.assign(members.size() * 2 + 8, 0);
        for (std::size_t m = 0; m < members.size(); ++m) {
            list.words[2 * m] = members[m][0];
            list.words[2 * m + 1] = members[m][1];
        }
        list.used = static_cast<int32_t>(members.size() * 2);
        list.capacity = static_cast<int32_t>(list.words.size()) + kDb4ListHeaderWords;
        list.changed = 1;
        return db4_destroy_stacks_for_db(kDbno);
    }

    // The element's members in the current block; a failure gives the null
    // reference followed by the error.
    static std::vector<Ref> members_of(const Ref& element) {
        std::vector<Ref> seen;
        if (!db4_set_ce_from_extref(element, kDb4GoTo) || !db4_get_ce_members_list(false)) {
            return {kNull, Ref{db_last_error(), 0}};
        }
        if (const Db4List* list = db4_current_entry()->members) {
            for (int32_t w = 0; w < list->used; w += 2) {
                seen.push_back({list->words[static_cast<std::size_t>(w)], list->words[static_cast<std::size_t>(w) + 1]});
            }
        }
        db4_destroy_stacks_for_db(kDbno);
        return seen;
    }

    // Saves the state set up so far as the working version, then as the base.
    void save_working() {
        ASSERT_TRUE(save()) << db_last_error();
        working = {1, work_session() - 1};
    }
    void save_base() {
        ASSERT_TRUE(save()) << db_last_error();
        base = {1, work_session() - 1};
        target = {1, work_session()};
    }

    // The element's list as the working version, then as the base; the
    // target's list is set when one is given, else the target is the base
    // untouched.
    void prepare_lists(const Ref& element, const std::vector<Ref>& base_list, const std::vector<Ref>& working_list,
                       const std::vector<Ref>* target_list) {
        ASSERT_TRUE(set_members(element, working_list)) << db_last_error();
        save_working();
        ASSERT_TRUE(set_members(element, base_list)) << db_last_error();
        save_base();
        if (target_list != nullptr) {
            ASSERT_TRUE(set_members(element, *target_list)) << db_last_error();
        }
    }

    // Fills the merge context, opens blocks for the base and the working
    // session, runs the operation, and closes the blocks again with the
    // work's block current. The operation's answer and error stand.
    template <class Operation>
    bool in_versions(int32_t mode, Operation operation) {
        db5_merge_context() = Db5MergeContext{kDbno, working, base, target, mode};
        EXPECT_TRUE(db2_create_db_block(kDbno, 1, base.sesno, 0, 0, 0, 0)) << db_last_error();
        EXPECT_TRUE(db2_create_db_block(kDbno, 1, working.sesno, 0, 0, 0, 0)) << db_last_error();
        const bool answer = operation();
        const int32_t error = db_last_error();
        EXPECT_TRUE(db4_destroy_stacks_for_db(kDbno));
        EXPECT_TRUE(db2_change_cur_db_block(kDbno, target.extno, target.sesno));
        EXPECT_TRUE(db2_delete_db_block(kDbno, 1, base.sesno)) << db_last_error();
        EXPECT_TRUE(db2_delete_db_block(kDbno, 1, working.sesno)) << db_last_error();
        EXPECT_TRUE(db2_change_cur_db_block(kDbno, target.extno, target.sesno));
        db_error_state().db_error_code = error;
        return answer;
    }

    bool merge(const Ref& element, int32_t merge_flag, int32_t mode = kDb5MergeEverything,
               const std::vector<int32_t>& list = {}) {
        const auto count = static_cast<int32_t>(list.size() / 2);
        return in_versions(mode, [&] {
            return db4_merge_user_element(element, merge_flag, kDbno, base, working, target, mode, list, count);
        });
    }

    // What read(...) answers in another process that opens the file after the
    // work is saved.
    template <class Read>
    void expect_saved(Read read, const decltype(std::declval<Read>()())& expected) {
        ASSERT_TRUE(save()) << db_last_error() << " " << db_error_detail();
        const int status = run_in_child([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(0), 2);
            FAIL_CHILD_IF(read() != expected, 3);
            return 0;
        });
        EXPECT_EQ(status, 0);
    }

    // Members by letter: A to F the pool's, T the member T1, which is not
    // primary.
    std::vector<Ref> letters(std::string_view text) const {
        std::vector<Ref> refs;
        for (const char c : text) refs.push_back(c == 'T' ? kT1 : pool[static_cast<std::size_t>(c - 'A')]);
        return refs;
    }

    // A merge list of the members by letter.
    std::vector<int32_t> merge_list(std::string_view text) const {
        std::vector<int32_t> list;
        for (const Ref& r : letters(text)) list.insert(list.end(), r.begin(), r.end());
        return list;
    }

    std::array<Ref, 6> pool{};
    Db5Version working;
    Db5Version base;
    Db5Version target;
};

}  // namespace krv::testing
