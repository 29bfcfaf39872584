// Free and used database, file and extract numbers of the system database.
#include <gtest/gtest.h>

#include <vector>

#include "administration_project.h"
#include "database/project/sysdblib/database_numbers.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using DatabaseNumbers = AdministrationProject;

// Masters hold 1, 2, 3 and 6, so the first free database number is 4. Files 1 and 2 are taken by
// MODEL and TWO.
TEST_F(DatabaseNumbers, OnlyMastersHoldNumbersAndForeignOnesNoFileNumber) {
    int32_t number = 0;
    ASSERT_TRUE(NXTDBN(number));
    EXPECT_EQ(number, 4) << "4 is used by an extract alone; 3 by a foreign master";
    ASSERT_TRUE(NXTFLN(number));
    EXPECT_EQ(number, 3) << "the foreign database's file number is free";

    struct Case {
        int32_t number;
        bool database_free;
        bool file_free;
    };
    // 7 is free because CYC1 and CYC2 are both extracts. 9000 lies above the highest database
    // number but is still a valid file number, while 10000, 0 and -1 are refused for both.
    const Case cases[] = {{1, false, false}, {3, false, true}, {4, true, true}, {7, true, true},
                          {0, false, false}, {-1, false, false}, {9000, false, true}, {10'000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(CHKDBN(c.number), c.database_free);
        EXPECT_EQ(CHKFLN(c.number), c.file_free);
    }
    EXPECT_TRUE(CHKDBN(8192)) << "checked up to 8192";
}

TEST_F(DatabaseNumbers, ExtractNumberZeroBlocksOneInTheTeamsListsOnly) {
    // Word 0 stands for extract number 1. In database 1 the numbers 1 to 4 belong to MODEL, X1, W3
    // and X11, so the user's list does count for W3. In database 6 SIX has number 0, which blocks
    // 1, and SIXA has 2. The second call also clears the marks that the first one left in words 2
    // and 3.
    std::vector<int32_t> used(8, 0);
    ASSERT_TRUE(ALLEXS(1, used, 8));
    EXPECT_EQ(used, (std::vector<int32_t>{-1, -1, -1, -1, 0, 0, 0, 0})) << "W0 in the user's list marks nothing";
    ASSERT_TRUE(ALLEXS(6, used, 8));
    EXPECT_EQ(used, (std::vector<int32_t>{-1, -1, 0, 0, 0, 0, 0, 0}));

    int32_t extract = 0;
    ASSERT_TRUE(NXTEXN(1, extract));
    EXPECT_EQ(extract, 5);
    ASSERT_TRUE(NXTEXN(6, extract));
    EXPECT_EQ(extract, 3);
    // No database has number 5, so its numbers start at 1.
    ASSERT_TRUE(NXTEXN(5, extract));
    EXPECT_EQ(extract, 1);
}

TEST_F(DatabaseNumbers, MarksStayWithinTheGivenSize) {
    // The 7s show which words were written: size 2 leaves the third alone, while size 3 sets it to
    // 0.
    std::vector<int32_t> used(3, 7);
    ASSERT_TRUE(ALLDBS(name_code("DBNO"), true, used, 2));
    EXPECT_EQ(used, (std::vector<int32_t>{-1, -1, 7}));
    ASSERT_TRUE(ALLDBS(name_code("DBNO"), false, used, 3));
    EXPECT_EQ(used, (std::vector<int32_t>{-1, -1, 0})) << "the foreign master passed over";
}

TEST_F(DatabaseNumbers, WithoutTheSystemDatabaseNoNumberIsHandedOut) {
    ASSERT_TRUE(system().close());
    int32_t number = 0;
    EXPECT_FALSE(NXTDBN(number));
    EXPECT_FALSE(NXTFLN(number));
    EXPECT_FALSE(NXTEXN(1, number));
    // Number 5 is unused, so false here comes from the closed database and not from a clash.
    EXPECT_FALSE(CHKDBN(5));
}

}  // namespace
}  // namespace krv::testing
