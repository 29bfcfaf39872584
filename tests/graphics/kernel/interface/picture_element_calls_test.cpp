// The element calls over the interface: slots read and replaced, the search
// pick by slot values and by position with its continuation, and a picture
// loaded from a file.
#include "graphics/kernel/interface/picture_element_calls.h"
#include "graphics/kernel/interface/interface_common.h"
#include "graphics/kernel/interface/kernel_inquiries.h"
#include "graphics/kernel/interface/kernel_primitives.h"
#include "graphics/kernel/interface/interface_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

class PictureElementCalls : public InterfaceTest {
protected:
    // Picture 1: three top-level segments with slots (kind, reference, state)
    // and a line each, at y = 10, 50 and 90.
    void three_segments() {
        define(1);
        open(1);
        const std::array<std::array<int32_t, 4>, 3> slots{{{2, 12, 345, 5}, {13, 0, 0, 5}, {2, 12, 346, 1}}};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            GDFSEG(i == 0 ? "DFIRST" : "NEXT", segments_[i]);
            GDFPGP(1);
            const float y = 10.0f + 40.0f * static_cast<float>(i);
            const std::array<float, 4> line{10, y, 90, y};
            GOPPLN(1, line);
            GSTSGU(segments_[i], "INSERT", 1, 4, slots[i]);
        }
        ASSERT_TRUE(codes().empty());
    }
    std::array<int32_t, 3> segments_{};
};

TEST_F(PictureElementCalls, SlotsReadAndReplaced) {
    three_segments();
    std::array<int32_t, 5> values{};
    int32_t status = -1;
    GKQPEL(segments_[0], 1, 4, values, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values, (std::array<int32_t, 5>{2, 12, 345, 5, 0}));
    // A slot the segment does not hold reads 0 and says so.
    values.fill(7);
    GKQPEL(segments_[0], 4, 2, values, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[1], 0);
    // Replacing the state, then the slot just past the last, which grows.
    const std::array<int32_t, 2> replaced{6, 3};
    GKEDPE(segments_[0], "REP", 4, 2, replaced);
    GKQPEL(segments_[0], 1, 5, values, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(values, (std::array<int32_t, 5>{2, 12, 345, 6, 3}));
    EXPECT_TRUE(codes().empty());
}

TEST_F(PictureElementCalls, SearchBySlotValuesVisitsEachMatchOnce) {
    three_segments();
    const std::array<int32_t, 5> by_kind{0, 0, 0, 1, 1};
    const std::array<int32_t, 1> kind{2};
    PickElement continuation{};
    PickElement element{};
    std::vector<int32_t> hits;
    while (GKPICK(1, by_kind, {}, kind, continuation, element)) {
        hits.push_back(element[0]);
        ASSERT_LE(hits.size(), 3u);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{segments_[0], segments_[2]}));
    EXPECT_EQ(element, (PickElement{}));

    const std::array<int32_t, 5> by_reference{0, 0, 0, 2, 2};
    const std::array<int32_t, 2> reference{12, 346};
    continuation = {};
    ASSERT_TRUE(GKPICK(1, by_reference, {}, reference, continuation, element));
    EXPECT_EQ(element[0], segments_[2]);
    const std::array<int32_t, 2> missing{12, 999};
    continuation = {};
    EXPECT_FALSE(GKPICK(1, by_reference, {}, missing, continuation, element));
    EXPECT_TRUE(codes().empty());
}

TEST_F(PictureElementCalls, PositionalPickAnswersTheSegmentUnderThePoint) {
    three_segments();
    const std::array<int32_t, 3> at_position{0, 0, 1};
    PickElement continuation{};
    PickElement element{};
    const std::array<float, 3> on_middle{50, 51, 2};
    ASSERT_TRUE(GKPICK(1, at_position, on_middle, {}, continuation, element));
    EXPECT_EQ(element[0], segments_[1]);
    continuation = {};
    const std::array<float, 3> between{50, 30, 2};
    EXPECT_FALSE(GKPICK(1, at_position, between, {}, continuation, element));
    EXPECT_EQ(element[0], 0);
    EXPECT_TRUE(codes().empty());
}

TEST_F(PictureElementCalls, PictureLoadedFromAFileOnlyIntoAFreeNumber) {
    three_segments();
    TempDir directory;
    int32_t file = 0;
    ASSERT_TRUE(FHFIND(directory.file("sheet.pic"), "NEW,MODIFY", "DB,BL 32", file)) << FLSTXT();
    const std::array<int32_t, 1> pictures{1};
    ASSERT_TRUE(GSVPI0(file, "SHEET", 1, pictures));
    FHLOSE(file, "KEEP");
    ASSERT_TRUE(FHFIND(directory.file("sheet.pic"), "OLD,RE", "DB,BL 32", file)) << FLSTXT();
    EXPECT_FALSE(GKPCFL(file, 1, 1));
    codes();
    ASSERT_TRUE(GKPCFL(file, 1, 7));
    FHLOSE(file, "KEEP");
    // The loaded picture keeps the slots the search finds.
    const std::array<int32_t, 5> by_reference{0, 0, 0, 2, 2};
    const std::array<int32_t, 2> reference{12, 345};
    PickElement continuation{};
    PickElement element{};
    ASSERT_TRUE(GKPICK(7, by_reference, {}, reference, continuation, element));
    std::array<int32_t, 4> values{};
    int32_t status = 1;
    GKQPEL(element[0], 1, 4, values, status);
    EXPECT_EQ(values, (std::array<int32_t, 4>{2, 12, 345, 5}));
    GKPOST(0, 7);
    EXPECT_TRUE(codes().empty());
}

}  // namespace
}  // namespace krv::testing
