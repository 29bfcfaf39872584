#pragma once
// One database file holding the three versions that a merge looks at: a base
// session, the user's work saved from it, and another user's work saved from
// a clone of the base (so that the two lines of work are independent). The
// file is then opened for writing with a block for each version, the
// target's writable, and the merge context filled over them.
//
// The base tree that most tests start from:
//   W (WORL) with zones ZA and ZB
//   ZA (ZONE "ZA") with E1, E2, E3 (EQUI "E1".. "E3"), E1 with N1 (NOZL "N1")
//   E1: POS p0, DESC "d0", NUMB 1, MARK 0, user-defined number 7, KINT entry
//       1 = (1, 2) with row value 10, LINK to ZA with row value 3
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/control/database_control.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_context.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/sessions/session_values.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"
#include "system/text/word_packing.h"

namespace krv::testing {

inline constexpr int32_t kMergeType = name_code("MRGV");
inline constexpr int32_t kMergeDbno = 9;
inline constexpr int32_t kName = name_code("NAME");
inline constexpr int32_t kDesc = name_code("DESC");
inline constexpr int32_t kPos = name_code("POS");
inline constexpr int32_t kNumb = name_code("NUMB");
inline constexpr int32_t kMark = name_code("MARK");
inline constexpr int32_t kKint = name_code("KINT");
inline constexpr int32_t kLink = name_code("LINK");
inline constexpr int32_t kWorl = name_code("WORL");
inline constexpr int32_t kZone = name_code("ZONE");
inline constexpr int32_t kEqui = name_code("EQUI");
inline constexpr int32_t kNozl = name_code("NOZL");
// User-defined attributes: codes above the six-letter names.
inline constexpr int32_t kUserNumber = kDbHighestOrdinaryName + 7;
inline constexpr int32_t kUserText = kDbHighestOrdinaryName + 8;

using Ref = std::array<int32_t, 2>;
using Words = std::vector<int32_t>;
using Work = std::function<bool()>;

inline Words packed(const std::string& text) {
    Words words(64);
    words.resize(static_cast<std::size_t>(PACKTX(text, words)));
    return words;
}

inline std::array<int32_t, 3> position(float x, float y, float z) {
    return {std::bit_cast<int32_t>(x), std::bit_cast<int32_t>(y), std::bit_cast<int32_t>(z)};
}

// Changes of the current element, each answering whether it was made.
inline bool put_text(int32_t name, const std::string& text) {
    int32_t count = static_cast<int32_t>(text.size());
    return db4_set_ce_att(name, kDbTypeText, packed(text), count);
}
inline bool put_integer(int32_t name, int32_t value) {
    int32_t count = 1;
    return db4_set_ce_att(name, kDbTypeInteger, std::array<int32_t, 1>{value}, count);
}
inline bool put_position(const std::array<int32_t, 3>& value) {
    int32_t count = 3;
    return db4_set_ce_att(kPos, kDbTypeRealArray, value, count);
}
inline bool put_name(const std::string& text) {
    Ref self{};
    db4_get_ce_extref(self);
    int32_t count = static_cast<int32_t>(text.size());
    return db4_set_ce_table_att(kName, 0, kDbTypeNameTable, packed(text), count, self);
}
inline bool put_kint(int32_t entry, std::array<int32_t, 2> key, int32_t row) {
    int32_t two = 2;
    return db4_set_ce_table_att(kKint, entry, kDbTypeIntegerTable, key, two, std::array<int32_t, 1>{row});
}
inline bool put_link(const Ref& to, int32_t row) {
    int32_t count = 1;
    return db4_set_ce_table_att(kLink, 0, kDbTypeReferenceTable, to, count, std::array<int32_t, 1>{row});
}

// The element made current (kDb4GoTo).
inline bool at(const Ref& element) { return db4_set_ce_from_extref(element, kDb4GoTo); }

// A member of the type at the end of the current element's list, left
// current, with its reference.
inline bool create_member(int32_t type, const std::string& name, Ref& made) {
    if (!db4_create_element_in_list(type, kDbDirectionFromEnd, {})) return false;
    db4_get_ce_extref(made);
    return name.empty() || put_name(name);
}

inline bool delete_element(const Ref& element) { return at(element) && db4_delete_ce(); }

class MergeVersions : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        open_schema();
        int32_t token = create("merge.db");
        ASSERT_TRUE(db2_create_master(kMergeDbno, token, 1, -1, -1, kMergeType, kDbAccessUpdate, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
    }

    void open_schema() {
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(std::string(KRV_VERSIONS_SCHEMA_DIR) + "/mergev.dat", "OLD,READ", "READONLY,DB,BL 512",
                           token));
        ASSERT_TRUE(db2_open_template_db(kMergeType, token)) << db_last_error();
    }

    bool open_for_writing() {
        file = open("merge.db", "MODIFY");
        const std::array<int32_t, 1> tokens{file};
        const std::array<int32_t, 1> extracts{1};
        return db5_open_write_db(kMergeDbno, kDbAccessUpdate, tokens, extracts, 1);
    }

    // Opens the file, does the work, saves it and closes the file again: the
    // number of the session saved, 0 when a step failed.
    int32_t saved_session(const Work& work) {
        if (!open_for_writing()) return fail_session("open");
        if (!work()) return fail_session("work");
        int32_t sesno = 0;
        if (!db4_destroy_stacks_for_db(kMergeDbno) || !db5_save_work(0, 0, {}, 0) ||
            !db2_get_current_session_num(kMergeDbno, sesno) || !db5_close_db(kMergeDbno)) {
            return fail_session("save");
        }
        close(file);
        return sesno;
    }

    int32_t fail_session(const char* step) {
        ADD_FAILURE() << step << ": " << db_last_error() << " " << db_error_detail();
        return 0;
    }

    // The three versions: base work saved, the user's work saved on it, a
    // clone of the base and the other user's work saved on that. The file is
    // left open for writing with a block for each version; the merge context
    // names them, with merge mode 1.
    void three_versions(const Work& base_work, const Work& user_work, const Work& other_work) {
        base.sesno = saved_session(base_work);
        working.sesno = saved_session(user_work);
        int32_t token = open("merge.db", "MODIFY");
        const std::array<int32_t, 1> tokens{token};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db5_clone_old_session(kMergeDbno, extracts, tokens, 1, base.sesno, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
        target.sesno = saved_session(other_work);
        ASSERT_GT(base.sesno, 0);
        ASSERT_GT(working.sesno, base.sesno);
        ASSERT_GT(target.sesno, working.sesno);
        ASSERT_TRUE(open_for_writing()) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db2_create_db_block(kMergeDbno, 1, base.sesno, 0, 0, 0, 0)) << db_last_error();
        ASSERT_TRUE(db2_create_db_block(kMergeDbno, 1, working.sesno, 0, 0, 0, 0)) << db_last_error();
        ASSERT_TRUE(db2_create_db_block(kMergeDbno, 1, target.sesno, 1, 0, 0, 0)) << db_last_error();
        db5_merge_context() = {kMergeDbno, working, base, target, kDb5MergeEverything};
        db5_empty_error_list();
    }

    // The base tree of the header comment.
    bool base_tree() {
        return db4_create_element_in_list(kWorl, kDbDirectionNoList, {}) && db4_get_ce_extref(world) &&
               put_text(kDesc, "plant") && create_member(kZone, "ZA", za) && create_member(kEqui, "E1", e1) &&
               put_position(position(1, 2, 3)) && put_text(kDesc, "d0") && put_integer(kNumb, 1) &&
               put_integer(kUserNumber, 7) && put_kint(1, {1, 2}, 10) && put_link(za, 3) &&
               create_member(kNozl, "N1", n1) && at(za) && create_member(kEqui, "E2", e2) && put_integer(kNumb, 1) &&
               at(za) && create_member(kEqui, "E3", e3) && at(world) && create_member(kZone, "ZB", zb);
    }

    // A value of the element in the version: its count then its words, or
    // the error code negated.
    static Words value_in(const Db5Version& version, const Ref& element, int32_t name, int32_t type) {
        std::array<int32_t, 64> words{};
        int32_t count = 0;
        if (!db2_change_cur_db_block(kMergeDbno, version.extno, version.sesno) || !at(element) ||
            !db4_get_ce_att(name, type, 64, words, count)) {
            return {-take_error()};
        }
        Words seen{count};
        const int32_t stored = count == 0 ? 0 : std::min(db4_words_for_values(type, count), 64);
        seen.insert(seen.end(), words.begin(), words.begin() + stored);
        return seen;
    }

    // The row of a table under the key in the version, or the error negated.
    static Words row_in(const Db5Version& version, int32_t table, std::span<const int32_t> key) {
        std::array<int32_t, 16> data{};
        int32_t size = 16;
        if (!db2_change_cur_db_block(kMergeDbno, version.extno, version.sesno) ||
            !db3_get_table_entry(kMergeDbno, table, key, data, size)) {
            return {-take_error()};
        }
        return {data.begin(), data.begin() + size};
    }

    // The element's index entry (record address) in the version.
    static Ref address_in(const Db5Version& version, const Ref& element) {
        Ref address{};
        int32_t size = 2;
        if (!db2_change_cur_db_block(kMergeDbno, version.extno, version.sesno) ||
            !db3_get_table_entry(kMergeDbno, kDbIndexTable, element, address, size)) {
            return {-take_error(), 0};
        }
        return address;
    }

    // The members of the element in the version.
    static Words members_in(const Db5Version& version, const Ref& element) {
        if (!db2_change_cur_db_block(kMergeDbno, version.extno, version.sesno) || !at(element) ||
            !db4_get_ce_members_list(false)) {
            return {-take_error()};
        }
        const Db4List* list = db4_current_entry()->members;
        return list == nullptr ? Words{} : Words(list->data().begin(), list->data().end());
    }

    // Every entry of the error list as (reference, code, claim value).
    static std::vector<std::array<int32_t, 4>> error_list() {
        int32_t count = 0;
        db5_get_no_of_errors(count);
        std::vector<std::array<int32_t, 4>> entries;
        for (int32_t i = 0; i < count; ++i) {
            std::array<int32_t, 2> reference{};
            int32_t code = 0;
            int32_t claim = 0;
            db5_get_next_claim_error(reference, code, claim);
            entries.push_back({reference[0], reference[1], code, claim});
        }
        return entries;
    }

    int32_t file = 0;
    Db5Version base{1, 0};
    Db5Version working{1, 0};
    Db5Version target{1, 0};
    Ref world{}, za{}, zb{}, e1{}, e2{}, e3{}, n1{};
};

}  // namespace krv::testing
