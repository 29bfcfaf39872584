/*
 * Checks that a token table gives back the pointer stored under a token until the token or its
 * table is deleted, with 0 for failure and nonzero for success.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/token_manager/token_manager.h"

namespace {

using namespace token_manager;

TEST(TokenManager, TablesGrowPastTheirFirstSizeAndTokensFindTheirRecords) {
    int32_t table = 0;
    ASSERT_NE(TM_create_table(0, 1000, table), 0);
    EXPECT_NE(table, 0);
    // The vector gets its full size at once because the table keeps the addresses of its elements.
    std::vector<int> records(1500);
    std::vector<int32_t> tokens(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        ASSERT_NE(TM_create_token(0, table, &records[i], tokens[i]), 0);
        EXPECT_GT(tokens[i], 0);
    }
    // The step of 137 samples tokens on both sides of the first 1000, such as 959 and 1096.
    for (std::size_t i = 0; i < records.size(); i += 137) {
        void* found = nullptr;
        ASSERT_NE(TM_get_pointer(0, table, tokens[i], found), 0);
        EXPECT_EQ(found, &records[i]);
    }
    EXPECT_NE(TM_delete_token(0, table, tokens[3]), 0);
    void* found = nullptr;
    EXPECT_EQ(TM_get_pointer(0, table, tokens[3], found), 0);
    EXPECT_EQ(TM_delete_token(0, table, tokens[3]), 0);
    EXPECT_NE(TM_delete_table(0, table), 0);
    // Token 4 was not deleted itself; it fails because its table is gone.
    EXPECT_EQ(TM_get_pointer(0, table, tokens[4], found), 0);
}

TEST(TokenManager, UnknownTablesAndTokensFailAndTableZeroStays) {
    int32_t token = 0;
    int record = 0;
    void* found = nullptr;
    const std::array<int32_t, 4> unknown{-1, 0, 99999, 1 << 30};
    for (int32_t t : unknown) EXPECT_EQ(TM_get_pointer(0, 0, t, found), 0) << t;
    EXPECT_EQ(TM_create_token(0, 424242, &record, token), 0);
    EXPECT_EQ(TM_create_token(0, 0, nullptr, token), 0);
    EXPECT_EQ(TM_delete_table(0, 0), 0);
    ASSERT_NE(TM_create_token(0, 0, &record, token), 0);
    ASSERT_NE(TM_get_pointer(0, 0, token, found), 0);
    EXPECT_EQ(found, &record);
    // Table zero outlives the test, so the token must go before the local record does.
    EXPECT_NE(TM_delete_token(0, 0, token), 0);
}

}  // namespace
