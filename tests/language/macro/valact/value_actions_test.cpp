// The number, value-with-units and units actions, driven step by step as the
// number graphs call them, with the tokens they read put into the scanner's
// value buffers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string_view>

#include "system/text/name_codes.h"
#include "system/text/numbers/misc_conversions.h"
#include "language/macro/valact/value_actions.h"
#include "model/catalogue/unit_settings.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/streams_fixture.h"
#include "language/macro/engine/run_state.h"
#include "tests/model/catalogue/catalogue_resets.h"

namespace krv {
namespace {

void set_number(std::string_view text) {
    ValueText<kNumberCharacters>& number = scanner_values().number;
    number.length = 0;
    for (const char c : text) number.text[static_cast<std::size_t>(number.length++)] = static_cast<unsigned char>(c);
}

void set_fraction(int32_t numerator, int32_t denominator) { scanner_values().fraction = {numerator, denominator}; }

void val(int32_t step) { VAL(step); }
void vlexun(int32_t step) { VLEXUN(step); }
void setun(int32_t step) { SETUN(step); }

struct Raised {
    int module;
    int number;
    bool operator==(const Raised&) const = default;
};

void clear_raised() {
    mr_routine_message()->ModuleNumber(0);
    mr_routine_message()->MessageNumber(0);
}

Raised raised() { return {mr_routine_message()->ModuleNumber(), mr_routine_message()->MessageNumber()}; }

// The actions with the build's message texts; what they raise is read from
// the command stream.
class ValueActions : public testing::OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        testing::reset_unit_settings();
        MR_Message::Close();
        zek_report_pending_error();
        collect(kCommandStream, commands);
        collect(kRequestStream, requests);
        int32_t status = -1;
        MROPEN("/" KRV_MESSAGE_FILE, status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        MR_Message::Close();
        zek_report_pending_error();
        OutputTest::TearDown();
    }
    // The lines put out since the last call: errors reported (on the
    // request channels once the engine runs) and lines of the channel "ERROR".
    std::string output() {
        zek_report_pending_error();
        std::string text;
        for (const std::string& line : requests.lines) text += line + "\n";
        for (const std::string& line : commands.lines) text += line + "\n";
        requests.lines.clear();
        commands.lines.clear();
        return text;
    }
    testing::RegisteredCollector commands;
    testing::RegisteredCollector requests;
};

std::array<int32_t, kUnitRecordWords> unit_record(int32_t& status) {
    std::array<int32_t, kUnitRecordWords> record{};
    VLGTST(record, status);
    return record;
}

// 3 feet, 6 inches and a half.
void feet_and_inches(std::string_view feet) {
    val(1);
    set_number(feet);
    val(3);
    set_number("6");
    val(4);
    set_fraction(1, 2);
    val(6);
    val(8);
}

TEST_F(ValueActions, FeetInchesAndAFractionGiveInchesWithTheFeetFlag) {
    feet_and_inches("3");
    EXPECT_FLOAT_EQ(TKVALR(), 42.5f);
    EXPECT_TRUE(value_actions().feet);

    vlexun(1);
    vlexun(11);
    int32_t status = -1;
    const auto record = unit_record(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(record[0], 7);
    EXPECT_EQ(record[5], 11) << "unit class";
    EXPECT_EQ(record[6], 3) << "the feet selector";
}

TEST_F(ValueActions, NegativeFeetMakeTheWholeValueNegative) {
    set_fraction(0, 1);
    val(1);
    set_number("-3");
    val(3);
    set_number("6");
    val(4);
    val(8);
    EXPECT_FLOAT_EQ(TKVALR(), -42.0f);
    EXPECT_FLOAT_EQ(TKSIGN(), -1.0f);
}

TEST_F(ValueActions, PlainNumbersDecimalsAndUnsignedFractions) {
    val(1);
    set_number("-7");
    val(5);
    set_number("25");
    val(7);
    val(8);
    EXPECT_FLOAT_EQ(TKVALR(), -7.25f);

    val(2);
    set_fraction(3, 4);
    val(10);
    val(8);
    EXPECT_FLOAT_EQ(TKVALR(), -0.75f);
}

TEST_F(ValueActions, TheIntegerStepCutsTowardsZeroBelowTheLimit) {
    struct Case {
        float value;
        int32_t integer;
    };
    for (const Case c : {Case{12.9f, 12}, Case{-12.9f, -12}, Case{0.5f, 0}, Case{1234567.0f, 1234567}}) {
        clear_raised();
        TKSVLI(-1);
        TKSVLR(c.value);
        val(9);
        EXPECT_EQ(TKVALI(), c.integer) << c.value;
        EXPECT_EQ(raised(), (Raised{0, 0})) << c.value;
    }
    for (const float value : {1e8f, -1e8f, 3e9f}) {
        clear_raised();
        TKSVLI(-1);
        TKSVLR(value);
        val(9);
        EXPECT_EQ(raised(), (Raised{2, 308})) << value;
        EXPECT_EQ(TKVALI(), -1) << "the integer cell keeps its value";
    }
}

TEST_F(ValueActions, RefusalsRaiseTheirMessages) {
    struct Case {
        std::string_view what;
        int32_t step;
        std::string_view number;
        int32_t numerator;
        Raised expected;
        std::string_view text;
    };
    const Case cases[] = {
        {"a number text that does not convert", 5, "1X", 1, {47, 41}, "Not a number"},
        {"feet that do not convert", 3, "", 1, {47, 41}, "Not a number"},
        {"a minus before decimal digits", 7, "-5", 1, {47, 3}, "A minus sign is not allowed here"},
        {"a negative numerator of an unsigned fraction", 10, "", -1, {47, 3}, "A minus sign is not allowed here"},
        {"a step the action does not know", 11, "", 1, {2, 160}, "does not know this step"},
        {"step 0", 0, "", 1, {2, 160}, "does not know this step"},
    };
    for (const Case& c : cases) {
        val(1);
        set_number(c.number);
        set_fraction(c.numerator, 2);
        clear_raised();
        output();
        val(c.step);
        EXPECT_EQ(raised(), c.expected) << c.what;
        EXPECT_NE(output().find(c.text), std::string::npos) << c.what;
        EXPECT_FLOAT_EQ(TKVALR(), 0.0f) << c.what << ": the value is left as it was";
    }
}

TEST_F(ValueActions, RealsPackIntoMantissaFractionAndExponent) {
    struct Case {
        float value;
        std::array<int32_t, 3> packed;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}},
        {42.5f, {21760, 0, 6}},
        {0.5f, {8192, 0, 1}},
        {-1.5f, {-24576, 0, 1}},
        {100.25f, {25664, 0, 7}},
        {1.0f + 1.0f / 65536.0f, {16384, 8192, 1}},
        // Exact powers of two from 2 upward carry mantissa 32768.
        {1.0f, {16384, 0, 1}},
        {2.0f, {32768, 0, 1}},
        {1024.0f, {32768, 0, 10}},
        {-3.0f, {-24576, 0, 2}},
        {0.25f, {8192, 0, 0}},
        {0.3f, {9830, 13120, 0}},
    };
    for (const Case& c : cases) {
        std::array<int32_t, 3> packed{};
        RLSPLT(c.value, packed[0], packed[1], packed[2]);
        EXPECT_EQ(packed, c.packed) << c.value;
        // The three words decode to the value.
        const double back = std::ldexp(packed[0] + packed[1] / 32768.0, packed[2] - 15);
        EXPECT_NEAR(back, c.value, 1e-6 * std::fabs(c.value)) << c.value;
    }
}

TEST_F(ValueActions, SelectorsClassesAndTheGivenInteger) {
    TKSVLR(2.0f);
    TKSVLI(17);
    val(1);  // clears the feet flag
    TKSVLR(2.0f);
    vlexun(1);
    vlexun(3);
    vlexun(5);
    vlexun(8);
    int32_t status = -1;
    auto record = unit_record(status);
    EXPECT_EQ(status, 0);
    // 2.0 as an exact power of two: mantissa 32768 at exponent 1.
    EXPECT_EQ((std::array<int32_t, 7>{record[0], record[1], record[2], record[3], record[4], record[5], record[6]}),
              (std::array<int32_t, 7>{7, 32768, 0, 1, 17, 13, 3}));

    vlexun(2);
    vlexun(11);
    record = unit_record(status);
    EXPECT_EQ(record[0], 6) << "no unit: six words";
    EXPECT_EQ(record[4], 0);
    EXPECT_EQ(record[5], 6);

    vlexun(12);
    record = unit_record(status);
    EXPECT_EQ(record[0], 6);
    EXPECT_EQ(record[5], 7);

    clear_raised();
    vlexun(13);
    EXPECT_EQ(raised(), (Raised{2, 160}));
}

TEST_F(ValueActions, AUnitTextOfTwelveCharactersFillsTheRecordAndThirteenDoNot) {
    TKSVLR(1.0f);
    vlexun(1);
    set_number("MILLIMETRE12");
    vlexun(10);
    int32_t status = -1;
    std::array<int32_t, 24> record{};
    record.fill(-9);
    VLGTST(record, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(record[0], 20);
    EXPECT_EQ(record[6], 5) << "the text selector";
    EXPECT_EQ(record[7], 12);
    EXPECT_EQ(record[8], 'M');
    EXPECT_EQ(record[19], '2');
    EXPECT_EQ(record[20], -9) << "nothing beyond the record";

    vlexun(1);
    set_number("MILLIMETRE123");
    vlexun(10);
    record.fill(-9);
    VLGTST(record, status);
    EXPECT_EQ(status, kUnitTextTooLong);
    EXPECT_EQ(record[0], -9) << "nothing copied";

    vlexun(1);
    VLGTST(record, status);
    EXPECT_EQ(status, 0) << "the next value starts a fresh record";
}

TEST_F(ValueActions, NamedUnitsBecomeTheDistanceOrBoreUnit) {
    setun(3);
    setun(5);
    EXPECT_EQ(QDISUN(), 600945);
    setun(2);
    setun(4);
    EXPECT_EQ(QBORUN(), name_code("INCH"));
    EXPECT_EQ(QDISUN(), 600945) << "the distance unit stays";
    setun(1);
    setun(5);
    EXPECT_EQ(QDISUN(), name_code("MM"));
    setun(99);
    EXPECT_EQ(value_actions().units, name_code("MM")) << "an unknown step names millimetres";
}

TEST_F(ValueActions, UnitsFromAnIdentifiedElementReportAFailedIdentification) {
    setun(3);
    setun(5);
    output();
    setun(6);
    EXPECT_NE(output().find("No element has been identified"), std::string::npos);
    EXPECT_EQ(QDISUN(), 600945) << "no element: the units stay";
    setun(7);
    EXPECT_EQ(QDISUN(), name_code("MM")) << "the default units: no units element, so millimetres";
    EXPECT_EQ(QBORUN(), name_code("MM"));
}

// The UNITS command of the main module's grammar, run through the whole
// command path into the units action.
void main_syntax() { CIGRAF(main_command_tables()); }

class UnitsCommand : public ValueActions {
protected:
    void SetUp() override {
        ValueActions::SetUp();
        CISCIN();
        CISMOD(main_syntax, KRVACT);
    }
    void TearDown() override {
        zek_report_pending_error();
        zek_drop_scopes();
        ValueActions::TearDown();
    }
    static int32_t run(std::string_view line) { return ZEKDO1(line, static_cast<int32_t>(line.size())); }
};

TEST_F(UnitsCommand, UnitsCommandsSetTheDistanceAndBoreUnits) {
    EXPECT_EQ(run("UNITS DISTANCE FINCH"), 0) << output();
    EXPECT_EQ(QDISUN(), name_code("FINC"));
    EXPECT_EQ(QBORUN(), name_code("MM"));
    EXPECT_EQ(run("uni bor in"), 0) << output();
    EXPECT_EQ(QBORUN(), name_code("INCH"));
    EXPECT_EQ(QDISUN(), name_code("FINC"));
    EXPECT_EQ(run("UNITS MM"), 0) << output();
    EXPECT_EQ(QBORUN(), name_code("MM"));
    EXPECT_EQ(QDISUN(), name_code("MM"));
    EXPECT_EQ(output(), "");

    EXPECT_EQ(run("UNITS FURLONG"), 1);
    EXPECT_NE(output().find("Command not recognised"), std::string::npos);
    EXPECT_EQ(QDISUN(), name_code("MM")) << "a refused command changes nothing";
}

}  // namespace
}  // namespace krv
