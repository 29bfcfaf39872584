// The word shifts that remove and insert inside a constraint list: the
// words behind move, the length follows, and a shift that would reach past
// the used words or the array leaves both as they were.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "piping/router/router/route_constraints.h"

namespace krv {
namespace {

using Words = std::vector<int32_t>;

struct Shift {
    const char* what;
    int32_t p;
    int32_t n;
    Words after;     // the first words of the array afterwards
    int32_t length;  // the length afterwards
};

TEST(ConstraintShifts, RemoveMovesTheRestDownOrLeavesTheWords) {
    for (const Shift& c : std::vector<Shift>{
             {"middle", 2, 2, {1, 4, 5, 6}, 4},
             {"at the end", 5, 2, {1, 2, 3, 4}, 4},
             {"everything", 1, 6, {}, 0},
             {"past the used words", 5, 3, {1, 2, 3, 4, 5, 6}, 6},
             {"before the first word", 0, 1, {1, 2, 3, 4, 5, 6}, 6},
             {"no words", 3, 0, {1, 2, 3, 4, 5, 6}, 6},
         }) {
        std::array<int32_t, 8> words{1, 2, 3, 4, 5, 6, 0, 0};
        int32_t length = 6;
        MSHFT2(words, c.p, c.n, length);
        EXPECT_EQ(length, c.length) << c.what;
        EXPECT_EQ(Words(words.begin(), words.begin() + length), c.after) << c.what;
    }
}

struct Insertion {
    const char* what;
    int32_t p;
    Words source;
    int32_t n;
    Words after;
};

TEST(ConstraintShifts, InsertMovesTheRestUpOrLeavesTheWords) {
    const Words unchanged{1, 2, 3, 4, 5};
    for (const Insertion& c : std::vector<Insertion>{
             {"at the start", 1, {7, 8}, 2, {7, 8, 1, 2, 3, 4, 5}},
             {"in the middle", 3, {7, 8}, 2, {1, 2, 7, 8, 3, 4, 5}},
             {"behind the last", 6, {7, 8, 9}, 3, {1, 2, 3, 4, 5, 7, 8, 9}},
             {"one word more than the array holds", 1, {7, 8, 9, 10}, 4, unchanged},
             {"more words than the source has", 1, {7}, 2, unchanged},
             {"a gap behind the last", 7, {7}, 1, unchanged},
         }) {
        std::array<int32_t, 8> words{1, 2, 3, 4, 5, 0, 0, 0};
        int32_t length = 5;
        MSHFT1(words, c.p, c.source, c.n, length);
        EXPECT_EQ(Words(words.begin(), words.begin() + length), c.after) << c.what;
    }
}

}  // namespace
}  // namespace krv
