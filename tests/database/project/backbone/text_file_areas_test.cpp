// The text-file area under the text-file commands: a text of several lines
// is as many records, and the eleventh file finds no slot.
#include "language/objects/text_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace krv {
namespace {

// The write calls take text as words, one character to each int32_t, so this is the form a string
// literal has to be brought into.
std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

class TextFileAreas : public ::testing::Test {
protected:
    // Closes all the slots, open or not, and ignores the status, so that files left open by one
    // test cannot use up the slots of the next. The slot test below counts on slot 1 being free
    // when it starts.
    void TearDown() override {
        for (int32_t slot = 1; slot <= kTextFileSlots; ++slot) {
            int32_t ignored = 0;
            TXFCLS(slot, 0, ignored);
        }
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    testing::TempDir dir;
};

TEST_F(TextFileAreas, LinesOfOneTextAreRecords) {
    int32_t slot = 0;
    int32_t status = -1;
    TXFOPN(path("lines.txt"), kTextFileNew, false, 0, slot, status);
    ASSERT_EQ(status, 0);
    // One call writes three records. The line break at the end closes "three" and starts no empty
    // record: together with the next call the file reads back as exactly four.
    TXFWRI(slot, words_of("one\ntwo\nthree\n"), status);
    EXPECT_EQ(status, 0);
    TXFWRI(slot, words_of("four\n"), status);
    TXFCLS(slot, 0, status);
    EXPECT_EQ(status, 0);

    TXFOPN(path("lines.txt"), kTextFileRead, false, 0, slot, status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> records;
    std::vector<int32_t> record;
    // A record is kept only after a read with status 0, so the read that meets the end adds
    // nothing. The check after the loop tells the end of the file from a failed read.
    for (TXFREA(slot, record, status); status == 0; TXFREA(slot, record, status))
        records.emplace_back(record.begin(), record.end());
    EXPECT_EQ(status, kTextFileEnd);
    EXPECT_EQ(records, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(TextFileAreas, NoSlotIsTakenByAFailedOpenOrBeyondTheLast) {
    int32_t slot = -1;
    int32_t status = 0;
    TXFOPN(path("absent.txt"), kTextFileRead, false, 0, slot, status);
    EXPECT_EQ(status, kTextFileNotFound);
    EXPECT_EQ(slot, 0);
    // Slots are given out in rising order from 1. The first pass gets slot 1, which also shows
    // that the failed open above holds none.
    for (int32_t n = 1; n <= kTextFileSlots; ++n) {
        TXFOPN(path("f" + std::to_string(n)), kTextFileNew, false, 0, slot, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(slot, n);
    }
    // With each slot in use, the open is refused before anything is created on disk, which is why
    // the path must not exist afterwards.
    TXFOPN(path("eleventh"), kTextFileNew, false, 0, slot, status);
    EXPECT_EQ(status, kTextFileFailed);
    EXPECT_EQ(slot, 0);
    EXPECT_FALSE(std::filesystem::exists(path("eleventh")));
    // A closed slot is the next one taken.
    TXFCLS(4, 1, status);
    TXFOPN(path("again"), kTextFileNew, false, 0, slot, status);
    EXPECT_EQ(slot, 4);
}

}  // namespace
}  // namespace krv
