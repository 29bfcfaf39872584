// Buckets of element references handed out of a multiwrite master's bucket
// page to writers in other processes, recorded and freed again.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/sessions/bucket_users.h"
#include "database/kernel/sessions/header_values.h"
#include "support/child_process.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

using Reference = std::array<int32_t, 2>;

// The first word of a reference: the database number 7 in the low 13 bits and the bucket number
// above them. Bucket 2 gives 7 + 16384 = 16391; masking with 0x1FFF gives back 7 and shifting
// right by 13 gives back 2.
constexpr int32_t bucket_word(int32_t bucket) { return 7 + (bucket << 13); }

class Buckets : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        open_template();
        // The tests count on what this master holds at first: word 12 of its header, the next
        // bucket number, is 2, and word 2 of page 1 is 2, which means no entries.
        make_master("master.db", 7, 1, 1);
    }

    // Opens the named files (working file first) for writing a multiwrite
    // database: each writer reads its files and holds one exclusively only
    // while it changes it.
    bool open_for_writing(std::vector<std::string_view> names = {"master.db"},
                          std::vector<int32_t> extracts = {1}) {
        std::vector<int32_t> tokens;
        for (std::string_view name : names) tokens.push_back(open(name, "READ"));
        // names.size() stands for both lists, so extracts must hold one number per name, in the
        // same order.
        return db2_open_db(7, 1, tokens, extracts, static_cast<int32_t>(names.size()), 0, 1);
    }

    // The file held exclusively; while another writer holds it the switch
    // waits.
    static bool hold_exclusively(int32_t extno) { return db1_switch_mode(kDbModeExclusiveModify, 7, extno); }

    // Takes a bucket as the kernel's user, the file held exclusively meanwhile
    // as the element layer holds it.
    static bool take(Reference& reference, int32_t extno = 1) {
        // When the switch fails nothing was taken and the mode is left as it is. After it, the
        // mode goes back to read whether or not a bucket was handed out, else another writer would
        // go on waiting.
        if (!hold_exclusively(extno)) return false;
        const bool taken = db2_get_next_extref(7, extno, reference);
        // Built after the call and alive across the switch back, so that callers still read the
        // code of the failed call with take_error().
        const Db2FirstError cause;
        db1_switch_mode(kDbModeRead, 7, extno);
        return taken;
    }

    // Action 1 records the reference's sequence in the user's entry and action 0 frees that entry.
    // The file is held exclusively around the change, as in take().
    static bool update(const Reference& reference, int32_t user, int32_t action) {
        if (!hold_exclusively(1)) return false;
        const bool done = db2_update_page1_userid_or_ref(7, 1, reference, user, action, true);
        const Db2FirstError cause;
        db1_switch_mode(kDbModeRead, 7, 1);
        return done;
    }

    static void become_user(std::string_view name, int32_t number) {
        std::array<int32_t, 11> words{};
        const int32_t count = PACKTX(name, words);
        db5_set_user(words, count, number);
    }

    // This and bucket_page() read the file on disk anew at each call, not the kernel's copy in
    // memory, so they also show what other processes wrote.
    std::vector<int32_t> header() const { return page_of(path("master.db"), 0); }
    std::vector<int32_t> bucket_page() const { return page_of(path("master.db"), 1); }

    // Fills the bucket page with entries held by users 100 on.
    void fill_bucket_page(int32_t entries) {
        // An entry is three words from word 3 of the page on: bucket word, sequence, user. Word 2
        // is the index of the last word in use, so 169 entries give 2 + 3 * 169 = 509. Nothing
        // here checks the count: entry 170 would run from word 510 to 512, one past the page.
        std::vector<int32_t> words = file_words(path("master.db"));
        for (int32_t i = 0; i < entries; ++i) {
            const auto at = static_cast<std::size_t>(kPageWords + 3 + 3 * i);
            words[at] = bucket_word(10 + i);
            words[at + 1] = 1;
            words[at + 2] = 100 + i;
        }
        words[kPageWords + 2] = 2 + 3 * entries;
        write_file_words(path("master.db"), words);
    }
};

TEST_F(Buckets, WritersInTwoProcessesTakeTheNextBucketsAndAFreedOneGoesToTheNextWriter) {
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    // Read here first, so that only a fresh read sees what the writers did.
    int32_t next = 0;
    ASSERT_TRUE(db2_get_page0_int_att(7, 1, kDbNextBucketItem, next));
    ASSERT_EQ(next, 2);

    const auto writer = [&](int32_t user) {
        return [this, user] {
            // The fork inherits what the parent has read of database 7, including the next bucket
            // number 2. It is dropped before the child opens the files for itself.
            FAIL_CHILD_IF(!db2_remove_db_incore_data(7), 200);
            become_user("WRITER", user);
            FAIL_CHILD_IF(!open_for_writing(), 201);
            Reference reference{};
            FAIL_CHILD_IF(!take(reference), 202);
            FAIL_CHILD_IF(reference[1] != 1 || (reference[0] & 0x1FFF) != 7, 203);
            // The bucket number is the child's exit status; the failures start at 200 to stay
            // apart from the small numbers expected here.
            return reference[0] >> 13;
        };
    };
    Child first(writer(11));
    Child second(writer(12));
    const std::set<int> buckets{first.wait(), second.wait()};
    // Which writer gets the file first is open, so the buckets are compared as a set, and the
    // entries below are looked up by user instead of by position.
    EXPECT_EQ(buckets, (std::set<int>{2, 3}));

    EXPECT_EQ(header()[12], 4);
    const std::vector<int32_t> page = bucket_page();
    ASSERT_EQ(page[2], 8);
    std::map<int32_t, int32_t> holders;
    for (int32_t at = 3; at < 9; at += 3) {
        EXPECT_EQ(page[static_cast<std::size_t>(at) + 1], 1);
        holders[page[static_cast<std::size_t>(at) + 2]] = page[static_cast<std::size_t>(at)];
    }
    ASSERT_EQ(holders.size(), 2u);
    ASSERT_TRUE(holders.contains(11) && holders.contains(12));

    // Writer 11's work ends at sequence 57: its entry records it and is freed.
    const Reference reached{holders[11], 57};
    // Recording comes before freeing: the freed entry keeps sequence 57, from which the next
    // writer goes on.
    ASSERT_TRUE(update(reached, 11, 1)) << db_last_error();
    ASSERT_TRUE(update(reached, 11, 0)) << db_last_error();
    Reference reference{};
    ASSERT_TRUE(take(reference)) << db_last_error() << " " << db_error_detail();
    // The freed bucket is preferred to a new one: the next number stays 4 and the page keeps its
    // two entries, ending at word 8. Just the user word of writer 11's entry changes, to 42; it is
    // word 5 or word 8, depending on who came first.
    EXPECT_EQ(reference, reached);
    EXPECT_EQ(header()[12], 4);
    EXPECT_EQ(bucket_page()[2], 8);
    EXPECT_EQ(bucket_page()[page[5] == 11 ? 5 : 8], 42);
}

TEST_F(Buckets, TheFirstBucketOfANewMasterIsTheOneAfterItsExtractNumber) {
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    Reference reference{};
    ASSERT_TRUE(take(reference)) << db_last_error();
    // The master is extract 1, so its first bucket is 2 with sequence 1, and the next number goes
    // from 2 to 3.
    EXPECT_EQ(reference, (Reference{bucket_word(2), 1}));
    EXPECT_EQ(header()[12], 3);
    EXPECT_EQ(header()[96], 1);
    const std::vector<int32_t> page = bucket_page();
    EXPECT_EQ(std::vector<int32_t>(page.begin(), page.begin() + 6),
              (std::vector<int32_t>{1, -1, 5, bucket_word(2), 1, 42}));

    // The user's entry left by a session of the slot that is gone is taken
    // over as far as it was recorded.
    Reference again{};
    // The user's entry is found again, so the same reference comes back and the page still ends at
    // word 5.
    ASSERT_TRUE(take(again)) << db_last_error();
    EXPECT_EQ(again, reference);
    EXPECT_EQ(bucket_page()[2], 5);

    // A second bucket for the user while this process hands out the first is
    // a contradiction the kernel reports.
    int32_t size = 2;
    // Makes this process one that is already at sequence 5 of bucket 2. The entry on the page,
    // which the take before accepted, now counts as an error.
    ASSERT_TRUE(db2_set_db_arr_att(7, kDbSelNextReference, Reference{bucket_word(2), 5}, size));
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(take(reference));
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "INTERNAL CONSISTENCY ERROR:There is already an entry on page 1 for user 42\n");
    EXPECT_EQ(take_error(), 406);
    EXPECT_EQ(header()[12], 3);
}

TEST_F(Buckets, NoBucketIsTakenWhenTheNumbersOrThePageAreUsedUp) {
    // Bucket numbers end at 8191; a next number of 8192 is refused and neither the header nor the
    // page changes.
    poke(path("master.db"), 0, 12, 8192);
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    Reference reference{};
    EXPECT_FALSE(take(reference));
    EXPECT_EQ(take_error(), 504);
    EXPECT_EQ(header()[12], 8192);
    EXPECT_EQ(bucket_page()[2], 2);
    ASSERT_TRUE(db2_remove_db_incore_data(7));

    // 169 entries fill a page of 512 words.
    poke(path("master.db"), 0, 12, 200);
    fill_bucket_page(169);
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    EXPECT_FALSE(take(reference));
    EXPECT_EQ(take_error(), 514);
    EXPECT_EQ(bucket_page()[2], 509);
    // A refused take uses up no bucket number.
    EXPECT_EQ(header()[12], 200);
}

TEST_F(Buckets, ABucketIsNotTakenAfterEveryClaimWasRemoved) {
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    // Set after the database was opened, so the take has to look at the header as it is now on
    // disk.
    poke(path("master.db"), 0, 95, 1);
    Reference reference{};
    EXPECT_FALSE(take(reference));
    EXPECT_EQ(take_error(), 620);
    EXPECT_EQ(bucket_page()[2], 2);
}

TEST_F(Buckets, ADamagedLastWordOfTheBucketPageIsRefusedEverywhere) {
    // Valid values are 2, 5, 8 and so on up to 509. -1 and 0 lie below the empty page's 2, 4 and
    // 510 end inside an entry, and 512 ends a whole 170th entry but lies past the page's last
    // word, 511.
    for (const int32_t last : {-1, 0, 4, 510, 512, 100000}) {
        SCOPED_TRACE(last);
        poke(path("master.db"), 1, 2, last);
        ASSERT_TRUE(open_for_writing()) << db_last_error();
        Reference reference{};
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(take(reference));
        EXPECT_EQ(take_error(), 406);
        EXPECT_FALSE(update(Reference{-1, 0}, -1, 0));
        EXPECT_EQ(take_error(), 406);
        std::array<int32_t, 20> references{};
        int32_t count = 10;
        EXPECT_FALSE(db2_get_page0_ref_arr_att(7, 1, kDbBucketListItem, references, count));
        EXPECT_EQ(take_error(), 406);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(bucket_page()[2], last);
        ASSERT_TRUE(db2_remove_db_incore_data(7));
    }
}

TEST_F(Buckets, RecordingAndFreeingNeedAnEntryOfTheUser) {
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    // A reference of zeros names no bucket, so there is nothing to free and the call succeeds even
    // though user 11 has no entry.
    EXPECT_TRUE(update(Reference{0, 0}, 11, 0));
    EXPECT_FALSE(update(Reference{bucket_word(2), 5}, 11, 0));
    EXPECT_EQ(db_error_detail(), "Page 1 entry not found");
    EXPECT_EQ(take_error(), 574);
    // Anyone: nothing to match is no failure.
    EXPECT_TRUE(update(Reference{-1, 0}, -1, 0));
    EXPECT_EQ(header()[96], 1);
}

TEST_F(Buckets, TakingOutAFreeBucketRemovesItsEntryElseNumbersANewOne) {
    ASSERT_TRUE(open_for_writing()) << db_last_error();
    const std::array<Reference, 3> recorded{Reference{bucket_word(5), 9}, Reference{bucket_word(2), 30},
                                            Reference{bucket_word(8), 4}};
    for (const Reference& reference : recorded) {
        ASSERT_TRUE(db2_adjust_bucket_entry(7, 1, reference)) << db_last_error() << " " << db_error_detail();
    }
    // Bucket 8 is the highest recorded, so the next number becomes 9, although the buckets came in
    // the order 5, 2, 8.
    EXPECT_EQ(header()[12], 9);
    // A later sequence raises the entry; an earlier one leaves it.
    ASSERT_TRUE(db2_adjust_bucket_entry(7, 1, Reference{bucket_word(2), 44}));
    ASSERT_TRUE(db2_adjust_bucket_entry(7, 1, Reference{bucket_word(2), 3}));
    std::array<int32_t, 6> listed{};
    int32_t count = 3;
    ASSERT_TRUE(db_get_header_ref_array(7, 1, kDbBucketListItem, listed, count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(listed, (std::array<int32_t, 6>{bucket_word(5), 9, bucket_word(2), 44, bucket_word(8), 4}));
    // Room for two references is too little for three: the call fails and count comes back as the
    // number needed.
    count = 2;
    EXPECT_EQ(db_get_header_ref_array(7, 1, kDbBucketListItem, listed, count), 0);
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(count, 3);

    Reference reference{};
    // Returns no result, so the error code alone tells whether it worked. It takes the first entry
    // on the page, not the lowest bucket, and the later ones move up: bucket 2 is then at word 3
    // and the last word drops from 11 to 8.
    DFNDUB(7, 1, reference);
    ASSERT_EQ(take_error(), 0);
    EXPECT_EQ(reference, (Reference{bucket_word(5), 9}));
    EXPECT_EQ(bucket_page()[2], 8);
    EXPECT_EQ(bucket_page()[3], bucket_word(2));
    // Takes out bucket 2 and then bucket 8; the reference compared below is the second.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(db2_find_unused_bucket(7, 1, reference, 1));
    EXPECT_EQ(reference, (Reference{bucket_word(8), 4}));
    ASSERT_TRUE(db2_find_unused_bucket(7, 1, reference, 1));
    // With the page empty the bucket comes from the header's next number, 9, at sequence 1. The
    // header moves on to 10, but no entry is written.
    EXPECT_EQ(reference, (Reference{bucket_word(9), 1}));
    EXPECT_EQ(header()[12], 10);
    EXPECT_EQ(bucket_page()[2], 2);
}

TEST_F(Buckets, AnExtractHandsOutNoNewBucket) {
    make_extract("master.db", "extract.db", 7, 1, 2, true);
    // The working file, extract 2, comes first and its master after it. Both ways to a new bucket
    // are refused for the extract, with different codes.
    ASSERT_TRUE(open_for_writing({"extract.db", "master.db"}, {2, 1})) << db_last_error();
    Reference reference{};
    EXPECT_FALSE(take(reference, 2));
    EXPECT_EQ(take_error(), 601);
    EXPECT_FALSE(db2_find_unused_bucket(7, 2, reference, 1));
    EXPECT_EQ(take_error(), 600);
}

TEST_F(Buckets, AReferenceOfBucketOneIsKeptInTheHeaderOfAFileNotOpen) {
    int32_t token = open("master.db", "MODIFY");
    EXPECT_EQ(db_add_bucket(7, 1, token, Reference{7 + 8192, 25}), 1) << db_last_error();
    // Bucket 1 has its sequence in word 15 of the header rather than an entry on the page. It is
    // raised but not lowered: 3 after 25 leaves 25.
    EXPECT_EQ(header()[15], 25);
    EXPECT_EQ(db_add_bucket(7, 1, token, Reference{7 + 8192, 3}), 1);
    EXPECT_EQ(header()[15], 25);
    EXPECT_EQ(db_add_bucket(7, 1, token, Reference{bucket_word(30), 6}), 1);
    // Bucket 30 gets an entry, so the page ends at word 5, and the next number rises to 31 to stay
    // above it.
    EXPECT_EQ(header()[12], 31);
    EXPECT_EQ(bucket_page()[2], 5);
    EXPECT_FALSE(registered(7, 1));
    // A reference of no bucket would leave an entry no one can use.
    EXPECT_EQ(db_add_bucket(7, 1, token, Reference{7, 6}), 0);
    EXPECT_EQ(take_error(), 10);
    EXPECT_EQ(bucket_page()[2], 5);
    close(token);
}

}  // namespace
}  // namespace krv::testing
