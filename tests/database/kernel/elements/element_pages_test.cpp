// Chunks given out on the new element page, and the partly filled page that
// a database continues from its header page.
#include <gtest/gtest.h>

#include "element_fixture.h"

namespace krv::testing {
namespace {

TEST_F(ElementPages, ChunksArePackedOnAPageUntilTheMinimumNoLongerFits) {
    std::array<int32_t, 2> pgid{};
    int32_t free_words = 0;
    db4_get_nep_info(pgid, free_words);
    EXPECT_EQ(free_words, -1);  // closed after the start

    std::array<int32_t, 2> address{};
    int32_t frame = 0, offset = 0, given = 0;
    DbPageBuffer page;
    ASSERT_TRUE(db4_create_element(20, 7, 1, address, frame, offset, page, given));
    EXPECT_EQ(page[0], kDbElementPageKind);
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(given, 20);
    EXPECT_EQ(db_address_extract(address[1]), kDbTemporaryExtract);
    EXPECT_EQ(db_address_offset(address[1]), 1);
    // The page's own lock and the caller's.
    EXPECT_EQ(db1_lock_count(frame), 2);
    db1_unlock_page(frame);
    const int32_t first_page = address[0];

    // The larger of requested and minimum, up to what is left.
    ASSERT_TRUE(db4_create_element(5, 30, 0, address, frame, offset, page, given));
    EXPECT_EQ(offset, 21);
    EXPECT_EQ(given, 30);
    ASSERT_TRUE(db4_create_element(1000, 7, 0, address, frame, offset, page, given));
    EXPECT_EQ(offset, 51);
    EXPECT_EQ(given, 512 - 51);
    db4_get_nep_info(pgid, free_words);
    EXPECT_EQ(free_words, 0);
    EXPECT_EQ(pgid, (std::array<int32_t, 2>{first_page, 0}));

    // A minimum beyond the words left starts a page whose first chunk is at word 1.
    ASSERT_TRUE(db4_create_element(3, 3, 0, address, frame, offset, page, given));
    EXPECT_NE(address[0], first_page);
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(page[0], kDbElementPageKind);
    // The page given up is no longer held.
    int32_t locks = -1;
    DbPageBuffer old;
    EXPECT_NE(db1_is_page_incore(0, std::array<int32_t, 2>{first_page, 0}, locks, old), 0);
    EXPECT_EQ(locks, 0);

    // Closing the page gives up its frame; the next chunk starts another.
    db4_init_element_page();
    EXPECT_EQ(db1_lock_count(frame), 0);
    ASSERT_TRUE(db4_create_element(3, 3, 0, address, frame, offset, page, given));
    EXPECT_EQ(offset, 1);
}

class PartlyFilledPage : public ElementPages {
protected:
    // A master with an element page 5 whose chunks end at word 412, recorded
    // in its header page with the words left as given; opened through the
    // page layer.
    void make(int32_t free_words, int32_t kind = kDbElementPageKind) {
        if (!template_open_) open_template();
        template_open_ = true;
        const std::string name = "master" + std::to_string(++made_) + ".db";
        make_master(name, kDbno, 1, kDbAccessOverwrite);
        std::vector<int32_t> words = file_words(path(name));
        words.resize(6 * kPageWords, 0);
        words[5 * kPageWords] = kind;
        words[5 * kPageWords + 1] = db4_chunk_header(411, kDb4RecordChunk);
        words[db_header::kFillingPage] = 5;
        words[db_header::kFillingPage + 1] = 1;
        words[db_header::kFillingNextWord] = free_words;
        write_file_words(path(name), words);
        token = open(name);
        ASSERT_TRUE(db1_open_extract_file(kDbno, 1, token, -1)) << db_last_error();
    }
    // Closes the file again.
    void drop() {
        db4_init_element_page();
        if (token == 0) return;
        db1_unset_token(kDbno, 1);
        close(token);
        token = 0;
    }
    void TearDown() override {
        drop();
        ElementPages::TearDown();
    }
    static std::span<int32_t> header() { return page_at(0, 1); }
    int32_t token = 0;
    bool template_open_ = false;
    int made_ = 0;
};

TEST_F(PartlyFilledPage, TheRecordedPageIsFilledOnAndTheHeaderForgetsIt) {
    make(100);
    ASSERT_TRUE(db4_set_part_element_page(kDbno, 1)) << db_last_error();
    std::array<int32_t, 2> pgid{};
    int32_t free_words = 0;
    db4_get_nep_info(pgid, free_words);
    EXPECT_EQ(pgid, (std::array<int32_t, 2>{5, 1}));
    EXPECT_EQ(free_words, 100);
    EXPECT_EQ(header()[db_header::kFillingNextWord], 0);
    EXPECT_EQ(header()[db_header::kFillingPage], -1);
    EXPECT_EQ(header()[db_header::kFillingPage + 1], -1);
    // The header page is given back; the element page is held.
    int32_t locks = -1;
    DbPageBuffer buffer;
    db1_is_page_incore(kDbno, std::array<int32_t, 2>{0, 1}, locks, buffer);
    EXPECT_EQ(locks, 0);
    db1_is_page_incore(kDbno, std::array<int32_t, 2>{5, 1}, locks, buffer);
    EXPECT_EQ(locks, 1);

    std::array<int32_t, 2> address{};
    int32_t frame = 0, offset = 0, given = 0;
    DbPageBuffer page;
    ASSERT_TRUE(db4_create_element(10, 10, 0, address, frame, offset, page, given));
    EXPECT_EQ(offset, 412);
    EXPECT_EQ(address, (std::array<int32_t, 2>{5, db_address_word(1, 412)}));
}

TEST_F(PartlyFilledPage, NoWordsLeftOrAClosedPageMeanNoPage) {
    for (const int32_t recorded : {0, -1}) {
        SCOPED_TRACE(recorded);
        make(recorded);
        ASSERT_TRUE(db4_set_part_element_page(kDbno, 1)) << db_last_error();
        std::array<int32_t, 2> pgid{};
        int32_t free_words = -5;
        db4_get_nep_info(pgid, free_words);
        EXPECT_EQ(free_words, 0);
        std::array<int32_t, 2> address{};
        int32_t frame = 0, offset = 0, given = 0;
        DbPageBuffer page;
        ASSERT_TRUE(db4_create_element(10, 10, 0, address, frame, offset, page, given));
        EXPECT_EQ(offset, 1);
        EXPECT_EQ(db_address_extract(address[1]), 0);
        drop();
    }
}

// The header page names a page of its file: a temporary page, or one past
// the file's end, is a damaged file.
TEST_F(PartlyFilledPage, APageOutsideTheFileIsADamagedFile) {
    for (const auto& [page, extract] : {std::pair{5, 0}, std::pair{6, 1}, std::pair{1, 1}}) {
        make(100);
        header()[db_header::kFillingPage] = page;
        header()[db_header::kFillingPage + 1] = extract;
        EXPECT_FALSE(db4_set_part_element_page(kDbno, 1)) << page << " " << extract;
        EXPECT_EQ(take_error(), 511) << page << " " << extract;
        drop();
    }
}

TEST_F(PartlyFilledPage, ADamagedRecordIsAConsistencyError) {
    // 511 words left would give out the words of the page's record again.
    for (const auto& [recorded, kind] : {std::pair{512, kDbElementPageKind}, std::pair{100, kDbTablePageKind},
                                         std::pair{511, kDbElementPageKind}}) {
        make(recorded, kind);
        EXPECT_FALSE(db4_set_part_element_page(kDbno, 1));
        EXPECT_EQ(take_error(), 406);
        std::array<int32_t, 2> pgid{};
        int32_t free_words = -5;
        db4_get_nep_info(pgid, free_words);
        EXPECT_EQ(free_words, 0);
        int32_t locks = -1;
        DbPageBuffer buffer;
        db1_is_page_incore(kDbno, std::array<int32_t, 2>{5, 1}, locks, buffer);
        EXPECT_EQ(locks, 0);
        drop();
    }
}

TEST(KernelVersion, IsCutOrPaddedToTheField) {
    std::array<char, 20> wide{};
    db4_kernel_version(wide);
    EXPECT_EQ(std::string_view(wide.data(), wide.size()), "MRB2_11_3_ntopt     ");
    std::array<char, 4> narrow{};
    db4_kernel_version(narrow);
    EXPECT_EQ(std::string_view(narrow.data(), narrow.size()), "MRB2");
}

}  // namespace
}  // namespace krv::testing
