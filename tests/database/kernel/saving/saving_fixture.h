#pragma once
// An update database of the kernel's fixture schema opened through the
// control layer, the work that the saving tests do in it (rows of an integer
// table, a changed fixed attribute, a moved member) and what of it a reader
// sees: everything compared after a save, a crash or damage.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/current_element/element_files.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tables/kernel_tables.h"
#include "support/child_process.h"

namespace krv::testing {

inline constexpr int32_t kRows = name_code("KINT");
inline constexpr int32_t kIntA = name_code("INTA");
// Follows the rows in what a reader sees; no row holds it.
inline constexpr int32_t kEndOfRows = -2147483647;

class SavingFiles : public ElementFiles {
protected:
    void SetUp() override { set_up(kDbAccessUpdate); }

    // The database made of that access kind.
    void set_up(int32_t kind) {
        ElementFiles::SetUp();
        make_database(kind);
        // The element page placed after the first session page belongs to it.
        poke(path("master.db"), kDbMasterFirstSessionPage, db_session_page::kLastPage, kElementPage);
        access = kind;
    }

    // Opens the file named name (master.db when empty) as database 7: open
    // mode 0 read, 1 write, 2 shared.
    bool open_as(int32_t open_mode, std::string name = "master.db") {
        master = open(name, open_mode == 0 ? "READ" : "MODIFY");
        const std::array<int32_t, 1> tokens{master};
        const std::array<int32_t, 1> extracts{1};
        if (open_mode == 0) return db5_open_read_db(kDbno, access, tokens, extracts, 1, 0);
        if (open_mode == 1) return db5_open_write_db(kDbno, access, tokens, extracts, 1);
        return db5_open_shared_db(kDbno, access, tokens, extracts, 1);
    }

    bool close_database() {
        const bool closed = db5_close_db(kDbno);
        close(master);
        master = 0;
        return closed;
    }

    // The kernel of a forked child starts again on its own, as another
    // process's would.
    void restart_kernel() {
        db5_finish();
        if (master != 0) close(master);
        master = 0;
        start("READER", 43);
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(std::string(KRV_FIXTURE_SCHEMA_DIR) + "/kerna.dat", "OLD,READ", "READONLY,DB,BL 512", token));
        schema_token = token;
        ASSERT_TRUE(db2_open_template_db(kKtsa, token)) << db_last_error();
    }

    // Rows first to first + count - 1 of the integer table, made when missing.
    static bool add_rows(int32_t first, int32_t count) {
        std::array<int32_t, 2> root{};
        if (!db2_get_db_table_root(kDbno, kRows, root)) {
            take_error();
            if (!db3_create_new_table(kDbno, kRows)) return false;
        }
        for (int32_t i = first; i < first + count; ++i) {
            const std::array<int32_t, 5> key{i, -i, kBucketWord, 2, i % 3};
            const std::array<int32_t, 1> data{7 * i};
            if (!db3_change_table_entry(kRows, kDbno, key, data, kDb3Insert, 0)) return false;
        }
        return true;
    }

    // The word of the fixed attribute INTA in the element's record.
    static int32_t inta_offset() {
        std::span<const int32_t> descriptor;
        if (!db4_get_att_dets({}, kIntA, descriptor)) return -1;
        return descriptor[5] & 0xFFFFF;
    }

    static bool set_inta(const Ref& element, int32_t value) {
        if (!db4_set_ce_from_extref(element, kDb4GoTo) || !db4_update_ce()) return false;
        const int32_t offset = inta_offset();
        if (offset <= 0) return false;
        db4_current_entry()->record()[static_cast<std::size_t>(offset)] = value;
        return db4_destroy_stacks_for_db(kDbno);
    }

    // Moves the last member of W1 to the front of its list.
    static bool move_last_member_first() {
        if (!db4_set_ce_from_extref(kW1, kDb4GoTo) || !db4_update_ce() || !db4_get_ce_members_list(false)) return false;
        Db4StackEntry& entry = *db4_current_entry();
        Db4ListWords& words = entry.members->words;
        const auto used = static_cast<std::size_t>(entry.members->used);
        std::rotate(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(used - 2),
                    words.begin() + static_cast<std::ptrdiff_t>(used));
        entry.members->changed = 1;
        return db4_destroy_stacks_for_db(kDbno);
    }

    // The work of one session: count rows from first, INTA of K1 and H1, and
    // W1's members turned.
    static bool do_work(int32_t first, int32_t count, int32_t inta) {
        return add_rows(first, count) && set_inta(kK1, inta) && set_inta(kH1, inta + 1) && move_last_member_first();
    }

    // What a reader of the open database sees: every row of the integer table
    // (none when it has no such table), INTA of K1 and H1, and the members of
    // W1 and K1. A failure leaves the kernel's error and answers its code
    // alone.
    static std::vector<int32_t> content() {
        std::vector<int32_t> seen;
        const auto failed = [] { return std::vector<int32_t>{-1, db_last_error()}; };
        std::array<int32_t, 2> root{};
        if (db2_get_db_table_root(kDbno, kRows, root)) {
            const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
            int32_t token = 0;
            if (!db3_start_table_search(kDbno, kRows, lowest, 1, token)) return failed();
            for (;;) {
                std::array<int32_t, 5> key{};
                std::array<int32_t, 1> data{};
                int32_t key_size = 5;
                int32_t data_size = 1;
                int32_t end = 0;
                if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end)) return failed();
                if (end == 1) break;
                seen.insert(seen.end(), key.begin(), key.end());
                seen.push_back(data[0]);
            }
        } else if (db_last_error() == 523) {
            take_error();
        } else {
            return failed();
        }
        seen.push_back(kEndOfRows);
        for (const Ref& element : {kT1, kO1}) {
            if (!db4_set_ce_from_extref(element, kDb4GoTo)) return failed();
            const std::span<const int32_t> record = db4_current_entry()->record();
            seen.insert(seen.end(), record.begin() + db4_record::kType, record.begin() + db4_record::kOwner + 2);
        }
        for (const Ref& element : {kK1, kH1}) {
            if (!db4_set_ce_from_extref(element, kDb4GoTo)) return failed();
            const int32_t offset = inta_offset();
            if (offset <= 0 || offset >= static_cast<int32_t>(db4_current_entry()->record().size())) return failed();
            seen.push_back(db4_current_entry()->record()[static_cast<std::size_t>(offset)]);
        }
        for (const Ref& element : {kW1, kK1}) {
            seen.push_back(-3);
            if (!db4_set_ce_from_extref(element, kDb4GoTo) || !db4_get_ce_members_list(false)) return failed();
            if (const Db4List* list = db4_current_entry()->members) {
                seen.insert(seen.end(), list->data().begin(), list->data().end());
            }
        }
        if (!db4_destroy_stacks_for_db(kDbno)) return failed();
        return seen;
    }

    // What a reader of master.db sees now, opened and closed again here.
    std::vector<int32_t> content_read() {
        EXPECT_TRUE(open_as(0));
        std::vector<int32_t> seen = content();
        EXPECT_TRUE(close_database());
        return seen;
    }

    // The content of the file named name as another process opening it for
    // reading sees it, compared in a forked child with expected.
    void expect_file_content(const std::string& name, const std::vector<int32_t>& expected) {
        const int status = run_in_child([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(0, name), 2);
            FAIL_CHILD_IF(content() != expected, 3);
            return 0;
        });
        EXPECT_EQ(status, 0) << name;
    }

    static std::string bytes_of(const std::string& path) { return read_whole_file(path); }

    int32_t access = kDbAccessUpdate;  // of the database the tests open
};

}  // namespace krv::testing
