/*
 * Defines entries in the driver's tables of line pictures, line patterns, hatches, boxings and
 * glyphs, and compares the stored records word by word. The helper items packs a case's words into
 * an element, a GKD routine turns that into a record, and device_table_record reads it back, empty
 * if nothing was stored. A record opens with its length and its entry number: {4, 9, 3, 8} is 4
 * words for entry 9. Input items open with their length and a code in the same way.
 */
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "graphics/kernel/driver/canvas_driver.h"
#include "graphics/kernel/driver/device_tables.h"
#include "graphics/kernel/kernel_fixture.h"

namespace krv::testing {
namespace {

using Words = std::vector<int32_t>;

int32_t bits(float value) { return std::bit_cast<int32_t>(value); }

class DeviceTables : public KernelTest {
protected:
    // An element of item records.
    int32_t items(const Words& words) {
        int32_t element = 0;
        HCRTEL(kernel_state().area, 0, 0, element);
        // Words are stored from position 1; an empty list leaves the new element without words.
        if (!words.empty()) HPUTIA(element, 1, words, static_cast<int32_t>(words.size()));
        return element;
    }
    // A line-picture item: its words are reals.
    static Words real_item(float code, float value) { return {bits(3.0F), bits(code), bits(value)}; }
    // Only the codes are compared; the severities are dropped.
    std::vector<int32_t> codes() {
        std::vector<int32_t> out;
        for (const auto& [code, severity] : queued_errors()) out.push_back(code);
        return out;
    }
};

TEST_F(DeviceTables, BuiltInEntriesAreSetUpWithTheStore) {
    EXPECT_EQ(device_table_record(kLinePatternList, 8193), (Words{6, 8193, 120, 5, 5, 5}));
    EXPECT_EQ(device_table_record(kHatchList, 8192), (Words{5, 8192, 0, 0, 0}));
    EXPECT_EQ(device_table_record(kBoxingList, 6), (Words{4, 6, 3, 15}));
    EXPECT_EQ(device_table_record(kBoxingList, 8291), (Words{3, 8291, 0}));
    // After the extent 10 come two strokes of 6 words, each its length, a 0 and two points: (-10,
    // 10) to (10, -10), then (10, 10) to (-10, -10).
    EXPECT_EQ(device_table_record(kGlyphList, 8196), (Words{15, 8196, 10, 6, 0, -10, 10, 10, -10, 6, 0, 10, 10, -10, -10}));
    EXPECT_EQ(HQIXIR(device_table(kPixelPatternList)).size(), 1u);
    EXPECT_EQ(HQTYPE(device_table(kGlyphList)), 9);
}

TEST_F(DeviceTables, DefinitionsStoreTheirRecordsOrNothing) {
    struct Case {
        const char* what;
        void (*define)(int32_t, int32_t);
        int32_t list;
        int32_t entry;
        Words items;
        Words record;  // empty: nothing stored
        std::vector<int32_t> errors;
    };
    // In these items even the length and the code are reals. The record keeps 2.0 as its bits but
    // 4.0 as the integer 4.
    Words size_mode = real_item(3, 2.0F);
    const Words mode4 = real_item(6, 4.0F);
    size_mode.insert(size_mode.end(), mode4.begin(), mode4.end());
    // Neighbouring marks merge: marks 4 and 2, space 3 and length 90 are stored as 90, 6, 3. A bit
    // pattern is read from its low bit over 15 bits: 0x00F0 is 4 zeros, 4 ones and 7 zeros, stored
    // as 4, 4, 7, and 0 is one run of 15. An unknown code, or an item claiming 9 words where 2 are
    // left, stores nothing and queues no error.
    const std::vector<Case> cases{
        {"line picture", GKDLPI, kLinePictureList, 5, size_mode, {7, 5, bits(2.0F), 0, 0, 4, 0}, {}},
        {"line picture of SIZE alone", GKDLPI, kLinePictureList, 6, real_item(3, 2.0F), {}, {99}},
        {"marks and spaces", GKDLPA, kLinePatternList, 7, {3, 4, 4, 3, 4, 2, 3, 5, 3, 3, 6, 90}, {5, 7, 90, 6, 3}, {}},
        {"bit pattern 0", GKDLPA, kLinePatternList, 8, {3, 3, 0}, {4, 8, 240, 15}, {}},
        {"bit pattern", GKDLPA, kLinePatternList, 9, {3, 3, 0x00F0}, {6, 9, 240, 4, 4, 7}, {}},
        {"hatch angle", GKDHAT, kHatchList, 3, {3, 5, 60}, {5, 3, 0, 55, 60}, {}},
        {"hatch from a base", GKDHAT, kHatchList, 12, {3, 1, 9, 3, 3, 20}, {5, 12, 0, 20, 45}, {}},
        {"hatch from no base", GKDHAT, kHatchList, 13, {3, 1, 77}, {}, {124}},
        {"boxing always", GKDBOX, kBoxingList, 9, {3, 6, 0, 3, 10, 0}, {4, 9, 3, 8}, {}},
        {"boxing never", GKDBOX, kBoxingList, 10, {3, 3, 0, 3, 10, 0}, {3, 10, 0}, {}},
        {"boxing from 5", GKDBOX, kBoxingList, 11, {3, 1, 5, 3, 9, 0}, {4, 11, 3, 13}, {}},
        {"an unknown code", GKDBOX, kBoxingList, 12, {3, 6, 0, 3, 40, 0}, {}, {}},
        {"a count past the items", GKDLPA, kLinePatternList, 10, {3, 6, 50, 9, 4}, {}, {}},
    };
    // The cases that store nothing use entry numbers no earlier case has defined, so an empty
    // record cannot be confused with an old one.
    for (const Case& c : cases) {
        c.define(c.entry, items(c.items));
        EXPECT_EQ(codes(), c.errors) << c.what;
        EXPECT_EQ(device_table_record(c.list, c.entry), c.record) << c.what;
    }
}

TEST_F(DeviceTables, ASixteenthSegmentIsRefusedAndTheOldRecordKept) {
    GKDLPA(20, items({3, 4, 3}));
    ASSERT_EQ(device_table_record(kLinePatternList, 20), (Words{4, 20, 240, 3}));
    Words sixteen;
    // Marks and spaces have to alternate, since equal neighbours would merge and the sixteen would
    // shrink to one segment.
    for (int32_t i = 0; i < 16; ++i) sixteen.insert(sixteen.end(), {3, i % 2 == 0 ? 4 : 5, 1});
    GKDLPA(20, items(sixteen));
    EXPECT_EQ(codes(), (std::vector<int32_t>{99}));
    EXPECT_EQ(device_table_record(kLinePatternList, 20), (Words{4, 20, 240, 3}));
}

TEST_F(DeviceTables, GlyphsTakeStrokesFillsAndScaledBaseGlyphs) {
    struct Case {
        const char* what;
        int32_t entry;
        Words items;
        Words record;
        std::vector<int32_t> errors;
    };
    // The second case adds its conic to the record the first one left in entry 30, so their order
    // matters. Error 123 does not stop the first from being stored. Scale 20 doubles the cross of
    // extent 10, and the final 1 turns the signs of x: (-10, 10) becomes (20, 20). A negative
    // scale is in hundredths of the extent: -50 with extent 10 gives 5, hence strokes from -5 to
    // 5.
    const std::vector<Case> cases{
        {"a polyline beyond the extent", 30, {7, 5, 4, 0, 0, 12, 0}, {9, 30, 12, 6, 0, 0, 0, 12, 0}, {123}},
        {"a conic going on from it", 30, {8, 6, 5, 12, 6, 3, 12, 12}, {9 + 7, 30, 12, 6, 0, 0, 0, 12, 0, 7, 3, 12, 6, 3, 12, 12}, {}},
        {"fill then a polyline", 31, {3, 7, 0, 7, 5, 4, 0, 0, 1, 1}, {9, 31, 1, 6, 100, 0, 0, 1, 1}, {}},
        {"fill, break, a conic", 32, {3, 7, 0, 3, 4, 0, 10, 6, 7, -1, 0, 0, 1, 1, 1, 0},
         {12, 32, 1, 9, 102, -1, 0, 0, 1, 1, 1, 0}, {}},
        {"cross scaled and mirrored", 33, {7, 1, 8196, 20, 0, 0, 1},
         {15, 33, 20, 6, 0, 20, 20, -20, -20, 6, 0, -20, 20, 20, -20}, {}},
        {"a scale of half the extent", 34, {3, 3, 10, 7, 1, 8193, -50, 0, 0, 0},
         {15, 34, 10, 6, 0, 0, -5, 0, 5, 6, 0, 5, 0, -5, 0}, {}},
        {"a bulge beyond half its chord", 35, {10, 6, 7, 0, 0, 1, 1, 5, 2, 0}, {}, {99}},
        {"a conic that does not fit the pen", 36, {9, 6, 6, 0, 0, 1, 1, 1, 2}, {}, {122}},
        {"no base glyph", 37, {3, 1, 4444}, {}, {124}},
        {"a scale below 1", 38, {4, 1, 8196, -1}, {}, {99}},
    };
    for (const Case& c : cases) {
        GKDGLY(c.entry, items(c.items));
        EXPECT_EQ(codes(), c.errors) << c.what;
        EXPECT_EQ(device_table_record(kGlyphList, c.entry), c.record) << c.what;
    }
}

TEST_F(DeviceTables, TheHatchInquiryAnswersSeparationOffsetAndAngle) {
    std::array<int32_t, 3> answer{9, 9, 9};
    GKQHAT(2, answer);
    EXPECT_EQ(answer, (std::array<int32_t, 3>{55, 9, 30}));
    // The answer still holds the values of entry 2, so the zeros show that a failing inquiry
    // overwrites all three words.
    GKQHAT(4321, answer);
    EXPECT_EQ(answer, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(codes(), (std::vector<int32_t>{124}));
}

TEST_F(DeviceTables, DashPatternsScaleTheSegmentsToAnEighthOfTheirLength) {
    struct Case {
        int32_t pattern;
        std::vector<int32_t> dashes;
    };
    GKDLPA(21, items({3, 4, 3, 3, 5, 1, 3, 4, 3, 3, 6, 56}));
    // The closing mark runs into the opening one when the pattern repeats. Entry 21 has 3, 1, 3
    // and length 56: an eighth is 7, split into a mark of 3 + 3 = 6 and a space of 1. Entry 8193
    // has 5, 5, 5 and length 120: 15, as 10 and 5. The undefined 4444 answers {1}, like 8192.
    for (const Case& c : {Case{8193, {10, 5}}, Case{8194, {2, 6}}, Case{8192, {1}}, Case{21, {6, 1}},
                          Case{4444, {1}}, Case{8195, {20, 4, 2, 4}}}) {
        EXPECT_EQ(GKDASH(c.pattern), c.dashes) << c.pattern;
    }
}

}  // namespace
}  // namespace krv::testing
