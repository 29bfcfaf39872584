// The small shared checks that need no model: the length range of a type,
// the minimum tube of a bore and the p-point direction rules by symbol key,
// whose lines are read back from the query buffer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/consistency_options.h"
#include "checks/consistency/shared_checks.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"
#include "tests/checks/consistency/report_fixture.h"

namespace krv::testing {
namespace {

class SharedChecks : public CheckReportTest {
protected:
    void SetUp() override {
        CheckReportTest::SetUp();
        OPTDEF();
        // The element's title is not part of what these tests read.
        check_state().headerDone = true;
        check_state().reportType = datacon::kCatalogueComponent;
    }
    void TearDown() override {
        CheckReportTest::TearDown();
        OPTDEF();
        symbol_key_scratch() = SymbolKeyScratch{};
    }

    static void key(std::string_view text) {
        SymbolKeyScratch& scratch = symbol_key_scratch();
        scratch = SymbolKeyScratch{};
        scratch.length = static_cast<int32_t>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) scratch.characters[i] = text[i];
    }
};

TEST_F(SharedChecks, LengthRangeIncludesItsEnds) {
    DCOPTS& options = check_options();
    options.lenTypes[0] = name_code("BOX");
    options.lenTypes[1] = name_code("SCTN");
    options.lenMin[1] = 20.0F;
    options.lenMax[1] = 500.0F;
    options.lenCount = 2;
    const int32_t section = name_code("SCTN");
    EXPECT_TRUE(LENGOK(section, 20.0F));
    EXPECT_TRUE(LENGOK(section, 500.0F));
    EXPECT_FALSE(LENGOK(section, 500.001F));
    EXPECT_FALSE(LENGOK(section, 19.99F));
    // A type without a range of its own takes the default one.
    EXPECT_TRUE(LENGOK(name_code("CYLI"), 100000.0F));
    EXPECT_FALSE(LENGOK(name_code("CYLI"), -1.0F));
}

TEST_F(SharedChecks, MinimumTubeOfTheFirstRangeHoldingTheBore) {
    RepresentationSettings& settings = representation_settings();
    settings.minimum_tube[0] = {10.0F, 50.0F, 40.0F};
    settings.minimum_tube[1] = {50.0F, 100.0F, 70.0F};
    settings.range_count = 2;
    EXPECT_FLOAT_EQ(TUBE(10.0F), 40.0F);
    // A range's high bore belongs to the next range.
    EXPECT_FLOAT_EQ(TUBE(50.0F), 70.0F);
    EXPECT_FLOAT_EQ(TUBE(100.0F), 100.0F);
    EXPECT_FLOAT_EQ(TUBE(5.0F), 100.0F);
}

TEST_F(SharedChecks, DirectionRulesBySymbolKey) {
    const CheckVector x{1, 0, 0};
    const CheckVector minus_x{-1, 0, 0};
    const CheckVector y{0, 1, 0};
    const CheckVector diagonal{-1, 1, 0};
    const CheckVector none{0, 0, 0};
    const CheckVector origin{0, 0, 0};
    const CheckVector far{100, 0, 0};
    struct Case {
        const char* type;
        const char* key;
        CheckVector d2, d3, d4;
        CheckVector p1, p2;
        bool has3, has4;
        const char* lines;
    };
    const Case cases[] = {
        // A three-way valve needs its third p-point.
        {"VTWA", "VTFL", minus_x, none, none, far, minus_x, false, false, "        C230 P-point 3 is missing \n"},
        {"VTWA", "VTFL", minus_x, y, none, far, minus_x, true, false, ""},
        {"TEE", "TEBW", minus_x, x, none, far, minus_x, true, false,
         "        C270 P-points 1 and 3 point along one line:\n              they must not \n"},
        // An elbow turns by 90 or 135 degrees; the message names 90.
        {"ELBO", "ELBW", y, none, none, origin, origin, false, false, ""},
        {"ELBO", "ELBW", diagonal, none, none, origin, origin, false, false, ""},
        {"ELBO", "ELBW", minus_x, none, none, origin, origin, false, false,
         "        C260 The angle between p-points 1 and 2 is 180 degrees:\n              90 degrees are expected \n"},
        // A valve's ends face apart and lie in line.
        {"VALV", "VVFL", x, none, none, far, minus_x, false, false,
         "        C260 The angle between p-points 1 and 2 is 0 degrees:\n              180 degrees are expected \n"},
        {"VALV", "VVFL", minus_x, none, none, far, {100, 50, 0}, false, false, "        C290 P-points 1 and 2 are not in line \n"},
        // An angle valve's key leaves its directions free.
        {"VALV", "AVFL", x, none, none, far, far, false, false, ""},
        {"CROS", "CRBW", minus_x, y, none, far, minus_x, true, false, "        C230 P-point 4 is missing \n"},
        {"FLAN", "FLWN", none, none, none, far, far, false, false,
         "        C250 The angle between p-points 1 and 2 cannot be computed \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.key);
        key(c.key);
        CHISO(pack_name(c.type), x, c.d2, c.d3, c.d4, c.p1, c.p2, c.has3, c.has4);
        EXPECT_EQ(written(), c.lines);
    }
}

}  // namespace
}  // namespace krv::testing
