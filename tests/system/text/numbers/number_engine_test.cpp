/*
 * Checks how numbers are written under format words and read back from text. The writers leave "/"
 * in place of a number when the word is invalid or a limit is passed, and stars when the number
 * does not fit its field. The readers report the value and the characters used, or set the keyword
 * status to NAN or OOR. Tables pin the edge cases, and seeded random runs compare the engine with
 * the C library, leaving out exact ties in the written digits because the engine rounds those up.
 */
#include "system/text/numbers/number_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "system/files/keywords.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

// Returns just the characters SYFMTR reports as written. The text starts as question marks, so a
// count that runs past what was really written shows up in the comparison.
std::string fmt_real(float value, std::string_view word, std::size_t field = 60) {
    std::string text(field, '?');
    int32_t n = SYFMTR(value, word, text);
    return text.substr(0, static_cast<std::size_t>(n));
}

std::string fmt_int(int32_t value, std::string_view word, std::size_t field = 40) {
    std::string text(field, '?');
    int32_t n = SYFMTI(value, word, text);
    return text.substr(0, static_cast<std::size_t>(n));
}

// Calls SYFREL directly, without a format word. The 400 characters are more than the fixed form
// may take, so a refused long number is not caused by this buffer.
std::string fmt_double(double value, char kind, int decimals, int exponent_digits = 0) {
    std::string text(400, '?');
    int32_t n = SYFREL(value, kind, decimals, exponent_digits, 'M', false, 0, text);
    return text.substr(0, static_cast<std::size_t>(n));
}

struct RealCase {
    const char* word;
    float value;
    const char* expected;
};

TEST(NumberEngine, RealFormatsTable) {
    // In the E form the number after e sets the digits before the point, and m makes the exponent
    // a multiple: 12345.6 under E6m3 is 12.3456E+03, still with six digits. The G form decides
    // after rounding: 999.97 becomes 1000., which fits four digits, but 9999.7 becomes 10000 and
    // goes to 0.1000E+05. The P form writes an integer times a power of two, so 0.75 is 3B-2, that
    // is 3 * 2^-2.
    const RealCase cases[] = {
        // Fixed point, rounding half up on the exact value.
        {"F2", 2.675f, "2.67"},  // a little below 2.675
        {"F2", 0.125f, "0.13"},  // an exact tie rounds up
        {"F2", -0.125f, "-0.13"},
        {"F0", 2.5f, "3."},
        {"F0", 0.5f, "1."},
        {"F1", 0.25f, "0.3"},
        {"F3", 99.9996f, "100.000"},
        {"F2", -0.001f, "0.00"},  // no minus sign without a non-zero digit
        {"F2S", 1.5f, "+1.50"},
        {"F", 1.0f, "1.000000"},
        {"F2", 0.0f, "0.00"},
        {"F2", 16777216.0f, "16777216.00"},
        {"F1", 3.0e38f, "300000000549775575777803994281145270272.0"},
        // Exponent form.
        {"E3", 1234.5f, "0.123E+04"},
        {"E3e1", 1234.5f, "1.23E+03"},
        {"E3e1", 0.000123f, "1.23E-04"},
        {"E2", 9.96f, "0.10E+02"},
        {"E3", 0.0f, "0.000E+00"},
        {"E6m3", 1234.5f, "1.23450E+03"},
        {"E6m3", 12345.6f, "12.3456E+03"},
        {"E6m3", 123456.0f, "123.456E+03"},
        {"E6m3", 0.0123f, "12.3000E-03"},
        {"E4e2", -1.5e-20f, "-15.00E-21"},
        {"E3e1", 1.0e38f, "1.00E+38"},
        {"E2", 1.0e-45f, "0.14E-44"},  // the smallest denormal
        {"e", 1.5f, "0.150000E+01"},  // e alone asks for the exponent form
        {"e1", 1.5f, "1.50000E+00"},
        // General form.
        {"G4", 12.5f, "12.50"},
        {"G4", 123456.0f, "0.1235E+06"},
        {"G4", 999.97f, "1000."},
        {"G4", 9999.7f, "0.1000E+05"},
        {"G4", 0.0123f, "0.0123"},
        {"G", 3.0f, "3.00000"},
        {"G4e1", 123456.0f, "1.235E+05"},
        {"", 2.0f, "2.00000"},  // a blank word is G6 minimal
        // Exact binary notation.
        {"P", 12.0f, "12"},
        {"P", 0.75f, "3B-2"},
        {"P", -0.75f, "-3B-2"},
        {"PS", 0.75f, "+3B-2"},
        {"P", 0.0f, "0"},
        {"P", 1610612736.0f, "1610612736"},
        {"P", 2147483648.0f, "1B31"},
        {"P", 1.0e-45f, "1B-149"},
        // Special values.
        {"F2", std::numeric_limits<float>::infinity(), "+Inf"},
        {"E3", -std::numeric_limits<float>::infinity(), "-Inf"},
        {"G6", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        // Integer forms of a real: rounded half away from zero.
        {"I", 2.5f, "3"},
        {"I", -2.5f, "-3"},
        {"I", 2.4999998f, "2"},
        {"I3", -7.0f, "-007"},
        {"H", 255.0f, "FF"},
        {"I", -2147483648.0f, "-2147483648"},
        {"I", 2147483520.0f, "2147483520"},
        // Invalid words and limits.
        {"X", 1.0f, "/"},
        {"F33", 1.0f, "/"},
        {"E3e4", 1.0f, "/"},
        {"Em33", 1.0f, "/"},
        {"P3", 1.0f, "/"},
        {"S1", 1.0f, "/"},
        {"M2", 1.0f, "/"},
        {"F256", 1.0f, "/"},
        {"R0", 1.0f, "/"},
        {"f2", 1.0f, "/"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(fmt_real(c.value, c.word), c.expected) << "word \"" << c.word << "\" value " << c.value;
    }
}

struct IntCase {
    const char* word;
    int32_t value;
    const char* expected;
};

TEST(NumberEngine, IntegerFormatsTable) {
    // Negative numbers in other bases are a minus sign and the magnitude, not the two's complement
    // pattern, so -255 is -FF. The smallest int32_t needs care because its magnitude, 2^31, does
    // not fit the type. S puts no plus before zero. I40 fills the whole 40-character field of
    // fmt_int, and I41 is refused.
    const IntCase cases[] = {
        {"I3", -7, "-007"},
        {"I3S", 7, "+007"},
        {"IS", 0, "0"},
        {"H", 255, "FF"},
        {"B", 5, "101"},
        {"O", 8, "10"},
        {"H", -255, "-FF"},
        {"I", std::numeric_limits<int32_t>::min(), "-2147483648"},
        {"B", std::numeric_limits<int32_t>::max(), "1111111111111111111111111111111"},
        {"B", std::numeric_limits<int32_t>::min(), "-10000000000000000000000000000000"},
        {"I40", 1, "0000000000000000000000000000000000000001"},
        {"I41", 1, "/"},
        {"", -12, "-12"},
        {" I 3 ", 5, "005"},
        {"F2", 3, "3.00"},  // a real form writes the integer as a real
        {"Q", 3, "/"},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(fmt_int(c.value, c.word), c.expected) << "word \"" << c.word << "\" value " << c.value;
    }
}

TEST(NumberEngine, PlacementInFields) {
    std::array<char, 8> field{};
    // The return value is the width taken, blanks included, not the number of digits. The field is
    // used again from call to call, so the blanks behind the width also show that older text is
    // cleared.
    EXPECT_EQ(SYFMTI(42, "IR5", field), 5);
    EXPECT_EQ(view_of(field), "   42   ");
    EXPECT_EQ(SYFMTI(42, "IL5", field), 5);
    EXPECT_EQ(view_of(field), "42      ");
    EXPECT_EQ(SYFMTI(42, "IC5", field), 5);
    EXPECT_EQ(view_of(field), " 42     ");  // the odd blank goes to the right
    EXPECT_EQ(SYFMTI(42, "IR", field), 8);   // the width defaults to the field
    EXPECT_EQ(view_of(field), "      42");
    EXPECT_EQ(SYFMTI(42, "IR20", field), 8);  // and never exceeds it
    EXPECT_EQ(view_of(field), "      42");
    // Six digits do not fit a width of five. Stars are written instead of a cut number, which
    // could be mistaken for a real one.
    EXPECT_EQ(SYFMTI(123456, "IR5", field), 5);  // too wide: stars
    EXPECT_EQ(view_of(field), "*****   ");
    EXPECT_EQ(SYFMTI(123456789, "I", field), 8);  // minimal but longer than the field
    EXPECT_EQ(view_of(field), "********");
    EXPECT_EQ(SYFMTI(7, "I", field), 1);
    EXPECT_EQ(view_of(field), "7       ");
    // The 2 after F counts decimals and the 6 after R is the width, so "1.50" gets two blanks in
    // front.
    EXPECT_EQ(SYFMTR(1.5f, "F2R6", field), 6);
    EXPECT_EQ(view_of(field), "  1.50  ");

    std::array<char, 5> five{};
    EXPECT_EQ(SYFPLC("abc", 'C', five), 5);
    EXPECT_EQ(view_of(five), " abc ");
    // A ready-made text that is too long becomes stars too, and is not cut.
    EXPECT_EQ(SYFPLC("abcdef", 'R', five), 5);
    EXPECT_EQ(view_of(five), "*****");
}

TEST(NumberEngine, FormatWordParts) {
    FormatParts parts;
    // The 20 is the width to use when the word names none; here the 10 after R takes its place.
    ASSERT_TRUE(SYFMTW("G4 e1 m3 S R 10", 20, parts));
    EXPECT_EQ(parts.kind, 'G');
    EXPECT_EQ(parts.digits, 4);
    EXPECT_EQ(parts.exponent_digits, 1);
    EXPECT_EQ(parts.multiple, 3);
    EXPECT_TRUE(parts.sign);
    EXPECT_EQ(parts.placement, 'R');
    EXPECT_EQ(parts.width, 10);
    // H is the integer kind with base 16. The word has no width, so the 12 passed in must replace
    // the 10 left in parts by the call before.
    ASSERT_TRUE(SYFMTW("H4L", 12, parts));
    EXPECT_EQ(parts.kind, 'I');
    EXPECT_EQ(parts.base, 16);
    EXPECT_EQ(parts.digits, 4);
    EXPECT_EQ(parts.width, 12);
    // The digits run far beyond an int32_t, so the limit has to be applied while they are being
    // read.
    EXPECT_FALSE(SYFMTW("I999999999999", 12, parts));  // a number above 255
    EXPECT_FALSE(SYFMTW("L0", 12, parts));
}

TEST(NumberEngine, ShortForms) {
    std::array<char, 6> text{};
    EXPECT_EQ(FLITOA(-42, "M", text), 3);
    EXPECT_EQ(view_of(text), "-42   ");
    // RIGHT reports the whole field of 6 as used, where the minimal form above reports only the 3
    // characters of the number.
    EXPECT_EQ(FLITOA(42, "RIGHT", text), 6);
    EXPECT_EQ(view_of(text), "    42");
    EXPECT_EQ(FLITOA(1234567, "MINIMUM", text), 1);  // did not fit
    EXPECT_EQ(view_of(text), "******");
    EXPECT_EQ(SYFMTF(2.675f, 2, "MINIMUM", text), 4);
    EXPECT_EQ(view_of(text), "2.67  ");
    // LEFT also counts the whole field, though the number takes three characters. 1.25 is exact in
    // binary, so this is a true tie and goes up to 1.3.
    EXPECT_EQ(SYFMTF(1.25f, 1, "LEFT", text), 6);
    EXPECT_EQ(view_of(text), "1.3   ");
}

// The exact decimal expansion against the C library's exact conversion: every
// result must agree except on exact ties, which the engine rounds up.
std::string exact_digits_after(const char* printed, std::size_t keep_after_point) {
    // The printed text must contain a point and at least the kept number of digits after it.
    // Keeping 2 of "0.12500" returns "500", the part that rounding drops.
    const char* point = std::strchr(printed, '.');
    return std::string(point + 1 + keep_after_point);
}

// A tie is a 5 followed by nothing but zeros: "500" is one, "5001" is not. The answer is right
// only if the printed expansion was long enough to be exact.
bool is_tie(const std::string& dropped) {
    return !dropped.empty() && dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
}

TEST(NumberEngine, FixedDigitsMatchExactExpansionOfRandomFloats) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // Random bits, rather than random values in a range, spread the numbers over all exponents
        // and include denormals.
        float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // The bound keeps the integer part to 31 digits, so with up to 12 decimals the text fits
        // the 80 characters used below.
        if (!std::isfinite(value) || std::fabs(value) > 1e30f) continue;
        int decimals = 1 + static_cast<int>(random() % 12);
        char exact[512];
        // A float has at most 149 digits after the point, so 200 print it exactly and is_tie can
        // be relied on.
        std::snprintf(exact, sizeof exact, "%.200f", static_cast<double>(value));
        if (is_tie(exact_digits_after(exact, static_cast<std::size_t>(decimals)))) continue;
        char expected[512];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, static_cast<double>(value));
        std::string want = expected;
        // The C library writes "-0.00" for a small negative number, but the engine drops the minus
        // when no digit is non-zero.
        if (want[0] == '-' && want.find_first_of("123456789") == std::string::npos) want.erase(0, 1);
        ASSERT_EQ(fmt_double(value, 'F', decimals), want) << "F" << decimals << " of " << exact;
        // The same number goes through the format word as well, so the word and the direct call
        // must agree.
        ASSERT_EQ(fmt_real(value, "F" + std::to_string(decimals), 80), want);
        ++checked;
    }
    // Guards against the loop passing because nearly all values were skipped.
    EXPECT_GT(checked, 1000);
}

TEST(NumberEngine, ExponentDigitsMatchExactExpansionOfRandomReals) {
    std::mt19937_64 random(6789);
    for (int i = 0; i < 20000; ++i) {
        // Even rounds test a float and odd ones a double, each made from random bits of its own
        // size.
        bool single = i % 2 == 0;
        double value = single ? static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(random())))
                              : std::bit_cast<double>(random());
        if (!std::isfinite(value) || value == 0) continue;
        // Nine significant digits tell any two floats apart, and seventeen do so for doubles, so
        // the range covers the useful precision of each.
        int digits = 1 + static_cast<int>(random() % (single ? 9 : 17));
        char exact[1200];
        // A double has at most 767 significant digits, so 800 decimals show it exactly.
        std::snprintf(exact, sizeof exact, "%.800E", value);
        std::string mantissa(exact, std::strchr(exact, 'E'));
        // One digit stands before the point, so digits - 1 are kept after it.
        if (is_tie(exact_digits_after(mantissa.c_str(), static_cast<std::size_t>(digits - 1)))) continue;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*E", digits - 1, value);
        // The cast passes SYFREL a float, which fmt_double would widen to double through its
        // parameter. The exponent digits are set to 1 to match the single digit that %E writes
        // before the point.
        std::string got = single ? [&] {
            std::string text(60, '?');
            int32_t n = SYFREL(static_cast<float>(value), 'E', digits, 1, 'M', false, 0, text);
            return text.substr(0, static_cast<std::size_t>(n));
        }()
                                 : fmt_double(value, 'E', digits, 1);
        std::string want = expected;
        // With no decimals the C library writes "5E+10" where the engine writes "5.E+10".
        if (digits == 1) want.insert(want.find('E'), ".");  // the point is always written
        ASSERT_EQ(got, want) << "E" << digits << " of " << exact;
    }
}

TEST(NumberEngine, DoubleFixedFormBeyondTwoHundredCharactersIsRefused) {
    // 1e300 has 301 digits before the point, which is over the limit of the fixed form.
    EXPECT_EQ(fmt_double(1e300, 'F', 2), "/");
    // Twenty decimals reach past the precision of a double and show the exact tail of the stored
    // value, not zeros.
    EXPECT_EQ(fmt_double(0.1, 'F', 20), "0.10000000000000000555");
    EXPECT_EQ(fmt_double(-4.9406564584124654e-324, 'E', 3, 1), "-4.94E-324");
}

// used counts the characters consumed, leading blanks included. It is compared only when the read
// succeeds, and status only when it fails.
struct ReadCase {
    const char* text;
    bool ok;
    float value;
    int used;
    const char* status;
};

// Reading stops at the first character that cannot continue the number: "7x" gives 7 with one
// character used. Once an exponent letter has been taken, though, digits must follow, so "2Bx" is
// refused as a whole. "  -2.25d1 rest" uses 2 blanks and 7 characters, which makes 9.
TEST(NumberEngine, RealReaderTable) {
    // B is a binary exponent: 3B2 is 3 * 2^2 = 12. Too small a number becomes 0 and succeeds,
    // while too large a one fails with OOR; the largest magnitude taken for a float lies between
    // 3.4028230E38 and 3.4028233E38. Leading zeros do not count toward the digit limit, so 52 of
    // them before a 1 still read as 1.
    const ReadCase cases[] = {
        {"1.5E+3", true, 1500.0f, 6, ""},
        {".5", true, 0.5f, 2, ""},
        {"3B2", true, 12.0f, 3, ""},
        {"3b-2", true, 0.75f, 4, ""},
        {"  -2.25d1 rest", true, -22.5f, 9, ""},
        {"12.", true, 12.0f, 3, ""},
        {"1E 2", true, 100.0f, 4, ""},  // blanks after the exponent letter
        {"1.5 E3", true, 1.5f, 3, ""},   // but not before it
        {"7x", true, 7.0f, 1, ""},
        {"0.1", true, 0.1f, 3, ""},
        {"+0", true, 0.0f, 2, ""},
        {"1E-60", true, 0.0f, 5, ""},
        {"3.4028230E38", true, 3.4028230607370965E+38f, 12, ""},
        {"00000000000000000000000000000000000000000000000000001", true, 1.0f, 53, ""},
        {".", false, 0, 0, "NAN"},
        {"", false, 0, 0, "NAN"},
        {"   ", false, 0, 0, "NAN"},
        {"-", false, 0, 0, "NAN"},
        {"1.5E", false, 0, 0, "NAN"},
        {"1.5E+", false, 0, 0, "NAN"},
        {"2Bx", false, 0, 0, "NAN"},
        {"3.4028233E38", false, 0, 0, "OOR"},
        {"3.4028235E38", false, 0, 0, "OOR"},
        {"1E39", false, 0, 0, "OOR"},
        {"1B128", false, 0, 0, "OOR"},
        {"-1E999999999999", false, 0, 0, "OOR"},
        {"123456789012345678901234567890123456789012345678901", false, 0, 0, "OOR"},
    };
    for (const ReadCase& c : cases) {
        // Set anew for each case, so a status left by an earlier failure cannot satisfy this one,
        // and a success is shown to leave it alone.
        set_keyword_status("AOK");
        // A failed read must store 0, which this starting value makes visible.
        float value = -99;
        int32_t used = -1;
        EXPECT_EQ(SYRREL(c.text, value, used), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        if (c.ok) {
            EXPECT_EQ(used, c.used) << c.text;
            EXPECT_EQ(keyword_status_text(), "AOK") << c.text;
        } else {
            EXPECT_EQ(keyword_status_text(), c.status) << c.text;
        }
    }
}

TEST(NumberEngine, RealReaderTakesAtMostFiftySignificantIntegerDigits) {
    double value = 0;
    int32_t used = 0;
    // A 1 and 49 zeros, which is 1e49. The added ".5" is too small to change a double of that size
    // but is still consumed: 50 + 2 = 52 characters.
    std::string fifty = "1" + std::string(49, '0');
    ASSERT_TRUE(SYRREL(fifty + ".5", value, used));
    EXPECT_EQ(value, 1e49);
    EXPECT_EQ(used, 52);
    // One more integer digit makes 51 and is refused, though 1e50 itself would fit a double.
    EXPECT_FALSE(SYRREL(fifty + "0", value, used));
    EXPECT_EQ(keyword_status_text(), "OOR");
    EXPECT_FALSE(SYRREL("1E309", value, used));
    EXPECT_EQ(keyword_status_text(), "OOR");
}

TEST(NumberEngine, RealReaderIgnoresFractionDigitsAfterTheThirtyThird) {
    float value = 0;
    int32_t used = 0;
    // The 9 is the 34th decimal. A float can hold 9e-34, so a result of 0 shows that the digit was
    // ignored and did not underflow; the used count still includes it.
    std::string text = "0." + std::string(33, '0') + "9";
    ASSERT_TRUE(SYRREL(text, value, used));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(used, static_cast<int32_t>(text.size()));
}

TEST(NumberEngine, RealReaderRoundsCorrectly) {
    std::mt19937 random(4242);
    for (int i = 0; i < 20000; ++i) {
        float original = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Stays below the largest magnitude the float reader accepts, so that each text has to be
        // read successfully.
        if (!std::isfinite(original) || std::fabs(original) > 3e38f) continue;
        char text[64];
        // Nine significant digits identify a float uniquely, so a correctly rounding reader must
        // return exactly the original.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(original));
        float value = 0;
        int32_t used = 0;
        ASSERT_TRUE(SYRREL(text, value, used)) << text;
        ASSERT_EQ(value, original) << text;
        double wide = 0;
        // The factor moves the number off the float grid, so the double reader has to handle
        // digits that a float could not hold. The C library's strtod gives the reference.
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(original) * 1.000000001);
        ASSERT_TRUE(SYRREL(text, wide, used)) << text;
        ASSERT_EQ(wide, std::strtod(text, nullptr)) << text;
    }
}

struct IntReadCase {
    const char* text;
    bool ok;
    int32_t value;
    int used;
    const char* status;
};

// The range is not symmetric: -2147483648 is accepted, but 2147483648 without the minus is one too
// many. A sign alone is no number and gives NAN, whereas too many digits give OOR.
TEST(NumberEngine, IntegerReaderTable) {
    const IntReadCase cases[] = {
        {"  -12x", true, -12, 5, ""},
        {"+7", true, 7, 2, ""},
        {"2147483647", true, 2147483647, 10, ""},
        {"-2147483648", true, std::numeric_limits<int32_t>::min(), 11, ""},
        {"0012", true, 12, 4, ""},
        {"2147483648", false, 0, 0, "OOR"},
        {"-2147483649", false, 0, 0, "OOR"},
        {"99999999999999999999999", false, 0, 0, "OOR"},
        {"", false, 0, 0, "NAN"},
        {"  +", false, 0, 0, "NAN"},
        {"x1", false, 0, 0, "NAN"},
    };
    for (const IntReadCase& c : cases) {
        // Neither starting value is an expected result, so a reader that leaves value unwritten
        // fails, on refused texts too, where 0 is expected.
        int32_t value = -99, used = -1;
        EXPECT_EQ(SYRINT(c.text, value, used), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        if (c.ok) {
            EXPECT_EQ(used, c.used) << c.text;
        } else {
            // The status is looked at only after a failure, because this loop does not reset it
            // between cases.
            EXPECT_EQ(keyword_status_text(), c.status) << c.text;
        }
    }
}

}  // namespace
}  // namespace krv
