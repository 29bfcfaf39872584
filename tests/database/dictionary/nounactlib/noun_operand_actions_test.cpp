/*
 * Checks how the numbered steps of NOC and NOCSP set the element type operand that NOCGET hands
 * out. The operand is shared state that outlasts each call, so the tests depend on the order of
 * their steps.
 */
#include "database/dictionary/nounactlib/noun_operand_actions.h"

#include <gtest/gtest.h>

#include "module/sp/token_accessors.h"
#include "runtime/output/streams_fixture.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

std::pair<int32_t, int32_t> operand() {
    int32_t type = -1;
    int32_t flag = -1;
    NOCGET(type, flag);
    return {type, flag};
}

// The output as the module sets it up, for the message of a step the
// actions do not know.
using NounOperand = testing::OutputTest;

// The flag starts at 5 to show that the two steps together bring it back to 0; the token's type
// must be set before step 2 takes it.
TEST_F(NounOperand, ANamedTypeIsTakenFromTheCurrentToken) {
    noun_operand().flag = 5;
    int32_t step = 1;
    NOC(step);
    TKSTYP(name_code("EQUI"));
    step = 2;
    NOC(step);
    EXPECT_EQ(operand(), std::make_pair(name_code("EQUI"), 0));
}

TEST_F(NounOperand, SpecialKeywordsGiveTheirFixedTypes) {
    const int32_t expected[] = {638758, 798355, 644563, 644806, 663112, 931843, 813979};
    for (int32_t step = 1; step <= 7; ++step) {
        int32_t given = step;
        NOCSP(given);
        EXPECT_EQ(operand().first, expected[step - 1]) << step;
    }
}

TEST_F(NounOperand, AnUnknownStepChangesNothing) {
    // Step 7 first stores a known type, so a change made by the steps on either side of 1 to 7
    // would be seen.
    int32_t step = 7;
    NOCSP(step);
    for (int32_t bad : {0, 8}) {
        step = bad;
        NOCSP(step);
        EXPECT_EQ(operand().first, 813979) << bad;
    }
    step = 3;
    NOC(step);
    EXPECT_EQ(operand().first, 813979);
}

}  // namespace
}  // namespace krv
