// The comparison views' bundles as the module's start defines them on the
// forms workstation: a line style per pen in each state's colour, and the
// text bundle; none of the line bundles without a workstation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "graphics/drawlist/krv_devic/module_colours.h"
#include "graphics/kernel/interface/kernel_bundles.h"
#include "support/view_fixture.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv::testing {
namespace {

class ComparisonBundles : public ViewTest {
protected:
    std::string bundle(std::string_view kind, int32_t number) {
        std::array<char, 120> text{};
        GQUDPR(FGTWID(), kind, number, text);
        return std::string(trim_right(std::string_view(text.data(), text.size())));
    }
};

TEST_F(ComparisonBundles, EachStateDrawsItsPensInItsColour) {
    ASSERT_NE(FGTWID(), 0);
    GVPRNS(FGTWID());
    const struct {
        int32_t bundle;
        const char* colour;
        const char* style;
    } cases[] = {
        {31, "190", "SOLID"}, {36, "190", "DASH"}, {41, "190", "DOT"}, {46, "190", "CHAIN"}, {51, "190", "LDASH"},
        {34, "187", "SOLID"}, {54, "187", "LDASH"}, {33, "188", "SOLID"}, {32, "189", "SOLID"}, {55, "185", "LDASH"},
    };
    for (const auto& c : cases) {
        const std::string text = bundle("LINEAR", c.bundle);
        EXPECT_NE(text.find(c.colour), std::string::npos) << c.bundle << ": " << text;
        EXPECT_NE(text.find(c.style), std::string::npos) << c.bundle << ": " << text;
    }
    const std::string text = bundle("TEXT", 1);
    EXPECT_NE(text.find("186"), std::string::npos) << text;
}

}  // namespace
}  // namespace krv::testing
