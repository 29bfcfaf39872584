// Position streams evaluated in the frames of the design tree: WRT the
// current element, as an absolute position and as a displacement, and an
// element's origin as a point.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/navigation_fixture.h"
#include "identifier_blocks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/position_actions.h"
#include "language/values/position_operands.h"
#include "language/values/value_libraries.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The real sub-block PI.
constexpr std::array<int32_t, 3> kPi{3, 1, 111};
constexpr float kPiValue = 3.14159265F;

class PositionFrames : public NavigationTree {
protected:
    void SetUp() override {
        NavigationTree::SetUp();
        EXINI();
        // /E1 at E 1000 turned 90 degrees about U in /Z1.
        go("/E1");
        DPUTRA(name_code("POS"), std::array<float, 3>{1000, 0, 0}, 3);
        DPUTRA(name_code("ORI"), std::array<float, 3>{0, 0, 90}, 3);
        ASSERT_EQ(db_last_error(), 0);
    }

    // E PI WRT the current element, from nowhere else.
    static std::vector<int32_t> east_pi_wrt_current() {
        std::vector<int32_t> words{0, 5, 1, 31, 11};
        words.insert(words.end(), kPi.begin(), kPi.end());
        words.push_back(63);
        words.push_back(71);
        words[0] = static_cast<int32_t>(words.size());
        return words;
    }
};

TEST_F(PositionFrames, WrtTheCurrentElementTurnsTheOffsetAndAddsTheOriginUnlessRelative) {
    const std::vector<int32_t> stream = east_pi_wrt_current();
    go("/E1");
    int32_t kind = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t status = -1;
    DOEVST(stream, words("/Z1"), name_code("ZONE"), kind, value, flags, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(kind, 1);
    EXPECT_NEAR(value[0], 1000.0F, 1e-3F);
    EXPECT_NEAR(value[1], kPiValue, 1e-4F);
    EXPECT_NEAR(value[2], 0.0F, 1e-4F);
    EXPECT_EQ(flags, (std::array<int32_t, 3>{-1, 0, 0}));
    DOEREL(stream, words("/Z1"), name_code("ZONE"), value, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(value[0], 0.0F, 1e-4F);
    EXPECT_NEAR(value[1], kPiValue, 1e-4F);
    EXPECT_EQ(here(), "/E1");

    // In /E1's own frame the current element is the frame: no turn, no shift.
    DOEVST(stream, words("/E1"), name_code("EQUI"), kind, value, flags, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(value[0], kPiValue, 1e-4F);
    EXPECT_NEAR(value[1], 0.0F, 1e-4F);

    // A frame that cannot be reached is reported with 360.
    DOEVST(stream, std::array<int32_t, 2>{0x7ff0, 0x7ff1}, 0, kind, value, flags, status);
    EXPECT_EQ(status, 360);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(PositionFrames, WrtANamedElementTurnsTheOffsetAndAFromPointReplacesItsOrigin) {
    go("/E2");
    DPUTRA(name_code("POS"), std::array<float, 3>{0, 500, 0}, 3);
    const auto identifier = [this](std::string_view element) {
        return Block(Block::kLook).reference(words(element)[0], words(element)[1]).words();
    };
    // E PI WRT /E1, then FROM nothing or FROM /E2's origin.
    const auto stream = [&](bool from) {
        std::vector<int32_t> w{0, 5, 1, 31, 11};
        w.insert(w.end(), kPi.begin(), kPi.end());
        w.push_back(62);
        const std::vector<int32_t> e1 = identifier("/E1");
        w.insert(w.end(), e1.begin(), e1.end());
        if (from) {
            w.push_back(72);
            w.push_back(81);
            const std::vector<int32_t> e2 = identifier("/E2");
            w.insert(w.end(), e2.begin(), e2.end());
        } else {
            w.push_back(71);
        }
        w[0] = static_cast<int32_t>(w.size());
        return w;
    };
    struct Case {
        bool from, relative;
        std::array<float, 3> expected;
    };
    for (const Case c : {Case{false, false, {1000, kPiValue, 0}}, Case{false, true, {0, kPiValue, 0}},
                         Case{true, false, {0, 500 + kPiValue, 0}}}) {
        SCOPED_TRACE(std::to_string(c.from) + std::to_string(c.relative));
        std::array<float, 3> value{};
        int32_t status = -1;
        if (c.relative) {
            DOEREL(stream(c.from), words("/Z1"), name_code("ZONE"), value, status);
        } else {
            int32_t kind = 0;
            std::array<int32_t, 3> flags{};
            DOEVST(stream(c.from), words("/Z1"), name_code("ZONE"), kind, value, flags, status);
        }
        ASSERT_EQ(status, 0);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(value[i], c.expected[i], 1e-3F) << i;
        EXPECT_EQ(here(), "/E2");
    }
}

TEST_F(PositionFrames, TheLastFinishedStreamRelativeToTheOwnerAndInAFrame) {
    // The stream compiled through the actions' buffer.
    const std::vector<int32_t> stream = east_pi_wrt_current();
    DPAINI();
    int32_t step = 1;
    DOPE(step);
    DOPTEN(std::span<const int32_t>(stream).subspan(2), static_cast<int32_t>(stream.size() - 2));
    step = 3;
    DOPE(step);
    go("/E1");
    std::array<float, 3> value{};
    int32_t kind = 0;
    int32_t status = -1;
    // The world is the MDB's, and the design tree opens no MDB.
    DOPWOR(value, kind, status);
    EXPECT_EQ(status, 111);
    DOPREL(value, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(value[0], 0.0F, 1e-4F);
    EXPECT_NEAR(value[1], kPiValue, 1e-4F);
    std::array<int32_t, 3> flags{};
    DOGTEV(words("/E1"), name_code("EQUI"), kind, value, flags, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(value[0], kPiValue, 1e-4F);
    EXPECT_EQ(here(), "/E1");
    DPAINI();
    DOPREL(value, status);
    EXPECT_EQ(status, kPositionUnfinished);
}

TEST_F(PositionFrames, AttributePointsAreReadInTheFrame) {
    // ATTRIB POS of the current element, as a position.
    const std::vector<int32_t> stream{7, 5, 1, 34, 83, name_code("POS"), 0, 91};
    std::vector<int32_t> words = stream;
    words[0] = static_cast<int32_t>(words.size());
    go("/E1");
    int32_t kind = 0;
    std::array<float, 3> value{};
    std::array<int32_t, 3> flags{};
    int32_t status = -1;
    DOEVST(words, this->words("/Z1"), name_code("ZONE"), kind, value, flags, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(value, (std::array<float, 3>{1000, 0, 0}));
    EXPECT_EQ(flags, (std::array<int32_t, 3>{-1, -1, -1}));

    // The attribute read is listed, and a caller gets a copy of the list.
    int32_t list = 0;
    DOATST(list);
    ASSERT_NE(list, 0);
    const std::span<const int32_t> entries = HQIXIR(list);
    EXPECT_EQ(std::vector<int32_t>(entries.begin(), entries.end()),
              (std::vector<int32_t>{name_code("POS"), this->words("/E1")[0], this->words("/E1")[1], name_code("EQUI")}));
    HDLTEL(list);
    // An evaluation that reads no attribute lists none; start-up empties it.
    DOEVST(east_pi_wrt_current(), this->words("/Z1"), name_code("ZONE"), kind, value, flags, status);
    list = 0;
    DOATST(list);
    EXPECT_EQ(list, 0);
    DOPINI();
}

}  // namespace
}  // namespace krv::testing
