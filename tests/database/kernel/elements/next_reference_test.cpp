// New element references: from the block's pair, or from a bucket of the
// master's bucket page when the database is multiwrite.
#include <gtest/gtest.h>

#include <limits>

#include "database/kernel/attributes/db_attributes.h"
#include "element_fixture.h"

namespace krv::testing {
namespace {

class NextReference : public KernelFiles {
protected:
    bool open_for_writing(int32_t access) {
        open_template();
        make_master("master.db", kDbno, 1, access);
        const std::array<int32_t, 1> tokens{open("master.db", access == 1 ? "READ" : "MODIFY")};
        const std::array<int32_t, 1> extracts{1};
        return db2_open_db(kDbno, access, tokens, extracts, 1, 0, 1);
    }
    static std::array<int32_t, 2> next() {
        std::array<int32_t, 2> reference{-5, -5};
        EXPECT_TRUE(db4_get_next_ext_ref(kDbno, reference)) << db_last_error() << " " << db_error_detail();
        return reference;
    }
};

TEST_F(NextReference, AMultiwriteDatabaseTakesABucketThenCountsOnInIt) {
    ASSERT_TRUE(open_for_writing(kDbAccessMultiwrite)) << db_last_error();
    EXPECT_EQ(next(), (std::array<int32_t, 2>{db_ref_word(kDbno, 2), 1}));
    EXPECT_EQ(next(), (std::array<int32_t, 2>{db_ref_word(kDbno, 2), 2}));
    EXPECT_EQ(page_of(path("master.db"), 0)[db_header::kNextBucket], 3);
    // The bucket page names the kernel's user as its holder.
    const std::vector<int32_t> buckets = page_of(path("master.db"), 1);
    EXPECT_EQ(buckets[db_bucket_page::kLastWordUsed], 5);
    EXPECT_EQ(buckets[3], db_ref_word(kDbno, 2));
    EXPECT_EQ(buckets[5], 42);
}

TEST_F(NextReference, OtherDatabasesCountOnFromTheHeaderPair) {
    ASSERT_TRUE(open_for_writing(kDbAccessUpdate)) << db_last_error();
    EXPECT_EQ(next(), (std::array<int32_t, 2>{db_ref_word(kDbno, 1), 0}));
    EXPECT_EQ(next(), (std::array<int32_t, 2>{db_ref_word(kDbno, 1), 1}));

    // The last sequence number has no successor.
    const std::array<int32_t, 2> last{db_ref_word(kDbno, 1), std::numeric_limits<int32_t>::max()};
    int32_t size = 2;
    ASSERT_TRUE(db2_set_db_arr_att(kDbno, kDbSelNextReference, last, size));
    std::array<int32_t, 2> reference{};
    EXPECT_FALSE(db4_get_next_ext_ref(kDbno, reference));
    EXPECT_EQ(take_error(), 1);
}

}  // namespace
}  // namespace krv::testing
