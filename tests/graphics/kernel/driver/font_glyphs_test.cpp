/*
 * Asks GKGCCH for the strokes of characters and checks the answer against the font slot's cache.
 * The answer is a position in the cache counted from 1, a word count and a status; position 0
 * means there are no strokes to draw, and the status tells a failed read from a character without
 * a glyph. Slot numbers count from 1 too, so slot 1 is slots[0]. The fixture loads an intact font,
 * while the last test opens the kernel itself and loads damaged copies.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "graphics/kernel/driver/font_glyphs.h"
#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/kernel_fixture.h"
#include "support/temp_dir.h"

namespace krv::testing {
namespace {

class FontGlyphs : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        const std::array<float, 3> reals{1.0F, 0.0F, 0.0F};
        std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
        ASSERT_TRUE(GKFNLD(1, font_token(), 0, 1, reals, kinds, per_set, encoding));
        int32_t code = 0;
        ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code));
    }
    void TearDown() override {
        // Cleared so that the next test does not find a slot whose cache belongs to this one.
        font_state().slots = {};
        KernelTest::TearDown();
    }
};

TEST_F(FontGlyphs, ACharacterIsReadOnceAndThenTakenFromTheCache) {
    int32_t position = 0;
    int32_t count = 0;
    int32_t status = 0;
    GKGCCH('H', 1, position, count, status);
    ASSERT_GT(position, 0);
    EXPECT_EQ(status, 0);
    EXPECT_GT(count, 4);
    const int32_t cache = font_state().slots[0].cache;
    const std::vector<int32_t> strokes(HQIXIR(cache).begin() + position - 1, HQIXIR(cache).begin() + position - 1 + count);
    EXPECT_EQ(strokes[1] % 2, 0);  // a glyph starts a path
    const int32_t words = HQLNIR(cache);
    // The second request reads nothing: with the file gone it still answers.
    FontSlot& slot = font_state().slots[0];
    const int32_t token = slot.token;
    // A token that names no open file makes a read fail, so an answer for "H" can only come from
    // the cache.
    slot.token = 987654;
    int32_t again = 0;
    GKGCCH('H', 1, again, count, status);
    EXPECT_EQ(again, position);
    EXPECT_EQ(HQLNIR(cache), words);
    // A character not read yet fails with 66 when its words cannot be read.
    GKGCCH('E', 1, again, count, status);
    EXPECT_EQ(again, 0);
    // The failed request must not be remembered as "no glyph": with the token back, the same
    // character is read.
    slot.token = token;
    GKGCCH('E', 1, again, count, status);
    EXPECT_GT(again, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(FontGlyphs, CodesWithoutGlyphsAnswerNone) {
    // The results start at 7, so the zeros are seen to be written.
    for (int32_t code : {31, 5000, -4, 32}) {  // 32, the space, has no strokes
        int32_t position = 7;
        int32_t count = 7;
        int32_t status = 7;
        GKGCCH(code, 1, position, count, status);
        EXPECT_EQ(position, 0) << code;
        EXPECT_EQ(status, 0) << code;
    }
    int32_t position = 7;
    int32_t count = 0;
    int32_t status = 0;
    GKGCCH('H', 3, position, count, status);  // an empty slot
    EXPECT_EQ(position, 0);
}

TEST(FontGlyphFiles, ACountTheFileCannotHoldFailsWith66AndCachesNothing) {
    // The stroke font with the directory pair of "H" claiming more words than
    // the file holds (record 12, words 17 and 18 of the file's layout).
    fh_configure();
    // This test has no fixture, so it opens the kernel here and closes it with GFINIS.
    HINIT(failing_area_handler);
    kernel_state().area = 0;
    GOPEN("", recording_callback);
    const TempDir folder;
    std::string bytes = read_whole_file(stroke_font_path());
    ASSERT_GT(bytes.size(), 1480u);
    for (const int32_t claimed : {5000000, INT32_MAX}) {
        // The word is stored high byte first: 5000000 is 00 4C 4B 40. INT32_MAX is the count at
        // which adding to it or scaling it to bytes would overflow.
        const std::array<char, 4> word{static_cast<char>((claimed >> 24) & 0xFF), static_cast<char>((claimed >> 16) & 0xFF),
                                       static_cast<char>((claimed >> 8) & 0xFF), static_cast<char>(claimed & 0xFF)};
        // With 32-word records, word 18 of record 12 follows 11 * 32 + 17 = 369 words, which is
        // byte 1476.
        bytes.replace(1476, 4, word.data(), 4);
        write_whole_file(folder.file("f0100400001.gfb"), bytes);
        int32_t token = 0;
        ASSERT_TRUE(FHFIND(folder.file("f0100400001.gfb"), "OLD,RE", "DB,BL 32", token));
        const std::array<float, 3> reals{1.0F, 0.0F, 0.0F};
        std::array<int32_t, 2> kinds{}, per_set{}, encoding{};
        ASSERT_TRUE(GKFNLD(1, token, 0, 1, reals, kinds, per_set, encoding));
        int32_t code = 0;
        ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code));
        const int32_t words = HQLNIR(font_state().slots[0].cache);
        int32_t position = 0;
        int32_t count = 0;
        int32_t status = 0;
        GKGCCH('H', 1, position, count, status);
        EXPECT_EQ(position, 0) << claimed;
        EXPECT_EQ(status, kFontUnreadable) << claimed;
        EXPECT_EQ(HQLNIR(font_state().slots[0].cache), words) << claimed;
        // Only the entry of "H" is damaged, so another character of the same font still loads.
        GKGCCH('E', 1, position, count, status);
        EXPECT_GT(position, 0);
        // The slot is emptied before its file is closed, and the next round loads it afresh.
        font_state().slots = {};
        FHLOSE(token, "KEEP");
    }
    GFINIS();
}

}  // namespace
}  // namespace krv::testing
