// File types, mode numbers and work files: names, opens, retries and deletes.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "system/files/file_records.h"
#include "system/files/file_types.h"
#include "system/files/file_utilities.h"
#include "system/files/work_files.h"
#include "system/process/system_queries.h"
#include "system/files/file_errors.h"
#include "work_file_fixture.h"

namespace krv::testing {
namespace {

template <std::size_t N>
std::string trimmed_text_of(const std::array<char, N>& field) {
    return std::string(trim_right(view_of(field)));
}

std::string work_name(int32_t id, int32_t type) {
    std::array<char, 80> text{};
    int32_t length = -1;
    FWNAME(id, type, text, length);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(length)), trimmed_text_of(text));
    return trimmed_text_of(text);
}

TEST(FileTypes, TableTextsAndUnsetEntries) {
    FITINI();
    struct Case {
        int32_t type;
        std::string_view layout;
        std::string_view prefix;
    };
    const Case cases[] = {
        {1, "DB,BL 512", "File prefix unset"},
        {12, "DB,BL 512", "%MUVOWK%/dbwork"},
        {15, "ST, VAR 256", "File prefix unset"},
        {22, "SB", "%MUVOWK%/macwrk"},
        {54, "DB,BL 32", "File prefix unset"},
        {62, "ST", "%MUVOWK%/isohit"},
        {2, "File type unset", "File prefix unset"},
        {0, "File type unset", "File prefix unset"},
        {66, "File type unset", "File prefix unset"},
    };
    for (const Case& c : cases) {
        std::array<char, 40> layout{};
        std::array<char, 40> prefix{};
        FITYPQ(c.type, layout);
        FWPREF(c.type, prefix);
        EXPECT_EQ(trimmed_text_of(layout), c.layout) << c.type;
        EXPECT_EQ(trimmed_text_of(prefix), c.prefix) << c.type;
    }
}

TEST(FileTypes, AccessAndSharingWordsOfModes) {
    struct Case {
        int32_t mode;
        std::string_view access;
        std::string_view sharing;
    };
    const Case cases[] = {
        {0, "CLOSED", ""},      {1, "READ", ""},          {2, "WRITE", ""},          {3, "MODIFY", ""},
        {4, "APPEND", ""},      {5, "QXMODIFY", ""},      {6, "QSREAD", ""},         {7, "READ", ""},
        {202, "", ",SHARED"},   {303, "MODIFY", ",FREE"}, {401, "QSREAD", ",QUEUED"}, {403, "QXMODIFY", ",QUEUED"},
        {407, "", ",QUEUED"},   {104, "", ",SHARED"},     {507, "", ",SHARED"},      {501, "READ", ",SHARED"},
    };
    for (const Case& c : cases) {
        std::array<char, 8> access{};
        std::array<char, 7> sharing{};
        FIMODW(c.mode, access);
        FISHRW(c.mode, sharing);
        EXPECT_EQ(trimmed_text_of(access), c.access) << c.mode;
        EXPECT_EQ(trimmed_text_of(sharing), c.sharing) << c.mode;
    }
}

TEST(FileTypes, ValidationKeepsTheOffendingValue) {
    FITINI();
    struct Case {
        int32_t mode;
        int32_t type;
        int32_t status;
    };
    const Case cases[] = {{2, 22, 0}, {107, 1, 0}, {8, 22, 4}, {108, 22, 4}, {-1, 22, 4},
                          {2, 0, 14}, {2, 66, 14}, {2, 2, 14}, {9, 2, 4}};
    for (const Case& c : cases) {
        file_error_record().values = {-9, -9, -9};
        int32_t status = -1;
        FIVALD(c.mode, c.type, status);
        EXPECT_EQ(status, c.status) << c.mode << " " << c.type;
        if (c.status == 4) {
            EXPECT_EQ(file_error_record().values[0], c.mode);
        }
        if (c.status == 14) {
            EXPECT_EQ(file_error_record().values[2], c.type);
        }
    }
}

TEST(WorkFileNames, EveryIdGivesItsOwnName) {
    FITINI();
    EXPECT_EQ(work_name(0, 22), "%MUVOWK%/macwrk");
    EXPECT_EQ(work_name(-4, 22), "%MUVOWK%/macwrk");
    EXPECT_EQ(work_name(12, 22), "%MUVOWK%/macwrk12");
    EXPECT_EQ(work_name(9999, 22), "%MUVOWK%/macwrk9999");
    EXPECT_EQ(work_name(10000, 22), "%MUVOWK%/macwrk10000");
    EXPECT_EQ(work_name(123456, 22), "%MUVOWK%/macwrk123456");
    EXPECT_EQ(work_name(2147483647, 22), "%MUVOWK%/macwrk2147483647");
    std::set<std::string> names;
    for (int32_t id : {9999, 10000, 10001, 99999, 123456}) names.insert(work_name(id, 47));
    EXPECT_EQ(names.size(), 5u);
}

TEST(WorkFileNames, ShortFieldIsCut) {
    FITINI();
    std::array<char, 10> text{};
    int32_t length = 0;
    FWNAME(123456, 22, text, length);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(std::string(text.data(), text.size()), "%MUVOWK%/m");
}

using WorkFiles = WorkFileTest;

TEST_F(WorkFiles, OpenUnderTheWorkDirectoryAndDeleteOnClose) {
    int32_t token = 0;
    int32_t status = -1;
    FWOPEN(2, 0, token, 22, status);
    ASSERT_EQ(status, 0);
    ASSERT_GT(token, 0);
    EXPECT_TRUE(std::filesystem::exists(work_path("macwrk")));

    int32_t second = 0;
    FWOPEN(2, 12, second, 22, status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(work_path("macwrk12")));

    FWDEL(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(work_path("macwrk")));
    FWDEL(second, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(work_path("macwrk12")));
}

TEST_F(WorkFiles, IdsAboveFourDigitsKeepTheirFilesApart) {
    // Two work files whose ids differ only beyond four digits: each must keep
    // its own content.
    int32_t first = 0;
    int32_t second = 0;
    int32_t status = -1;
    FWOPEN(2, 10000, first, 22, status);
    ASSERT_EQ(status, 0);
    FWOPEN(2, 10001, second, 22, status);
    ASSERT_EQ(status, 0);
    ASSERT_NE(first, second);
    ASSERT_TRUE(FHWSQ1(first, 111));
    ASSERT_TRUE(FHWSQ1(second, 222));
    for (int32_t token : {first, second}) {
        FISWIT(token, 1, status);
        ASSERT_EQ(status, 0);
    }
    int32_t word = 0;
    ASSERT_TRUE(FHRSQ1(first, word));
    EXPECT_EQ(word, 111);
    ASSERT_TRUE(FHRSQ1(second, word));
    EXPECT_EQ(word, 222);
    EXPECT_TRUE(std::filesystem::exists(work_path("macwrk10000")));
    EXPECT_TRUE(std::filesystem::exists(work_path("macwrk10001")));
    FWDEL(first, status);
    FWDEL(second, status);
}

TEST_F(WorkFiles, ExistingFileIsOpenedOldAndMissingOneIsRefused) {
    int32_t status = -1;
    int32_t token = 0;
    FWOXST(1, 5, token, 22, status);
    EXPECT_EQ(status, 7);  // file not found
    EXPECT_EQ(token, 0);
    EXPECT_EQ(file_error_record().values[0], 1);
    EXPECT_EQ(file_error_record().values[2], 22);

    // A work file left by this process (the same unique text) is taken over
    // by the retry with OLD.
    write_whole_file(work_path("macwrk5"), "");
    FWOPEN(2, 5, token, 22, status);
    EXPECT_EQ(status, 0);
    EXPECT_GT(token, 0);
    FWDEL(token, status);
    EXPECT_FALSE(std::filesystem::exists(work_path("macwrk5")));
}

TEST_F(WorkFiles, RefusedModesAndTypesOpenNothing) {
    struct Case {
        int32_t mode;
        int32_t type;
        int32_t status;
    };
    const Case cases[] = {{1, 22, 4}, {4, 22, 4}, {8, 22, 4}, {2, 2, 14}, {2, 0, 14}};
    for (const Case& c : cases) {
        int32_t token = -5;
        int32_t status = -1;
        FWOPEN(c.mode, 1, token, c.type, status);
        EXPECT_EQ(status, c.status) << c.mode << " " << c.type;
        EXPECT_EQ(token, 0);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(WorkFiles, DatabaseCopyFileIsAPlainFileWithTheUniqueText) {
    int32_t token = 0;
    int32_t status = -1;
    FBOPEN(3, 7, token, 50, status);
    ASSERT_EQ(status, 0);
    // The name carries the unique text once (it is not a WORK file), and the
    // file stays after a plain close.
    const std::string name = path("batcop7" + unique);
    EXPECT_TRUE(std::filesystem::exists(name));
    FICLU(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::filesystem::exists(name));
    FBOPEN(3, 7, token, 50, status);  // again: the OLD retry
    EXPECT_EQ(status, 0);
    FWDEL(token, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(ProcessUniqueTexts, StartUpTextAndFreshText) {
    ::setenv("SYUNIQ", "abc123", 1);
    ProcessUniqueText& unique = process_unique_text();
    put_padded(unique.text, "start");
    unique.length = 5;
    std::array<char, 8> text{};
    int32_t length = 0;
    UNIQIR(text, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::string(text.data(), text.size()), "start   ");

    std::array<int32_t, 50> words{};
    UNIQTX(words, length);
    std::array<char, 50> fresh{};
    SYUNQT(fresh);
    const std::string_view expected = trim_right(view_of(fresh));
    ASSERT_EQ(length, static_cast<int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(words[i], expected[i]);
    EXPECT_EQ(words[0], 'a');
    ::unsetenv("SYUNIQ");
}

}  // namespace
}  // namespace krv::testing
