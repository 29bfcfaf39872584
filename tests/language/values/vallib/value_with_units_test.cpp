// Numbers with units: their values in millimetres with the dimension code
// and power, the blocks that are refused (out of range, bad words, whatever a
// stored block claims), their texts, and on the sample project ABC the units
// element's units and the named units it defines.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/sysdblib/database_modes.h"
#include "language/macro/valact/value_actions.h"
#include "language/values/unit_settings.h"
#include "language/values/vallib/binary_scale.h"
#include "language/values/value_with_units.h"
#include "model/catalogue/unit_settings.h"
#include "project_commands_fixture.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/text/numbers/number_text.h"

namespace krv::testing {
namespace {

// A block: the packed value, its exponent, dimension and unit words, and a
// unit name.
std::vector<int32_t> block(float value, int32_t dimension, int32_t unit = 0, std::string_view name = "",
                           int32_t exponent = 0) {
    std::array<int32_t, 3> packed{};
    RLSPLT(value, packed[0], packed[1], packed[2]);
    std::vector<int32_t> words{0, packed[0], packed[1], packed[2], exponent, dimension};
    if (dimension >= 11) words.push_back(unit);
    if (unit == 5) {
        words.push_back(static_cast<int32_t>(name.size()));
        for (char c : name) words.push_back(static_cast<unsigned char>(c));
    }
    words[0] = static_cast<int32_t>(words.size());
    return words;
}

struct Evaluated {
    int32_t dimension = 0;
    float value = 0.0f;
    int32_t power = -1;
    int32_t status = -1;
};

Evaluated evaluate(std::span<const int32_t> words) {
    Evaluated e;
    VLEVST(words, e.dimension, e.value, e.power, e.status);
    return e;
}

std::string text_of(std::span<const int32_t> words, int32_t& status) {
    std::array<char, 80> field{};
    int32_t length = -1;
    VLRTXT(words, field, length, status);
    return std::string(field.data(), static_cast<std::size_t>(std::max(length, 0)));
}

class ValuesWithUnits : public ::testing::Test {
protected:
    void TearDown() override { unit_settings() = UnitSettingsRecord{}; }
};

TEST_F(ValuesWithUnits, UnitsScaleIntoMillimetresByTheirPower) {
    constexpr int32_t mm = name_code("MM");
    struct Case {
        std::vector<int32_t> words;
        float value;
        int32_t dimension;
        int32_t power;
    };
    const std::vector<Case> cases{
        {block(2.0f, 6), 2.0f, kUnconvertedLength, 0},
        {block(2.0f, 7), 2.0f, kUnconvertedLength, 0},
        {block(2.0f, 11, 1), 2.0f, mm, 1},
        {block(2.0f, 11, 2), 2000.0f, mm, 1},
        {block(1.5f, 11, 3), 38.1f, mm, 1},
        {block(2.0f, 12, 4), 185806.08f, mm, 2},
        {block(3.0f, 13, 3), 3.0f * 25.4f * 25.4f * 25.4f, mm, 3},
        {block(0.1f, 11, 1, "", 2), 10.0f, mm, 1},
        {block(-42.5f, 11, 1), -42.5f, mm, 1},
    };
    for (const Case& c : cases) {
        const Evaluated e = evaluate(c.words);
        EXPECT_EQ(e.status, 0) << c.value;
        EXPECT_NEAR(e.value, c.value, std::fabs(c.value) * 1e-6f) << c.value;
        EXPECT_EQ(e.dimension, c.dimension) << c.value;
        EXPECT_EQ(e.power, c.power) << c.value;
    }
    // A length takes the current distance unit's code, feet and inches
    // reported as inches; a plain number keeps its own.
    int32_t unit = name_code("FINC");
    SDISUN(unit);
    EXPECT_EQ(evaluate(block(1.0f, 11, 3)).dimension, name_code("INCH"));
    EXPECT_FLOAT_EQ(evaluate(block(1.0f, 11, 3)).value, 25.4f);
    EXPECT_EQ(evaluate(block(1.0f, 6)).dimension, kUnconvertedLength);
}

TEST_F(ValuesWithUnits, BlocksThatCannotBeEvaluatedAreRefused) {
    std::vector<int32_t> claims_more = block(1.0f, 11, 1);
    claims_more[0] = 900;
    std::vector<int32_t> name_past_end = block(1.0f, 11, 5, "AB");
    name_past_end[7] = 40;
    const std::vector<int32_t> empty;
    struct Case {
        std::string label;
        std::vector<int32_t> words;
        int32_t status;
    };
    const std::vector<Case> cases{
        {"dimension 9", block(1.0f, 9), kBadValueBlock},
        {"unit 6", block(1.0f, 11, 6), kBadValueBlock},
        {"length without its unit word", {6, 16384, 0, 1, 0, 11}, kBadValueBlock},
        {"too short", {5, 16384, 0, 1, 0}, kBadValueBlock},
        {"no words", empty, kBadValueBlock},
        {"a length word of 0", {0, 16384, 0, 1, 0, 6}, kBadValueBlock},
        {"longer than its words", claims_more, 0},
        {"a name count past the block", name_past_end, kBadValueBlock},
        {"a huge binary exponent", {6, 16384, 0, 2147483647, 0, 6}, kValueOutOfRange},
        {"a huge negative binary exponent", {6, 16384, 0, -2147483647 - 1, 0, 6}, kValueOutOfRange},
        {"10 ^ 38", block(1.0f, 6, 0, "", 38), kValueOutOfRange},
        {"10 ^ 37", block(1.0f, 6, 0, "", 37), 0},
        {"10 ^ -39", block(1.0f, 6, 0, "", -39), kValueOutOfRange},
        {"a huge decimal exponent", block(1.0f, 6, 0, "", 2147483647), kValueOutOfRange},
        {"cancelling exponents", {6, 16384, 0, -3321, 1000, 6}, 0},
        {"small exponents past the largest real", {7, 16384, 0, 60, 22, 13, 4}, kValueOutOfRange},
        {"small exponents below the smallest real", {6, 16384, 0, -60, -22, 6}, kValueOutOfRange},
        {"small exponents in range", {6, 16384, 0, 60, 10, 6}, 0},
        {"no units element for a named unit", block(1.0f, 11, 5, "DEGF"), kUnknownUnitName},
    };
    for (const Case& c : cases) {
        const Evaluated e = evaluate(c.words);
        EXPECT_EQ(e.status, c.status) << c.label;
        EXPECT_TRUE(std::isfinite(e.value)) << c.label;
        if (c.status != 0) {
            EXPECT_EQ(e.value, 0.0f) << c.label;
        }
    }
    // Whatever its exponents say, a zero mantissa is zero.
    for (int32_t exponent : {2147483647, -2147483647 - 1, 38, 0}) {
        const Evaluated e = evaluate(std::vector<int32_t>{6, 0, 0, exponent, exponent, 6});
        EXPECT_EQ(e.status, 0) << exponent;
        EXPECT_EQ(e.value, 0.0f) << exponent;
    }
    // Only the block's own words are read: a claimed length beyond the span
    // ends at the span.
    const std::vector<int32_t> whole = block(3.0f, 11, 1);
    EXPECT_EQ(evaluate(std::span<const int32_t>(whole).first(6)).status, kBadValueBlock);
}

// Whole numbers take an integer path: every block gives the same value, bit
// for bit, and the same status, dimension and power as the double
// arithmetic gives it, on both sides of where the path stops.
TEST_F(ValuesWithUnits, WholeNumbersEvaluateAsTheDoubleArithmeticDoes) {
    std::vector<std::vector<int32_t>> blocks;
    for (const float v : {1.0f, -1.0f, 2.0f, 100.0f, 150.0f, -7.0f, 1024.0f, 16777215.0f, -16777215.0f, 16777216.0f,
                          16777218.0f, 0.0f, -0.0f, 0.5f, 2.5f, 1.0e10f, 123456789.0f, 1.0e-30f, 3.0e38f}) {
        for (const int32_t dimension : {6, 7, 11}) blocks.push_back(block(v, dimension, 1));
        blocks.push_back(block(v, 6, 0, "", 2));
        blocks.push_back(block(v, 6, 0, "", -1));
    }
    // Words no conversion writes: an unnormalised or mixed-sign mantissa,
    // binary exponents at and past the path's ends, a block too short.
    for (const std::array<int32_t, 3> words : std::vector<std::array<int32_t, 3>>{
             {0, 1 << 20, 11}, {0, 1, 30}, {1, 0, 15}, {1, -1, 16}, {-1, 1, 16}, {16384, 0, 31}, {16384, 0, 55},
             {16384, 0, -32}, {16384, 0, -33}, {3, 0, 30}, {-16384, 0, -2000}, {16383, 1073741823, 54}, {0, 0, 0}}) {
        blocks.push_back({6, words[0], words[1], words[2], 0, 6});
    }
    blocks.push_back({5, 16384, 0, 1, 0});
    uint32_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const auto whole = static_cast<float>(static_cast<int32_t>(seed >> 6) - (1 << 25));
        blocks.push_back(block(whole, 6));
        blocks.push_back(block(whole / 8.0f, 7));
    }
    for (const std::vector<int32_t>& words : blocks) {
        vl_set_whole_numbers_exact(false);
        const Evaluated general = evaluate(words);
        vl_set_whole_numbers_exact(true);
        const Evaluated exact = evaluate(words);
        EXPECT_EQ(std::bit_cast<uint32_t>(exact.value), std::bit_cast<uint32_t>(general.value))
            << words[1] << " " << words[2] << " " << words[3];
        EXPECT_EQ(exact.status, general.status) << words[1] << " " << words[2] << " " << words[3];
        EXPECT_EQ(exact.dimension, general.dimension) << words[1];
        EXPECT_EQ(exact.power, general.power) << words[1];
    }
}

// Whole numbers skip the formatter: their texts must still be the ones the
// formatter's six decimals give, cut back, on both sides of where the
// shortcut stops and for the zeros it must not take.
TEST_F(ValuesWithUnits, WholeNumbersReadAsTheFormatterWritesThem) {
    const auto formatted = [](float value) {
        std::array<char, 32> field{};
        const int32_t used = SYFMTR(value, "F6", field);
        std::string t(trim_left(trim_right(std::string_view(field.data(), static_cast<std::size_t>(used)))));
        while (t.find('.') != std::string::npos && t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
        return t;
    };
    for (const float v : {0.0f, 1.0f, -1.0f, 90.0f, 123456.0f, 9999999.0f, -9999999.0f, 10000000.0f, 16777216.0f,
                          -3.0e9f, 0.5f, 1.0e-30f}) {
        int32_t status = -1;
        EXPECT_EQ(text_of(block(v, 6), status), formatted(v)) << v;
        EXPECT_EQ(status, 0) << v;
        // The printer's shortcut writes the same digits, or leaves the
        // number to VLRTXT.
        std::array<char, 16> digits{};
        int32_t length = 0;
        if (whole_number_text(block(v, 7), digits, length)) {
            EXPECT_EQ(std::string(digits.data(), static_cast<std::size_t>(length)), formatted(v)) << v;
        } else {
            EXPECT_TRUE(v != std::trunc(v) || std::fabs(v) >= 1.0e7f) << v;
        }
    }
    // Not plain numbers: a length and an exponent go the whole way.
    std::array<char, 16> digits{};
    int32_t length = 0;
    EXPECT_FALSE(whole_number_text(block(2.0f, 11, 1), digits, length));
    EXPECT_FALSE(whole_number_text(block(2.0f, 6, 0, "", 3), digits, length));
    EXPECT_FALSE(whole_number_text(block(123456.0f, 6), std::span<char>(digits).first(3), length));
    // A negative number too small for a float reads as a negative zero.
    int32_t status = -1;
    EXPECT_EQ(text_of(std::vector<int32_t>{6, -16384, 0, -2000, 0, 6}, status), formatted(-0.0f));
    EXPECT_EQ(status, 0);
}

TEST_F(ValuesWithUnits, TextsGiveTheNumberWithItsUnitWords) {
    struct Case {
        std::vector<int32_t> words;
        std::string text;
    };
    const std::vector<Case> cases{
        {block(2.5f, 11, 1), "2.5 mm"},
        {block(3.0f, 6), "3"},
        {block(2.0f, 12, 4), "2 square ft"},
        {block(0.75f, 13, 2), "0.75 cubic m"},
        {block(12.0f, 11, 3), "12 in"},
        {block(1.5f, 11, 1, "", 3), "1.5 EX 3 mm"},
        {block(4.0f, 11, 5, "IT'S"), "4 'IT''S'"},
        {block(-7.0f, 7), "-7"},
    };
    for (const Case& c : cases) {
        int32_t status = -1;
        EXPECT_EQ(text_of(c.words, status), c.text);
        EXPECT_EQ(status, 0) << c.text;
    }
    int32_t status = -1;
    EXPECT_EQ(text_of(block(1.0f, 9), status), "");
    EXPECT_EQ(status, kBadValueBlock);
    EXPECT_EQ(text_of(std::vector<int32_t>{6, 16384, 0, 2147483647, 0, 6}, status), "");
    EXPECT_EQ(status, kValueOutOfRange);

    std::array<char, 12> banner{};
    int32_t length = 0;
    VLBANN(banner, length);
    EXPECT_EQ(std::string(banner.data(), banner.size()), "VALLIB 1.0  ");
    EXPECT_EQ(length, 10);
}

// ---- The units element of ABC -----------------------------------------------

std::array<int32_t, 2> named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

std::vector<int32_t> letters(std::string_view text) { return std::vector<int32_t>(text.begin(), text.end()); }

// A definition of a named unit below the current element, which stays current.
bool define_unit(std::string_view abbreviation, float factor, float offset) {
    bool done = false;
    CRNOUN(kUnitDefinitionType, kDbDirectionFromEnd, {}, 0, done);
    if (!done) return false;
    const std::array<int32_t, 2> made = current_reference();
    std::vector<int32_t> text = letters(abbreviation);
    text.insert(text.begin(), static_cast<int32_t>(abbreviation.size()));
    bool ok = true;
    bool each = false;
    BPUTTX(kUnitAbbreviation, text, static_cast<int32_t>(text.size()), made, kUnitDefinitionType, each);
    ok = ok && each;
    BPUTR(kUnitFactor, factor, made, kUnitDefinitionType, each);
    ok = ok && each;
    BPUTR(kUnitOffset, offset, made, kUnitDefinitionType, each);
    return ok && each;
}

void show(const std::string& line) { std::fputs((line + "\n").c_str(), stdout); }

std::string units_now() { return std::to_string(QBORUN()) + " " + std::to_string(QDISUN()); }

void show_named(std::string_view label, const std::vector<int32_t>& words) {
    const Evaluated e = evaluate(words);
    char value[40];
    std::snprintf(value, sizeof value, "%.2f", static_cast<double>(e.value));
    show(std::string(label) + ": " + std::to_string(e.status) + " " + value + " " + std::to_string(e.dimension) +
         " " + std::to_string(e.power));
}

int units_checks() {
    show("--- checks");
    // No units element: both units become millimetres whatever they were.
    int32_t unit = name_code("INCH");
    SDISUN(unit);
    SBORUN(unit);
    INIUNI();
    show("none: " + units_now());
    // A units element at the world of the design database, above /S1.
    DGOTO(named("/S1"));
    SWOVWR();
    db_clear_error();
    bool done = false;
    CRNOUN(kUnitsType, kDbDirectionFromEnd, {}, 0, done);
    const std::array<int32_t, 2> units = current_reference();
    bool ok = false;
    BPUTW(kDistanceUnitAttribute, name_code("INCH"), units, kUnitsType, ok);
    UNISET();
    show("distance set: " + units_now());
    BPUTW(kBoreUnitAttribute, name_code("FINC"), units, kUnitsType, ok);
    UNISET();
    show("both set: " + units_now());
    // Named units below it, and below a definition of it.
    DGOTO(units);
    show(std::string("defined: ") + (define_unit("DEGF", 0.5f, 10.0f) ? "yes" : "no"));
    DGOTO(units);
    define_unit("GROUP", 1.0f, 0.0f);
    show(std::string("nested: ") + (define_unit("CUBIT", 457.2f, 0.0f) ? "yes" : "no"));
    DGOTO(named("/E1"));
    const std::array<int32_t, 2> before = current_reference();
    show_named("degf", block(4.0f, 11, 5, "DEGF"));
    show_named("cubit", block(2.0f, 11, 5, "CUBIT"));
    show_named("square cubit", block(1.0f, 12, 5, "CUBIT"));
    show_named("square degf", block(1.0f, 12, 5, "DEGF"));
    show_named("unknown", block(1.0f, 11, 5, "FURLONG"));
    show(std::string("still at /E1: ") + (current_reference() == before ? "yes" : "no"));
    return 0;
}

class UnitsOnAbc : public ProjectCommands {};

TEST_F(UnitsOnAbc, TheUnitsElementGivesTheUnitsAndNamesUnits) {
    RunOptions options;
    options.check = units_checks;
    options.batch = false;  // a batch session opens the model for reading only
    const Outcome outcome =
        run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "", options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    const std::string mm = std::to_string(name_code("MM"));
    const std::string inch = std::to_string(name_code("INCH"));
    const std::string finc = std::to_string(name_code("FINC"));
    const std::string unkn = std::to_string(kUnconvertedLength);
    EXPECT_EQ(outcome.out.substr(at + 11),
              "none: " + mm + " " + mm + "\n"
              "distance set: " + mm + " " + inch + "\n"
              "both set: " + finc + " " + inch + "\n"
              "defined: yes\n"
              "nested: yes\n"
              "degf: 0 12.00 " + unkn + " 1\n"
              "cubit: 0 914.40 " + unkn + " 1\n"
              "square cubit: 0 209031.84 " + unkn + " 2\n"
              "square degf: 307 0.00 " + unkn + " 0\n"
              "unknown: 306 0.00 " + unkn + " 0\n"
              "still at /E1: yes\n")
        << outcome.err;
}

// The mantissa's scaling by a multiplication is ldexp's result bit for bit,
// in and out of the tabled exponents and for the values that must go
// through ldexp (tiny, huge, zeros, infinities, NaN).
TEST(BinaryScale, GivesLdexpsResultForEveryValueAndExponent) {
    std::vector<double> values{0.0, -0.0, 1.0, -1.0, 0x1p-30, 65537.99, -123.456789, 1.0 / 3.0,
                               0x1p-900, 0x1.fffffp-901, 0x1p900, 0x1.00001p900, 1e-310, -1e300,
                               std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (int32_t w = -40000; w <= 40000; w += 997) values.push_back(w / 32768.0 + (w * 7919) / 1073741824.0);
    for (const double value : values) {
        for (int32_t exponent = -2000; exponent <= 2000; ++exponent) {
            const double expected = std::ldexp(value, exponent);
            const double got = scale_by_two(value, exponent);
            if (std::isnan(expected)) {
                ASSERT_TRUE(std::isnan(got)) << value << " " << exponent;
                continue;
            }
            ASSERT_EQ(std::signbit(got), std::signbit(expected)) << value << " " << exponent;
            ASSERT_EQ(got, expected) << value << " " << exponent;
        }
    }
}

}  // namespace
}  // namespace krv::testing
