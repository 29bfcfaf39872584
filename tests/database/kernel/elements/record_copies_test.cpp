// Copying a record with its lists to fresh chunks.
#include <gtest/gtest.h>

#include <numeric>

#include "element_fixture.h"

namespace krv::testing {
namespace {

using RecordCopies = ElementPages;

// The source gets both lists and a set lock flag before it is copied, so the copy has to duplicate
// the list chunks and not just the record's own words.
TEST_F(RecordCopies, ACopyHasTheRecordAndOwnChunksOfBothLists) {
    const Placed source = place(9, 14);
    source[11] = 111;
    source[12] = 112;
    source[13] = 113;
    std::vector<int32_t> attributes(30);
    std::iota(attributes.begin(), attributes.end(), 500);
    const Db4List da = list_of(attributes);
    const Db4List memb = list_of(members(12));
    ASSERT_TRUE(db4_store_list(&da, source.record(), kDb4DaListChunk, false, source.frame, 7));
    ASSERT_TRUE(db4_store_list(&memb, source.record(), kDb4MembersChunk, false, source.frame, 7));
    source[db4_record::kListCounts] |= static_cast<int32_t>(kDb4LockFlag);
    // Taken after the lists and the flag are in place, so the later comparison shows that copying
    // changes no word of the source.
    const std::vector<int32_t> before(source.record().begin(), source.record().end());
    const int32_t source_locks = db1_lock_count(source.frame);

    Placed copy;
    // The copy call fills in address, frame, page and offset but no length, so the length is set
    // by hand to the source's 14 words.
    copy.length = 14;
    ASSERT_TRUE(db4_copy_user_element(kDbno, source.address, true, copy.address, copy.frame, copy.page,
                                      copy.offset))
        << db_last_error() << " " << db_error_detail();
    held_.push_back(copy.frame);
    EXPECT_EQ(std::vector<int32_t>(source.record().begin(), source.record().end()), before);
    // The copy lies on the same page, held once more for the caller.
    EXPECT_EQ(copy.frame, source.frame);
    EXPECT_EQ(db1_lock_count(source.frame), source_locks + 1);
    EXPECT_NE(copy.address, source.address);
    EXPECT_EQ(db_address_offset(copy.address[1]), copy.offset);

    // Words 6 to 9 are left out because the list addresses lie there, and those must differ
    // between the two records.
    for (const int32_t word : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13}) {
        EXPECT_EQ(copy[word], source[word]) << word;
    }
    for (const int32_t kind : {kDb4DaListChunk, kDb4MembersChunk}) {
        const int32_t at = kind == kDb4DaListChunk ? db4_record::kDaAddress : db4_record::kMembersAddress;
        // Only the second address word, which carries the offset, has to differ: the new chunk may
        // lie on the same page as the old one. Equal contents at different offsets show a real
        // copy.
        EXPECT_NE(copy[at + 1], source[at + 1]);
        EXPECT_EQ(read_back(copy, kind), read_back(source, kind));
    }

    // Without keeping it locked, the copy's frame keeps only the page's lock.
    Placed second;
    ASSERT_TRUE(db4_copy_user_element(kDbno, source.address, false, second.address, second.frame,
                                      second.page, second.offset));
    // The one lock above source_locks is still the first copy's; the second copy adds none.
    EXPECT_EQ(db1_lock_count(second.frame), source_locks + 1);
}

TEST_F(RecordCopies, ARecordWithoutListsCopiesWithoutChunks) {
    const Placed source = place(4);
    // An address left behind without a count is not shared with the copy.
    source[db4_record::kDaAddress] = 77;
    Placed copy;
    copy.length = db4_record::kHeaderWords;
    ASSERT_TRUE(db4_copy_user_element(kDbno, source.address, false, copy.address, copy.frame, copy.page,
                                      copy.offset));
    EXPECT_EQ(copy[db4_record::kDaAddress], 0);
    EXPECT_EQ(copy[db4_record::kMembersAddress], 0);
    // Word 0 holds the page kind and the two records take their header words, so any list chunk
    // made for the copy would show up here as missing words.
    EXPECT_EQ(free_on_page(), 512 - 1 - 2 * db4_record::kHeaderWords);
}

TEST_F(RecordCopies, ADamagedRecordIsNotCopied) {
    const Placed source = place(4);
    struct Damage {
        const char* what;
        int32_t header;
        int32_t address_word;
    };
    // The first three cases damage the header and keep the good address. The last two keep a
    // plausible header of 11 words and damage the address: word 0 is the page kind, and 505 + 11 =
    // 516 runs past the page's 512 words.
    for (const Damage& damage :
         {Damage{"list chunk", db4_chunk_header(11, kDb4MembersChunk), source.address[1]},
          Damage{"short", db4_chunk_header(8, kDb4RecordChunk), source.address[1]},
          Damage{"past the page", db4_chunk_header(600, kDb4RecordChunk), source.address[1]},
          Damage{"address at word 0", db4_chunk_header(11, kDb4RecordChunk), db_address_word(0, 0)},
          Damage{"address at the page end", db4_chunk_header(11, kDb4RecordChunk), db_address_word(0, 505)}}) {
        SCOPED_TRACE(damage.what);
        source[db4_record::kHeader] = damage.header;
        const int32_t locks = db1_lock_count(source.frame);
        const int32_t free_before = free_on_page();
        std::array<int32_t, 2> address{source.address[0], damage.address_word};
        std::array<int32_t, 2> new_address{};
        int32_t frame = 0, offset = 0;
        DbPageBuffer page;
        EXPECT_FALSE(db4_copy_user_element(kDbno, address, false, new_address, frame, page, offset));
        EXPECT_EQ(take_error(), 551);
        // A refused copy must leave the page as it was, with no lock kept and no words taken.
        EXPECT_EQ(db1_lock_count(source.frame), locks);
        EXPECT_EQ(free_on_page(), free_before);
    }
}

}  // namespace
}  // namespace krv::testing
