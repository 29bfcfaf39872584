// The values of saved sessions asked by name code, of an open database and of
// a file open only in the file layer.
#include <gtest/gtest.h>

#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/sessions/session_values.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

// A table name beside the built-in ones, entered by hand in a session page further down.
constexpr int32_t kUserTable = name_code("ROUTES");

// Saves three sessions in a master and reads their pages back by name code, as integers, word
// arrays and strings. make_sessions comes first in each test; pokes follow it, and open_master
// then registers the file under the same access kind. The helpers integer and array expect
// success, so refusals are tested with direct calls.
class SessionValues : public KernelFiles {
protected:
    // A master of access kind access with sessions 1 (page 4), 2 (page 5,
    // linked to 6) and 3 (page 6, linked to 8).
    void make_sessions(int32_t access) {
        open_template();
        make_master("master.db", 7, 1, access);
        append_session(path("master.db"), 1, 2, 6);
        append_session(path("master.db"), 1, 3, 8);
    }
    bool open_master(int32_t open_mode, int32_t access) {
        const std::array<int32_t, 1> tokens{open("master.db", open_mode == 1 ? "MODIFY" : "READ")};
        const std::array<int32_t, 1> extracts{1};
        return db2_open_db(7, access, tokens, extracts, 1, 0, open_mode);
    }
    // Extract number 0 is given here and 1 in array below; both find the sessions of the one open
    // extract.
    static int32_t integer(int32_t sesno, int32_t item) {
        int32_t value = -99;
        EXPECT_EQ(db_get_session_integer(7, 0, sesno, item, value), 1)
            << db_last_error() << " " << db_error_detail();
        return value;
    }
    static std::vector<int32_t> array(int32_t sesno, int32_t item) {
        std::array<int32_t, 20> words{};
        int32_t count = 20;
        EXPECT_EQ(db_get_session_int_array(7, 1, sesno, item, words, count), 1)
            << db_last_error() << " " << db_error_detail();
        return {words.begin(), words.begin() + count};
    }
};

TEST_F(SessionValues, AWriterCountsTheSessionItWorksOnButAnswersTheNewestSaved) {
    make_sessions(kDbAccessUpdate);
    ASSERT_TRUE(open_master(1, kDbAccessUpdate)) << db_last_error();
    // The writer's block stands at 4, one above the newest saved session, while the call below
    // must answer 3, since session 4 is not saved yet.
    EXPECT_EQ(db2_find_current_block(7)->sesno, 4);
    int32_t sesno = 0;
    EXPECT_EQ(db_get_current_session_num(7, sesno), 1);
    EXPECT_EQ(sesno, 3);
    // Cleared so that the 3 left by the call before cannot pass for the answer of DGETCS.
    sesno = 0;
    DGETCS(7, sesno);
    EXPECT_EQ(take_error(), 0);
    EXPECT_EQ(sesno, 3);
    ASSERT_TRUE(db2_remove_db_incore_data(7));

    ASSERT_TRUE(open_master(0, kDbAccessUpdate)) << db_last_error();
    EXPECT_EQ(db_get_current_session_num(7, sesno), 1);
    EXPECT_EQ(sesno, 3);
    ASSERT_TRUE(db2_remove_db_incore_data(7));
    // With the database gone from memory there is no current session to tell, and the call fails
    // with 41.
    EXPECT_EQ(db_get_current_session_num(7, sesno), 0);
    EXPECT_EQ(take_error(), 41);
}

TEST_F(SessionValues, EveryWordOfASessionPageIsReadByItsName) {
    make_sessions(kDbAccessMultiwrite);
    // Each word gets ten times its own number, so a wrong answer tells which word was read: 5070
    // can only come from word 507.
    for (int32_t word = 506; word <= 510; ++word) poke(path("master.db"), 6, word, word * 10);
    // Takes the primary flag from session 2, so that the cases see both values of the flag.
    poke(path("master.db"), 5, 11, 0);
    ASSERT_TRUE(open_master(0, kDbAccessMultiwrite)) << db_last_error();

    struct Case {
        int32_t sesno;
        int32_t item;
        int32_t value;
    };
    // The first session has nothing before it and answers -1 for both the previous session and its
    // page. Session 3 lies on page 6, the last of the file, which gives a file size of 7.
    const Case cases[] = {
        {3, kDbPreviousSessionItem, 2},      {1, kDbPreviousSessionItem, -1},
        {3, kDbPreviousSessionPageItem, 5},  {1, kDbPreviousSessionPageItem, -1},
        {3, kDbLinkedSessionItem, 8},        {2, kDbLinkedSessionItem, 6},
        {3, kDbLastPageItem, 6},             {3, kDbFileSizeItem, 7},
        {3, kDbFirstPageItem, 6},            {1, kDbFirstPageItem, 4},
        {1, kDbPrimaryFlagItem, 1},          {2, kDbPrimaryFlagItem, 0},
        {3, kDbFlushedExtractItem, 5060},    {3, kDbFlushedSessionItem, 5070},
        {3, kDbSavedPreviousItem, 5080},     {3, kDbSessionKindItem, 5090},
        {3, kDbBaseSessionItem, 5100},       {2, kDbBaseSessionItem, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(integer(c.sesno, c.item), c.value) << c.sesno;
    }
}

TEST_F(SessionValues, ArraysAndTableRootsComeWithTheirSizes) {
    make_sessions(kDbAccessMultiwrite);
    // The last two words come to 417 and 1845. Word 12 of the page holds the count 4 and words 13
    // to 16 the date, which must come back unchanged.
    const std::array<int32_t, 4> date{2026, 12, 17 * 24 + 9, 30 * 60 + 45};
    poke(path("master.db"), 6, 12, 4);
    for (int32_t i = 0; i < 4; ++i) poke(path("master.db"), 6, 13 + i, date[static_cast<std::size_t>(i)]);
    std::array<int32_t, 8> comment{};
    const int32_t comment_words = PACKTX("Second floor piping", comment);
    // The comment is laid out like the date: its word count in word 40, the packed text from word
    // 41 on.
    poke(path("master.db"), 6, 40, comment_words);
    for (int32_t i = 0; i < comment_words; ++i) poke(path("master.db"), 6, 41 + i, comment[static_cast<std::size_t>(i)]);
    // A user table rooted on a page of the file.
    poke(path("master.db"), 6, 199, 1);
    // The name goes into word 200 and the root into words 201 and 202, so asking for the table by
    // its name gives {5, 1}.
    poke(path("master.db"), 6, 200, kUserTable);
    poke(path("master.db"), 6, 201, 5);
    poke(path("master.db"), 6, 202, 1);
    ASSERT_TRUE(open_master(0, kDbAccessMultiwrite)) << db_last_error();

    EXPECT_EQ(array(3, kDbDateItem), std::vector<int32_t>(date.begin(), date.end()));
    EXPECT_EQ(array(3, kDbIndexTable), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(array(3, kDbClaimTable), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(array(3, kUserTable), (std::vector<int32_t>{5, 1}));

    std::array<char, 30> text{};
    int32_t characters = 0;
    EXPECT_EQ(db_get_session_string(7, 1, 3, kDbCommentItem, text, characters), 1);
    // The 19 characters are followed by 11 blanks up to the end of the field; characters counts
    // the text without them.
    EXPECT_EQ(std::string(text.data(), text.size()), "Second floor piping           ");
    EXPECT_EQ(characters, 19);
    DGETSS(7, 1, 1, kDbUserNameItem, text, characters);
    EXPECT_EQ(take_error(), 0);
    EXPECT_EQ(std::string(text.data(), 8), "TESTER  ");
    std::array<char, 4> short_field{};
    // A field too short still gets what fits. characters then tells the 4 stored and not the 6 of
    // the name, unlike the array calls below, which set size to what is required.
    DGETSS(7, 1, 1, kDbUserNameItem, short_field, characters);
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(characters, 4);
    EXPECT_EQ(std::string(short_field.data(), 4), "TEST");

    std::array<int32_t, 4> words{};
    int32_t size = 3;
    EXPECT_EQ(db_get_session_int_array(7, 1, 3, kDbDateItem, words, size), 0);
    EXPECT_EQ(db_error_detail(), "Given size is 3, required size is 4");
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(size, 4);
    // A table root needs two words, and the size is checked for it as for the date.
    size = 1;
    EXPECT_EQ(db_get_session_int_array(7, 1, 3, kDbIndexTable, words, size), 0);
    EXPECT_EQ(db_error_detail(), "Given size is 1, required size is 2");
    EXPECT_EQ(take_error(), 23);
    size = 4;
    // A name that is no item of the array call is looked up as a table, so it fails with 523 and
    // not with the 507 of an unknown attribute.
    EXPECT_EQ(db_get_session_int_array(7, 1, 3, name_code("PIPES"), words, size), 0);
    EXPECT_EQ(db_error_detail(), "Table name is PIPES");
    EXPECT_EQ(take_error(), 523);
}

TEST_F(SessionValues, SessionZeroUnknownSessionsAndUnknownNamesAreRefused) {
    make_sessions(kDbAccessMultiwrite);
    ASSERT_TRUE(open_master(0, kDbAccessMultiwrite)) << db_last_error();
    int32_t value = 0;
    std::array<int32_t, 4> words{};
    int32_t size = 4;
    // Session 0 does not stand for the newest session here: it is refused with 510, while a number
    // that was never saved gets 516.
    EXPECT_EQ(db_get_session_integer(7, 1, 0, kDbPreviousSessionItem, value), 0);
    EXPECT_EQ(take_error(), 510);
    EXPECT_EQ(db_get_session_int_array(7, 1, 0, kDbDateItem, words, size), 0);
    EXPECT_EQ(take_error(), 510);
    EXPECT_EQ(db_get_session_integer(7, 1, 9, kDbPreviousSessionItem, value), 0);
    EXPECT_EQ(take_error(), 516);
    // The date exists but is an array, so the integer call does not know its name.
    EXPECT_EQ(db_get_session_integer(7, 1, 3, kDbDateItem, value), 0);
    EXPECT_EQ(db_error_detail(), "Attribute name is DATE");
    EXPECT_EQ(take_error(), 507);
    // A damaged count is refused rather than read past the page.
    poke(path("master.db"), 6, 40, 600);
    // Dropped and opened again so that the poked page is read from the file. The open still
    // succeeds: the count of 600, more than a page of 512 words can hold, is refused when the
    // comment is asked for.
    ASSERT_TRUE(db2_remove_db_incore_data(7));
    ASSERT_TRUE(open_master(0, kDbAccessMultiwrite)) << db_last_error();
    EXPECT_EQ(db_get_session_int_array(7, 1, 3, kDbCommentItem, words, size), 0);
    EXPECT_EQ(take_error(), 511);
}

// The calls by token follow the same rules as those by database number, session 0 included, and
// leave the database unregistered.
TEST_F(SessionValues, AFileOpenOnlyInTheFileLayerAnswersThroughItsToken) {
    make_sessions(kDbAccessMultiwrite);
    int32_t token = open("master.db");
    int32_t value = 0;
    EXPECT_EQ(db_get_file_session_integer(token, 3, kDbPreviousSessionItem, value), 1) << db_last_error();
    EXPECT_EQ(value, 2);
    std::array<int32_t, 4> words{};
    int32_t size = 4;
    EXPECT_EQ(db_get_file_session_int_array(token, 2, kDbIndexTable, words, size), 1);
    EXPECT_EQ(size, 2);
    std::array<char, 3> text{};
    int32_t characters = 0;
    EXPECT_EQ(db_get_file_session_string(token, 1, kDbUserNameItem, text, characters), 0);
    EXPECT_EQ(db_error_detail(), "GTSS:Given size is 3, required size is 3");
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(db_get_file_session_integer(token, 0, kDbPreviousSessionItem, value), 0);
    EXPECT_EQ(take_error(), 510);
    EXPECT_FALSE(registered(7, 1));
    close(token);
}

}  // namespace
}  // namespace krv::testing
