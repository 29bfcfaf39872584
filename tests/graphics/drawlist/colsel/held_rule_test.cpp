// The rule held for a move: a deletion between holding and moving leaves
// nothing held, so the move cannot take out a rule that now stands where
// the held one stood.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/drawlist/colsel/colour_rules.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

std::vector<int32_t> order() {
    std::vector<int32_t> colours;
    for (const ColourRule& rule : colour_rule_set(kDisplayRuleSet).rules) colours.push_back(rule.colour.at(1));
    return colours;
}

void step(int32_t number, int32_t value) {
    TKSVLI(value);
    COLSEL(number);
}

TEST(HeldColourRule, DeletionDropsTheHeldRule) {
    COLINI();
    int32_t choose = kDisplayRuleSet;
    KRVCOL(choose);
    for (int32_t n = 1; n <= 4; ++n) colour_rule_set(kDisplayRuleSet).rules.push_back({{1}, {2, n}, {}, false, {}});
    step(5, 2);
    step(4, 1);
    step(6, 3);
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 3, 4}));
    // A fresh hold moves as before.
    step(5, 1);
    step(6, 3);
    EXPECT_EQ(order(), (std::vector<int32_t>{3, 4, 2}));
    step(5, 3);
    step(3, 0);
    EXPECT_TRUE(order().empty());
    COLINI();
}

}  // namespace
}  // namespace krv
