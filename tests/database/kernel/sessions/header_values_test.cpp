// The values of header pages asked by name code and the few that may be
// written, of an open database and of a file open only in the file layer.
#include <gtest/gtest.h>

#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/interface/session_calls.h"
#include "database/kernel/sessions/header_values.h"

namespace krv::testing {
namespace {

// Builds a master with three sessions and one extract below it, then asks for header values in two
// ways: by database number once open_master has registered the file, or by the token of a file
// that is merely open. SetUp fixes the numbers the tests expect: seven pages, session 3 on page 6
// and extract 2 as child. poke and page_of go to the file itself, so they show what a call really
// read or wrote.
class HeaderValues : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        open_template();
        int32_t token = create("master.db");
        const std::array<int32_t, 3> creator{5, 6, 7};
        ASSERT_TRUE(db2_create_master(7, token, 1, -1, -1, kKorv, kDbAccessMultiwrite, creator, 3))
            << db_last_error();
        close(token);
        make_extract("master.db", "extract.db", 7, 1, 2, true);
        append_session(path("master.db"), 1, 2, -1);
        append_session(path("master.db"), 1, 3, -1);
    }
    // open_mode goes to the file layer and to db2_open_db alike, so the two agree; the test that
    // puts values passes 1.
    bool open_master(int32_t open_mode = 0) {
        const std::array<int32_t, 1> tokens{open("master.db", open_mode == 1 ? "MODIFY" : "READ")};
        const std::array<int32_t, 1> extracts{1};
        return db2_open_db(7, kDbAccessMultiwrite, tokens, extracts, 1, 0, open_mode);
    }
    // Extract number 0 is given here and 1 in the direct calls of the tests; both reach the
    // master, the one extract open. count goes in as the room and comes back as the size, which
    // cuts the returned vector.
    static std::vector<int32_t> array(int32_t item, int32_t room = 20) {
        std::array<int32_t, 20> words{};
        int32_t count = room;
        EXPECT_EQ(db_get_header_int_array(7, 0, item, words, count), 1)
            << db_last_error() << " " << db_error_detail();
        return {words.begin(), words.begin() + count};
    }
};

TEST_F(HeaderValues, EveryHeaderWordIsReadByItsName) {
    // Words 94 and 98 get values of their own, so that the claim change count (3) and the NAC
    // count (12) cannot pass by reading a neighbouring word.
    poke(path("master.db"), 0, 94, 3);
    poke(path("master.db"), 0, 98, 12);
    ASSERT_TRUE(open_master()) << db_last_error();
    struct Case {
        int32_t item;
        int32_t value;
    };
    const Case cases[] = {
        {kDbDatabaseItem, 7},       {kDbExtractItem, 1},         {kDbAccessItem, 1},
        {kDbCreatorValueItem, 0},   {kDbParentExtractItem, -1},  {kDbHeaderWord7Item, 0},
        {kDbTemplateTypeItem, kKorv}, {kDbTemplateVersionItem, kKorvVersion},
        {kDbNewestSessionPageItem, 6}, {kDbNewestSessionItem, 3}, {kDbNextBucketItem, 2},
        {kDbPageSizeItem, 512},     {kDbClaimChangeCountItem, 3}, {kDbHeaderChangeCountItem, 1},
        {kDbNacCountItem, 12},      {kDbLastWriterItem, 0},      {kDbChildCountItem, 1},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a call that reports success without storing a value is caught.
        int32_t value = -99;
        EXPECT_EQ(db_get_header_integer(7, 1, c.item, value), 1) << c.item << " " << db_last_error();
        EXPECT_EQ(value, c.value) << c.item;
    }
    int32_t value = 0;
    // The session list is an array, so asking for it as a single integer is refused with 507 and
    // its name in the detail.
    DGETHI(7, 1, kDbSessionListItem, value);
    EXPECT_EQ(db_error_detail(), "Attribute name is SESLST");
    EXPECT_EQ(take_error(), 507);

    // Another writer's save is seen at once by the newest session page.
    append_session(path("master.db"), 1, 4, -1);
    // Session 3 stood on page 6, so the session just appended takes page 7. The database is not
    // opened again in between.
    DGETHI(7, 1, kDbNewestSessionPageItem, value);
    EXPECT_EQ(value, 7);
    DGETHI(7, 1, kDbNewestSessionItem, value);
    EXPECT_EQ(value, 4);
}

TEST_F(HeaderValues, ArraysComeWithTheirSizesAndTheSessionListCountsAll) {
    ASSERT_TRUE(open_master()) << db_last_error();
    EXPECT_EQ(array(kDbNextReferenceItem), (std::vector<int32_t>{7 + 8192, 0}));
    EXPECT_EQ(array(kDbCreatorArrayItem), (std::vector<int32_t>{5, 6, 7}));
    // The newest session comes first. The next line's single child is the extract made in SetUp.
    EXPECT_EQ(array(kDbSessionListItem), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(array(kDbChildListItem), (std::vector<int32_t>{2}));

    std::array<int32_t, 20> words{};
    // With room for two of the three sessions the call fails with 23, yet it fills the room with 3
    // and 2, leaves the third word alone and sets count to the 3 it needs.
    int32_t count = 2;
    DGETHA(7, 1, kDbSessionListItem, words, count);
    EXPECT_EQ(db_error_detail(), "Given size is 2, required size is 3");
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(words[0], 3);
    EXPECT_EQ(words[1], 2);
    EXPECT_EQ(words[2], 0);
    count = 1;
    EXPECT_EQ(db_get_header_int_array(7, 1, kDbNextReferenceItem, words, count), 0);
    EXPECT_EQ(take_error(), 23);
    EXPECT_EQ(count, 2);
    // The reverse of the integer case above: a single value asked for as an array is refused by
    // name with 507, not by size.
    EXPECT_EQ(db_get_header_int_array(7, 1, kDbNextBucketItem, words, count), 0);
    EXPECT_EQ(take_error(), 507);
    // A creator's count that reaches beyond its room is a damaged file.
    ASSERT_TRUE(db2_remove_db_incore_data(7));
    poke(path("master.db"), 0, 16, 90);
    int32_t token = open("master.db");
    count = 20;
    // Word 16 now claims 90 creator words. The caller's room of 20 is too small for that as well,
    // but the answer is 511 and not 23: damage is found before the room is compared.
    EXPECT_EQ(db_get_file_header_int_array(token, kDbCreatorArrayItem, words, count), 0);
    EXPECT_EQ(take_error(), 511);
}

TEST_F(HeaderValues, TheWritableValuesAreWrittenToTheFileAtOnce) {
    ASSERT_TRUE(open_master(1)) << db_last_error();
    EXPECT_EQ(dbx_put_header_integer(7, kDbNextBucketItem, 40), 1) << db_last_error();
    EXPECT_EQ(dbx_put_header_integer(7, kDbNacCountItem, 13), 1);
    EXPECT_EQ(dbx_put_header_integer(7, kDbCreatorValueItem, 1), 1);
    // The third word is a surplus: the first put passes a length of 2, and a later one passes 3 to
    // be refused.
    const std::array<int32_t, 3> pair{7 + 8192, 77, 5};
    EXPECT_EQ(dbx_put_header_int_array(7, kDbNextReferenceItem, pair, 2), 1);
    // Read from the file while the database is still open, so a value merely kept in memory would
    // fail here. The reference pair starts at word 14, which puts 77 in word 15.
    std::vector<int32_t> header = page_of(path("master.db"), 0);
    EXPECT_EQ(header[12], 40);
    EXPECT_EQ(header[98], 13);
    EXPECT_EQ(header[5], 1);
    EXPECT_EQ(header[15], 77);

    // What another writer changed since this process read the page stays.
    poke(path("master.db"), 0, 96, 9);
    // Only word 98 may change. Writing back the whole page as it was read before would undo the 9
    // in word 96.
    EXPECT_EQ(dbx_put_header_integer(7, kDbNacCountItem, 14), 1);
    header = page_of(path("master.db"), 0);
    EXPECT_EQ(header[96], 9);
    EXPECT_EQ(header[98], 14);

    EXPECT_EQ(dbx_put_header_int_array(7, kDbNextReferenceItem, pair, 3), 0);
    EXPECT_EQ(db_error_detail(), "Given size is 3, required size is 2");
    EXPECT_EQ(take_error(), 23);
    // The newest session page can be read by name but not put, and word 10 of the file still holds
    // 6 after the refusal.
    EXPECT_EQ(dbx_put_header_integer(7, kDbNewestSessionPageItem, 4), 0);
    EXPECT_EQ(take_error(), 507);
    EXPECT_EQ(page_of(path("master.db"), 0)[10], 6);
}

TEST_F(HeaderValues, AFileOpenOnlyInTheFileLayerIsDescribedThroughItsToken) {
    poke(path("master.db"), 0, 4, kDbAccessControlled);
    poke(path("master.db"), 0, 102, 12);
    int32_t token = open("master.db");
    // access starts at -1 because 0 is the answer expected, so an untouched variable would show.
    int32_t dbno = 0, extno = 0, type = 0, size = 0, writer = 0, access = -1;
    DQFILE(token, dbno, extno, type, size, writer, access);
    EXPECT_EQ(take_error(), 0);
    EXPECT_EQ((std::array<int32_t, 6>{dbno, extno, type, size, writer, access}),
              (std::array<int32_t, 6>{7, 1, kKorv, 7, 12, 0}));
    int32_t value = 0;
    DQFHI(token, kDbNewestSessionItem, value);
    EXPECT_EQ(take_error(), 0);
    EXPECT_EQ(value, 3);
    std::array<int32_t, 4> words{};
    int32_t count = 4;
    EXPECT_EQ(db_get_file_header_int_array(token, kDbSessionListItem, words, count), 1);
    EXPECT_EQ(count, 3);
    count = 4;
    // An empty list is a success with count 0, not an error.
    EXPECT_EQ(db_get_file_header_ref_array(token, kDbBucketListItem, words, count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(db_get_file_header_integer(token, kDbSessionListItem, value), 0);
    EXPECT_EQ(take_error(), 507);
    // Asking through the token must leave the database unregistered.
    EXPECT_FALSE(registered(7, 1));

    int32_t extract = open("extract.db");
    EXPECT_EQ(db_get_file_info(extract, dbno, extno, type, size, writer, access), 1);
    EXPECT_EQ((std::array<int32_t, 4>{dbno, extno, size, access}), (std::array<int32_t, 4>{7, 2, 4, 1}));
    close(extract);

    // Not a file of this kernel's version.
    poke(path("master.db"), 0, 1, 3);
    // The same token answered before the poke, so the version word is checked again on each of
    // these calls and not just at the first.
    EXPECT_EQ(db_get_file_info(token, dbno, extno, type, size, writer, access), 0);
    EXPECT_EQ(take_error(), 511);
    close(token);
    // The variable still holds the number of the closed token, which is now refused with 38.
    EXPECT_EQ(db_get_file_info(token, dbno, extno, type, size, writer, access), 0);
    EXPECT_EQ(db_error_detail().substr(0, 7), "2GDBFD:");
    EXPECT_EQ(take_error(), 38);
}

}  // namespace
}  // namespace krv::testing
