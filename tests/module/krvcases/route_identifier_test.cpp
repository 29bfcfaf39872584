// ROUCMO's replacement of one identifier inside a branch's route list: the
// rest of the list moves with a new identifier of another size, the entry's
// and the list's lengths follow, and a list that would outgrow its 2,000
// words is cut there with status 555.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "module/creation_cascade.h"

namespace krv::testing {
namespace {

// A list of one entry: its length word at 3, a type word, an identifier of
// the old size at 5, then a tail word 77; the total length first.
std::array<int32_t, kIntersectionListWords> list_with(int32_t old_size) {
    std::array<int32_t, kIntersectionListWords> list{};
    std::vector<int32_t> entry{101};
    entry.push_back(old_size);
    for (int32_t i = 1; i < old_size; ++i) entry.push_back(9);
    entry.push_back(77);
    list[1] = 1;
    list[2] = static_cast<int32_t>(entry.size());
    std::copy(entry.begin(), entry.end(), list.begin() + 3);
    list[0] = 3 + static_cast<int32_t>(entry.size());
    return list;
}

TEST(RouteIdentifiers, TheNewIdentifierTakesTheOldOnesPlaceWhateverItsSize) {
    struct Case {
        int32_t old_size;
        std::vector<int32_t> identifier;
    };
    for (const Case& c : {Case{5, {5, 2, 8193, 6, 3}}, Case{5, {3, 2, 13}}, Case{3, {5, 2, 8193, 6, 3}}}) {
        auto list = list_with(c.old_size);
        const int32_t total = list[0];
        const int32_t entry = list[2];
        int32_t status = -1;
        ROUCMO(list, 5, 3, c.identifier, status);
        const auto difference = static_cast<int32_t>(c.identifier.size()) - c.old_size;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(list[0], total + difference);
        EXPECT_EQ(list[2], entry + difference);
        EXPECT_TRUE(std::equal(c.identifier.begin(), c.identifier.end(), list.begin() + 4));
        EXPECT_EQ(list[static_cast<std::size_t>(list[0] - 1)], 77) << "the rest follows the new identifier";
    }
}

TEST(RouteIdentifiers, AListThatWouldOutgrowItsRoomIsCutThere) {
    auto list = list_with(3);
    list[0] = kIntersectionListWords - 1;
    std::vector<int32_t> longer(10, 1);
    longer[0] = 10;
    int32_t status = 0;
    ROUCMO(list, 5, 3, longer, status);
    EXPECT_EQ(status, 555);
    EXPECT_EQ(list[0], kIntersectionListWords);
    EXPECT_TRUE(std::equal(longer.begin(), longer.end(), list.begin() + 4));
}

}  // namespace
}  // namespace krv::testing
