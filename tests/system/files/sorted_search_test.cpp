#include "system/files/sorted_search.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "system/memory/memory_areas.h"

namespace krv {
namespace {

void no_failure(int32_t, int32_t, std::string_view message) { ADD_FAILURE() << message; }

// A list element of handles to elements that hold their key at word 3, in
// an area of the test's own whose failures fail the test.
class SortedList : public ::testing::Test {
protected:
    void SetUp() override {
        HCRTAR(" ", area_);
        HPLGER(area_, no_failure);
        HCRTEL(area_, 0, 0, list_);
    }
    void TearDown() override { HDLTAR(area_); }

    void add(int32_t k1, int32_t k2) {
        int32_t element = 0;
        HCRTEL(area_, 4, 0, element);
        const std::array<int32_t, 2> key{k1, k2};
        HPUTIA(element, 3, key, 2);
        HPUTI1(list_, 0, element);
    }

    std::pair<bool, int32_t> find(int32_t k1, int32_t k2) const {
        const std::array<int32_t, 2> key{k1, k2};
        int32_t position = -1;
        const bool found = HFINDA(list_, 3, key, position);
        return {found, position};
    }

    int32_t area_ = 0;
    int32_t list_ = 0;
};

TEST_F(SortedList, FindsAKeyOrWhereItWouldGo) {
    EXPECT_EQ(find(1, 1), std::make_pair(false, 1));  // an empty list
    add(1, 1);
    add(1, 5);
    add(2, 0);
    EXPECT_EQ(find(1, 3), std::make_pair(false, 2));
    EXPECT_EQ(find(1, 1), std::make_pair(true, 1));
    EXPECT_EQ(find(1, 5), std::make_pair(true, 2));
    EXPECT_EQ(find(2, 0), std::make_pair(true, 3));
    EXPECT_EQ(find(0, 9), std::make_pair(false, 1));
    EXPECT_EQ(find(2, 1), std::make_pair(false, 4));
    EXPECT_EQ(find(-5, 0), std::make_pair(false, 1));
}

TEST_F(SortedList, EveryPlaceOfALongerList) {
    for (int32_t i = 1; i <= 100; ++i) add(i / 10, (i % 10) * 2);
    for (int32_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(find(i / 10, (i % 10) * 2), std::make_pair(true, i)) << i;
        EXPECT_EQ(find(i / 10, (i % 10) * 2 + 1), std::make_pair(false, i + 1)) << i;
    }
}

}  // namespace
}  // namespace krv
