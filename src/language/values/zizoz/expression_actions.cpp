// The actions that finish expressions, push constants and count arguments,
// and the unpacking of operands that every operator and call starts with.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "language/macro/macro_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/valact/value_actions.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_results.h"
#include "language/values/value_with_units.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

constexpr int32_t kOpenList = 316542;
constexpr int32_t kCloseList = 514849;
// The value-with-units evaluator's code of the unit converted by 25.4 a power.
constexpr int32_t kInchConverted = 691479;
// Pi at single precision, widened to double: about 0.000000087 above the nearest double to pi, in
// step with number_constant, whose values also start as a float.
constexpr double kPi = 3.1415927410125732;

int32_t undefined_result_error() { return NXERR(2, 766); }

// A text constant: the characters between the quotes of the current token.
int32_t text_constant() {
    std::array<int32_t, kNxTextLimit> words{};
    const int32_t length = std::min<int32_t>(TKNUMA(words), kNxTextLimit);
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (int32_t i = 0; i < length; ++i) text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return nx_new_string(text);
}

// A number with optional units: a failing status is the number of the error
// pushed instead.
int32_t number_constant() {
    std::array<int32_t, kUnitRecordWords> record{};
    int32_t status = 0;
    VLGTST(record, status);
    int32_t dimension = 0;
    float value = 0.0F;
    int32_t power = 0;
    if (status == 0) VLEVST(record, dimension, value, power, status);
    if (status != 0) return NXERR(2, status);
    double real = static_cast<double>(value);
    // With power 1 a value of 50.8 becomes 2, with power 2 645.16 becomes 1, and power 0 leaves
    // the number as it is.
    if (dimension == kInchConverted) real /= std::pow(25.4, power);
    return nx_new_real(real);
}

}  // namespace

void nx_unknown_step() { NXABRT(NXERR(2, 160)); }

void nx_push(int32_t token) { ZEKPSH("EXPRSN", token); }

// Pops count operands from EXPRSN into tokens in their written order; a count of -1 means the
// count itself lies on top, as NXARGS leaves it. Answers false for an ERROR operand or too many
// operands, with error set to the one to report.
bool NXUNPK(int32_t& count, std::span<int32_t> tokens, int32_t& error) {
    const NxTrace trace("NXUNPK");
    error = 0;
    if (count == -1) {
        double value = 0.0;
        nx_real_value(ZEKPOP("EXPRSN"), value);
        count = static_cast<int32_t>(value);
    }
    bool result = true;
    bool real_error = false;
    for (int32_t i = count; i >= 1; --i) {
        int32_t token = ZEKPOP("EXPRSN");
        std::string_view type = nx_type_view(token);
        // An undefined result used as an operand becomes error (2, 766) in its slot and fails the
        // call like any other ERROR.
        if (type == "UNDEFINEDRESULT") {
            token = undefined_result_error();
            type = "ERROR";
        }
        // Surplus operands are popped as well, though not stored, so none of this call stays
        // behind on EXPRSN.
        if (static_cast<std::size_t>(i) <= tokens.size()) tokens[static_cast<std::size_t>(i - 1)] = token;
        if (type != "ERROR") continue;
        result = false;
        // The loop runs right to left, so the leftmost error of a rank wins, and one that NXUNDF
        // rejects outranks one it accepts: of undefined, other, undefined, the middle one is
        // reported.
        if (!NXUNDF(token)) {
            error = token;
            real_error = true;
        } else if (!real_error) {
            error = token;
        }
    }
    if (count > static_cast<int32_t>(tokens.size())) {
        // More operands than a call can take: the line's expression is cut off.
        error = NXERR(2, 426);
        count = static_cast<int32_t>(tokens.size());
        return false;
    }
    return result;
}

void NXEXP(int32_t& step) {
    const NxTrace trace("NXEXP");
    switch (step) {
        case kOpenList: return;
        // The finished value waits on HANOI until step 1 moves it into the register that NXGRES
        // reads.
        case kCloseList: ZEKPSH("HANOI", ZEKPOP("EXPRSN")); return;
        case 1: nx_record().result_register = ZEKPOP("HANOI"); return;
        default: nx_unknown_step();
    }
}

void NXCONS(int32_t& step) {
    const NxTrace trace("NXCONS");
    switch (step) {
        case 1: ZEKPSH("EXPRSN", nx_new_boolean(true)); return;
        case 2: ZEKPSH("EXPRSN", nx_new_boolean(false)); return;
        case 3: ZEKPSH("EXPRSN", number_constant()); return;
        case 4: ZEKPSH("EXPRSN", nx_new_real(kPi)); return;
        case 5: ZEKPSH("EXPRSN", text_constant()); return;
        default: nx_unknown_step();
    }
}

// Keeps the count on top of the arguments. After step 1, argument a gives 0 a, which step 3 turns
// into a 1; argument b gives a 1 b and then a b 2, ready for NXUNPK.
void NXARGS(int32_t& step) {
    const NxTrace trace("NXARGS");
    switch (step) {
        case 1: ZEKPSH("EXPRSN", nx_new_real(0.0)); return;
        case 2: ZEKPSH("EXPRSN", nx_new_real(1.0)); return;
        case 3: {
            const int32_t argument = ZEKPOP("EXPRSN");
            const int32_t count = ZEKPOP("EXPRSN");
            double value = 0.0;
            nx_real_value(count, value);
            // The same REAL token is raised and pushed back, so steps 1 and 2 must start each list
            // with a new one.
            ZEKSRV(count, value + 1.0);
            ZEKPSH("EXPRSN", argument);
            ZEKPSH("EXPRSN", count);
            return;
        }
        default: nx_unknown_step();
    }
}

}  // namespace krv
