#pragma once
// A multiwrite database of the tests' plant schema shared by real processes:
// the test process builds and saves the base tree, and every user is a
// forked child with a kernel of its own and its own user number, opening
// the file for writing with claim checking off unless a test turns it on.
// What a reader sees is the tree written out as text.
//
// The base tree, in database 9:
//   W (WORL) with zones Z1 and Z2
//   Z1 (ZONE "Z1", DESC "zone") with E1 E2 E3 E4 (EQUI, DESC "base")
//   Z2 (ZONE "Z2") with no members
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"
#include "support/child_process.h"
#include "system/text/word_packing.h"

namespace krv::testing {

inline constexpr int32_t kPlantType = name_code("MWPL");
inline constexpr int32_t kMwDbno = 9;
inline constexpr int32_t kNameAtt = name_code("NAME");
inline constexpr int32_t kDescAtt = name_code("DESC");
inline constexpr int32_t kPosAtt = name_code("POS");
inline constexpr int32_t kZoneType = name_code("ZONE");
inline constexpr int32_t kEquiType = name_code("EQUI");
inline constexpr int32_t kUserA = 11;
inline constexpr int32_t kUserB = 12;

using Ref = std::array<int32_t, 2>;

class MultiwriteFiles : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        ::unsetenv("DB_MERGE");
        start_user("BUILDER", 42);
        int32_t token = create("plant.db");
        ASSERT_TRUE(db2_create_master(kMwDbno, token, 1, -1, -1, kPlantType, kDbAccessMultiwrite, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
        // Made with claims checked, so that every primary element has its
        // shared claim entry, held by nobody once the builder releases all.
        ASSERT_TRUE(open_plant(1, true)) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(build_base()) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(db5_release_all(kMwDbno, kDb5Release)) << db_last_error() << " " << db_error_detail();
        ASSERT_TRUE(close_plant()) << db_last_error() << " " << db_error_detail();
        base_session = newest_session();
    }
    void TearDown() override {
        ::unsetenv("DB_MERGE");
        if (file != 0) close(file);
        KernelFiles::TearDown();
    }

    // The kernel started anew for a user, as a process of its own starts it,
    // with the schema open.
    void start_user(std::string_view user, int32_t number) {
        db5_finish();
        if (file != 0) close(file);
        file = 0;
        start(user, number);
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(std::string(KRV_MULTIWRITE_SCHEMA_DIR) + "/mwplant.dat", "OLD,READ",
                           "READONLY,DB,BL 512", token));
        ASSERT_TRUE(db2_open_template_db(kPlantType, token)) << db_last_error();
    }

    // Opens the file for writing (1) or reading (0); a writer checks no
    // claims unless asked.
    bool open_plant(int32_t open_mode, bool claims = false) {
        file = open(file_name, open_mode == 0 ? "READ" : "MODIFY");
        const std::array<int32_t, 1> tokens{file};
        const std::array<int32_t, 1> extracts{1};
        if (open_mode == 0) return db5_open_read_db(kMwDbno, kDbAccessMultiwrite, tokens, extracts, 1, 0);
        return db5_open_write_db(kMwDbno, kDbAccessMultiwrite, tokens, extracts, 1) &&
               db2_set_db_int_att(kMwDbno, kDbSelClaimChecking, claims ? 1 : 0);
    }

    bool close_plant() {
        const bool closed = db5_close_db(kMwDbno);
        close(file);
        file = 0;
        return closed;
    }

    // A child user: its kernel, the file open for writing, the work done.
    template <class Work>
    int as_user(int32_t number, const Work& work, bool merge_always) {
        if (merge_always) ::setenv("DB_MERGE", "ON", 1);
        start_user("USER" + std::to_string(number), number);
        if (!open_plant(1)) return child_failure(90, "open for writing");
        return work();
    }

    static std::vector<int32_t> packed(const std::string& text) {
        std::vector<int32_t> words(64);
        words.resize(static_cast<std::size_t>(PACKTX(text, words)));
        return words;
    }
    static bool put_desc(const std::string& text) {
        int32_t count = static_cast<int32_t>(text.size());
        return db4_set_ce_att(kDescAtt, kDbTypeText, packed(text), count);
    }
    static bool put_name(const std::string& text) {
        Ref self{};
        db4_get_ce_extref(self);
        int32_t count = static_cast<int32_t>(text.size());
        return db4_set_ce_table_att(kNameAtt, 0, kDbTypeNameTable, packed(text), count, self);
    }
    static bool put_pos(float x, float y, float z) {
        const std::array<int32_t, 3> words{std::bit_cast<int32_t>(x), std::bit_cast<int32_t>(y),
                                           std::bit_cast<int32_t>(z)};
        int32_t three = 3;
        return db4_set_ce_att(kPosAtt, kDbTypeRealArray, words, three);
    }
    static bool go(const Ref& element) { return db4_set_ce_from_extref(element, kDb4GoTo); }
    static Ref current() {
        Ref self{};
        db4_get_ce_extref(self);
        return self;
    }
    // A new member at the end of the current element's list, named.
    static bool create_named(int32_t type, const std::string& name, Ref& made) {
        if (!db4_create_element_in_list(type, kDbDirectionFromEnd, {}) || !put_name(name)) return false;
        made = current();
        return true;
    }
    static bool delete_element(const Ref& element) { return go(element) && db4_delete_ce(); }
    static bool done() { return db4_destroy_stacks_for_db(kMwDbno); }

    bool build_base() {
        if (!db4_create_element_in_list(name_code("WORL"), kDbDirectionNoList, {})) return false;
        world = current();
        if (!create_named(kZoneType, "Z1", z1) || !put_desc("zone")) return false;
        for (std::size_t i = 0; i < equipment.size(); ++i) {
            if (!create_named(kEquiType, "E" + std::to_string(i + 1), equipment[i]) || !put_desc("base") ||
                !db4_pop_ce_stack()) {
                return false;
            }
        }
        return go(world) && create_named(kZoneType, "Z2", z2) && done();
    }

    // The tree as a reader of the open database sees it: each element's name,
    // description and position, then its members in order.
    static std::string text_of(int32_t name, int32_t type, int32_t table) {
        std::array<int32_t, 32> words{};
        int32_t count = 0;
        if (table) {
            std::array<int32_t, 4> value{};
            int32_t value_size = 4;
            if (!db4_get_ce_table_att(name, 0, type, 32, words, count, value, value_size)) {
                db_set_error(0);
                return "?";
            }
        } else if (!db4_get_ce_att(name, type, 32, words, count)) {
            db_set_error(0);
            return "?";
        }
        std::array<char, 128> text{};
        const int32_t length = UNPKTX(std::span<const int32_t>(words.data(), static_cast<std::size_t>((count + 3) / 4)),
                                      std::span<char>(text.data(), static_cast<std::size_t>(std::min(count, 128))));
        return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
    }
    static bool describe(std::string& seen) {
        const int32_t type = db4_current_entry()->record()[db4_record::kType];
        if (type != name_code("WORL")) seen += text_of(kNameAtt, kDbTypeNameTable, 1);
        seen += "(" + text_of(kDescAtt, kDbTypeText, 0);
        if (type == kEquiType) {
            std::array<int32_t, 3> position{};
            int32_t count = 0;
            if (!db4_get_ce_att(kPosAtt, kDbTypeRealArray, 3, position, count)) return false;
            if (position != std::array<int32_t, 3>{}) {
                for (const int32_t word : position) seen += " " + std::to_string(std::bit_cast<float>(word));
            }
        }
        seen += ")";
        if (!db4_get_ce_members_list(false)) return false;
        std::vector<int32_t> members;
        if (const Db4List* list = db4_current_entry()->members) members.assign(list->data().begin(), list->data().end());
        if (members.empty()) return true;
        seen += "[";
        for (std::size_t m = 0; m + 1 < members.size(); m += 2) {
            if (m > 0) seen += " ";
            if (!db4_set_ce_from_extref(Ref{members[m], members[m + 1]}, kDb4Push) || !describe(seen) ||
                !db4_pop_ce_stack()) {
                return false;
            }
        }
        seen += "]";
        return true;
    }
    std::string tree() const {
        std::string seen;
        if (!go(world) || !describe(seen)) seen += "!" + std::to_string(db_last_error());
        done();
        return seen;
    }

    // The newest session of the file as its session page says.
    int32_t newest_session() {
        const std::vector<int32_t> header = page_of(path(file_name), 0);
        return page_of(path(file_name), header[db_header::kNewestSessionPage])[db_session_page::kSession];
    }

    // What a further process reading the file sees, written to a file by a
    // child and read back here.
    std::string tree_read_by_another_process() {
        const int status = run_in_child([&] {
            start_user("READER", 43);
            FAIL_CHILD_IF(!open_plant(0), 2);
            write_whole_file(path("seen.txt"), tree());
            return 0;
        });
        EXPECT_EQ(status, 0);
        return status == 0 ? read_whole_file(path("seen.txt")) : std::string("reader failed");
    }

    using Work = std::function<bool()>;

    // Two users from the same base: B opens the file and works, then A
    // opens, works and saves, and then B goes on with its save step, whose
    // answer is B's exit status, while the test goes on with meanwhile.
    // a_status is A's.
    int b_after_a(const Work& a_work, const Work& b_work, const std::function<int()>& b_save, bool merge_always,
                  int& a_status, const std::function<void()>& meanwhile = {}) {
        Handshake b_ready;
        Handshake b_go;
        Child b([&] {
            return as_user(
                kUserB,
                [&] {
                    FAIL_CHILD_IF(!b_work() || !done(), 80);
                    FAIL_CHILD_IF(!b_ready.signal() || !b_go.wait(), 81);
                    return b_save();
                },
                merge_always);
        });
        if (!b_ready.wait()) return b.wait();
        a_status = run_in_child([&] {
            return as_user(
                kUserA,
                [&] {
                    FAIL_CHILD_IF(!a_work() || !done(), 82);
                    FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 83);
                    return 0;
                },
                merge_always);
        });
        b_go.signal();
        if (meanwhile) meanwhile();
        return b.wait();
    }

    // The error list entries as (code, reference) pairs.
    static std::vector<std::array<int32_t, 3>> error_list() {
        std::vector<std::array<int32_t, 3>> entries;
        int32_t count = 0;
        db5_get_no_of_errors(count);
        for (int32_t i = 0; i < count; ++i) {
            Ref reference{};
            int32_t code = 0;
            db5_get_next_error(reference, code);
            entries.push_back({code, reference[0], reference[1]});
        }
        return entries;
    }

    std::string file_name = "plant.db";  // the file the users open
    int32_t file = 0;
    int32_t base_session = 0;
    Ref world{};
    Ref z1{};
    Ref z2{};
    std::array<Ref, 4> equipment{};
};

}  // namespace krv::testing
