// New element references: from the block's pair, or from a bucket of the
// working file's bucket page when the database is multiwrite.
#include <gtest/gtest.h>

#include <limits>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/sessions/bucket_users.h"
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

// An extract numbers from the buckets its own page was given, never from
// its master's page, which the extract's saves do not record in.
TEST_F(NextReference, AnExtractTakesItsBucketsFromItsOwnPageAndRefusesWhenItHasNone) {
    open_template();
    make_master("master.db", kDbno, 1, kDbAccessMultiwrite);
    make_extract("master.db", "extract.db", kDbno, 1, 2, true);
    const std::vector<int32_t> master_buckets = page_of(path("master.db"), 1);
    const std::array<int32_t, 2> tokens{open("extract.db", "READ"), open("master.db", "READ")};
    const std::array<int32_t, 2> extracts{2, 1};
    ASSERT_TRUE(db2_open_db(kDbno, kDbAccessMultiwrite, tokens, extracts, 2, 0, 1)) << db_last_error();
    std::array<int32_t, 2> reference{};
    EXPECT_FALSE(db4_get_next_ext_ref(kDbno, reference));
    EXPECT_EQ(take_error(), 601) << "an extract cannot number a bucket of its own";
    // A bucket granted to the extract, as its master's supply records it.
    const std::array<int32_t, 2> granted{db_ref_word(kDbno, 5), 7};
    ASSERT_TRUE(db2_adjust_bucket_entry(kDbno, 2, granted)) << db_last_error() << " " << db_error_detail();
    EXPECT_EQ(next(), granted);
    EXPECT_EQ(next(), (std::array<int32_t, 2>{granted[0], 8}));
    const std::vector<int32_t> buckets = page_of(path("extract.db"), 1);
    EXPECT_EQ(buckets[3], granted[0]);
    EXPECT_EQ(buckets[5], 42) << "the extract's entry names the kernel's user";
    EXPECT_EQ(page_of(path("master.db"), 1), master_buckets) << "the master's page is left alone";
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
