// The text-file areas under the text-file commands: a text of several lines
// is as many records and counted lines, and the eleventh file finds no area.
#include "language/objects/text_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace krv {
namespace {

std::vector<int32_t> words_of(std::string_view text) { return {text.begin(), text.end()}; }

class TextFileAreas : public ::testing::Test {
protected:
    void TearDown() override {
        for (int32_t area = 1; area <= kTextFileAreas; ++area) {
            int32_t ignored = 0;
            TXFCLS(area, false, ignored);
        }
    }
    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    testing::TempDir dir;
};

TEST_F(TextFileAreas, LinesOfOneTextAreRecordsAndCountedOnlyWhenAsked) {
    int32_t area = 0;
    int32_t status = -1;
    TXFOPN(path("lines.txt"), "NEW,WRITE", "ST", area, status);
    ASSERT_EQ(status, 0);
    const std::string text = "one\ntwo\nthree";
    TXFCHK(area, words_of(text), 3, true, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(TXFLNS(area), 3);
    TXFCHK(area, words_of("four"), 1, false, status);
    EXPECT_EQ(TXFLNS(area), 3);
    TXFCLR(area, true, status);
    EXPECT_EQ(TXFLNS(area), 0);
    TXFCLS(area, false, status);
    EXPECT_EQ(status, 0);

    TXFOPN(path("lines.txt"), "OLD,READ", "ST", area, status);
    ASSERT_EQ(status, 0);
    std::vector<std::string> records;
    std::vector<int32_t> record;
    for (TXFREA(area, record, status); status == 0; TXFREA(area, record, status))
        records.emplace_back(record.begin(), record.end());
    EXPECT_EQ(status, kTextFileEnd);
    EXPECT_EQ(records, (std::vector<std::string>{"one", "two", "three", "four"}));
}

TEST_F(TextFileAreas, NoAreaIsTakenByAFailedOpenOrBeyondTheLast) {
    int32_t area = -1;
    int32_t status = 0;
    TXFOPN(path("absent.txt"), "OLD,READ", "ST", area, status);
    EXPECT_EQ(status, kTextFileCannotOpen);
    EXPECT_EQ(area, 0);
    for (int32_t n = 1; n <= kTextFileAreas; ++n) {
        TXFOPN(path("f" + std::to_string(n)), "NEW,WRITE", "ST", area, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(area, n);
    }
    TXFOPN(path("eleventh"), "NEW,WRITE", "ST", area, status);
    EXPECT_EQ(status, kTextFileNoFreeArea);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(TXFQOP().size(), static_cast<std::size_t>(kTextFileAreas));
    // A closed area is the next one taken.
    TXFCLS(4, true, status);
    TXFOPN(path("again"), "NEW,WRITE", "ST", area, status);
    EXPECT_EQ(area, 4);
}

}  // namespace
}  // namespace krv
