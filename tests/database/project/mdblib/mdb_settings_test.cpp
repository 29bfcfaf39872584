// The MDB library's process-wide settings: the date and comment texts and
// the batch copy table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/project/mdblib/batch_copies.h"
#include "database/project/mdblib/mdb_texts.h"

namespace krv {
namespace {

// Hands back the whole fixed-length field, trailing blanks included, so the comparisons below
// check each character up to the last.
std::string date_text() {
    std::array<char, kMdbDateLength> text{};
    MQDATE(text);
    return std::string(text.data(), text.size());
}

TEST(MdbTexts, DateTextTakesWhatFitsFromThePositionOn) {
    mdb_texts() = MdbTexts{};
    SCMDBT(1, "Thu Mar  5 09:05:07 2026 and more");
    EXPECT_EQ(date_text(), "Thu Mar  5 09:05:07 2026");
    // Positions count from 1, so 24 is the last character: only the X of XYZ fits, and it replaces
    // the 6 of 2026.
    SCMDBT(24, "XYZ");
    EXPECT_EQ(date_text(), "Thu Mar  5 09:05:07 202X");
    for (const int32_t outside : {0, -1, 25}) SCMDBT(outside, "!!!");
    EXPECT_EQ(date_text(), "Thu Mar  5 09:05:07 202X");
}

TEST(MdbTexts, CurrentTimeFillsAll24Characters) {
    mdb_texts() = MdbTexts{};
    set_mdb_date_now();
    const std::string text = date_text();
    // The clock is not fixed here, so only the layout is checked: blanks at offsets 3 and 7,
    // colons at 13 and 16, and a year reaching offset 23.
    EXPECT_EQ(text.find(' '), 3U) << text;
    EXPECT_EQ(text[7], ' ') << text;
    EXPECT_EQ(text.substr(13, 1), ":") << text;
    EXPECT_EQ(text.substr(16, 1), ":") << text;
    EXPECT_NE(text[23], ' ') << text;
}

TEST(MdbTexts, SessionCommentIsCutAt257Characters) {
    MSTCOM(std::string(300, 'c'));
    std::array<char, 300> text{};
    int32_t length = 0;
    MGTCOM(text, length);
    EXPECT_EQ(length, kMdbCommentLength);
    EXPECT_EQ(text[256], 'c');
    EXPECT_EQ(text[257], ' ');
    // The comment is process-wide, so the row of c's is replaced before other tests run.
    MSTCOM("Default session comment");
}

TEST(BatchCopyTable, SavedAndRestoredAcrossAModuleSwitch) {
    BATINI();
    EXPECT_TRUE(batch_copy_table().types[0]);
    // CCOPIE counts types from 1, so index 4 here is what CCOPIE(5) reads below.
    batch_copy_table().copied[4] = true;
    batch_copy_table().done = true;
    batch_copy_table().references[20] = {7, 9};
    batch_copy_table().wanted[20] = true;
    std::vector<int32_t> saved;
    BATGET(saved);

    BATINI();
    EXPECT_FALSE(CCOPIE(5));
    // A list one word short must be refused as a whole, not restored in part.
    BATSET(std::span<const int32_t>(saved).first(saved.size() - 1));  // too short: ignored
    EXPECT_FALSE(CCOPIE(5));
    BATSET(saved);
    EXPECT_TRUE(CCOPIE(5));
    EXPECT_TRUE(batch_copy_table().done);
    EXPECT_EQ(batch_copy_table().references[20][1], 9);
    for (const int32_t outside : {0, -3, 301}) EXPECT_FALSE(CCOPIE(outside)) << outside;
    // Leaves no copied type or done mark behind in the shared table.
    BATINI();
}

}  // namespace
}  // namespace krv
