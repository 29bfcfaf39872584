// The error list: entries read back in order across its growth, the readers
// past the end and before the list was counted, and emptying.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/interface/error_state.h"
#include "kernel_test_support.h"

namespace {

// Puts entries in the kernel's error list and reads them back through two readers that share one
// position. Counting the entries is what sets that position to the first one, so a test counts
// before it reads. Without a count, or past the end, a reader answers reference {0, 0}, code -1
// and, where it gives one, claim 0. The kernel state is reset before each test but not configured.
class ErrorList : public ::testing::Test {
protected:
    void SetUp() override { krv::testing::reset_kernel_state(); }
};

// Both words depend on i, so a swapped, shifted or half-copied reference is noticed.
std::array<int32_t, 2> reference_of(int32_t i) { return {i, 1000 + i}; }

TEST_F(ErrorList, EntriesBeyondTheFirstThousandAndTwentyFourAreReadBackInOrder) {
    constexpr int32_t kEntries = 1025;
    for (int32_t i = 0; i < kEntries; ++i) {
        ASSERT_TRUE(krv::db5_put_error(reference_of(i), 500 + i, i % 7));
    }
    // This is the room in the table, not the number of entries: 1025 no longer fit in 1024, and
    // the table then has 2048.
    EXPECT_EQ(krv::db5_control().error_list.size(), 2048u);

    int32_t count = 0;
    ASSERT_TRUE(krv::db5_get_no_of_errors(count));
    EXPECT_EQ(count, kEntries);
    for (int32_t i = 0; i < kEntries; ++i) {
        std::array<int32_t, 2> reference{};
        int32_t code = 0;
        int32_t claim = -9;
        // The readers take turns, and an entry would be skipped or repeated if each kept a
        // position of its own.
        if (i % 2 == 0) {
            krv::db5_get_next_error(reference, code);
            // This reader gives no claim, so the expected value is filled in for the shared check
            // below. Entry 8, for example, is {8, 1008} with code 508 and claim 1.
            claim = i % 7;
        } else {
            krv::db5_get_next_claim_error(reference, code, claim);
        }
        ASSERT_EQ(reference, reference_of(i)) << i;
        ASSERT_EQ(code, 500 + i) << i;
        ASSERT_EQ(claim, i % 7) << i;
    }
    // Repeated to show that reading past the end stays there and does not start over.
    for (int read = 0; read < 3; ++read) {
        std::array<int32_t, 2> reference{9, 9};
        int32_t code = 0;
        int32_t claim = 9;
        krv::db5_get_next_error(reference, code);
        EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
        EXPECT_EQ(code, -1);
        krv::db5_get_next_claim_error(reference, code, claim);
        EXPECT_EQ(code, -1);
        EXPECT_EQ(claim, 0);
    }
    // Counting starts the reading again from the first entry.
    krv::db5_get_no_of_errors(count);
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    krv::db5_get_next_error(reference, code);
    EXPECT_EQ(code, 500);
    // Reading past the end is an ordinary answer and leaves no kernel error.
    EXPECT_EQ(krv::db_last_error(), 0);
}

TEST_F(ErrorList, BeforeTheListIsCountedReadingAnswersPastTheEnd) {
    ASSERT_TRUE(krv::db5_put_error(reference_of(1), 558, 3));
    std::array<int32_t, 2> reference{5, 5};
    int32_t code = 0;
    int32_t claim = 5;
    // An entry is there but has not been counted, so the reader must not reach it. The fives set
    // above show that both outputs are overwritten.
    krv::db5_get_next_claim_error(reference, code, claim);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(claim, 0);
}

TEST_F(ErrorList, EmptyingStartsTheListAgainFromItsFirstEntry) {
    krv::db5_put_error(reference_of(1), 558, 3);
    krv::db5_put_error(reference_of(2), 571, 4);
    krv::db5_empty_error_list();
    int32_t count = -1;
    krv::db5_get_no_of_errors(count);
    EXPECT_EQ(count, 0);

    krv::db5_put_error(reference_of(3), 610, 5);
    // Counts before reading, as the position has to be set again for the new list.
    krv::db5_get_no_of_errors(count);
    EXPECT_EQ(count, 1);
    std::array<int32_t, 2> reference{};
    int32_t code = 0;
    int32_t claim = 0;
    krv::db5_get_next_claim_error(reference, code, claim);
    EXPECT_EQ(reference, reference_of(3));
    // The codes differ from those put in earlier, so an old entry left at the front would be seen.
    EXPECT_EQ(code, 610);
    EXPECT_EQ(claim, 5);
}

TEST_F(ErrorList, ATableThatCannotGrowGivesTheMemoryErrorAndStaysAsItWas) {
    std::vector<krv::Db5ErrorListEntry> table(3, krv::Db5ErrorListEntry{{1, 2}, 3, 4});
    // A vector can never hold more than max_size() elements, so this fails however much memory
    // there is. The failure must come back as false with error 106, not as an exception.
    EXPECT_FALSE(krv::db5_resize(table, table.max_size() + 1, "error list"));
    EXPECT_EQ(krv::db_last_error(), 106);
    ASSERT_EQ(table.size(), 3u);
    // The old entries must survive the failed attempt, not just their number.
    EXPECT_EQ(table[2].code, 3);
}

}  // namespace
