#pragma once
// A new update master opened for writing, with tables made on it: user
// tables of any shape made by hand, as creating one from its template would
// leave it, and helpers that read the table back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/tables/kernel_tables.h"
#include "system/text/name_codes.h"

namespace krv::testing {

inline constexpr int32_t kDbno = 7;
// The name of the user table keyed by names of varying length that the
// tests make by hand.
inline constexpr int32_t kNames = name_code("NAMES");

class TableFiles : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        open_template();
        make_master("master.db", kDbno, 1, kDbAccessUpdate);
        open_for_writing();
    }

    void open_for_writing() {
        master_token = open("master.db", "MODIFY");
        std::vector<int32_t> tokens{master_token};
        const std::array<int32_t, 1> extracts{1};
        ASSERT_TRUE(db2_open_db(kDbno, kDbAccessUpdate, tokens, extracts, 1, 0, 1))
            << db_last_error() << " " << db_error_detail();
    }
    void close_database() {
        ASSERT_TRUE(db2_remove_db_incore_data(kDbno)) << db_last_error();
        close(master_token);
    }
    int32_t master_token = 0;

public:
    // An empty user table of the shape given.
    static void make_table(int32_t name, int32_t key_length, int32_t data_length, int32_t split_rule) {
        std::array<int32_t, 2> root{};
        DbPageBuffer words;
        ASSERT_NE(db1_get_new_page(0, root, words), 0);
        words[0] = kDbTablePageKind;
        words[1] = name;
        words[2] = 0;
        words[3] = key_length;
        words[4] = data_length;
        words[5] = split_rule;
        words[6] = static_cast<int32_t>(words.size()) - 7;
        ASSERT_TRUE(db2_set_new_db_table_root(kDbno, name, root)) << db_last_error();
    }

    static std::array<int32_t, 2> root_of(int32_t table) {
        std::array<int32_t, 2> root{};
        EXPECT_TRUE(db2_get_db_table_root(kDbno, table, root));
        return root;
    }

    // A copy of the page (read without a lock).
    static std::vector<int32_t> page_words(std::span<const int32_t, 2> pgid) {
        DbPageBuffer words;
        if (db1_get_page(kDbno, pgid, 0, 0, words) == 0) return {};
        return {words.begin(), words.end()};
    }

    static bool change(int32_t table, std::span<const int32_t> key, std::span<const int32_t> data,
                       int32_t operation, int32_t quiet = 0) {
        return db3_change_table_entry(table, kDbno, key, data, operation, quiet);
    }

    // Every entry from the lowest on through a search, keys and data joined.
    struct Entry {
        std::vector<int32_t> key;
        std::vector<int32_t> data;
        bool operator==(const Entry&) const = default;
    };
    static std::vector<Entry> all_entries(int32_t table) {
        std::vector<Entry> entries;
        const std::array<int32_t, 1> marker{kDbLowKeyMarker};
        int32_t token = -1;
        EXPECT_TRUE(db3_start_table_search(kDbno, table, marker, 0, token)) << db_last_error();
        if (token < 0) return entries;
        for (int32_t end = 0; end == 0;) {
            std::array<int32_t, 512> key{};
            std::array<int32_t, 512> data{};
            int32_t key_size = 512;
            int32_t data_size = 512;
            if (!db3_get_next_table_entry(token, key, key_size, data, data_size, end)) {
                ADD_FAILURE() << "search step " << take_error();
                break;
            }
            if (end == 0) entries.push_back({{key.begin(), key.begin() + key_size}, {data.begin(), data.begin() + data_size}});
        }
        return entries;
    }
};

}  // namespace krv::testing
