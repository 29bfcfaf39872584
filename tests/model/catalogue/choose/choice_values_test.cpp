// The answers of the choose form's rows: bores in the bore unit (nominal,
// or actual in inches for either inch unit), lengths in inches when the
// distance unit is not millimetres, other values as they are, at least eight
// characters; a text answer as it is.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/catalogue/component_choice.h"
#include "model/catalogue/unit_settings.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

class ChoiceValues : public ::testing::Test {
protected:
    void TearDown() override { unit_settings() = UnitSettingsRecord{}; }

    static std::string value(float v, int32_t question, std::vector<int32_t> text = {0}) {
        std::array<char, 64> field{};
        int32_t length = 0;
        int32_t count = 0;
        CHOVAL(v, question, text, field, length, count);
        EXPECT_EQ(count, length);
        return std::string(field.data(), static_cast<std::size_t>(length));
    }
};

TEST_F(ChoiceValues, BoresLengthsAndOtherValuesInTheirUnits) {
    const int32_t bore = name_code("PBOR");
    const int32_t radius = name_code("RADI");
    const int32_t angle = name_code("ANGL");
    struct Case {
        const char* bore_unit;
        bool nominal;
        const char* distance_unit;
        int32_t question;
        float value;
        const char* shown;
    };
    const std::array<Case, 7> cases{{
        {"MM", true, "MM", bore, 50.8F, "   50.00"},
        {"INCH", true, "MM", bore, 50.0F, "    2.00"},
        {"FINC", false, "MM", bore, 50.8F, "    2.00"},
        {"MM", false, "MM", bore, 50.8F, "   50.80"},
        {"MM", true, "INCH", radius, 254.0F, "   10.00"},
        {"MM", true, "MM", radius, 254.0F, "  254.00"},
        {"MM", true, "INCH", angle, 1234.5F, " 1234.50"},
    }};
    for (const Case& c : cases) {
        unit_settings().bore_unit = pack_name(c.bore_unit);
        unit_settings().nominal = c.nominal;
        unit_settings().distance_unit = pack_name(c.distance_unit);
        EXPECT_EQ(value(c.value, c.question), c.shown) << c.bore_unit << " " << c.value;
    }
    EXPECT_EQ(value(0.0F, name_code("STYP"), {2, 'L', 'R'}), "LR");
}

}  // namespace
}  // namespace krv::testing
