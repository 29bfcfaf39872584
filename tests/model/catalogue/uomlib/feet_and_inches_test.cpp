// Lengths written as feet, inches and a fraction: from inches (the
// denominator reduced, nothing written that is zero) and from millimetres
// (feet and inches always written, the fraction carried into the inches).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/catalogue/unit_settings.h"

namespace krv::testing {
namespace {

std::string from_inches(float inches, int32_t denominator, std::size_t room = 40) {
    std::vector<char> text(room, '#');
    const int32_t n = INTOFI(inches, denominator, text);
    return {text.begin(), text.begin() + n};
}

std::string from_millimetres(float millimetres, int32_t denominator, bool drop, std::size_t room = 80) {
    std::vector<int32_t> text(room + 1, '#');
    int32_t count = -1;
    MMTOFI(millimetres, denominator, drop, std::span<int32_t>(text).first(room), count);
    EXPECT_EQ(text[room], '#') << "nothing past the room given";
    return {text.begin(), text.begin() + count};
}

TEST(FeetAndInches, InchesWriteOnlyWhatIsNotZero) {
    struct Case {
        float inches;
        int32_t denominator;
        const char* text;
    };
    const std::vector<Case> cases{
        {69.375F, 16, "5'9.3/8"}, {9.5F, 16, "9.1/2"},     {24.0F, 16, "2'"},          {0.01F, 16, "0"},
        {-13.25F, 16, "-1'1.1/4"}, {11.97F, 16, "1'"},     {100.0625F, 16, "8'4.1/16"}, {0.5F, 0, "0"},
        {0.75F, 4, "0.3/4"},       {-0.75F, 4, "-0.3/4"},  {12.0F, 1, "1'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(from_inches(c.inches, c.denominator), c.text) << c.inches << " in " << c.denominator << "ths";
    }
}

TEST(FeetAndInches, MillimetresAlwaysWriteFeetAndInches) {
    struct Case {
        float millimetres;
        int32_t denominator;
        bool drop;
        const char* text;
    };
    const std::vector<Case> cases{
        {1000.0F, 16, false, "3'3.3/8"},  {-1000.0F, 16, false, "-3'3.3/8"}, {304.8F, 16, false, "1'0"},
        {304.7F, 16, false, "1'0"},       // the fraction rounds up into a whole foot
        {300.0F, 16, false, "0'11.13/16"}, {25.4F, 16, true, "1"},           {25.4F, 16, false, "0'1"},
        {12.7F, 16, true, "0.1/2"},        {2000.0F, 8, false, "6'6.3/4"},   {0.0F, 16, true, "0"},
        {-25.4F, 16, true, "-0'1"},  // only a leading "0'" is dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(from_millimetres(c.millimetres, c.denominator, c.drop), c.text)
            << c.millimetres << " mm in " << c.denominator << "ths" << (c.drop ? ", dropping 0'" : "");
    }
}

TEST(FeetAndInches, TheTextIsCutToTheCallersRoom) {
    EXPECT_EQ(from_inches(69.375F, 16, 3), "5'9");
    EXPECT_EQ(from_millimetres(1000.0F, 16, false, 4), "3'3.");
    EXPECT_EQ(from_millimetres(1000.0F, 16, false, 0), "");
    // Lengths past any whole number of inches are marked, not overflowed.
    EXPECT_EQ(from_inches(3e30F, 16), "*");
    EXPECT_EQ(from_millimetres(3e30F, 16, false), "*");
}

}  // namespace
}  // namespace krv::testing
