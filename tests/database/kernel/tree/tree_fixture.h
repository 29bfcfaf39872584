#pragma once
// The fixture tree of the element tests (current_element/element_files.h),
// open for writing, with what the tree tests ask of it: the members of an
// element, the position, the stack and the index table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../current_element/element_files.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/tree/element_tree.h"

namespace krv::testing {

inline constexpr int32_t kNext = kDbDirectionForward;
inline constexpr int32_t kPrev = kDbDirectionBackward;
inline constexpr int32_t kFirst = kDbDirectionFromStart;
inline constexpr int32_t kLast = kDbDirectionFromEnd;
inline constexpr int32_t kSame = kDbDirectionAtPosition;
inline constexpr int32_t kNoList = kDbDirectionNoList;

class TreeFiles : public ElementFiles {
protected:
    // The tree in a database of the access kind, opened in the mode (0 read,
    // 1 write, 2 shared).
    void open_tree(int32_t access = kDbAccessUpdate, int32_t open_mode = 1) {
        make_database(access);
        ASSERT_TRUE(open_database(access, open_mode)) << db_last_error() << " " << db_error_detail();
        // New elements are numbered after the fixture's own.
        const std::array<int32_t, 2> next{kBucketWord, 100};
        int32_t size = 2;
        ASSERT_TRUE(db2_set_db_arr_att(kDbno, kDbSelNextReference, next, size)) << db_last_error();
    }

    static void go(const Ref& reference, int32_t mode = kDb4GoTo) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, mode)) << db_last_error() << " " << db_error_detail();
    }

    // W1 current with its position at p.
    static void at_w1(int32_t p) {
        go(kW1);
        ASSERT_TRUE(db4_get_ce_members_list(false));
        db4_current_entry()->position = p;
    }

    static Ref current() {
        Ref reference{};
        db4_get_ce_extref(reference);
        return reference;
    }

    // The current element's members, from its list held in core.
    static std::vector<Ref> members() {
        std::vector<Ref> found;
        EXPECT_TRUE(db4_get_ce_members_list(false)) << db_last_error();
        const Db4StackEntry* entry = db4_current_entry();
        if (entry == nullptr || entry->members == nullptr) return found;
        for (int32_t n = 1; n <= entry->members->used / 2; ++n) found.push_back(member_at(n));
        return found;
    }

    // Member n of the current element's list held in core.
    static Ref member_at(int32_t n) {
        const Db4StackEntry* entry = db4_current_entry();
        const auto at = static_cast<std::size_t>(2 * (n - 1));
        return {entry->members->words[at], entry->members->words[at + 1]};
    }

    static int32_t position() { return db4_current_entry()->position; }

    static std::vector<Ref> stack() {
        std::vector<Ref> found;
        if (db4_stacks().current == nullptr) return found;
        for (const Db4StackEntry& entry : db4_stacks().current->used()) found.push_back(entry.reference);
        return found;
    }

    static Ref owner_of_current() {
        const std::span<const int32_t> record = db4_current_entry()->record();
        return {record[db4_record::kOwner], record[db4_record::kOwner + 1]};
    }

    // Whether the index table has a row for the element.
    static bool indexed(const Ref& reference) {
        std::array<int32_t, 2> address{};
        int32_t size = 2;
        const bool found = db3_get_table_entry(kDbno, kDbIndexTable, reference, address, size);
        EXPECT_TRUE(found || db_last_error() == kDb3NotFound) << db_last_error();
        take_error();
        return found;
    }

    // The error of the last call, with its detail text, cleared.
    static std::string error_and_detail() {
        std::string text = std::to_string(db_last_error());
        if (!db_error_detail().empty()) text += " " + std::string(db_error_detail());
        take_error();
        return text;
    }
};

}  // namespace krv::testing
