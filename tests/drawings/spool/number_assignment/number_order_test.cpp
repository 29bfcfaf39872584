// The order in which the entries of one component group are numbered: each
// case lists entries by their words and the order of the entries' own marks
// (word 0, which the ordering never reads), with "=" where an entry shares
// the number just given and "-" where its number is cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/spool/prtnum/number_order.h"

namespace krv {
namespace {

// Words 1 to 13 as listed; missing words are 0.
OrderEntry entry(int32_t mark, std::initializer_list<int32_t> words, std::array<int32_t, 2> shared = {}) {
    OrderEntry made;
    made.words[0] = mark;
    std::size_t k = 1;
    for (const int32_t w : words) made.words[k++] = w;
    made.shared = shared;
    return made;
}

std::string shown(const std::vector<OrderEntry>& entries, const std::vector<OrderedStep>& steps) {
    std::string text;
    for (const OrderedStep& step : steps) {
        if (!text.empty()) text += ' ';
        if (step.step == NumberStep::same) text += '=';
        if (step.step == NumberStep::clear) text += '-';
        text += std::to_string(entries[static_cast<std::size_t>(step.entry)].words[0]);
    }
    return text;
}

constexpr std::array<int32_t, 2> kElbow100{8193, 40};
constexpr std::array<int32_t, 2> kElbow50{8193, 41};
constexpr std::array<int32_t, 2> kValve{8193, 42};

// Component words: 1 id, 2 kind, 3-4 element, 5 class, 6 group, 7 spool,
// 8-10 bores, 11 position, 12 branch, 13 named flag.
TEST(NumberOrder, IdenticalComponentsFollowEachOtherInBranchOrderLargestBoreFirst) {
    // Three elbows of bore 100 and one reference, in branch 2, then 1, then
    // 1 again earlier; a smaller elbow and another part of bore 100 between.
    std::vector<OrderEntry> entries{
        entry(1, {1, 1, 0, 0, 1, 3, 1, 100, 0, 0, 4, 2}, kElbow100),
        entry(2, {2, 1, 0, 0, 1, 3, 1, 50, 0, 0, 1, 1}, kElbow50),
        entry(3, {3, 1, 0, 0, 1, 3, 1, 100, 0, 0, 7, 1}, kElbow100),
        entry(4, {4, 1, 0, 0, 1, 3, 1, 100, 0, 0, 5, 1}, kValve),
        entry(5, {5, 1, 0, 0, 1, 3, 1, 100, 0, 0, 2, 1}, kElbow100),
    };
    order_by_branch(entries, 11);
    EXPECT_EQ(shown(entries, two_way_steps(entries)), "5 3 1 4 2");
}

TEST(NumberOrder, LeadingKeysOfEachGroup) {
    struct Case {
        const char* name;
        std::vector<OrderEntry> entries;
        std::vector<OrderedStep> (*steps)(const std::vector<OrderEntry>&);
        const char* expected;
    };
    const std::vector<Case> cases{
        // Bores compared in turn; equal bores and references stay together.
        {"three bores",
         {entry(1, {1, 1, 0, 0, 1, 2, 1, 100, 50, 0, 1, 1}, kValve),
          entry(2, {2, 1, 0, 0, 1, 2, 1, 100, 80, 0, 2, 1}, kValve),
          entry(3, {3, 1, 0, 0, 1, 2, 1, 150, 0, 0, 3, 1}, kValve),
          entry(4, {4, 1, 0, 0, 1, 2, 1, 100, 50, 0, 4, 1}, kValve),
          entry(5, {5, 1, 0, 0, 1, 2, 1, 100, 50, 0, 5, 1}, kElbow100)},
         three_bore_steps, "3 2 1 4 5"},
        // Unnamed items before named ones of the same bores.
        {"named items",
         {entry(1, {1, 1, 0, 0, 1, 7, 1, 50, 0, 0, 1, 1, 1}, kValve),
          entry(2, {2, 1, 0, 0, 1, 7, 1, 50, 0, 0, 2, 1, 0}, kValve),
          entry(3, {3, 1, 0, 0, 1, 7, 1, 50, 0, 0, 3, 1, 1}, kValve)},
         named_item_steps, "2 1 3"},
        // Bolt words: 8 diameter, 9 length, 10 position, 11 branch, 12 index
        // (1000 added for an item of no length of its own).
        {"bolts",
         {entry(1, {1, 3, 0, 0, 1, 5, 1, 16, 45, 3, 1, 1003}),
          entry(2, {2, 3, 0, 0, 1, 5, 1, 16, 45, 3, 1, 1}),
          entry(3, {3, 3, 0, 0, 1, 5, 1, 16, 45, 2, 2, 1}),
          entry(4, {4, 3, 0, 0, 1, 5, 1, 16, 45, 9, 1, 1}),
          entry(5, {5, 3, 0, 0, 1, 5, 1, 16, 60, 9, 3, 1}),
          entry(6, {6, 3, 0, 0, 1, 5, 1, 20, 40, 9, 3, 1})},
         bolt_steps, "6 5 2 1 4 3"},
        // Tube words: 8 bore, 9 position, 10 branch; one number per tube
        // id, given when its largest-bore piece leads.
        {"tube pieces",
         {entry(1, {7, 2, 0, 0, 1, 1, 1, 50, 1, 1}), entry(2, {8, 2, 0, 0, 1, 1, 1, 80, 2, 1}),
          entry(3, {7, 5, 0, 0, 1, 1, 1, 50, 0, 2}), entry(4, {9, 2, 0, 0, 1, 1, 1, 50, 3, 1}),
          entry(5, {8, 2, 0, 0, 1, 1, 1, 50, 1, 2})},
         tube_steps, "2 =5 1 =3 4"},
        // Extra words: 8 index, 9 position, 10 branch, 11 action; a
        // component's items together in list order.
        {"extra items",
         {entry(1, {1, 4, 8193, 9, 1, 0, 1, 2, 5, 1, -1}), entry(2, {2, 4, 8193, 8, 1, 0, 1, 1, 2, 1, -1}),
          entry(3, {3, 4, 8193, 9, 1, 0, 1, 1, 5, 1, 0}), entry(4, {4, 4, 8193, 7, 1, 0, 1, 1, 1, 2, -1})},
         extra_steps, "2 1 -3 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(c.entries, c.steps(c.entries)), c.expected) << c.name;
    }
}

TEST(NumberOrder, BranchOrderHasNoLimitOnPositionsOrBranches) {
    std::vector<OrderEntry> entries{entry(1, {1, 1, 0, 0, 1, 3, 1, 50, 0, 0, 3, 150}),
                                    entry(2, {2, 1, 0, 0, 1, 3, 1, 50, 0, 0, 12000, 2}),
                                    entry(3, {3, 1, 0, 0, 1, 3, 1, 50, 0, 0, 9, 3})};
    order_by_branch(entries, 11);
    EXPECT_EQ(shown(entries, two_way_steps(entries)), "2 3 1");
}

}  // namespace
}  // namespace krv
