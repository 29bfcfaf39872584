// The numeric functions: SQRT, POW, LOG, ALOG, INT, NINT, ABS, MAX, MIN,
// NOMBORE and DISTCONVERT, with the unit codes their results carry.
#include <algorithm>
#include <cmath>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"
#include "model/catalogue/bore_tables.h"

namespace krv {
namespace {

// Computes the numeric functions on reals popped from the evaluation stacks and pushes one real
// with its unit code and status. Arguments are tested against the limits of expression_limits
// before the calculation, so a result out of range becomes a status and not an infinity. Functions
// with operands of their own shape pop them themselves; the rest share one pop and one status test
// in run_numeric_function. Lengths with the inch code are held in millimetres, which is why some
// functions scale by the millimetres per inch.
constexpr int32_t kNegativeRoot = 434;
constexpr int32_t kLogarithmRange = 435;
constexpr int32_t kExponentialRange = 436;
constexpr int32_t kIndexRange = 437;
constexpr int32_t kFractionalPower = 438;
constexpr int32_t kPowerRange = 439;
constexpr int32_t kZeroPower = 440;
constexpr int32_t kNoNominalBore = 473;

bool beyond_index(float value) { return std::fabs(value) >= static_cast<float>(expression_limits().largest_index); }

// The power of a magnitude whose decimal exponent is e.
void bounded_power(double magnitude, double e, float exponent, float& result, int32_t& status) {
    const double limit = expression_limits().largest_exponent;
    if (e > limit) {
        result = 1.0f;
        status = kPowerRange;
        return;
    }
    result = e < -limit ? 0.0f : static_cast<float>(std::pow(magnitude, static_cast<double>(exponent)));
}

void whole(int32_t opcode) {
    const RealOperand r = pop_real();
    // The range test comes before the status is considered, so a value too large gives this
    // failure even if it already carried another.
    if (beyond_index(r.value)) return push_plain_failure(kIndexRange);
    if (opcode == op::kNint) return EXPURE(std::round(r.value), r.unit, r.status);
    if (r.unit == unit_code::kInches) {
        // Whole inches are cut in inches, not in millimetres: 60 mm is 2.36 inches, which becomes
        // 2 inches, stored as 50.8.
        return EXPURE(std::trunc(r.value / unit_code::kMillimetresPerInch) * unit_code::kMillimetresPerInch, r.unit, r.status);
    }
    EXPURE(std::trunc(r.value), r.unit, r.status);
}

void nominal_bore() {
    const RealOperand value = pop_real();
    const LogicalOperand inch = pop_logical();
    if (beyond_index(value.value)) return push_plain_failure(kIndexRange);
    if (value.status != 0 || inch.status != 0) return push_plain_failure(EXDEF(value.status, inch.status));
    float millimetres = 0.0f;
    float inches = 0.0f;
    bool found = false;
    // The flag names the unit of the value given, and the result is in the other one: TRUE looks
    // up a bore in inches and returns millimetres.
    CNOMB2(truth(inch.value) ? unit_code::kInches : unit_code::kMillimetres, value.value, millimetres, inches, found);
    if (!found) return push_plain_failure(kNoNominalBore);
    EXPURE(truth(inch.value) ? millimetres : inches, unit_code::kPlain, 0);
}

void power() {
    const RealOperand exponent = pop_real();
    const RealOperand base = pop_real();
    // Both operands need status 0, so an unset one fails here too.
    if (exponent.status != 0 || base.status != 0) return push_plain_failure(EXDEF(exponent.status, base.status));
    int32_t unit = base.unit;
    // A squared length becomes an area and a cubed one a volume. Other exponents keep the unit of
    // the base, and the unit of the exponent is ignored.
    if (unit == unit_code::kInches && exponent.value == 2.0f) unit = unit_code::kArea;
    if (unit == unit_code::kInches && exponent.value == 3.0f) unit = unit_code::kVolume;
    float result = 0.0f;
    int32_t status = 0;
    EXPOW(base.value, exponent.value, result, status);
    EXPURE(result, unit, status);
}

}  // namespace

void EXPOW(float base, float exponent, float& result, int32_t& status) {
    status = 0;
    if (base < 0.0f) {
        if (exponent != std::trunc(exponent)) {
            result = 1.0f;
            status = kFractionalPower;
            return;
        }
        // The logarithm needs a positive number, so the power is taken of the magnitude and the
        // sign restored afterwards: -2 to the power 3 gives 8, then -8, and to the power 2 it
        // stays 4.
        const double magnitude = -static_cast<double>(base);
        bounded_power(magnitude, std::log10(magnitude) * exponent, exponent, result, status);
        // An odd exponent, of either sign, keeps the base's sign.
        if (status == 0 && std::fabs(std::fmod(static_cast<double>(exponent), 2.0)) == 1.0) result = -result;
        return;
    }
    // Zero is handled apart because its logarithm is not finite. 0 to the power 2 is 0, while 0 to
    // the power 0 fails.
    if (base == 0.0f) {
        if (exponent <= 0.0f) {
            result = 1.0f;
            status = kZeroPower;
            return;
        }
        result = 0.0f;
        return;
    }
    bounded_power(base, std::log10(static_cast<double>(base)) * exponent, exponent, result, status);
}

void run_numeric_function(int32_t opcode) {
    switch (opcode) {
        case op::kPow: return power();
        case op::kInt:
        case op::kNint: return whole(opcode);
        case op::kNombore: return nominal_bore();
        case op::kMax:
        case op::kMin: {
            const RealPair p = pop_pair(EXPOR2);
            return EXPURE(opcode == op::kMax ? std::max(p.left, p.right) : std::min(p.left, p.right), p.unit, p.status);
        }
        default: break;
    }
    RealOperand r = pop_real();
    // ABS and DISTCONVERT pass on a value with its status; the other functions below replace an
    // operand with any nonzero status by a plain failure.
    const bool keeps_status = opcode == op::kAbs || opcode == op::kDistconvert;
    if (r.status != 0 && !keeps_status) return push_plain_failure(r.status);
    switch (opcode) {
        case op::kSqrt:
            // 4 inches are held as 101.6; times 25.4 the root is 50.8, which is 2 inches. An area
            // needs no scaling, as the root of its square millimetres is already in millimetres.
            // This line must precede the change from area to inches, or areas would be scaled as
            // well.
            if (r.unit == unit_code::kInches) r.value *= unit_code::kMillimetresPerInch;
            if (r.unit == unit_code::kArea) r.unit = unit_code::kInches;
            if (r.value < 0.0f) return push_plain_failure(kNegativeRoot);
            return EXPURE(std::sqrt(r.value), r.unit, r.status);
        case op::kLog:
            if (r.value <= 0.0f) return push_plain_failure(kLogarithmRange);
            return EXPURE(std::log(r.value), unit_code::kPlain, r.status);
        case op::kAlog: {
            const float bound = expression_limits().largest_exponential;
            if (r.value > bound) return push_plain_failure(kExponentialRange);
            // Only the upper side is a failure; far below zero the exponential is taken as 0.0.
            return EXPURE(r.value < -bound ? 0.0f : std::exp(r.value), unit_code::kPlain, r.status);
        }
        case op::kAbs: return EXPURE(std::fabs(r.value), r.unit, r.status);
        // DISTCONVERT leaves the number unchanged and only gives it the current length unit.
        default: return EXPURE(r.value, current_length_unit(), r.status);
    }
}

}  // namespace krv
