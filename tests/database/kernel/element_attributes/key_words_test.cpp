// The words of a key or a name held in place, and on the heap once they
// outgrow the place: what a change had put in place goes with them.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "database/kernel/element_attributes/key_words.h"

namespace krv {
namespace {

std::vector<int32_t> as_vector(const Db4KeyWords& words) {
    const std::span<const int32_t> span = words;
    return {span.begin(), span.end()};
}

std::vector<int32_t> rising(std::size_t count, int32_t first = 1) {
    std::vector<int32_t> words(count);
    std::iota(words.begin(), words.end(), first);
    return words;
}

TEST(KeyWords, KeepTheirWordsAcrossThePlacesEnd) {
    constexpr std::size_t in_place = Db4KeyWords::kInPlace;
    // Words given, then grown by one word at a time past the place's end.
    for (const std::size_t given : {std::size_t{0}, std::size_t{3}, in_place - 1, in_place, in_place + 5}) {
        Db4KeyWords words(rising(given));
        std::vector<int32_t> expected = rising(given);
        for (int32_t extra = 0; extra < 4; ++extra) {
            words.push_back(-extra);
            expected.push_back(-extra);
        }
        EXPECT_EQ(as_vector(words), expected) << given;
    }
}

TEST(KeyWords, GrowWithZerosAndShrinkAsAVectorDoes) {
    for (const std::size_t grown : {std::size_t{8}, Db4KeyWords::kInPlace + 40}) {
        Db4KeyWords words;
        words.assign(6, 9);
        words.resize(2);
        words.resize(grown);
        std::vector<int32_t> expected{9, 9};
        expected.resize(grown);
        EXPECT_EQ(as_vector(words), expected) << grown;
        words.resize(1);
        EXPECT_EQ(as_vector(words), std::vector<int32_t>{9}) << grown;
        words.assign(rising(3, 7));
        EXPECT_EQ(as_vector(words), rising(3, 7)) << grown;
    }
}

}  // namespace
}  // namespace krv
