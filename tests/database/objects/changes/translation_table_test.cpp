// The translation table of element references through element handles, over
// the kernel's lookup table started on a swap file of the test's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/objects/db_dtable.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

DB_Element element(int32_t sequence) { return DB_Element(DB_Ref(8197, sequence)); }

class TranslationTable : public ::testing::Test {
protected:
    void SetUp() override {
        fh_configure();
        int32_t swap = 0;
        ASSERT_TRUE(FHFIND(dir.file("swap.tmp"), "NEW,MODIFY", "DB,BL 16", swap));
        int32_t status = -1;
        // The smallest pages (three pairs each) in three frames, so that ten
        // pairs make a tree deeper than the frames hold at once.
        DTSTRT(16, 3, swap, status);
        ASSERT_EQ(status, 0);
        table.initialise();
    }
    void TearDown() override {
        DTFINI();
        fh_configure();
    }

    TempDir dir;
    DB_DTable& table = DB_DTable::instance();
};

TEST_F(TranslationTable, AWalkGivesEveryPairInKeyOrderAndEmptiesWithTheTable) {
    EXPECT_TRUE(table.begin() == table.end());
    for (int32_t i : {7, 3, 10, 1, 5, 9, 2, 8, 4, 6}) table.insert(element(i), element(i + 10));
    std::vector<std::pair<int32_t, int32_t>> walked;
    for (DB_DTable::iterator it = table.begin(); it != table.end(); ++it) {
        walked.push_back({(*it).first->ref().asPointer()[1], it->second->ref().asPointer()[1]});
    }
    std::vector<std::pair<int32_t, int32_t>> expected;
    for (int32_t i = 1; i <= 10; ++i) expected.push_back({i, i + 10});
    EXPECT_EQ(walked, expected);
    table.initialise();
    EXPECT_TRUE(table.begin() == table.end());
}

TEST_F(TranslationTable, LookupsFindThePairOrNothing) {
    table.insert(element(1), element(11));
    table.insert(element(2), element(12));
    table.insert(element(2), element(22));  // replaces
    EXPECT_TRUE(table[element(2)] == element(22));
    EXPECT_TRUE(table[element(3)].isNull());
    EXPECT_TRUE(table.find(element(3)) == table.end());
    const DB_DTable::iterator found = table.find(element(1));
    ASSERT_TRUE(found != table.end());
    EXPECT_TRUE(found.first == element(1));
    EXPECT_TRUE(found.second == element(11));
    // A lookup during a walk leaves its position.
    DB_DTable::iterator it = table.begin();
    EXPECT_TRUE(table[element(2)] == element(22));
    ++it;
    ASSERT_TRUE(it != table.end());
    EXPECT_TRUE(it.first == element(2));
    ++it;
    EXPECT_TRUE(it == table.end());
    DB_DTable::iterator copy = found;
    copy = copy;
    EXPECT_TRUE(copy == found);
}

}  // namespace
}  // namespace krv::testing
