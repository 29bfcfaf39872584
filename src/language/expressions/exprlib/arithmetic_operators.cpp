// + - * / and the trigonometric functions. Products and quotients are
// tested on the logarithms of their operands, so that no result passes the
// largest real; an operator's failure is its result's status and the
// evaluation goes on.
#include <cmath>

#include "language/expressions/exprlib/operand_pops.h"
#include "language/expressions/exprlib/operator_families.h"
#include "language/expressions/expression_start.h"
#include "language/expressions/opcodes.h"

namespace krv {
namespace {

// Pops real operands from the evaluation stack, applies one operator and pushes one real result
// with its unit and status. run_arithmetic and run_trigonometric choose the operator by opcode.
// Apart from negation, a non-zero operand status is pushed as the result's failure before any
// value is used. Angles are degrees on the stack and radians only inside the calls to the maths
// library.
constexpr int32_t kOverflow = 429;
constexpr int32_t kDivisionByZero = 430;
constexpr int32_t kTangentRange = 431;
constexpr int32_t kArcRange = 432;
constexpr int32_t kNoAngle = 433;
constexpr float kDegreesPerRadian = 57.29578f;

// The product or quotient with its decimal exponent e tested.
void push_scaled(float result, float exponent, int32_t unit) {
    // The bound itself still passes: with a limit of 38, 1e20 * 1e20 has e = 40 and fails with
    // 429, while 1e-20 * 1e-20 has e = -40 and becomes a plain 0 with status 0.
    const float limit = static_cast<float>(expression_limits().largest_exponent);
    if (exponent > limit) return push_plain_failure(kOverflow);
    if (exponent < -limit) return EXPURE(0.0f, unit, 0);
    EXPURE(result, unit, 0);
}

double log_magnitude(float value) { return std::log10(std::fabs(static_cast<double>(value))); }

void sum(bool plus) {
    const RealPair p = pop_pair(EXPOR2);
    if (p.status != 0) return push_plain_failure(p.status);
    const double s = plus ? static_cast<double>(p.left) + p.right : static_cast<double>(p.left) - p.right;
    // Tested on the double sum, before it is narrowed to float; reaching the largest real already
    // counts as overflow.
    if (std::fabs(s) >= expression_limits().largest_real) return push_plain_failure(kOverflow);
    EXPURE(static_cast<float>(s), p.unit, 0);
}

void product() {
    const RealPair p = pop_pair(EXPORM);
    if (p.status != 0) return push_plain_failure(p.status);
    if (p.left == 0.0f || p.right == 0.0f) return EXPURE(0.0f, p.unit, 0);
    const double e = log_magnitude(p.left) + log_magnitude(p.right);
    push_scaled(static_cast<float>(static_cast<double>(p.left) * p.right), static_cast<float>(e), p.unit);
}

void quotient() {
    const RealPair p = pop_pair(EXPORD);
    if (p.status != 0) return push_plain_failure(p.status);
    // Tested before the zero dividend, so 0 / 0 reports 430 instead of giving 0.
    if (p.right == 0.0f) return push_plain_failure(kDivisionByZero);
    if (p.left == 0.0f) return EXPURE(0.0f, p.unit, 0);
    const double e = log_magnitude(p.left) - log_magnitude(p.right);
    push_scaled(static_cast<float>(static_cast<double>(p.left) / p.right), static_cast<float>(e), p.unit);
}

float radians(float degrees) { return degrees / kDegreesPerRadian; }

void push_angle(double radians_value) { EXPURE(static_cast<float>(radians_value) * kDegreesPerRadian, unit_code::kPlain, 0); }

}  // namespace

void run_arithmetic(int32_t opcode) {
    switch (opcode) {
        case op::kNegate: {
            // No status test here: a failed operand keeps its unit and status through the
            // negation.
            const RealOperand r = pop_real();
            return EXPURE(-r.value, r.unit, r.status);
        }
        case op::kPlus: return sum(true);
        case op::kMinus: return sum(false);
        case op::kTimes: return product();
        default: return quotient();
    }
}

void run_trigonometric(int32_t opcode) {
    // Handled ahead of the shared pop below, because this operator takes two operands and the
    // others one.
    if (opcode == op::kAtant) {
        const RealPair p = pop_pair(EXPOR2);  // y, then x on top
        if (p.status != 0) return push_plain_failure(p.status);
        // std::atan2 would return an angle for 0, 0 without complaint, so the undefined case has
        // to be caught here.
        if (p.left == 0.0f && p.right == 0.0f) return push_plain_failure(kNoAngle);
        return push_angle(std::atan2(static_cast<double>(p.left), static_cast<double>(p.right)));
    }
    const RealOperand r = pop_real();
    if (r.status != 0) return push_plain_failure(r.status);
    switch (opcode) {
        case op::kSin: return EXPURE(std::sin(radians(r.value)), unit_code::kPlain, 0);
        case op::kCos: return EXPURE(std::cos(radians(r.value)), unit_code::kPlain, 0);
        case op::kTan: {
            const float s = std::sin(radians(r.value));
            const float c = std::cos(radians(r.value));
            if (c == 0.0f) return push_plain_failure(kTangentRange);
            // Must come before the logarithms: log10 of a zero sine is minus infinity, and the
            // magnitude test below would turn TAN 0 into failure 431.
            if (s == 0.0f) return EXPURE(0.0f, unit_code::kPlain, 0);
            const double e = log_magnitude(s) - log_magnitude(c);
            // Unlike push_scaled, a quotient too small fails as well as one too large, since the
            // magnitude of e is tested.
            if (std::fabs(e) >= expression_limits().largest_exponent) return push_plain_failure(kTangentRange);
            return EXPURE(s / c, unit_code::kPlain, 0);
        }
        case op::kAsin:
        case op::kAcos:
            // Outside -1 to 1 the library functions return NaN. Within it, 0.5 gives 30 degrees
            // for the arcsine and 60 for the arccosine.
            if (r.value < -1.0f || r.value > 1.0f) return push_plain_failure(kArcRange);
            return push_angle(opcode == op::kAsin ? std::asin(static_cast<double>(r.value))
                                                  : std::acos(static_cast<double>(r.value)));
        default: return push_angle(std::atan(static_cast<double>(r.value)));
    }
}

}  // namespace krv
