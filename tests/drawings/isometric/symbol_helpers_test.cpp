// The bolt-branch list: a branch end recorded once, each end of a branch on
// its own.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "drawings/isometric/symbols/symbol_helpers.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

void ignore_bolt_list_failure(int32_t, int32_t, std::string_view) {}

TEST(BoltBranchList, EachEndIsRecordedOnce) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_NE(area, 0);
    HPLGER(area, &ignore_bolt_list_failure);
    int32_t list = 0;
    HCRTEL(area, 1, 0, list);
    HLENIR(list, 0);
    const std::array<int32_t, 2> first = {7, 11};
    const std::array<int32_t, 2> second = {7, 12};
    const int32_t head = name_code("HREF");
    const int32_t tail = name_code("TREF");
    EXPECT_FALSE(BLTBRN(list, first, head));
    EXPECT_TRUE(BLTBRN(list, first, head));
    EXPECT_FALSE(BLTBRN(list, first, tail));  // the other end of the same branch
    EXPECT_TRUE(BLTBRN(list, first, tail));
    EXPECT_FALSE(BLTBRN(list, second, tail));
    EXPECT_FALSE(BLTBRN(list, second, head));
    const std::span<int32_t> words = HQIXIR(list);
    EXPECT_EQ(std::vector<int32_t>(words.begin(), words.end()), (std::vector<int32_t>{7, 11, 1, 1, 7, 12, 1, 1}));
    HDLTAR(area);
}

}  // namespace
}  // namespace krv
