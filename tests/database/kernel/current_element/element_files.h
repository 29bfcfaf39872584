#pragma once
// A database of the kernel's fixture schema (KTSA) whose elements lie in its
// master file as a save would have left them: an element page with their
// records and the members lists of their owners, index rows in the saved
// index table and, where a test asks, claim rows in the saved claim table.
//
// The tree, in database 7, bucket 1:
//   W1 (WORL, primary, members owned) with members K1, T1, O1
//   K1 (KALL, primary, members owned) with member H1
//   T1 (TABS), O1 (OWNP, own page), H1 (KALH)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "database/kernel/attributes/element_details.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv::testing {

inline constexpr int32_t kKtsa = name_code("KTSA");
inline constexpr int32_t kDbno = 7;
inline constexpr int32_t kBucketWord = db_ref_word(kDbno, 1);
inline constexpr int32_t kElementPage = 5;  // the page after the new master's first session page

using Ref = std::array<int32_t, 2>;
inline constexpr Ref ref_of(int32_t sequence) { return {kBucketWord, sequence}; }
inline constexpr Ref kW1 = ref_of(1);
inline constexpr Ref kK1 = ref_of(2);
inline constexpr Ref kT1 = ref_of(3);
inline constexpr Ref kO1 = ref_of(4);
inline constexpr Ref kH1 = ref_of(5);
inline constexpr Ref kNull{0, 0};

class ElementFiles : public KernelFiles {
protected:
    struct Placed {
        Ref reference;
        int32_t type;
        Ref owner;
        std::vector<Ref> members;
    };

    void SetUp() override {
        KernelFiles::SetUp();
        int32_t token = 0;
        const std::string schema = std::string(KRV_FIXTURE_SCHEMA_DIR) + "/kerna.dat";
        ASSERT_TRUE(FHFIND(schema, "OLD,READ", "READONLY,DB,BL 512", token)) << FLSTXT();
        schema_token = token;
        ASSERT_TRUE(db2_open_template_db(kKtsa, token)) << db_last_error();
    }

    // The master file with the tree above, access kind access.
    void make_database(int32_t access) {
        make_database(access, {
                                  {kW1, name_code("WORL"), kNull, {kK1, kT1, kO1}},
                                  {kK1, name_code("KALL"), kW1, {kH1}},
                                  {kT1, name_code("TABS"), kW1, {}},
                                  {kO1, name_code("OWNP"), kW1, {}},
                                  {kH1, name_code("KALH"), kK1, {}},
                              });
    }

    // The master file with the tree given, its records on one element page.
    void make_database(int32_t access, const std::vector<Placed>& tree) {
        int32_t token = create("master.db");
        ASSERT_TRUE(db2_create_master(kDbno, token, 1, -1, -1, kKtsa, access, {}, 0))
            << db_last_error() << " " << db_error_detail();
        close(token);
        std::vector<int32_t> words = file_words(path("master.db"));
        ASSERT_EQ(words.size(), static_cast<std::size_t>(kElementPage) * kPageWords);
        std::vector<int32_t> page(kPageWords, 0);
        page[0] = kDbElementPageKind;
        int32_t next = 1;
        std::map<Ref, std::array<int32_t, 2>> index;
        for (const Placed& element : tree) {
            const int32_t at = next;
            place_record(page, next, element);
            index[element.reference] = {kElementPage, db_address_word(1, at)};
            addresses[element.reference] = index[element.reference];
        }
        words.insert(words.end(), page.begin(), page.end());
        write_file_words(path("master.db"), words);
        std::vector<std::array<int32_t, 4>> rows;
        for (const auto& [reference, address] : index) rows.push_back({reference[0], reference[1], address[0], address[1]});
        write_leaf(kDbMasterIndexTablePage, rows);
    }

    // Opens the database: open mode 0 read, 1 write, 2 shared.
    bool open_database(int32_t access, int32_t open_mode) {
        master = open("master.db", open_mode == 0 ? "READ" : "MODIFY");
        const std::array<int32_t, 1> tokens{master};
        const std::array<int32_t, 1> extracts{1};
        return db2_open_db(kDbno, access, tokens, extracts, 1, 0, open_mode);
    }

    void TearDown() override {
        db_error_state().db_error_code = 0;
        KernelFiles::TearDown();
        if (master != 0) close(master);
        close(schema_token);
    }

    // The words of a record of the type with the element skeleton, and the
    // chunk of its members list after it.
    void place_record(std::vector<int32_t>& page, int32_t& next, const Placed& element) {
        std::span<const int32_t> skeleton;
        std::span<const int32_t> da_skeleton;
        ASSERT_TRUE(db2_get_element_details(kKtsa, element.type, 1, skeleton, da_skeleton)) << db_last_error();
        const auto length = static_cast<int32_t>(skeleton.size()) + db4_record::kHeaderWords;
        const int32_t at = next;
        page[at] = db4_chunk_header(length, kDb4RecordChunk);
        page[at + 1] = element.reference[0];
        page[at + 2] = element.reference[1];
        page[at + 3] = element.type;
        page[at + 4] = element.owner[0];
        page[at + 5] = element.owner[1];
        std::copy(skeleton.begin(), skeleton.end(), page.begin() + at + db4_record::kHeaderWords);
        next += length;
        if (element.members.empty()) return;
        const auto data = static_cast<int32_t>(element.members.size() * 2);
        const int32_t chunk = next;
        page[chunk] = db4_chunk_header(data + db4_list_chunk::kHeaderWords, kDb4MembersChunk);
        page[chunk + 1] = element.reference[0];
        page[chunk + 2] = element.reference[1];
        for (std::size_t m = 0; m < element.members.size(); ++m) {
            page[chunk + 5 + 2 * m] = element.members[m][0];
            page[chunk + 6 + 2 * m] = element.members[m][1];
        }
        page[at + db4_record::kMembersAddress] = kElementPage;
        page[at + db4_record::kMembersAddress + 1] = db_address_word(1, chunk);
        page[at + db4_record::kListCounts] = data;
        next += data + db4_list_chunk::kHeaderWords;
    }

    // A claim row of the element: its holder and the session it was last
    // changed in.
    static void claim(const Ref& element, int32_t holder, int32_t session) {
        const std::array<int32_t, 2> data{holder, session};
        ASSERT_TRUE(db3_change_table_entry(kDbClaimTable, kDbno, element, data, kDb3Insert, 0))
            << db_last_error() << " " << db_error_detail();
    }

    // A table's leaf root holding the rows (two key and two data words each,
    // in key order).
    void write_leaf(int32_t table_page, const std::vector<std::array<int32_t, 4>>& rows) {
        std::vector<int32_t> words = file_words(path("master.db"));
        const auto first = static_cast<std::size_t>(table_page) * kPageWords;
        int32_t at = db_table_page::kFirstEntry;
        for (const auto& row : rows) {
            std::copy(row.begin(), row.end(), words.begin() + static_cast<std::ptrdiff_t>(first) + at);
            at += 4;
        }
        words[first + db_table_page::kFreeWords] = kPageWords - at;
        write_file_words(path("master.db"), words);
    }


    std::map<Ref, std::array<int32_t, 2>> addresses;  // where each record lies in the file
    int32_t schema_token = 0;
    int32_t master = 0;
};

}  // namespace krv::testing
