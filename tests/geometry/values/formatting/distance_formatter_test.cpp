// Distances as the graphics code shows and reads them: in the units in force,
// or through the conversions of a DISTANCEFMT object; and the small services
// beside them.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/distance_formatter.h"
#include "geometry/values/item_type_predicates.h"
#include "geometry/values/macro_value_calls.h"
#include "geometry/values/router_angles.h"
#include "language/macro/engine_test.h"
#include "model/catalogue/unit_settings.h"
#include "module/krvmain/router_state.h"
#include "runtime/output/query_buffer.h"
#include "runtime/output/query_numbers.h"

namespace krv {
namespace {

// What the format object's conversions were given, in order.
std::vector<std::string>& conversions() {
    // Function-local, so the record is built on the first call and then shared by the two
    // conversions and the tests. It outlives a single test, so SetUp empties it; otherwise the
    // whole-record comparison would see entries from earlier tests.
    static std::vector<std::string> record;
    return record;
}

// A conversion is handed tokens rather than values, and the token is looked up in the store
// current at the time of the call. The position n must be below the number of tokens passed.
ZEKVariable* argument(std::span<const int32_t> arguments, std::size_t n) {
    return zek_current_store().variableOfToken(arguments[n]);
}

// STRING of a REAL: "<value> fmt".
int32_t real_to_text(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    const double value = argument(arguments, 0)->realValue();
    // Recorded with the name of the conversion in front, so a test can check which conversion ran,
    // in what order and with what number. std::to_string writes six decimals: 2.0 is recorded as
    // "STRING 2.000000".
    conversions().push_back("STRING " + std::to_string(value));
    ZEKVariable* text = zek_current_store().CreateVariable("", "STRING", false);
    text->setValue(std::to_string(value) + " fmt");
    return text->token();
}

// REAL of a STRING: 3 for "three", a failure for anything else.
int32_t text_to_real(std::span<const int32_t> arguments, int32_t&, int32_t&) {
    const std::string text = argument(arguments, 0)->stringValue();
    conversions().push_back("REAL " + text);
    // The text is recorded before this test, so a refused text shows up in the record too. The -1
    // stands in place of a token and is what makes parse() answer 0 with ok false for "seven".
    if (text != "three") return -1;
    ZEKVariable* value = zek_current_store().CreateVariable("", "REAL", false);
    value->setReal(3.0);
    return value->token();
}

// Puts two pieces of shared state into a known condition for each test: the units in force, and
// the global DISTANCEFMT object that takes over from them once it exists. A test starts in
// millimetres without the object and calls define_format() if it wants one.
class DistanceFormatting : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        conversions().clear();
        // The value XDISUN answers is kept because TearDown hands it back. Without that a test
        // that switches to inches would change the units for the tests after it.
        previous_units_ = XDISUN(kMillimetreUnit);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the object is released and the units are put back before the
        // engine's own TearDown runs.
        drop_format();
        XDISUN(previous_units_);
        EngineTest::TearDown();
    }
    // The global DISTANCEFMT with its UNITS text, and the two conversions.
    void define_format(const std::string& units) {
        ZEKLocalVariableStore& s = store();
        // A test may call this repeatedly, as UnitsTextsOfTheObject does, so the earlier object
        // goes first and there is one DISTANCEFMT at a time. The type and its two functions are
        // defined on the first call; later calls find DFMT and make just a new object.
        drop_format();
        if (s.typeExists("DFMT")) {
            make_format(units);
            return;
        }
        s.beginDefinition("DFMT", kZekProgramKind);
        s.defineMember("UNITS", "STRING");
        s.endDefinition();
        // Both functions take the value first and the DFMT object second. The callbacks read
        // position 0 alone; the second argument type is what ties the functions to the format
        // object, and a call without it finds no match.
        s.defineFunction("STRING", real_to_text);
        s.addArgumentType("REAL");
        s.addArgumentType("DFMT");
        s.endFunction();
        s.defineFunction("REAL", text_to_real);
        s.addArgumentType("STRING");
        s.addArgumentType("DFMT");
        s.endFunction();
        // The returned text is dropped. The tests that expect output() to be empty after
        // define_format() are thus about the formatter and not about the definitions above.
        output();
        make_format(units);
    }
    void make_format(const std::string& units) {
        format_object_ = store().CreateVariable("DISTANCEFMT", "DFMT", true);
        // A failed ASSERT returns from this function only, which keeps the null pointer from being
        // used below; the calling test still carries on.
        ASSERT_NE(format_object_, nullptr);
        format_object_->findMember("UNITS")->setValue(units);
    }
    void drop_format() {
        // The null check lets this run when no object was made, and the reset below keeps a second
        // call, such as the one in TearDown, from releasing the same token twice.
        if (format_object_ != nullptr) store().releaseToken(format_object_->token());
        format_object_ = nullptr;
    }
    // The expected text comes from the output buffer itself, so the tests demand agreement with it
    // instead of fixing its layout. The number goes in as millimetres whatever the unit.
    static std::string buffer_text(double millimetres, int32_t unit) {
        QU_Buffer buffer(false);
        buffer.AppendWithUnits(millimetres, unit);
        return buffer.c_str();
    }

private:
    int32_t previous_units_ = 0;
    // Null while there is no DISTANCEFMT. The fixture releases the object by its token and does
    // not delete the pointer.
    ZEKVariable* format_object_ = nullptr;
};

TEST_F(DistanceFormatting, WithoutTheObjectTheUnitsInForceApply) {
    {
        const DistanceFormatter millimetres;
        EXPECT_EQ(millimetres.unitsCode(), kMillimetreUnit);
        EXPECT_EQ(millimetres.format(25.4), buffer_text(25.4, kMillimetreUnit));
        bool ok = false;
        EXPECT_DOUBLE_EQ(millimetres.parse("100", ok), 100.0);
        EXPECT_TRUE(ok);
    }
    // The first formatter has gone out of scope by now, and a new one is built after the switch,
    // so each is used under the units it was built in.
    XDISUN(kInchUnit);
    const DistanceFormatter inches;
    EXPECT_EQ(inches.unitsCode(), kInchUnit);
    // The buffer converts from millimetres itself: one inch, not 1/25.4 of one.
    EXPECT_EQ(inches.format(25.4), buffer_text(25.4, kInchUnit));
    EXPECT_EQ(inches.format(25.4).substr(0, 2), "1i");
    // The longest leading number is read and the rest ignored, then taken as inches: "1e1x" is 10
    // inches or 254 mm, and "1e" is 1 because the exponent has no digits. The "mm" in "  2.5mm" is
    // not read as a unit, so it gives 63.5. "0x10" stops after the 0. Text without a number, "inf"
    // included, gives 0 and still counts as a success.
    const struct {
        std::string text;
        double millimetres;
    } cases[] = {
        {"1", 25.4},     {"  2.5mm", 63.5}, {"-.5", -12.7}, {"1e1x", 254.0}, {"1e", 25.4},
        {"abc", 0.0},    {"", 0.0},         {"0x10", 0.0},  {"inf", 0.0},    {"+3.", 76.2},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_NEAR(inches.parse(c.text, ok), c.millimetres, 1e-9) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
    EXPECT_EQ(output(), "");
}

TEST_F(DistanceFormatting, TheObjectConvertsThroughItsMethods) {
    define_format("INCH");
    const DistanceFormatter inches;
    EXPECT_EQ(inches.unitsCode(), kInchUnit);
    // The formatter converts before it calls STRING: 50.8 mm / 25.4 = 2, so the function sees 2.0
    // and the answer is "2.000000 fmt". Reading goes the other way, with the 3 from REAL
    // multiplied by 25.4 to give 76.2 mm.
    EXPECT_EQ(inches.format(50.8), std::to_string(2.0) + " fmt");
    bool ok = false;
    EXPECT_DOUBLE_EQ(inches.parse("three", ok), 3.0 * 25.4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(conversions(), (std::vector<std::string>{"STRING " + std::to_string(2.0), "REAL three"}));
    EXPECT_EQ(output(), "");
}

TEST_F(DistanceFormatting, UnitsTextsOfTheObject) {
    // MM passes the number through unchanged. FINCH works in inches under a code of its own, and a
    // text that is not recognised, here METRES, has code 0 but still converts as inches: 50.8
    // becomes 2.
    const struct {
        std::string units;
        int32_t code;
        double shown;  // the REAL that STRING is given for 50.8 mm
    } cases[] = {
        {"MM", kUnitMillimetres, 50.8},
        {"FINCH", kUnitFeetInches, 2.0},
        {"METRES", 0, 2.0},
    };
    for (const auto& c : cases) {
        define_format(c.units);
        // The record is emptied for each row, and format() runs before parse(), so the front entry
        // checked below is the STRING call of this row.
        conversions().clear();
        const DistanceFormatter formatter;
        EXPECT_EQ(formatter.unitsCode(), c.code) << c.units;
        formatter.format(50.8);
        bool ok = false;
        EXPECT_DOUBLE_EQ(formatter.parse("three", ok), c.units == "MM" ? 3.0 : 3.0 * 25.4) << c.units;
        EXPECT_EQ(conversions().front(), "STRING " + std::to_string(c.shown)) << c.units;
    }
}

TEST_F(DistanceFormatting, AFailedReadingIsReportedAndAnswersZero) {
    define_format("MM");
    const DistanceFormatter formatter;
    // Starts as true, so the test fails if parse() leaves it untouched on a failure.
    bool ok = true;
    EXPECT_EQ(formatter.parse("seven", ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_NE(output().find("The value typed is not a single number in range"), std::string::npos);
}

TEST_F(DistanceFormatting, ANumberBeyondAnyRealIsRefusedNotReadAsInfinite) {
    for (const int32_t unit : {kMillimetreUnit, kInchUnit}) {
        XDISUN(unit);
        const DistanceFormatter formatter;
        // The limit lies well below that of a double: "991E305" is 9.91e307 and fits a double, yet
        // is refused, as is 1e39. The accepted 1e36 below shows the bound is between the two.
        // Refusal means 0 with ok false, in both units.
        for (const std::string& text : std::vector<std::string>{"991E305", "1e39", std::string(41, '9'), "-2e308"}) {
            bool ok = true;
            EXPECT_EQ(formatter.parse(text, ok), 0.0) << text;
            EXPECT_FALSE(ok) << text;
        }
        bool ok = false;
        EXPECT_DOUBLE_EQ(formatter.parse("1e36", ok), unit == kInchUnit ? 1e36 * 25.4 : 1e36);
        EXPECT_TRUE(ok);
    }
    EXPECT_NE(output().find("The value typed is not a single number in range"), std::string::npos);
}

TEST_F(DistanceFormatting, ValuesAreAnsweredOnlyWhenSet) {
    ZEKVariable* unset = temporary("REAL");
    ZEKVariable* set = real(4.5);
    ZEKVariable* words = text("w");
    double value = 0.0;
    std::string shown;
    EXPECT_FALSE(zek_value_as_real(unset->token(), value));
    EXPECT_TRUE(zek_value_as_real(set->token(), value));
    EXPECT_EQ(value, 4.5);
    EXPECT_TRUE(zek_value_as_string(words->token(), shown));
    EXPECT_EQ(shown, "w");
    // The count includes the variable the method runs on; the rest of the
    // tokens are not passed.
    define_format("MM");
    // Three tokens are supplied but the call below passes a count of 2: the REAL and the format
    // object. The trailing 0 is there to show that tokens past the count are left alone.
    const std::array<int32_t, 3> arguments{set->token(), store().tokenOfName("DISTANCEFMT", true, shown), 0};
    int32_t result = 0;
    // The length 6 decides the name, not the end of the string: the first six characters of
    // "STRINGS" are "STRING".
    EXPECT_TRUE(zek_invoke_method("STRINGS", 6, arguments, 2, result));
    EXPECT_TRUE(zek_value_as_string(result, shown));
    EXPECT_EQ(shown, std::to_string(4.5) + " fmt");
    EXPECT_FALSE(zek_invoke_method("STRING", 6, arguments, 1, result)) << "no STRING of a REAL alone";
}

TEST(ItemTypes, PrimitiveAndCompositeCodes) {
    std::vector<int32_t> primitives;
    std::vector<int32_t> composites;
    // Each code from 0 to 60 is put to both predicates and the whole lists are compared, so a code
    // accepted by mistake fails the test just as a missing one does.
    for (int32_t type = 0; type <= 60; ++type) {
        if (gm_isPrimitiveType(type)) primitives.push_back(type);
        if (gm_isCompositeType(type)) composites.push_back(type);
    }
    EXPECT_EQ(primitives, (std::vector<int32_t>{17, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 47}));
    EXPECT_EQ(composites, (std::vector<int32_t>{7, 12, 35, 44}));
}

TEST(RouterSettings, TheAngleInDegreesAndTheSecondUnchanged) {
    RouterSettingsRecord& settings = router_settings();
    // The settings are a reference to a shared record, so a copy is taken here and written back at
    // the end. The checks between are EXPECTs, which do not leave the test early and so cannot
    // skip the restore.
    const RouterSettingsRecord saved = settings;
    // Rounding pi/2 to a float makes it about 4.4e-8 too large, which is 2.5e-6 degrees. That is
    // why 90.0000025 is expected below and not 90.
    settings.stored_real = static_cast<float>(std::numbers::pi / 2);
    // The integer slot holds the bit pattern of a float. Assigning 2.5F directly would convert it
    // to the integer 2 and lose the value.
    settings.stored_reference[0] = std::bit_cast<int32_t>(2.5F);
    double angle = 0.0;
    double value = 0.0;
    qromto_degrees(angle, value);
    EXPECT_NEAR(angle, 90.0000025, 1e-7);
    EXPECT_EQ(value, 2.5);
    settings = saved;
}

}  // namespace
}  // namespace krv
