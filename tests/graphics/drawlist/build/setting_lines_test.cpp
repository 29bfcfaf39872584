// The setting lines in their three styles, read back from the query buffer:
// the recreate macro's lines carry a translucency only when there is one,
// the last translucency band set wins, and the tolerances are shown from
// their stored sines.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/build/setting_lines.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"

namespace krv::testing {
namespace {

class SettingLines : public ::testing::Test {
protected:
    void SetUp() override {
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
        saved = representation_settings();
        QUINI();
    }
    void TearDown() override {
        QUFIN();
        representation_settings() = saved;
    }

    // What the lines wrote since the last call.
    static std::string written() {
        std::array<char, 2000> text{};
        int32_t length = 0;
        QUXSTR(text, length);
        QUREST(0);
        return std::string(text.data(), static_cast<std::size_t>(length));
    }

    RepresentationSettings saved;
};

constexpr int32_t kBand50 = 1 << (kRepFirstObstructionBand + 1);
constexpr int32_t kBand75 = 1 << (kRepFirstObstructionBand + 2);

TEST_F(SettingLines, ClassLinesInEachStyle) {
    struct Case {
        int32_t style;
        int32_t flags;
        std::string expected;
    };
    const Case cases[] = {
        {kSettingCommandStyle, kRepObstruction, "REPRESENTATION Obstruction ON\n"},
        {kSettingCommandStyle, kRepObstruction | kBand50 | kBand75, "REPRESENTATION Obstruction ON Translucency 75\n"},
        {kSettingCommandStyle, 0, "REPRESENTATION Obstruction OFF\n"},
        {kSettingQueryStyle, kRepObstruction, "Obstruction ON\n"},
        {kSettingValueStyle, kRepObstruction, "ON\n"},
    };
    for (const Case& c : cases) {
        QPTOBS(c.style, c.flags);
        EXPECT_EQ(written(), c.expected) << "style " << c.style << " flags " << c.flags;
    }
    QPTOBT(kSettingQueryStyle, kBand50 | kBand75);
    EXPECT_EQ(written(), "Translucency 75\n");
    QPTOBT(kSettingQueryStyle, 0);
    EXPECT_EQ(written(), "Translucency 0\n");
    // Alone in command style a translucency of 0 writes nothing.
    QPTOBT(kSettingCommandStyle, 0);
    EXPECT_EQ(written(), "");
}

TEST_F(SettingLines, NodeColourAndTolerances) {
    RepresentationSettings& settings = representation_settings();
    settings.nodes[0].colour = 194;
    settings.nodes[1].colour = 7;
    QPTNOD(1, 2, kSettingQueryStyle);
    QPTNOD(2, 2, kSettingValueStyle);
    EXPECT_EQ(written(), "Node 1 Setting Default\n7\n");

    settings.angle_tolerance = {1.0F, 1.0F};
    QPTOLA();
    EXPECT_EQ(written(), "Tolerance Angle 90\n");

    settings.default_minimum_tube = 100.0F;
    settings.minimum_tube[0] = {50.0F, 80.0F, 200.0F};
    settings.range_count = 1;
    QPTTBB();
    EXPECT_EQ(written(), "Minimum tube length  : 100mm\nMinimum tube length  : 200mm for Bores from 50mm to 80mm\n");
    QUMODE(2);
    QPTTBB();
    EXPECT_EQ(written(), "100\n200 50 80\n");
}

}  // namespace
}  // namespace krv::testing
