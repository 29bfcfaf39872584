// The units grammar: the scanner's tokens of one number written with units
// are put together step by step, against the dimension and units of the
// conversion target that lies on the CONVERT stack when the number begins.
// Feet and inches accumulate a value in inches; every other notation
// collects the number's text, read once its unit is known.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/expressions/plant_value_services.h"
#include "language/objects/conversion_actions.h"
#include "language/objects/pxlib/conversion_stack.h"
#include "language/values/unit_settings.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr double kMillimetresPerInch = 25.4;
// Bounds both the collected text of a number and the unit name that named_unit passes on.
constexpr std::size_t kTextLimit = 256;
// 10^k for more digits than this would leave the single-precision range.
constexpr std::size_t kDigitLimit = 38;

// What is known so far about the number being read. It outlives each call of PXRLGR, since one
// number takes several steps, and start resets it for the next. Feet and inches use value and
// sign, while the other notations use number and unit_factor.
struct UnitsGrammarState {
    int32_t target = 0;
    // NONE stands for a target without a dimension: plain_end then hands the number back
    // unconverted, and dimension_is refuses any notation that needs a length, area or volume.
    std::string dimension = "NONE";
    std::string number;
    float value = 0.0F;
    // Kept apart from value so that later parts add to the magnitude: -5 feet 6 inches is 60 + 6 =
    // 66 and then -66, where a signed sum would give -60 + 6 = -54.
    double sign = 1.0;
    // Millimetres in one of the named length unit, such as 304.8 for step 11.
    double unit_factor = 1.0;
    bool metric = true;
};

// The single state shared by every step, so two numbers cannot be read in an interleaved way.
UnitsGrammarState& grammar_state() {
    static UnitsGrammarState state;
    return state;
}

// The insert has to be in place before px_raise is called with the message that uses it.
void raise_with(int32_t message, std::string_view insert) {
    zek_set_message_name(1, insert);
    px_raise(message);
}

void not_a_real() { raise_with(813, "REAL"); }

std::string token_text() {
    std::array<char, kNumberCharacters> field{};
    const int32_t length = TKNUMT(field);
    // A length of zero or less gives an empty text, which read_real refuses. Only trailing blanks
    // are removed.
    return std::string(trim_right(std::string_view(field.data(), static_cast<std::size_t>(length > 0 ? length : 0))));
}

// The whole text as a number; nothing before or after it.
bool read_real(std::string_view text, double& value) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end turns down text with a tail, such as 12x. The finite test is needed
    // because from_chars also accepts inf and nan.
    return error == std::errc() && stop == end && std::isfinite(value);
}

// Raises the error itself, so a caller only has to return on false and must not use value then.
bool token_real(double& value) {
    if (read_real(token_text(), value)) return true;
    not_a_real();
    return false;
}

// t / 10^k of a token of k digits that follow a point; false after the error.
bool decimal_part(double& part) {
    const std::string text = token_text();
    double digits = 0.0;
    if (!text.empty() && text.front() == '-') {
        not_a_real();
        return false;
    }
    // The size test comes first so that the power of ten below stays in range.
    if (text.size() > kDigitLimit || !read_real(text, digits)) {
        not_a_real();
        return false;
    }
    // The number of characters sets the scale, so leading zeros count: 25 gives 25 / 100 = 0.25
    // and 05 gives 5 / 100 = 0.05.
    part = digits / std::pow(10.0, static_cast<double>(text.size()));
    return true;
}

// The fraction token; a zero denominator is no number.
bool fraction(int32_t& numerator, double& value) {
    int32_t denominator = 0;
    TKFRAC(numerator, denominator);
    if (denominator == 0) {
        not_a_real();
        return false;
    }
    // The value is a magnitude and the sign stays with the numerator: -3/4 gives 0.75 with
    // numerator -3. Step 6 refuses such a numerator, and step 23 turns it into the number's sign.
    value = std::fabs(static_cast<double>(numerator)) / static_cast<double>(denominator);
    return true;
}

void append_text(std::string_view text) {
    UnitsGrammarState& state = grammar_state();
    // A text of exactly 256 characters still fits. Beyond that the error is raised and the
    // collected text stays as it was.
    if (state.number.size() + text.size() > kTextLimit) return not_a_real();
    state.number += text;
}

// Step 22 lets the token bring its own minus, step 7 does not. The tokens 12 and 5 through steps
// 22, 8 and 7 build the text 12.5.
void append_digits(bool signed_allowed) {
    const std::string text = token_text();
    if (!signed_allowed && !text.empty() && text.front() == '-') return not_a_real();
    append_text(text);
}

bool millimetre_units() { return plant_value_services().distance_unit() == kPlantMillimetres; }

// The result and then the metric flag go on the stack.
void push_result(double result) {
    // The flag ends up on top, so a reader pops it before the number. The metric field must have
    // its final value before this call.
    ZEKPSH(kConvertStack, nx_new_real(result));
    ZEKPSH(kConvertStack, nx_new_boolean(grammar_state().metric));
}

bool number_value(double& value) {
    if (read_real(grammar_state().number, value)) return true;
    not_a_real();
    return false;
}

bool dimension_is(std::string_view wanted) {
    const UnitsGrammarState& state = grammar_state();
    if (state.dimension == wanted) return true;
    raise_with(812, state.dimension);
    return false;
}

void feet_and_inches_end() {
    UnitsGrammarState& state = grammar_state();
    if (!dimension_is("L")) return;
    double result = static_cast<double>(state.value) * state.sign * kMillimetresPerInch;
    // Results are worked out in millimetres first and brought back to inches when the plant's
    // distance unit is not millimetres: 66 inches become 1676.4 and then 66 again.
    if (!millimetre_units()) result /= kMillimetresPerInch;
    state.metric = false;
    push_result(result);
}

// Lengths, areas and volumes in the unit the notation named (power 1 to 3).
void measure_end(std::string_view dimension, int power) {
    const UnitsGrammarState& state = grammar_state();
    // The dimension is tested before the number is read, so a notation that does not suit the
    // target raises one error only and pushes nothing.
    if (!dimension_is(dimension)) return;
    double n = 0.0;
    if (!number_value(n)) return;
    const double f = state.unit_factor;
    double result = power == 1 ? f * n : power == 2 ? f * f * n : std::pow(f * n, 3.0);
    if (!millimetre_units()) result /= std::pow(kMillimetresPerInch, power);
    push_result(result);
}

// A unit definition's factor and offset by its name.
bool named_unit(std::string_view name, float& factor, float& offset) {
    std::array<int32_t, kTextLimit + 1> counted{};
    const std::size_t length = std::min(name.size(), kTextLimit);
    // The name is passed as a counted array, with its length in element 0 and the character codes
    // from element 1. The cast through unsigned char keeps codes above 127 positive.
    counted[0] = static_cast<int32_t>(length);
    for (std::size_t i = 0; i < length; ++i) counted[i + 1] = static_cast<unsigned char>(name[i]);
    bool found = false;
    UNISRC(std::span<const int32_t>(counted.data(), length + 1), factor, offset, found);
    if (!found) raise_with(809, name);
    return found;
}

void named_unit_end() {
    const std::string name = token_text();
    double n = 0.0;
    float factor = 0.0F;
    float offset = 0.0F;
    // The name is the current token, while the number was collected by earlier steps. The short
    // circuit keeps an unknown unit from raising a second error about the number. With factor 1.8
    // and offset 32, the number 10 gives 50.
    if (!named_unit(name, factor, offset) || !number_value(n)) return;
    push_result(n * factor + offset);
}

// A plain number read in the target's units, or the project's.
void plain_end() {
    UnitsGrammarState& state = grammar_state();
    double n = 0.0;
    if (!number_value(n)) return;
    if (state.dimension == "NONE") return push_result(n);
    int power = 0;
    if (state.dimension == "L") {
        power = 1;
    } else if (state.dimension == "L2") {
        power = 2;
    } else if (state.dimension == "L3") {
        power = 3;
    } else {
        return raise_with(814, state.dimension);
    }
    std::string units;
    const int32_t member = ZEKGSM(state.target, "UNITS");
    // A missing, unreadable or blank UNITS member falls back to the project's distance unit. This
    // also guarantees that units is not empty when front is called below.
    if (member == 0 || !nx_string_value(member, units) || trim_right(units).empty()) {
        units = millimetre_units() ? "MM" : "INCH";
    }
    units = std::string(trim_right(units));
    double result = 0.0;
    // A leading apostrophe marks the name of a unit definition, as opposed to the built-in words
    // below. The closing apostrophe is removed if present.
    if (units.front() == '\'') {
        float factor = 0.0F;
        float offset = 0.0F;
        std::string_view name(units);
        name.remove_prefix(1);
        if (!name.empty() && name.back() == '\'') name.remove_suffix(1);
        if (!named_unit(name, factor, offset)) return;
        result = n * factor + offset;
    } else if (units == "MM") {
        result = std::pow(n, power);
    } else if (units == "M") {
        result = std::pow(1000.0 * n, power);
    } else if (units == "FEET") {
        result = std::pow(304.8 * n, power);
        state.metric = false;
    } else if (units == "FINCH" || units == "INCH") {
        result = std::pow(kMillimetresPerInch * n, power);
        state.metric = false;
    } else {
        return raise_with(815, units);
    }
    if (!millimetre_units()) result /= std::pow(kMillimetresPerInch, power);
    push_result(result);
}

void start() {
    UnitsGrammarState& state = grammar_state();
    const double factor = state.unit_factor;  // only steps 11 to 14 set it
    state = UnitsGrammarState{};
    state.unit_factor = factor;
    // The target is taken off the stack here, once per number; the ending step later pushes its
    // result and flag onto the same stack.
    state.target = ZEKPOP(kConvertStack);
    std::string dimension;
    if (const int32_t member = state.target != 0 ? ZEKGSM(state.target, "DIMENSION") : 0;
        member != 0 && nx_string_value(member, dimension) && !trim_right(dimension).empty()) {
        state.dimension = std::string(trim_right(dimension));
    }
}

}  // namespace

// Runs one step of the grammar; step is only read. Step 1 opens a number, and step 10 or one of 15
// to 19 ends it and pushes the result. A step that fails has raised its error and pushes nothing.
// For 5 feet 6 1/2 inches, step 4 gives 60, step 24 makes it 66, step 6 makes it 66.5, and step 10
// yields 1689.1 mm.
void PXRLGR(int32_t& step) {
    UnitsGrammarState& state = grammar_state();
    double t = 0.0;
    int32_t numerator = 0;
    switch (step) {
        case 1: return start();
        case 2:
            // The notation is not known yet, so the minus is noted both in the text and in the
            // sign.
            state.number = "-";
            state.sign = -1.0;
            return;
        case 3:
            if (decimal_part(t)) state.value = static_cast<float>(state.value + t);
            return;
        case 4:
        case 5: {
            if (!token_real(t)) return;
            // The signbit test catches -0, which is not below zero: -0 feet 6 inches has to come
            // out as -6 inches.
            if (t < 0.0 || std::signbit(t)) state.sign = -1.0;
            state.value = static_cast<float>(step == 4 ? 12.0 * std::fabs(t) : std::fabs(t));
            return;
        }
        case 6:
            if (!fraction(numerator, t)) return;
            if (numerator < 0) return not_a_real();
            state.value = static_cast<float>(state.value + t);
            return;
        case 7: return append_digits(false);
        case 8: return append_text(".");
        case 9: return append_text("E");
        case 10: return feet_and_inches_end();
        case 11:
            state.unit_factor = 304.8;
            state.metric = false;
            return;
        case 12: state.unit_factor = 1000.0; return;
        case 13: state.unit_factor = 1.0; return;
        case 14:
            state.unit_factor = kMillimetresPerInch;
            state.metric = false;
            return;
        case 15: return measure_end("L2", 2);
        case 16: return measure_end("L3", 3);
        case 17: return measure_end("L", 1);
        case 18: return named_unit_end();
        case 19: return plain_end();
        case 21:
            // Here value still holds whole feet from step 5, so both parts are scaled: 5 and the
            // decimals 5 give 12 * 5 + 12 * 0.5 = 66 inches. Step 3 adds its decimals unscaled.
            if (decimal_part(t)) state.value = static_cast<float>(12.0 * state.value + 12.0 * t);
            return;
        case 22: return append_digits(true);
        case 23:
            if (!fraction(numerator, t)) return;
            // This fraction opens the number, so it may carry the sign, and it replaces value
            // instead of adding to it.
            if (numerator < 0) state.sign = -1.0;
            state.value = static_cast<float>(t);
            return;
        case 24:
            if (token_real(t)) state.value = static_cast<float>(state.value + std::fabs(t));
            return;
        default: px_raise(160);
    }
}

}  // namespace krv
