// Whether an attribute of the current element still holds its default, by
// value kind, on the fixture's design database: a value that a rule sets is
// no default even when it agrees with one. And the sessions of an implied
// tube there.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "database/changes/attribute_defaults.h"
#include "database/changes/element_history.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kDescText = name_code("DESC");
constexpr int32_t kPosition = name_code("POS");
constexpr int32_t kHeadRef = name_code("HREF");

class DefaultTest : public DesignDatabase {
protected:
    bool at_default(std::string_view element, int32_t attribute) const {
        DGOTO(words(element));
        EXPECT_EQ(db_last_error(), 0);
        const bool answer = LCHDFL(attribute);
        EXPECT_EQ(db_last_error(), 0) << "the kernel error is cleared";
        return answer;
    }
    void describe(std::string_view element, std::string_view text) const {
        DGOTO(words(element));
        const std::vector<int32_t> characters(text.begin(), text.end());
        DPUTA(kDescText, characters, static_cast<int32_t>(characters.size()));
        ASSERT_EQ(db_last_error(), 0);
    }
};

TEST_F(DefaultTest, EachValueKindAgainstItsDefault) {
    EXPECT_TRUE(at_default("/E1", kDescText));
    EXPECT_TRUE(at_default("/E1", kPosition));
    EXPECT_TRUE(at_default("/B1", kHeadRef));

    describe("/E1", "pump");
    EXPECT_FALSE(at_default("/E1", kDescText));
    DGOTO(words("/E2"));
    const std::array<float, 3> moved{100.0F, 0.0F, 0.0F};
    DPUTRA(kPosition, moved, 3);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_FALSE(at_default("/E2", kPosition));
    DGOTO(words("/B1"));
    DPUTF(kHeadRef, words("/E1"));
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_FALSE(at_default("/B1", kHeadRef));
    // An attribute the element does not have reads as no default.
    EXPECT_FALSE(at_default("/E1", kHeadRef));
}

TEST_F(DefaultTest, AnEmptyTextSetByARuleIsNotItsDefault) {
    DGOTO(words("/E1"));
    // The compiled rule's words under the negated code.
    const std::array<int32_t, 4> rule{1, 2, 3, 4};
    DPUTIA(-kDescText, rule, 4);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_FALSE(at_default("/E1", kDescText));
}

// The implied tube after /B1C1 takes the sessions of the components at its
// ends: all of the fixture is work not yet saved.
class TubeSessions : public DesignDatabase {};

TEST_F(TubeSessions, AnImpliedTubeTakesTheSessionsOfItsEnds) {
    std::array<int32_t, 4> sessions{-1, -1, -1, -1};
    int32_t count = -1, status = -1;
    MODSES(words("/B1C1"), name_code("TUBI"), 0, 4, sessions, count, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(sessions[0], 0);
}

}  // namespace
}  // namespace krv::testing
