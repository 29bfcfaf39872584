// Lists read from and stored into chunks on element pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "database/kernel/control/kernel_shortcuts.h"
#include "element_fixture.h"

namespace krv::testing {
namespace {

using ElementLists = ElementPages;

// Gives n rising words. As long as they start above 0 none of them is zero, so the zeros that fill
// the rest of a chunk can be told from data.
std::vector<int32_t> counting(int32_t n, int32_t from = 1) {
    std::vector<int32_t> words(static_cast<std::size_t>(n));
    std::iota(words.begin(), words.end(), from);
    return words;
}

// A chunk spends 5 words on its header. With 9 words left and a minimum of 7, the first chunk
// takes all 9 and holds 4 data words, and the other 6 go to a chunk of 6 + 5 = 11 on a fresh page.
// With a minimum of 21 the 9 words are passed over, and the 15 words needed are raised to 21.
TEST_F(ElementLists, ANewChunkTakesThePageLeftWhenTheMinimumFitsElseAFreshPage) {
    struct Case {
        int32_t minimum;
        std::vector<int32_t> lengths;  // of the chunks, in chain order
        std::vector<int32_t> offsets;
    };
    for (const Case& c : {Case{7, {9, 11}, {503, 1}}, Case{21, {21}, {1}}}) {
        SCOPED_TRACE(c.minimum);
        // Each case starts on a page of its own. The record is placed before the page is filled
        // up, so that exactly 9 words are left when the list is stored.
        db4_init_element_page();
        const Placed element = place(1);
        leave_free(9);
        const Db4List list = list_of(counting(10));
        ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4DaListChunk, false, element.frame, c.minimum))
            << db_last_error();
        const std::vector<FoundChunk> chunks = chain(element, kDb4DaListChunk);
        ASSERT_EQ(chunks.size(), c.lengths.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].length, c.lengths[i]);
            EXPECT_EQ(chunks[i].kind, kDb4DaListChunk);
            EXPECT_EQ(db_address_offset(chunks[i].address[1]), c.offsets[i]);
        }
        // The first chunk lies on the page of the record only when it fitted there.
        EXPECT_EQ(chunks.front().address[0] == element.address[0], c.minimum == 7);
        // The expected data is padded with zeros to the room of the chunk: 9 - 5 = 4 words leave
        // no padding, while 21 - 5 = 16 words hold the ten given and six zeros.
        std::vector<int32_t> first_data = c.minimum == 7 ? counting(4) : counting(10);
        first_data.resize(static_cast<std::size_t>(c.lengths.front() - 5), 0);
        EXPECT_EQ(chunks.front().data, first_data);
        // The count is the list's own words, not the room of its chunks, which is how the padding
        // is left out when the list is read back.
        EXPECT_EQ(count_field(element, kDb4DaListChunk), 10);
        EXPECT_EQ(read_back(element, kDb4DaListChunk), counting(10));
    }
}

TEST_F(ElementLists, AnEmptyCountGivesNoListOrAnEmptyOneToGrow) {
    const Placed element = place(1);
    Db4List* list = nullptr;
    // The third argument asks for a list that can grow. Without it an empty count gives a null
    // list and still succeeds, so a caller has to check the pointer as well as the result.
    ASSERT_TRUE(db4_get_list(element.record(), kDb4MembersChunk, false, nullptr, list));
    EXPECT_EQ(list, nullptr);
    ASSERT_TRUE(db4_get_list(element.record(), kDb4MembersChunk, true, nullptr, list));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->used, 0);
    // The capacity counts 4 header words on top of the 64 words of room an empty list starts with.
    EXPECT_EQ(list->capacity, 68);
    EXPECT_EQ(list->words.size(), 64U);
    db4_free_list(list);
    EXPECT_EQ(list, nullptr);

    // Read to grow, a list gets a quarter more room.
    const Db4List stored = list_of(members(40));
    ASSERT_TRUE(db4_store_list(&stored, element.record(), kDb4MembersChunk, false, element.frame, 7));
    ASSERT_TRUE(db4_get_list(element.record(), kDb4MembersChunk, true, nullptr, list));
    // A quarter of 40 words is 10 more, and the 4 header words come on top.
    EXPECT_EQ(list->capacity, 40 + 10 + 4);
    EXPECT_EQ(list->changed, 0);
    EXPECT_EQ(list->use_count, 0);
    EXPECT_EQ(std::vector<int32_t>(list->data().begin(), list->data().end()), members(40));
    db4_free_list(list);
}

// Lists let go are kept for the next reads: a list read after a longer one
// was let go, changed and shared, is the same as one read with nothing kept.
TEST_F(ElementLists, AListReadAfterOthersWereLetGoIsAsOneJustMade) {
    const Placed long_one = place(1);
    const Placed short_one = place(2);
    const Db4List many = list_of(members(300));
    const Db4List few = list_of(members(6));
    ASSERT_TRUE(db4_store_list(&many, long_one.record(), kDb4MembersChunk, false, long_one.frame, 7));
    ASSERT_TRUE(db4_store_list(&few, short_one.record(), kDb4MembersChunk, false, short_one.frame, 7));
    struct Seen {
        int32_t used, capacity, changed, use_count;
        std::vector<int32_t> words;
        bool operator==(const Seen&) const = default;
    };
    // Reads and lets go three lists, each left marked as changed, shared and filled with -1, then
    // reads the short one. Anything carried over from a list let go would show in what is
    // returned.
    const auto read_after_others = [&](bool grow) {
        for (const Placed* other : {&long_one, &short_one, &long_one}) {
            Db4List* list = nullptr;
            EXPECT_TRUE(db4_get_list(other->record(), kDb4MembersChunk, true, nullptr, list));
            list->changed = 1;
            list->use_count = 3;
            // Fills the whole vector, the spare room included, because leftovers past the used
            // words are the ones a check of the data alone would miss.
            std::fill(list->words.begin(), list->words.end(), -1);
            db4_free_list(list);
        }
        Db4List* list = nullptr;
        EXPECT_TRUE(db4_get_list(short_one.record(), kDb4MembersChunk, grow, nullptr, list));
        // Everything is copied out before the list is let go, since it may not be used after that.
        // The words are taken from the full vector rather than from data(), so the spare room is
        // compared too.
        const Seen seen{list->used, list->capacity, list->changed, list->use_count,
                        std::vector<int32_t>(list->words.begin(), list->words.end())};
        db4_free_list(list);
        return seen;
    };
    for (const bool grow : {false, true}) {
        SCOPED_TRACE(grow);
        // The first reading, with the shortcuts off, is the measure for the second with them on.
        // This order also leaves them switched on when the test ends.
        db_set_kernel_shortcuts(false);
        const Seen fresh = read_after_others(grow);
        db_set_kernel_shortcuts(true);
        const Seen kept = read_after_others(grow);
        EXPECT_EQ(kept, fresh);
        std::vector<int32_t> words = members(6);
        // Six words read to grow get 6 / 4 = 1 word more, which must be zero. Read without
        // growing, the vector is exactly six words long.
        words.resize(static_cast<std::size_t>(grow ? 6 + 1 : 6), 0);
        EXPECT_EQ(fresh.words, words);
        EXPECT_EQ(fresh.changed, 0);
        EXPECT_EQ(fresh.use_count, 0);
    }
}

TEST_F(ElementLists, StoringAnEmptyListLeavesNoAddressAndNoCount) {
    const Placed element = place(1);
    const Db4List list = list_of(counting(30));
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4DaListChunk, false, element.frame, 7));
    // Makes sure there is an address to clear, as the checks below would otherwise pass on a
    // record that had no list.
    ASSERT_NE(element[db4_record::kDaAddress + 1], 0);
    // One word holds both counts: the members count in the low 14 bits and this list's count in
    // the 14 bits above. Setting 5 and the lock flag beside the count of 30 shows whether clearing
    // one field touches its neighbours.
    element[db4_record::kListCounts] |= static_cast<int32_t>(kDb4LockFlag) | 5;

    const Db4List empty = list_of({});
    // An empty list and a null pointer mean the same. The second pass also stores nothing over a
    // record that already has no list.
    for (const Db4List* given : {&empty, static_cast<const Db4List*>(nullptr)}) {
        ASSERT_TRUE(db4_store_list(given, element.record(), kDb4DaListChunk, false, element.frame, 7));
        EXPECT_EQ(element[db4_record::kDaAddress], 0);
        EXPECT_EQ(element[db4_record::kDaAddress + 1], 0);
        EXPECT_EQ(count_field(element, kDb4DaListChunk), 0);
        // The members count and the lock flag stay.
        EXPECT_EQ(element[db4_record::kListCounts], static_cast<int32_t>(kDb4LockFlag) | 5);
    }
}

TEST_F(ElementLists, StoringAgainFillsTheChunksThereAreBeforeNewOnes) {
    const Placed element = place(1);
    // Twenty words make one chunk of 25, whose 20 data words are the room the two later stores
    // have to work with.
    const Db4List first = list_of(counting(20));
    ASSERT_TRUE(db4_store_list(&first, element.record(), kDb4DaListChunk, false, element.frame, 7));
    const std::vector<FoundChunk> before = chain(element, kDb4DaListChunk);
    ASSERT_EQ(before.size(), 1U);

    // Shorter: the chunk keeps its length, its tail becomes zero.
    const Db4List shorter = list_of(counting(12, 100));
    ASSERT_TRUE(db4_store_list(&shorter, element.record(), kDb4DaListChunk, false, element.frame, 7));
    std::vector<FoundChunk> after = chain(element, kDb4DaListChunk);
    ASSERT_EQ(after.size(), 1U);
    // The address stays the same, so the shorter list was written over the old chunk and not put
    // into a new one.
    EXPECT_EQ(after[0].address, before[0].address);
    std::vector<int32_t> expected = counting(12, 100);
    expected.resize(20, 0);
    EXPECT_EQ(after[0].data, expected);
    EXPECT_EQ(read_back(element, kDb4DaListChunk), counting(12, 100));

    // Longer: the old chunk is filled, a new one takes the rest.
    const Db4List longer = list_of(counting(50, 200));
    ASSERT_TRUE(db4_store_list(&longer, element.record(), kDb4DaListChunk, false, element.frame, 7));
    after = chain(element, kDb4DaListChunk);
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(after[0].address, before[0].address);
    EXPECT_EQ(after[0].data, counting(20, 200));
    // The old chunk takes 20 of the 50 words, and the remaining 30 with a 5-word header make 35.
    EXPECT_EQ(after[1].length, 35);
    EXPECT_EQ(read_back(element, kDb4DaListChunk), counting(50, 200));
}

// The fourth argument of the store asks for growth in place. Three words need a chunk of 8, which
// the minimum raises to 21. The 40 words then need 45, and the chunk can be widened where it lies
// because nothing follows it on the page.
TEST_F(ElementLists, GrowingInPlaceWidensTheLastChunkOfThePage) {
    const Placed element = place(1);
    const Db4List first = list_of(counting(3));
    ASSERT_TRUE(db4_store_list(&first, element.record(), kDb4DaListChunk, true, element.frame, 21));
    ASSERT_EQ(chain(element, kDb4DaListChunk).front().length, 21);
    const Db4List wider = list_of(counting(40));
    ASSERT_TRUE(db4_store_list(&wider, element.record(), kDb4DaListChunk, true, element.frame, 21));
    const std::vector<FoundChunk> chunks = chain(element, kDb4DaListChunk);
    ASSERT_EQ(chunks.size(), 1U);
    EXPECT_EQ(chunks[0].length, 45);
    EXPECT_EQ(chunks[0].data, counting(40));

    // A list that would run off the page is refused, the chunk as it was.
    const Db4List too_wide = list_of(counting(500));
    ASSERT_FALSE(db4_store_list(&too_wide, element.record(), kDb4DaListChunk, true, element.frame, 21));
    EXPECT_EQ(take_error(), 628);
    EXPECT_EQ(chain(element, kDb4DaListChunk)[0].length, 45);
}

TEST_F(ElementLists, LongMembersListsAreCountedByWalkingTheirChunks) {
    const Placed element = place(1);
    // The count field has 14 bits, so 16383 is the most it can say. For a members list that value
    // means that the length has to be found by walking the chunks, as it does for these 16400
    // words.
    Db4List list = list_of(members(16400));
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
    EXPECT_EQ(count_field(element, kDb4MembersChunk), 16383);
    EXPECT_GT(chain(element, kDb4MembersChunk).size(), 30U);
    EXPECT_EQ(read_back(element, kDb4MembersChunk), members(16400));

    // Zero pairs closing the last chunk are not counted.
    list.words[16396] = list.words[16397] = list.words[16398] = list.words[16399] = 0;
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
    EXPECT_EQ(read_back(element, kDb4MembersChunk), members(16396));

    // Stored again shorter, ending where a chunk ends: the chunks after it
    // are not counted.
    Db4List longer = list_of(members(17000));
    ASSERT_TRUE(db4_store_list(&longer, element.record(), kDb4MembersChunk, false, element.frame, 7));
    list = list_of(members(16400));
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
    EXPECT_EQ(read_back(element, kDb4MembersChunk), members(16400));

    // Ending inside a chunk that began at an odd word of the list, the zero
    // pairs after it are still counted off in whole members.
    db4_init_element_page();
    const Placed other = place(2);
    // The longer list is stored first on a fresh page, so the chunk boundaries fall elsewhere than
    // for the first element and the shorter list ends within a chunk.
    ASSERT_TRUE(db4_store_list(&longer, other.record(), kDb4MembersChunk, false, other.frame, 7));
    list.words[16396] = list.words[16397] = list.words[16398] = list.words[16399] = 0;
    ASSERT_TRUE(db4_store_list(&list, other.record(), kDb4MembersChunk, false, other.frame, 7));
    EXPECT_EQ(read_back(other, kDb4MembersChunk), members(16396));

    // The shared copy buffer grows to hold it.
    Db4List* read = nullptr;
    // When a list is passed in, the words are read into it and the same list is handed back. It
    // belongs to the caller, so it is not let go here as the lists made by the call are.
    ASSERT_TRUE(db4_get_list(other.record(), kDb4MembersChunk, false, &db4_scratch_list(), read));
    EXPECT_EQ(read, &db4_scratch_list());
    EXPECT_EQ(read->used, 16396);
}

TEST_F(ElementLists, ADaListTooLongToCountIsRefusedAndNothingWritten) {
    const Placed element = place(1);
    // A list of this kind is not counted by walking, so the full field, 16383, cannot serve as its
    // count. 16382 is the longest it takes, and one word more is refused.
    const Db4List short_list = list_of(counting(16382));
    ASSERT_TRUE(db4_store_list(&short_list, element.record(), kDb4DaListChunk, false, element.frame, 7));
    const std::vector<int32_t> record_before(element.record().begin(), element.record().end());
    // Together with the copy of the record, the free words show that the refusal comes before any
    // chunk is taken: a store that failed later would have used up room on the page.
    const int32_t free_before = free_on_page();
    const Db4List long_list = list_of(counting(16383));
    EXPECT_FALSE(db4_store_list(&long_list, element.record(), kDb4DaListChunk, false, element.frame, 7));
    EXPECT_EQ(take_error(), 628);
    EXPECT_EQ(std::vector<int32_t>(element.record().begin(), element.record().end()), record_before);
    EXPECT_EQ(free_on_page(), free_before);
    EXPECT_EQ(read_back(element, kDb4DaListChunk), counting(16382));
}

TEST_F(ElementLists, AListOfAPageThatMayNotChangeIsRefused) {
    open_template();
    make_master("master.db", kDbno, 1, 0);
    int32_t token = open("master.db");
    ASSERT_TRUE(db1_open_extract_file(kDbno, 1, token, -1));
    // A page of the file as saved, not copied for this session.
    DbPageBuffer page;
    const std::array<int32_t, 2> pgid{kDbMasterIndexTablePage, 1};
    const int32_t frame = db1_get_page(kDbno, pgid, 1, 0, page);
    ASSERT_NE(frame, 0);
    // The record is an ordinary vector in memory. The frame passed with it tells the store which
    // page would be written to, and that page is what gets the list refused.
    std::vector<int32_t> record(db4_record::kHeaderWords, 0);
    record[db4_record::kReference] = db_ref_word(kDbno, 1);
    const Db4List list = list_of(counting(4));
    EXPECT_FALSE(db4_store_list(&list, record, kDb4DaListChunk, false, frame, 7));
    EXPECT_EQ(take_error(), 630);
    // The count is still zero, so the record was not touched before the page was checked.
    EXPECT_EQ(record[db4_record::kListCounts], 0);
    db1_unlock_page(frame);
    ASSERT_TRUE(db1_unset_token(kDbno, 1));
    close(token);
}

TEST_F(ElementLists, DamagedChunksAndAddressesGiveErrorsNotWildReads) {
    // One row is one kind of damage to a freshly stored list. The stored chunk has 10 data words
    // and a length of 15, so headers that keep the 15 are wrong in their kind alone.
    struct Damage {
        const char* what;
        int32_t word;  // of the first chunk; -1: the record's list address
        int32_t value;
        int32_t count;  // the count field put in the record afterwards, 0: as stored
    };
    // A length of 4 is below the 5 header words, and 600 runs off the page. Some rows raise the
    // count because a count of 10 is met by the first chunk, and its link would not be followed.
    // With 40 the chain ends or loops too early, and with 16383 the loop has to be caught while
    // counting.
    const std::vector<Damage> damages{
        {"kind", 0, db4_chunk_header(15, kDb4MembersChunk), 0},
        {"record kind", 0, db4_chunk_header(15, kDb4RecordChunk), 0},
        {"length under the header", 0, db4_chunk_header(4, kDb4DaListChunk), 0},
        {"length past the page", 0, db4_chunk_header(600, kDb4DaListChunk), 0},
        {"chain too short for its count", 0, db4_chunk_header(15, kDb4DaListChunk), 40},
        {"chunk of another element", 1, db_ref_word(kDbno, 2), 0},
        {"next back to itself", 3, 0, 40},
        {"walked chain back to itself", 3, 0, 16383},
        {"address at word 0", -1, db_address_word(0, 0), 0},
        {"address past the page", -1, db_address_word(0, 510), 0},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh page and record for every row keep the damage of one from reaching the next.
        db4_init_element_page();
        const Placed element = place(1);
        const Db4List list = list_of(counting(10));
        ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4DaListChunk, false, element.frame, 7));
        std::array<int32_t, 2> first{element[db4_record::kDaAddress], element[db4_record::kDaAddress + 1]};
        if (damage.word == -1) {
            // Changes the second word of the address, which holds the offset. The page number
            // stays right.
            element[db4_record::kDaAddress + 1] = damage.value;
        } else {
            DbPageBuffer page = page_at(first[0], db_address_extract(first[1]));
            const auto at = static_cast<std::size_t>(db_address_offset(first[1]) + damage.word);
            // For the link, the chunk's own address is written into words 3 and 4, and the value
            // in the row is not used, since the address is known only after the store.
            page[at] = damage.word == 3 ? first[0] : damage.value;
            if (damage.word == 3) page[at + 1] = first[1];
        }
        if (damage.count != 0) {
            // Replaces the whole word, so the members count becomes 0 and this list's count, 14
            // bits up, is the one given.
            element[db4_record::kListCounts] = damage.count << 14;
        }
        Db4List* read = nullptr;
        EXPECT_FALSE(db4_get_list(element.record(), kDb4DaListChunk, false, nullptr, read));
        EXPECT_EQ(read, nullptr);
        EXPECT_EQ(take_error(), 551);
        // A store goes through the chunks already there to fill them again, so it meets the same
        // damage. The rows that change the count are checked for reading alone.
        if (damage.count == 0) {
            EXPECT_FALSE(db4_store_list(&list, element.record(), kDb4DaListChunk, false, element.frame, 7));
            EXPECT_EQ(take_error(), 551);
        }
    }
}

// A members list of a hundred thousand, counted by walking its hundreds of
// chunks: a chunk damaged half way along is refused where it lies, with the
// address the walk stopped at, whether it is of another kind, of another
// element, leads out of its page or back to a chunk passed before; the same
// list undamaged reads whole again afterwards.
TEST_F(ElementLists, ADamagedChunkFarAlongALongListIsRefusedWhereItLies) {
    db4_init_element_page();
    const Placed element = place(1);
    // A hundred thousand members of two words each, far past what the count field can hold, so
    // both reading and storing depend on the walk.
    const std::vector<int32_t> words = members(200'000);
    const Db4List list = list_of(words);
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
    ASSERT_EQ(count_field(element, kDb4MembersChunk), 16383);
    std::vector<std::array<int32_t, 2>> addresses;
    // Collects the addresses of the chunks while the chain is still whole, following the link in
    // words 3 and 4 until it is 0, 0. The loop moves on in its body.
    for (std::array<int32_t, 2> at{element[db4_record::kMembersAddress], element[db4_record::kMembersAddress + 1]};
         at[0] != 0 || at[1] != 0;) {
        addresses.push_back(at);
        const DbPageBuffer page = page_at(at[0], db_address_extract(at[1]));
        const auto offset = static_cast<std::size_t>(db_address_offset(at[1]));
        at = {page[offset + 3], page[offset + 4]};
    }
    // Guards the point of the test: the middle chunk must lie far along the chain, and chunk 10
    // well before it.
    ASSERT_GT(addresses.size(), 300u);
    const std::array<int32_t, 2> damaged = addresses[addresses.size() / 2];
    const std::array<int32_t, 2> passed = addresses[10];
    struct Damage {
        const char* what;
        int32_t word;   // of the damaged chunk
        std::array<int32_t, 2> value;  // its new words there
        std::array<int32_t, 2> stopped;  // the address the refusal names
    };
    // Same page and extract as the damaged chunk, but at an offset where no chunk can lie.
    const std::array<int32_t, 2> out_of_page{damaged[0], db_address_word(db_address_extract(damaged[1]), 510)};
    const std::vector<Damage> damages{
        {"another kind", 0, {db4_chunk_header(15, kDb4DaListChunk), 0}, damaged},
        {"another element's", 1, {db_ref_word(kDbno, 2), 1}, damaged},
        {"next out of its page", 3, out_of_page, out_of_page},
        {"next back to a chunk passed", 3, passed, passed},
    };
    // A chunk wrong in itself is named by its own address. A wrong link is noticed one step later,
    // so the refusal names the address the link leads to: the one out of the page, or the chunk
    // visited a second time.
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        DbPageBuffer page = page_at(damaged[0], db_address_extract(damaged[1]));
        const auto at = static_cast<std::size_t>(db_address_offset(damaged[1]) + damage.word);
        // Damage to the header changes one word, the other kinds change two. For the header the
        // second kept word is a filler and is not written back.
        const std::array<int32_t, 2> kept{page[at], damage.word == 0 ? page[at] : page[at + 1]};
        page[at] = damage.value[0];
        if (damage.word != 0) page[at + 1] = damage.value[1];
        const std::string refusal =
            "4RC:Chunk address is " + std::to_string(damage.stopped[0]) + " " + std::to_string(damage.stopped[1]);
        Db4List* read = nullptr;
        EXPECT_FALSE(db4_get_list(element.record(), kDb4MembersChunk, false, nullptr, read));
        EXPECT_EQ(read, nullptr);
        EXPECT_EQ(std::string(db_error_detail()), refusal);
        EXPECT_EQ(take_error(), 551);
        EXPECT_FALSE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
        EXPECT_EQ(std::string(db_error_detail()), refusal);
        EXPECT_EQ(take_error(), 551);
        // The words are put back before the next row, so that each refusal comes from a single
        // damage. Reading the whole list then shows that the refused read and store left the chain
        // usable.
        page[at] = kept[0];
        if (damage.word != 0) page[at + 1] = kept[1];
        EXPECT_EQ(read_back(element, kDb4MembersChunk), words);
    }
}

// Members are two words each: a count field that is odd was not written by a
// store.
TEST_F(ElementLists, AMembersListOfAnOddCountIsDamaged) {
    db4_init_element_page();
    const Placed element = place(1);
    const Db4List list = list_of(counting(4));
    ASSERT_TRUE(db4_store_list(&list, element.record(), kDb4MembersChunk, false, element.frame, 7));
    // Three is well within the chunk's room of four words, so the odd count is the one thing wrong
    // here. Writing the whole word leaves the other list's count at 0.
    element[db4_record::kListCounts] = 3;
    Db4List* read = nullptr;
    EXPECT_FALSE(db4_get_list(element.record(), kDb4MembersChunk, false, nullptr, read));
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(take_error(), 551);
}

}  // namespace
}  // namespace krv::testing
