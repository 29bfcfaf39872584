// The walk and change lists' triples, and the temporary segment numbers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/css/element_segments.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

std::vector<int32_t> words_of(int32_t element) {
    std::vector<int32_t> words(static_cast<std::size_t>(HQLNIR(element)));
    if (!words.empty()) HGETIA(element, 1, words, static_cast<int32_t>(words.size()));
    return words;
}

TEST(ChangeListTriples, AnElementStandsOnceWithTheLargestKind) {
    HINIT(kestro_default_handler);
    int32_t area = 0;
    HCRTAR(" ", area);
    int32_t list = 0;
    HCRTEL(area, 0, 0, list);
    const std::array<int32_t, 2> a{17, 5};
    const std::array<int32_t, 2> b{17, 6};
    const struct {
        std::array<int32_t, 2> element;
        int32_t kind;
        bool changed;
    } steps[] = {
        {a, 3, true},         // appended
        {a, 4, true},         // raised
        {a, 3, false},        // a smaller kind keeps the larger
        {b, 4, true},         // another element goes after it
        {b, 4, false},        // the same kind again
        {{0, 0}, 4, false},   // the null reference is never recorded
    };
    for (const auto& step : steps) {
        EXPECT_EQ(EVALST(list, step.element, step.kind), step.changed) << step.element[1] << " " << step.kind;
    }
    EXPECT_EQ(words_of(list), (std::vector<int32_t>{17, 5, 4, 17, 6, 4}));
    HDLTAR(area);
}

TEST(TemporarySegmentNumbers, CountDownFromTheResetAndStopAtTheSmallestName) {
    EXPECT_EQ(css_reset_segment_number(-100), -100);
    EXPECT_EQ(css_next_segment_number(), -101);
    EXPECT_EQ(css_next_segment_number(), -102);
    EXPECT_EQ(css_next_segment_number(), -103);
    constexpr int32_t kSmallest = std::numeric_limits<int32_t>::min() + 1;
    css_reset_segment_number(kSmallest + 1);
    EXPECT_EQ(css_next_segment_number(), kSmallest);
    EXPECT_EQ(css_next_segment_number(), kSmallest);
    css_reset_segment_number(-100);
}

}  // namespace
}  // namespace krv::testing
