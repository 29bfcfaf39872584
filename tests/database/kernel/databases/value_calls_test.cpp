// The value-style calls that answer without touching a file.
#include <gtest/gtest.h>

#include "database/kernel/control/error_list.h"
#include "database/kernel/interface/value_errors.h"
#include "kernel_files.h"

namespace krv::testing {
namespace {

using ValueCalls = KernelFiles;

// Checks calls whose answers come from their arguments or from the error list alone. The database
// number is the low 13 bits of a reference's first word: 7 + (2 << 13) = 16391 gives 7, and with
// all 13 bits set it is 8191. The higher bits and the second word play no part.
TEST_F(ValueCalls, TheDatabaseOfAReferenceIsItsLowThirteenBits) {
    int32_t dbno = 0;
    const std::array<int32_t, 2> reference{8191 + (4095 << 13), 12};
    ASSERT_TRUE(db_get_dbno_from_reference(reference, dbno));
    EXPECT_EQ(dbno, 8191);
    ASSERT_TRUE(db_get_dbno_from_reference(std::array<int32_t, 2>{7 + (2 << 13), 1}, dbno));
    EXPECT_EQ(dbno, 7);
}

TEST_F(ValueCalls, TheErrorListIsReadInOrderAndThenPastItsEnd) {
    ASSERT_TRUE(db5_put_error(std::array<int32_t, 2>{7 + (2 << 13), 1}, 558, 0));
    ASSERT_TRUE(db5_put_error(std::array<int32_t, 2>{7 + (2 << 13), 2}, 571, 42));
    int32_t count = 0;
    ASSERT_TRUE(db_get_number_of_errors(count));
    EXPECT_EQ(count, 2);
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    int32_t holder = -5;
    ASSERT_TRUE(db_get_next_error(reference, code));
    EXPECT_EQ(reference[1], 1);
    EXPECT_EQ(code, 558);
    // Both read calls move the same position: this one goes on with the second error, not the
    // first.
    ASSERT_TRUE(db_get_next_claim_error(reference, code, holder));
    EXPECT_EQ(reference[1], 2);
    EXPECT_EQ(code, 571);
    EXPECT_EQ(holder, 42);
    // Past the end the calls still succeed, and repeating them changes nothing; code -1 and a zero
    // reference mark the end.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(db_get_next_claim_error(reference, code, holder));
        EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
        EXPECT_EQ(code, -1);
        EXPECT_EQ(holder, 0);
    }
}

}  // namespace
}  // namespace krv::testing
