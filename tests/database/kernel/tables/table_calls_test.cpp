// The calls of both families over tables, on a database of the fixture
// schema whose table attributes define integer, reference and name tables.
#include <gtest/gtest.h>

#include <string>

#include "database/kernel/interface/table_calls.h"
#include "system/text/name_codes.h"
#include "system/text/word_packing.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

// Names the template database: SetUp opens the schema under this code and db2_create_master is
// given the same code, so the two uses must agree.
constexpr int32_t kKtsa = name_code("KTSA");
constexpr int32_t kIntegers = name_code("KINT");
constexpr int32_t kReferences = name_code("KREF");
constexpr int32_t kNameTable = name_code("KNAF");
constexpr int32_t kKeyedNames = name_code("KNAM");

// Builds its database from the schema's template, so the tables' shapes come from their
// definitions and not from arguments of a make_table call.
class TableCalls : public TableFiles {
protected:
    void SetUp() override {
        // KernelFiles' set-up is called by name, so a step that TableFiles might add does not run;
        // the database is created below instead.
        KernelFiles::SetUp();
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(std::string(KRV_FIXTURE_SCHEMA_DIR) + "/kerna.dat", "OLD,READ", "READONLY,DB,BL 512", token))
            << FLSTXT();
        // The template must be open before db2_create_master, which refers to it by code alone.
        ASSERT_TRUE(db2_open_template_db(kKtsa, token)) << db_last_error();
        int32_t master = create("master.db");
        ASSERT_TRUE(db2_create_master(kDbno, master, 1, -1, -1, kKtsa, kDbAccessUpdate, {}, 0))
            << db_last_error() << " " << db_error_detail();
        // The new file is closed and opened again for writing before tables are added to it.
        close(master);
        open_for_writing();
        for (const int32_t table : {kIntegers, kReferences, kNameTable, kKeyedNames}) {
            ASSERT_TRUE(db3_create_new_table(kDbno, table)) << db_last_error() << " " << db_error_detail();
        }
    }
    // The error of the last call, cleared.
    static int32_t error() { return take_error(); }

    // The name as a table key: 128 words are room to pack into, then cut to the count PACKTX
    // returns, so that no unused words become part of the key.
    static std::vector<int32_t> packed(std::string_view name) {
        std::vector<int32_t> words(128);
        words.resize(static_cast<std::size_t>(PACKTX(name, words)));
        return words;
    }
};

TEST_F(TableCalls, TablesTakeTheirShapeFromTheirDefinitions) {
    // The first seven words of the root page. Word 1 is the table's code, word 2 the level (0, a
    // leaf, as the table is empty), word 3 the key length and word 4 the data length; a key length
    // of -1 stands for keys of varying length.
    const auto header = [this](int32_t table) {
        const std::vector<int32_t> page = page_words(root_of(table));
        return std::vector<int32_t>(page.begin(), page.begin() + 7);
    };
    EXPECT_EQ(header(kIntegers), (std::vector<int32_t>{5, kIntegers, 0, 5, 1, 1, 505}));
    EXPECT_EQ(header(kReferences), (std::vector<int32_t>{5, kReferences, 0, 4, 2, 0, 505}));
    EXPECT_EQ(header(kNameTable), (std::vector<int32_t>{5, kNameTable, 0, -1, 2, 0, 505}));
    EXPECT_EQ(header(kKeyedNames)[3], -1);
    EXPECT_EQ(header(kKeyedNames)[5], 1);
    EXPECT_FALSE(db3_create_new_table(kDbno, name_code("NOSUCH")));
    EXPECT_EQ(error(), 3);
}

TEST_F(TableCalls, IntegerTableRowsComeWithTheirReferenceAndNumber) {
    for (int32_t i = 0; i < 3; ++i) {
        // Five key words and one data word, as the integer table's header demands: the integers 10
        // and 20 + i, the reference 7/1, and a last word i that tells rows apart.
        const std::vector<int32_t> key{10, 20 + i, 7, 1, i};
        const std::vector<int32_t> data{100 + i};
        ASSERT_TRUE(change(kIntegers, key, data, kDb3Insert)) << error();
    }
    int32_t token = -1;
    const std::array<int32_t, 1> keys{10};
    // Only the first integer is given, so all three rows match, whatever their second integer.
    DITSRC(kDbno, kIntegers, keys, 1, token);
    ASSERT_EQ(error(), 0);
    int32_t number_of_searches = 0;
    DQNSRT(number_of_searches);
    EXPECT_EQ(number_of_searches, 1);
    // A count above the 29 keys that a fixed buffer would hold.
    std::array<int32_t, 40> out{};
    std::array<int32_t, 2> reference{};
    int32_t number = 0;
    std::array<int32_t, 1> values{};
    for (int32_t i = 0; i < 3; ++i) {
        // The counts go in as the room offered and come back as the words filled (40 becomes 2
        // here), so they are set again for each row.
        int32_t key_count = 40;
        int32_t value_count = 1;
        DITNXT(token, out, key_count, reference, number, values, value_count);
        ASSERT_EQ(error(), 0);
        EXPECT_EQ(key_count, 2);
        EXPECT_EQ(out[1], 20 + i);
        EXPECT_EQ(reference, (std::array<int32_t, 2>{7, 1}));
        // The number counts from 1 while the key's last word counts from 0: the row stored with 0
        // comes back as 1.
        EXPECT_EQ(number, i + 1);
        EXPECT_EQ(values[0], 100 + i);
    }
    int32_t key_count = 40;
    int32_t value_count = 1;
    // Running past the last row returns 0 with error 6 and also ends the search, which is why the
    // count of searches falls to 0 without a DSREND.
    EXPECT_EQ(db_get_next_int_table_entry(token, out, key_count, reference, number, values, value_count), 0);
    EXPECT_EQ(error(), 6);
    DQNSRT(number_of_searches);
    EXPECT_EQ(number_of_searches, 0);

    // Each family refuses the other's tables with the same error: an integer search on a system
    // table, then a system search on an integer table.
    DITSRC(kDbno, kDbIndexTable, keys, 1, token);
    EXPECT_EQ(error(), 568);
    EXPECT_EQ(db_start_sys_table_search(kDbno, kIntegers, keys, 1, token), 0);
    EXPECT_EQ(error(), 568);
    EXPECT_EQ(kDbIndexTable, 13387743);
    EXPECT_EQ(kDbClaimTable, 7618377);
}

TEST_F(TableCalls, ReferenceTablesAndSystemTablesAreSearchedAndRead) {
    // Two references make the key, 5/1 and 6/1; the search below gives the first and gets the
    // second back.
    const std::vector<int32_t> key{5, 1, 6, 1};
    ASSERT_TRUE(change(kReferences, key, std::vector<int32_t>{8, 9}, kDb3Insert)) << error();
    ASSERT_TRUE(change(kDbIndexTable, std::vector<int32_t>{5, 1}, std::vector<int32_t>{3, 4}, kDb3Insert));
    int32_t token = -1;
    const std::array<int32_t, 2> start{5, 1};
    DFTSRC(kDbno, kReferences, start, token);
    ASSERT_EQ(error(), 0);
    std::array<int32_t, 2> first{};
    std::array<int32_t, 2> second{};
    std::array<int32_t, 2> values{};
    int32_t count = 2;
    DFTNXT(token, first, second, values, count);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(second, (std::array<int32_t, 2>{6, 1}));
    EXPECT_EQ(values, (std::array<int32_t, 2>{8, 9}));
    DSREND(token);
    EXPECT_EQ(error(), 0);
    // The token no longer names a search once it is ended, so ending it twice is an error.
    DSREND(token);
    EXPECT_EQ(error(), kDb3BadToken);

    DSTGET(kDbno, kDbIndexTable, start, 2, values, count);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(values, (std::array<int32_t, 2>{3, 4}));
    // The db_ calls return 1 or 0 besides setting the error; the short-named calls above report
    // through the error alone.
    EXPECT_EQ(db_start_sys_table_search(kDbno, kDbIndexTable, start, 2, token), 1);
    std::array<int32_t, 2> keys{};
    int32_t key_count = 2;
    EXPECT_EQ(db_get_next_sys_table_entry(token, keys, key_count, values, count), 1);
    EXPECT_EQ(keys, start);
    // Both key words were given, so just one row can match and the second request meets the end.
    EXPECT_EQ(db_get_next_sys_table_entry(token, keys, key_count, values, count), 0);
    EXPECT_EQ(error(), 6);
}

TEST_F(TableCalls, NamesAreFoundWholeOrRefused) {
    const std::string name = "/PUMP-101/SUCTION";
    ASSERT_TRUE(change(kNameTable, packed(name), std::vector<int32_t>{12, 1}, kDb3Insert)) << error();
    std::array<int32_t, 2> reference{};
    DNTGTS(kDbno, kNameTable, name, static_cast<int32_t>(name.size()), reference);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{12, 1}));
    std::vector<int32_t> characters(name.begin(), name.end());
    // Cleared so that the answer of DNTGTS cannot pass for that of DNTGTA, which takes one
    // character in each word.
    reference = {};
    DNTGTA(kDbno, kNameTable, characters, static_cast<int32_t>(characters.size()), reference);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{12, 1}));
    // Cut to 512 characters a longer name could find another's.
    const std::string long_name(513, 'A');
    EXPECT_EQ(db_get_name_table_entry(kDbno, kNameTable, long_name, 513, reference), 0);
    EXPECT_EQ(error(), 23);
    DNTGTS(kDbno, kNameTable, "/NONE", 5, reference);
    EXPECT_EQ(error(), kDb3NotFound);
    // Rows keyed with their owner are not looked up by name alone.
    DNTGTS(kDbno, kKeyedNames, name, static_cast<int32_t>(name.size()), reference);
    EXPECT_EQ(error(), kDb3KeyedWithOwner);

    int32_t token = -1;
    ASSERT_EQ(db_start_name_table_search(kDbno, kNameTable, "/", 1, token), 1);
    std::array<char, 10> short_field{};
    int32_t count = 0;
    // The name has 17 characters and the field 10: the call fails and says the size needed, rather
    // than giving a cut name.
    EXPECT_EQ(db_get_next_name_table_entry(token, short_field, 10, count, reference), 0);
    EXPECT_EQ(db_error_detail(), "GNNTE:Given size is 10, required size is 17");
    EXPECT_EQ(error(), 23);
    // A row refused for want of room leaves the search open, so it still has to be finished.
    EXPECT_EQ(db_finish_table_search(token), 1);
    ASSERT_EQ(db_start_name_table_search(kDbno, kNameTable, "/", 1, token), 1);
    std::array<char, 20> field{};
    EXPECT_EQ(db_get_next_name_table_entry(token, field, 20, count, reference), 1);
    EXPECT_EQ(count, 17);
    EXPECT_EQ(std::string(field.data(), 17), name);
    EXPECT_EQ(db_finish_table_search(token), 1);
}

TEST_F(TableCalls, TheEndOfAComparisonIsAKindNotAnError) {
    const std::array<int32_t, 2> root = root_of(kDbIndexTable);
    // A tree compared with itself has no differences, so the very first request reaches the end.
    ASSERT_TRUE(db3_start_table_compare(kDbno, root, root, 0));
    std::array<int32_t, 4> key{};
    std::array<int32_t, 4> first{};
    std::array<int32_t, 4> second{};
    int32_t key_size = 4;
    int32_t first_size = 4;
    int32_t second_size = 4;
    int32_t kind = 0;
    DCMSNX(key, key_size, first, first_size, second, second_size, kind);
    EXPECT_EQ(kind, kDb3NoMoreDifferences);
    EXPECT_EQ(error(), 0);
    // The end has been reported once, so a further request finds no comparison under way; that too
    // is told by the kind, with 1 returned and no error.
    EXPECT_EQ(db_get_next_sys_table_diff(key, key_size, first, first_size, second, second_size, kind), 1);
    EXPECT_EQ(kind, kDb3NoValidComparison);
    EXPECT_EQ(error(), 0);
    EXPECT_EQ(db_finish_table_compare(), 1);
    // Comparisons of this family take system tables only, so the integer table is refused as it
    // was for a search.
    DCMSTS(kDbno, kIntegers, 0, 1);
    EXPECT_EQ(error(), 568);
    EXPECT_EQ(db_start_sys_table_sesn_comp(kDbno, kDbIndexTable, 0, 0), 0);
    EXPECT_EQ(error(), 510);
}

}  // namespace
}  // namespace krv::testing
