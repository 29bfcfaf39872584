// Numbers, lengths, positions and directions written into the query buffer.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/catalogue/unit_settings.h"
#include "runtime/output/query_fixture.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/numbers/number_engine.h"

namespace krv::testing {
namespace {

using QueryNumbers = QueryTest;

// One text to compose: the callback writes it, the mode applies to the level it is written in, and
// the first member only labels a failure.
struct Case {
    const char* what;
    int32_t mode;
    std::function<void()> compose;
    const char* expected;
};

// Each case gets its own level through composed(), so neither text nor mode carries over to the
// next. A failed case does not stop the ones after it.
void expect_all(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(composed(c.compose, c.mode), c.expected) << c.what << " mode " << c.mode;
}

// A width pads on the left and gives way when the number is longer. The list count is limited to
// the array, so asking for 9 of 3 values writes 3. A format that is not understood writes "/" in
// place of the number.
TEST_F(QueryNumbers, Integers) {
    const std::array<int32_t, 3> list{1, -2, 30};
    expect_all({
        {"I", 1, [] { QADI1(-7); }, "-7"},
        {"width", 1, [] { QADIW(42, 5); }, "   42"},
        {"width never cuts", 1, [] { QADIW(123456, 3); }, "123456"},
        {"list", 1, [&] { QADIA(list, 3); }, "1 -2 30"},
        {"list bounded", 1, [&] { QADIA(list, 9); }, "1 -2 30"},
        {"format digits", 1, [] { QADIJ1(42, "I3"); }, "042"},
        {"format right", 1, [] { QADIJ1(42, "IR5"); }, "   42"},
        {"format bad", 1, [] { QADIJ1(42, "Q"); }, "/"},
    });
}

// The mode and the size of the value decide how many decimals are kept, and trailing zeros are
// then dropped. In mode 2 a value such as 12345.678 gets one decimal and becomes 12345.7, while
// 123456.7 gets none and is rounded to 123457.
TEST_F(QueryNumbers, RealsWithAutomaticDecimals) {
    expect_all({
        {"2.5", 1, [] { QADR1(2.5F); }, "2.5"},
        {"12", 1, [] { QADR1(12.0F); }, "12"},
        {"0.5", 1, [] { QADR1(0.5F); }, "0.5"},
        {"100", 1, [] { QADR1(100.0F); }, "100"},
        {"0", 1, [] { QADR1(0.0F); }, "0"},
        {"small display", 1, [] { QADR1(0.00012F); }, "0.0001"},
        {"small full", 2, [] { QADR1(0.00012F); }, "0.00012"},
        {"negative", 1, [] { QADR1(-3.25F); }, "-3.25"},
        {"whole nearest", 1, [] { QADR1(123456.7F); }, "123457"},
        {"whole nearest full", 2, [] { QADR1(123456.7F); }, "123457"},
        {"one decimal full", 2, [] { QADR1(12345.678F); }, "12345.7"},
        {"two decimals full", 2, [] { QADR1(1234.5F); }, "1234.5"},
        // The whole number's text ends with its point: from eight digits on
        // (seven with a sign) the digits beyond the seventh are rounded away.
        {"seven digits kept", 1, [] { QADR1(1234567.0F); }, "1234567"},
        {"eighth digit rounded away", 1, [] { QADR1(12345678.0F); }, "12345680"},
        {"with a sign", 1, [] { QADR1(-12345678.0F); }, "-12345700"},
        {"float noise rounded away", 2, [] { QADR1(16777216.0F); }, "16777220"},
    });
    const std::array<float, 3> reals{1.5F, -2.0F, 0.25F};
    EXPECT_EQ(composed([&] { QADRA(reals, 3); }), "1.5 -2 0.25");
}

// Automatic decimals straight from the number engine: fixed point, then the
// trailing zeros and the point removed (no rounding at these lengths).
std::string engine_automatic(float value, int32_t mode) {
    int32_t decimals = 0;
    QUMODE(mode);
    // QADPLC depends on the mode in force, so QUMODE has to come first. That changes the mode of
    // the test's own level, which does not affect composed() because it sets the mode of its fresh
    // level itself.
    QADPLC(value, decimals);
    std::array<char, 256> field;
    // The field is not initialised; the length answered by SYFMTF limits what is copied from it.
    std::string text(field.data(), static_cast<std::size_t>(SYFMTF(value, decimals, "MINIMUM", field)));
    int32_t removed = 0;
    // Counting up to the number of decimals protects the zeros of the whole part. 500 in mode 1
    // has two decimals: "500.00" loses two zeros and then the point, leaving "500", where an
    // unlimited loop over the digits could go on into the number itself.
    while (removed < decimals && text.back() == '0') {
        text.pop_back();
        ++removed;
    }
    // The point goes only when no decimals are left. 2.50 loses one zero of two and keeps its
    // point, giving 2.5. With no decimals at all the loop does not run, and a closing point is
    // still removed.
    if (removed == decimals && text.back() == '.') text.pop_back();
    return text;
}

// The expected text comes from the engine, so the sign of negative zero follows its rule too.
// Pairs such as 9999 and 10000 stand on either side of a power of ten, where the length of the
// number changes.
TEST_F(QueryNumbers, WholeRealsBelowAMillionAreTheirDigitsInEveryMode) {
    for (float value : {0.0F, -0.0F, 1.0F, -1.0F, 99.0F, 100.0F, 9999.0F, 10000.0F, 99999.0F, 100000.0F,
                        123456.0F, -654321.0F, 999999.0F, -999999.0F}) {
        for (int32_t mode : {1, 2}) {
            const std::string expected = engine_automatic(value, mode);
            EXPECT_EQ(composed([value] { QADR1(value); }, mode), expected) << value << " mode " << mode;
        }
    }
}

// Reals below a million take their digits from a double rather than the exact
// decimal: every kind of value must come out as the number engine writes it,
// ties at the last decimal included.
TEST_F(QueryNumbers, RealsBelowAMillionAreWrittenAsTheEngineWritesThem) {
    // These values sit near rounding limits. 999999.56 reaches 1000000 when rounded to a whole
    // number, while 999999.4 stays at 999999. 9999.995 gains a digit at two decimals, and
    // 0.0000005 lies close to half a unit of the sixth decimal.
    std::vector<float> values{0.125F, 0.3F, 2.5F, 12345.25F, 1234.5625F, 99.99999F, 0.0000005F, 0.00000049F,
                              9999.995F, 99999.95F, 999999.56F, 999999.4F, 123456.5F, 1.0e-30F, 0.5F};
    // Spread over every magnitude: a fixed walk of multiplicative steps.
    for (float v = 1.0e-7F; v < 1.0e6F; v *= 1.0137F) values.push_back(v);
    // Halves, quarters and eighths at every point of the decimals, where rounding ties.
    for (int i = 0; i < 4000; ++i) values.push_back(static_cast<float>(i) * 0.0625F + 0.03125F);
    // The evenly spaced values are exact in binary, so their ties are real ones: the first,
    // 0.03125, lies exactly halfway between 0.0312 and 0.0313. Both signs are tried, since
    // rounding has to treat them as the engine does.
    for (const float value : values) {
        for (const float signed_value : {value, -value}) {
            for (int32_t mode : {1, 2}) {
                const std::string expected = engine_automatic(signed_value, mode);
                // Stops at the first mismatch. There are over six thousand values, each in two
                // signs and two modes, so one common cause could otherwise report thousands of
                // failures.
                ASSERT_EQ(composed([signed_value] { QADR1(signed_value); }, mode), expected)
                    << signed_value << " mode " << mode;
            }
        }
    }
}

// QADRM drops trailing zeros after the point but must keep those of the whole part, as in 100 with
// no decimals. QADRMX and QADRW keep the decimals asked for, so 2.5 becomes 2.500, or 2.50 set to
// the right in eight characters.
TEST_F(QueryNumbers, RealsWithGivenDecimals) {
    expect_all({
        {"trimmed", 1, [] { QADRM(3.14159F, 2); }, "3.14"},
        {"trimmed zeros", 1, [] { QADRM(2.5F, 3); }, "2.5"},
        {"trimmed whole", 1, [] { QADRM(2.0F, 2); }, "2"},
        {"trimmed keeps integer zeros", 1, [] { QADRM(100.0F, 0); }, "100"},
        {"fixed", 1, [] { QADRMX(2.5F, 3); }, "2.500"},
        {"fixed no point", 1, [] { QADRMX(7.0F, 0); }, "7"},
        {"width", 1, [] { QADRW(2.5F, 2, 8); }, "    2.50"},
        {"format", 1, [] { QADRJ1(2.5F, "F3"); }, "2.500"},
    });
}

// The second argument is the number of decimals and the last one adds the suffix. 1234.5 must give
// 1235, which rounding to the even neighbour would not. Zeros directly after the point are kept,
// as in 1.05, while those at the end are dropped.
TEST_F(QueryNumbers, Millimetres) {
    expect_all({
        {"rounds to 0", 1, [] { QADMM(0.2F, 0, false); }, "0"},
        {"rounds up", 1, [] { QADMM(0.6F, 0, false); }, "1"},
        {"negative", 1, [] { QADMM(-0.6F, 0, true); }, "-1mm"},
        {"half up", 1, [] { QADMM(1234.5F, 0, true); }, "1235mm"},
        {"decimals", 2, [] { QADMM(1234.5F, 2, false); }, "1234.5"},
        {"leading zero decimals", 2, [] { QADMM(1.05F, 2, false); }, "1.05"},
        {"three decimals", 2, [] { QADMM(0.001F, 3, false); }, "0.001"},
        {"rounded away", 2, [] { QADMM(1.0F, 3, false); }, "1"},
        {"beyond the limit", 1, [] { QADMM(200000.0F, 0, true); }, "200000mm"},
        {"below the full limit", 2, [] { QADMM(200000.0F, 0, false); }, "200000"},
    });
}

// Millimetres are divided by 25.4, so 38.1 gives 1.5. One millimetre is about 0.04 inch, which
// rounds to nothing at one decimal and is written as "0", not "0.0".
TEST_F(QueryNumbers, DecimalInches) {
    expect_all({
        {"one inch", 1, [] { QADINC(25.4F, 1, true); }, "1in"},
        {"inch and a half", 1, [] { QADINC(38.1F, 2, true); }, "1.5in"},
        {"negative half", 1, [] { QADINC(-12.7F, 1, true); }, "-0.5in"},
        {"too small", 1, [] { QADINC(1.0F, 1, false); }, "0"},
    });
}

// 1611.3 mm is 63.437 inches, or 5 feet 3.437 inches; 0.437 of an inch is nearest to 7 sixteenths.
// Fractions are reduced, so 8/16 becomes 1/2. The default style writes a 0 before a bare fraction
// and the US style leaves it out. QADINF does not split off the feet and keeps 63 inches.
TEST_F(QueryNumbers, FeetInchesAndFractions) {
    expect_all({
        {"default style", 1, [] { QADFIN(1611.3F, 16, kStyleDefault); }, "5'3.7/16"},
        {"US style", 1, [] { QADFIN(1611.3F, 16, kStyleUS); }, "5'-3 7/16\""},
        {"whole feet", 1, [] { QADFIN(1524.0F, 16, kStyleDefault); }, "5'"},
        {"whole feet US", 1, [] { QADFIN(1524.0F, 16, kStyleUS); }, "5'"},
        {"nothing", 1, [] { QADFIN(0.5F, 16, kStyleDefault); }, "0"},
        {"negative inches", 1, [] { QADFIN(-76.2F, 16, kStyleDefault); }, "-3"},
        {"negative inches US", 1, [] { QADFIN(-76.2F, 16, kStyleUS); }, "-3\""},
        {"half inch", 1, [] { QADFIN(12.7F, 16, kStyleDefault); }, "0.1/2"},
        {"half inch US", 1, [] { QADFIN(12.7F, 16, kStyleUS); }, "1/2\""},
        {"denominator 0 as 1", 1, [] { QADFIN(30.0F, 0, kStyleDefault); }, "1"},
        {"inches only", 1, [] { QADINF(1611.3F, 16, kStyleDefault); }, "63.7/16"},
        {"inches only US", 1, [] { QADINF(1611.3F, 16, kStyleUS); }, "63 7/16\""},
        {"inches only US half", 1, [] { QADINF(12.7F, 16, kStyleUS); }, "1/2\""},
    });
}

// The mode selects both the precision and the suffix: mode 3 leaves "mm" off but keeps "in". 1614
// mm is 5 feet 3.543 inches, which is 17/32 with the denominator of mode 1 and 35/64 with that of
// mode 2. For an unknown unit QADR1U falls back to millimetres, but QADR1D writes nothing.
TEST_F(QueryNumbers, LengthsInTheCurrentColumnAndUnit) {
    expect_all({
        {"mm display", 1, [] { QADR1U(1234.5F, kUnitMillimetres); }, "1235mm"},
        {"mm full", 2, [] { QADR1U(1234.5F, kUnitMillimetres); }, "1234.5"},
        {"mm mode 3 no suffix", 3, [] { QADR1U(1234.5F, kUnitMillimetres); }, "1234.5"},
        {"inch display", 1, [] { QADR1U(38.1F, kUnitInches); }, "1.5in"},
        {"inch mode 3 suffix", 3, [] { QADR1U(38.1F, kUnitInches); }, "1.5in"},
        {"inch full", 2, [] { QADR1U(38.1F, kUnitInches); }, "1.5"},
        {"feet display", 1, [] { QADR1U(1614.0F, kUnitFeetInches); }, "5'3.17/32"},
        {"feet full", 2, [] { QADR1U(1614.0F, kUnitFeetInches); }, "5'3.35/64"},
        {"unknown unit as mm", 1, [] { QADR1U(2.4F, 12345); }, "2mm"},
        {"given precision", 2, [] { QADR1D(1.06F, kUnitMillimetres, 1, true); }, "1.1mm"},
        {"given denominator", 2, [] { QADR1D(1611.3F, kUnitFeetInches, 4, false); }, "5'3.1/2"},
        {"given unknown unit", 1, [] { QADR1D(1.0F, 12345, 1, true); }, ""},
    });
    const std::array<float, 2> lengths{10.0F, 20.0F};
    EXPECT_EQ(composed([&] { QADRAU(lengths, 2, kUnitMillimetres); }), "10mm 20mm");
}

// Distances and bores each follow their own unit setting, so the same 38.1 comes out in inches for
// one and in millimetres for the other.
TEST_F(QueryNumbers, TheCurrentUnitsAndStyle) {
    unit_settings().distance_unit = kUnitInches;
    unit_settings().bore_unit = kUnitMillimetres;
    EXPECT_EQ(composed([] { QADDST(38.1F); }), "1.5in");
    EXPECT_EQ(composed([] { QADBOR(38.1F); }), "38mm");
    EXPECT_EQ(composed([] { QADDSD(38.1F, 1, 3, 8, false); }), "1.5");
    QDISTY(kStyleUS);  // a fractional style turns inches into fractions
    EXPECT_EQ(composed([] { QADDST(38.1F); }), "1 1/2\"");
    unit_settings().distance_unit = kUnitFeetInches;
    EXPECT_EQ(composed([] { QADDST(1611.3F); }), "5'-3 7/16\"");
    // The last of the three precisions is the denominator for feet and inches: 3.437 inches to the
    // nearest half is 3.1/2.
    EXPECT_EQ(composed([] { QADDSD(1611.3F, 1, 3, 2, false); }), "5'3.1/2");  // default style
}

// The letter carries the sign, so the number after it is written without one: -30 becomes "D 30".
// QADPOS first asks whether a coordinate equals 0 at output precision, so -0.2 counts as east,
// while -0.7 rounds to 1 and stays down. QADPSD looks at the sign alone and writes "W 0mm". QAD2PS
// keeps the minus on the number.
TEST_F(QueryNumbers, Positions) {
    const std::array<float, 3> position{100.0F, 2500.0F, -30.0F};
    const std::array<float, 3> almost_origin{-0.2F, 0.0F, -0.7F};
    expect_all({
        {"display", 1, [&] { QADPOS(position); }, "E 100mm N 2500mm D 30mm"},
        {"full", 2, [&] { QADPOS(position); }, "E 100 N 2500 D 30"},
        {"equal to 0 at output precision", 1, [&] { QADPOS(almost_origin); }, "E 0mm N 0mm D 1mm"},
        {"plain sign test", 1, [&] { QADPSD(almost_origin, 0, 1, 16, true); }, "W 0mm N 0mm D 1mm"},
        {"two dimensions", 1, [] { QAD2PS(std::array<float, 2>{-5.0F, 7.0F}); }, "X -5mm Y 7mm"},
    });
}

// The nearer axis comes first, followed by the angle towards the other one. For (0.5, 1, 0) that
// is north, and the arctangent of 0.5 gives 26.565 degrees. The second argument chooses between
// compass letters and axis names. The noise case is about 0.00057 degrees off east, which three
// decimals would still show as 0.001, so it has to be dropped before the angle is written.
TEST_F(QueryNumbers, DirectionsAndOrientations) {
    using Direction = std::array<float, 3>;
    expect_all({
        {"east", 1, [] { QADDIR(Direction{1, 0, 0}, 0); }, "E"},
        {"down", 1, [] { QADDIR(Direction{0, 0, -1}, 0); }, "D"},
        {"minus Y", 1, [] { QADDIR(Direction{0, -1, 0}, 1); }, "-Y"},
        {"45 degrees", 1, [] { QADDIR(Direction{1, 1, 0}, 0); }, "E 45 N"},
        {"nearer north", 1, [] { QADDIR(Direction{0.5F, 1, 0}, 0); }, "N 26.565 E"},
        {"nearer north axes", 1, [] { QADDIR(Direction{0.5F, 1, 0}, 1); }, "Y 26.565 X"},
        {"nearer west", 1, [] { QADDIR(Direction{-1, -0.5F, 0}, 0); }, "W 26.565 S"},
        {"elevation", 1, [] { QADDIR(Direction{1, 0, 1}, 0); }, "E 45 U"},
        {"full angles", 2, [] { QADDIR(Direction{0.5F, 1, 0}, 0); }, "N 26.5651 E"},
        {"given decimals", 2, [] { QADDRD(Direction{0.5F, 1, 0}, 0, 1); }, "N 26.6 E"},
        {"noise ignored", 1, [] { QADDIR(Direction{1, 0.00001F, 0}, 0); }, "E"},
    });
    // Two axes are enough to describe an orientation: in a right-handed frame X follows from Y and
    // Z.
    const std::array<float, 9> identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(composed([&] { QADORI(identity); }), "Y is N and Z is U");
}

// The second argument of UQPREC is the column. The answer is a number of decimals, except for feet
// and inches, where it is the denominator of the fraction. The alias reads the feet and inches
// entry, but setting a precision through it changes nothing.
TEST_F(QueryNumbers, PrecisionTable) {
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 0);
    EXPECT_EQ(UQPREC(kUnitInches, 1), 1);
    EXPECT_EQ(UQPREC(kUnitFeetInches, 1), 32);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 2), 2);
    EXPECT_EQ(UQPREC(kUnitInches, 2), 2);
    EXPECT_EQ(UQPREC(kUnitFeetInchesAlias, 2), 64);
    EXPECT_EQ(UQPREC(kUnitPlainNumber, 1), 3);

    USPREC(kUnitMillimetres, 1, 2);
    USPREC(kUnitFeetInchesAlias, 1, 8);  // not a unit that is stored
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 2);
    EXPECT_EQ(UQPREC(kUnitFeetInches, 1), 32);
    EXPECT_EQ(composed([] { QADR1U(1.234F, kUnitMillimetres); }), "1.23mm");
    // Restoring column 2 must leave the value set in column 1 alone; only QUPDEF(1) brings that
    // back to 0.
    QUPDEF(2);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 2);
    QUPDEF(1);
    EXPECT_EQ(UQPREC(kUnitMillimetres, 1), 0);
}

// The tolerance follows the precision of the current mode, so mode 2 is set first. At two decimals
// a difference of 0.004 mm is below half a unit, 0.005, and counts as equal; at three decimals the
// limit drops to 0.0005.
TEST_F(QueryNumbers, EqualityAtOutputPrecision) {
    QUMODE(2);
    EXPECT_TRUE(QEQUAL(10.004F, 10.0F, kUnitMillimetres));
    USPREC(kUnitMillimetres, 2, 3);
    EXPECT_FALSE(QEQUAL(10.004F, 10.0F, kUnitMillimetres));
    EXPECT_TRUE(QEQUAL(25.4F, 25.5F, kUnitInches));     // 0.1/12.7 < 0.01
    EXPECT_FALSE(QEQUAL(25.4F, 25.6F, kUnitInches));
    EXPECT_TRUE(QEQUAL(0.0F, 0.19F, kUnitFeetInches));  // 0.19/25.4 < 0.5/64
    // Just past the limit: 0.2/25.4 is 0.00787, and half of 1/64 is 0.00781.
    EXPECT_FALSE(QEQUAL(0.0F, 0.2F, kUnitFeetInches));
    EXPECT_FALSE(QEQUAL(1.0F, 1.0F, 12345));            // not a unit
    EXPECT_TRUE(QEQUAL(45.0F, 44.99999F, kUnitPlainNumber));
    EXPECT_FALSE(QEQUAL(45.0F, 44.99F, kUnitPlainNumber));
}

// Larger values get fewer decimals, and the sign plays no part: -50 is treated like 50. Starting
// from -1 shows up a call that leaves its result unset.
TEST_F(QueryNumbers, AutomaticDecimalsByMode) {
    struct Row { float value; int32_t display, full; };
    for (const Row& r : {Row{20000, 0, 1}, Row{200000, 0, 0}, Row{5000, 2, 2}, Row{500, 2, 3},
                         Row{50, 3, 4}, Row{5, 3, 5}, Row{0.5F, 4, 6}, Row{-50, 3, 4}}) {
        int32_t decimals = -1;
        QUMODE(1);
        QADPLC(r.value, decimals);
        EXPECT_EQ(decimals, r.display) << r.value;
        QUMODE(2);
        QADPLC(r.value, decimals);
        EXPECT_EQ(decimals, r.full) << r.value;
    }
}

}  // namespace
}  // namespace krv::testing
