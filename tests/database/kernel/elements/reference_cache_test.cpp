// The reference cache and the check of a reference.
#include <gtest/gtest.h>

#include "element_fixture.h"

namespace krv::testing {
namespace {

using References = ElementPages;

// It has static storage, so the span that a lookup hands back can be compared with it by address;
// the first test expects the same pointer, not equal words in a copy.
constexpr std::array<int32_t, 4> kDefinition{0, kElementType, 0, 0};

std::array<int32_t, 2> ref(int32_t dbno, int32_t sequence) { return {db_ref_word(dbno, 2), sequence}; }

TEST_F(References, TheCacheAnswersOnlyForTheSameReferenceBlockAndSession) {
    const std::array<int32_t, 2> address{40, db_address_word(3, 100)};
    db4_insert_ref(ref(7, 5), 3, 2, address, 17, kDefinition);
    std::array<int32_t, 2> found{};
    std::span<const int32_t> definition;
    // A hit answers the 17 given at the insert and fills both outputs; a miss answers 0.
    EXPECT_EQ(db4_locate_ref(ref(7, 5), 3, 2, found, definition), 17);
    EXPECT_EQ(found, address);
    EXPECT_EQ(definition.data(), kDefinition.data());
    // Each of these three lookups changes one part of the key and keeps the rest, so a mismatch in
    // that part alone must be enough for a miss.
    EXPECT_EQ(db4_locate_ref(ref(7, 5), 4, 2, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(7, 5), 3, 1, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(8, 5), 3, 2, found, definition), 0);

    // The cache has 1,000 slots by sequence: 1,005 takes the slot of 5.
    db4_insert_ref(ref(7, 1005), 3, 2, address, 18, kDefinition);
    EXPECT_EQ(db4_locate_ref(ref(7, 5), 3, 2, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(7, 1005), 3, 2, found, definition), 18);
    db4_remove_ref(ref(7, 5));  // empties the slot, whoever holds it
    EXPECT_EQ(db4_locate_ref(ref(7, 1005), 3, 2, found, definition), 0);
}

TEST_F(References, EntriesAreDroppedByDatabaseAndByTemporaryPage) {
    const std::array<int32_t, 2> on_file{40, db_address_word(3, 100)};
    const std::array<int32_t, 2> on_temporary{6, db_address_word(0, 100)};
    db4_insert_ref(ref(7, 1), 3, 2, on_file, 17, kDefinition);
    db4_insert_ref(ref(7, 2), 3, 2, on_temporary, 17, kDefinition);
    db4_insert_ref(ref(8, 3), 3, 2, on_file, 17, kDefinition);
    db4_insert_ref(ref(8, 4), 3, 2, on_temporary, 17, kDefinition);
    std::array<int32_t, 2> found{};
    std::span<const int32_t> definition;
    // Entries 2 and 4 go, one from each database, because their addresses were built with 0 as the
    // first argument of db_address_word; the database number plays no part here.
    db4_remove_refs_on_temp_pages();
    EXPECT_NE(db4_locate_ref(ref(7, 1), 3, 2, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(7, 2), 3, 2, found, definition), 0);
    EXPECT_NE(db4_locate_ref(ref(8, 3), 3, 2, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(8, 4), 3, 2, found, definition), 0);
    // Of database 8 only entry 3 is left by now, so its loss is due to this call, while entry 1 of
    // database 7 must survive both removals.
    db4_remove_refs_for_dbno(8);
    EXPECT_NE(db4_locate_ref(ref(7, 1), 3, 2, found, definition), 0);
    EXPECT_EQ(db4_locate_ref(ref(8, 3), 3, 2, found, definition), 0);
}

TEST_F(References, TheCacheIsAsLargeAsConfigured) {
    db5_finish();
    // Keys and values pair up by position, so kDbKeyLookupSize gets the 10 that both table sizes
    // are checked against below.
    const std::array<int32_t, 3> keys{kDbKeyJunkToken, kDbKeyIncorePages, kDbKeyLookupSize};
    const std::array<int32_t, 3> values{junk, 500, 10};
    ASSERT_TRUE(db5_configure(keys, values, 3, "TESTER", 42, nullptr, nullptr, note_disc_full))
        << db_last_error();
    EXPECT_EQ(db4_elements().rqlu.size(), 10U);
    EXPECT_EQ(db4_elements().session_cache.size(), 10U);
    // A database number of -1 marks a session entry that is not in use.
    EXPECT_EQ(db4_elements().session_cache[3].dbno, -1);
    const std::array<int32_t, 2> address{40, db_address_word(3, 100)};
    db4_insert_ref(ref(7, 3), 3, 2, address, 17, kDefinition);
    // With 10 slots, sequence 13 falls on slot 3 (13 mod 10) and pushes out sequence 3. With 1,000
    // slots the two would not meet.
    db4_insert_ref(ref(7, 13), 3, 2, address, 18, kDefinition);
    std::array<int32_t, 2> found{};
    std::span<const int32_t> definition;
    EXPECT_EQ(db4_locate_ref(ref(7, 3), 3, 2, found, definition), 0);
}

TEST(ReferenceCheck, RefusesWhatCannotNameAnElement) {
    struct Case {
        int32_t word0;
        int32_t word1;
        bool valid;
    };
    // The first word may go up to 67108863 (2^26 - 1), and 2^26 + 1 is refused. A second word of 0
    // is accepted, a negative one is not, and database number 0 is refused even with a sequence of
    // 1.
    for (const Case& c : {Case{db_ref_word(1, 0), 1, true}, Case{67108863, 0, true},
                          Case{67108864 + 1, 1, false}, Case{-1, 1, false}, Case{db_ref_word(7, 3), -1, false},
                          Case{db_ref_word(0, 3), 1, false}, Case{0, 0, false}}) {
        const std::array<int32_t, 2> reference{c.word0, c.word1};
        EXPECT_EQ(db4_check_reference(reference, "4SCEFER"), c.valid) << c.word0 << "/" << c.word1;
        if (!c.valid) {
            // The detail starts with the caller's name as passed in and shows both words as signed
            // decimals, so -1 appears as -1.
            EXPECT_EQ(db_error_detail(),
                      "4SCEFER:Reference is =" + std::to_string(c.word0) + "/" + std::to_string(c.word1));
            EXPECT_EQ(take_error(), 10);
        }
    }
}

}  // namespace
}  // namespace krv::testing
