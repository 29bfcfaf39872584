// Lengths written in every unit style and read back by the number readers
// come back within the precision they were printed with.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_fixture.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text.h"

namespace krv::testing {
namespace {

using QueryRoundTrip = QueryTest;

// Millimetres in one inch. Read-back inches and inch tolerances are both multiplied by it, so
// every inch comparison is made in millimetres.
constexpr double kInch = 25.4;
// Lengths in millimetres, of both signs and from under one to nearly a hundred thousand. 0.3 is
// about 0.0118 inches, less than half of 1/32, so in 32nds it may come back as zero and still be
// within tolerance.
const float kLengths[] = {1.0F, 12.7F, 100.25F, 1611.3F, 2500.0F, 98765.4F, -42.42F, -1611.3F, 0.3F};

// The unit text must end the number and is cut off before TXTTOR reads the rest; an empty suffix
// cuts nothing. The value passes through a float, which is why callers add float_noise to their
// tolerance.
double read_decimal(std::string_view text, std::string_view suffix) {
    EXPECT_TRUE(text.ends_with(suffix)) << text;
    text.remove_suffix(suffix.size());
    float value = 0;
    EXPECT_TRUE(TXTTOR(text, value)) << text;
    return value;
}

// Reads [-][F'][-][I][(.|blank)p/q]["] or [-][F'][-]p/q["] in inches.
double read_fraction_inches(std::string_view text) {
    // Cursor shared by the two lambdas: next_is only looks at it, while integer moves it past the
    // digits it has read.
    std::size_t at = 0;
    auto next_is = [&](char c) { return at < text.size() && text[at] == c; };
    auto integer = [&] {
        int32_t value = 0;
        int32_t used = 0;
        EXPECT_TRUE(SYRINT(text.substr(at), value, used)) << text << " at " << at;
        at += static_cast<std::size_t>(used);
        return value;
    };
    // The sign is taken off first and applied to the total at the end, so feet, inches and
    // fraction add up as magnitudes.
    const bool negative = next_is('-');
    if (negative) ++at;
    double inches = 0;
    // What the first number means is known only from the character after it: ' makes it feet, / a
    // numerator, anything else whole inches.
    int32_t first = integer();
    if (next_is('\'')) {
        inches = 12.0 * first;
        ++at;
        if (next_is('-')) ++at;
        // Feet may stand alone: 5' gives 60 inches.
        if (at == text.size() || next_is('"')) return negative ? -inches : inches;
        first = integer();
    }
    if (next_is('/')) {
        ++at;
        // The cast keeps the division from being done in integers, where 7/16 would be 0.
        inches += static_cast<double>(first) / integer();
    } else {
        // For example 5'3.7/16 gives 60 + 3 + 0.4375 = 63.4375 inches, or 1611.3125 mm, which is
        // within tolerance of 1611.3.
        inches += first;
        if (next_is('.') || next_is(' ')) {
            ++at;
            const int32_t p = integer();
            EXPECT_TRUE(next_is('/')) << text;
            ++at;
            inches += static_cast<double>(p) / integer();
        }
    }
    if (next_is('"')) ++at;
    // Text left over after the last part fails the test, so an unexpected ending is not passed
    // over.
    EXPECT_EQ(at, text.size()) << text;
    return negative ? -inches : inches;
}

// A float carries about seven digits; its own error adds to the printed one.
double float_noise(float value) { return std::fabs(value) * 1e-6; }

TEST_F(QueryRoundTrip, Millimetres) {
    for (float x : kLengths) {
        const double full = read_decimal(composed([x] { QADR1U(x, kUnitMillimetres); }, 2), "");
        EXPECT_NEAR(full, x, 0.005 + float_noise(x)) << x;
        const double shown = read_decimal(composed([x] { QADR1U(x, kUnitMillimetres); }, 1), "mm");
        EXPECT_NEAR(shown, x, 0.5 + float_noise(x)) << x;
    }
}

TEST_F(QueryRoundTrip, DecimalInches) {
    for (int32_t style : {kStyleDefault, kStyleDecimal}) {
        // QADR1U is given no style, so the style has to be set before the text is composed.
        QDISTY(style);
        for (float x : kLengths) {
            const double full = read_decimal(composed([x] { QADR1U(x, kUnitInches); }, 2), "");
            // The tolerance is half of the second decimal in inches, 0.127 mm; in mode 1 below it
            // is half of the first decimal, 1.27 mm.
            EXPECT_NEAR(full * kInch, x, 0.005 * kInch + float_noise(x)) << x;
            const double shown = read_decimal(composed([x] { QADR1U(x, kUnitInches); }, 1), "in");
            EXPECT_NEAR(shown * kInch, x, 0.05 * kInch + float_noise(x)) << x;
        }
    }
}

TEST_F(QueryRoundTrip, FeetInchesAndFractions) {
    // Inches are written with fractions in every style but the decimal ones.
    constexpr int32_t kOtherFractionStyle = name_code("FRAC");
    for (int32_t style : {kStyleDefault, kStyleUS, kOtherFractionStyle}) {
        QDISTY(style);
        for (int32_t unit : {kUnitFeetInches, kUnitInches}) {
            // Inches in the default style are decimal, as the test above reads them, and the
            // fraction reader would miss the slash.
            if (unit == kUnitInches && style == kStyleDefault) continue;
            for (int32_t mode : {1, 2}) {
                // Mode 1 rounds to 32nds of an inch and mode 2 to 64ths, so the error may reach
                // half a step: about 0.40 mm and 0.20 mm.
                const double denominator = mode == 1 ? 32 : 64;
                for (float x : kLengths) {
                    const std::string text = composed([x, unit] { QADR1U(x, unit); }, mode);
                    const double back = read_fraction_inches(text) * kInch;
                    EXPECT_NEAR(back, x, kInch / (2 * denominator) + float_noise(x))
                        << text << " for " << x << " style " << style << " mode " << mode;
                }
            }
        }
    }
}

TEST_F(QueryRoundTrip, GivenPrecisions) {
    for (int32_t decimals = 0; decimals <= 4; ++decimals) {
        for (float x : kLengths) {
            const double mm = read_decimal(composed([&] { QADMM(x, decimals, false); }, 2), "");
            // Half of the last decimal asked for: 0.5 mm with no decimals, 0.00005 mm with four.
            // There float_noise outweighs it for the longer lengths.
            EXPECT_NEAR(mm, x, 0.5 * std::pow(10.0, -decimals) + float_noise(x)) << x << " " << decimals;
            const double in = read_decimal(composed([&] { QADINC(x, decimals, false); }, 2), "");
            EXPECT_NEAR(in * kInch, x, 0.5 * kInch * std::pow(10.0, -decimals) + float_noise(x)) << x;
        }
    }
    // Here q is the finest denominator allowed; with 8 the error may reach 1/16 inch, about 1.59
    // mm.
    for (int32_t q : {2, 8, 16, 128}) {
        for (float x : kLengths) {
            const std::string text = composed([&] { QADFIN(x, q, kStyleUS); }, 2);
            EXPECT_NEAR(read_fraction_inches(text) * kInch, x, kInch / (2 * q) + float_noise(x)) << text;
        }
    }
}

}  // namespace
}  // namespace krv::testing
