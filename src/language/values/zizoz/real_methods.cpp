// The methods of REAL: arithmetic with its overflow bounds, comparisons
// within a fixed tolerance, ranges, rounding, powers, logarithms and
// trigonometry in degrees. Every bound is held exactly as the values of
// single precision it stands for, so results stay within what a REAL can be
// written back as.
#include <array>
#include <cmath>
#include <string_view>

#include "language/values/expression_errors.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/real_checks.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

constexpr double kSumBound = 3.4028230607370965e+38;
constexpr double kDecimalExponentLimit = 38.53183936733168;
constexpr double kNaturalExponentLimit = 88.72283893285905;
constexpr double kDegreesPerRadian = 57.295780181884766;
constexpr double kRadiansPerDegree = 0.01745329238474369;
constexpr double kBaseOfAlog = 2.7182817459106445;
constexpr double kTolerance = 1e-06;
// Two decimal magnitudes of at most 18 each stay well under the exponent
// limit whatever the logarithm's rounding.
constexpr double kPlainMagnitude = kNxPlainMagnitude;

// The REAL values of the first values.size() operands; false with the
// error of the first one without a value as the result.
template <std::size_t N>
bool real_operands(std::span<const int32_t> tokens, std::string_view name, std::array<double, N>& values,
                   int32_t& result) {
    for (std::size_t i = 0; i < N; ++i) {
        if (i >= tokens.size() || !nx_real_value(tokens[i], values[i])) {
            result = NXERUS(static_cast<int32_t>(i + 1), name, static_cast<int32_t>(name.size()));
            return false;
        }
    }
    return true;
}

using Unary = double (*)(double);
using Binary = double (*)(double, double);
using Test = bool (*)(double, double);

// A unary method whose result is always defined.
int32_t unary_real(std::span<const int32_t> tokens, std::string_view name, Unary rule) {
    std::array<double, 1> a{};
    int32_t result = 0;
    if (!real_operands(tokens, name, a, result)) return result;
    return nx_new_real(rule(a[0]));
}

// A binary method whose result is a REAL, its error number 0 when the
// operands are in its domain.
int32_t binary_real(std::span<const int32_t> tokens, std::string_view name, int32_t (*check)(double, double),
                    Binary rule) {
    std::array<double, 2> ab{};
    int32_t result = 0;
    if (!real_operands(tokens, name, ab, result)) return result;
    if (const int32_t failure = check(ab[0], ab[1]); failure != 0) return NXERR(2, failure);
    return nx_new_real(rule(ab[0], ab[1]));
}

int32_t comparison(std::span<const int32_t> tokens, std::string_view name, Test rule) {
    std::array<double, 2> ab{};
    int32_t result = 0;
    if (!real_operands(tokens, name, ab, result)) return result;
    return nx_new_boolean(rule(ab[0], ab[1]));
}

int32_t range(std::span<const int32_t> tokens, std::string_view name, bool strict) {
    std::array<double, 3> abc{};
    int32_t result = 0;
    if (!real_operands(tokens, name, abc, result)) return result;
    const double a = abc[0];
    return nx_new_boolean(strict ? abc[1] < a && a < abc[2] : abc[1] <= a && a <= abc[2]);
}

// A checked unary method: its error number 0 when a is in its domain.
int32_t checked_unary(std::span<const int32_t> tokens, std::string_view name, int32_t (*check)(double),
                      Unary rule) {
    std::array<double, 1> a{};
    int32_t result = 0;
    if (!real_operands(tokens, name, a, result)) return result;
    if (const int32_t failure = check(a[0]); failure != 0) return NXERR(2, failure);
    return nx_new_real(rule(a[0]));
}

int32_t unit_range_check(double a) { return a < -1 || a > 1 ? 432 : 0; }

// The first operand's own token when keep says so, else the second's.
int32_t chosen(std::span<const int32_t> tokens, std::string_view name, Test keep_first) {
    std::array<double, 2> ab{};
    int32_t result = 0;
    if (!real_operands(tokens, name, ab, result)) return result;
    return keep_first(ab[0], ab[1]) ? tokens[0] : tokens[1];
}

double decimal_magnitude(double value) { return std::log10(std::abs(value)); }

int32_t power_check(double a, double b) {
    if (a > 0) return std::log10(a) * b > kDecimalExponentLimit ? 439 : 0;
    if (a == 0) return b <= 0 ? 440 : 0;
    if (std::fmod(b, 1.0) != 0) return 438;
    return std::log10(-a) * b > kDecimalExponentLimit ? 439 : 0;
}

}  // namespace

int32_t nx_sum_failure(double a, double b) {
    const bool same_sign = (a > 0 && b > 0) || (a < 0 && b < 0);
    return same_sign && std::abs(a) + std::abs(b) > kSumBound ? 429 : 0;
}

int32_t nx_difference_failure(double a, double b) {
    if (a > 0 && b < 0 && a > b + kSumBound) return 429;
    if (a < 0 && b > 0 && b > a + kSumBound) return 429;
    return 0;
}

int32_t nx_product_failure(double a, double b) {
    // Operands this small keep the sum of their magnitudes far below the
    // bound: the logarithms are not needed to know it.
    if (std::abs(a) <= kPlainMagnitude && std::abs(b) <= kPlainMagnitude) return 0;
    return a != 0 && b != 0 && decimal_magnitude(a) + decimal_magnitude(b) > kDecimalExponentLimit ? 429 : 0;
}

int32_t nx_quotient_failure(double a, double b) {
    if (b == 0) return 430;
    if (std::abs(a) <= kPlainMagnitude && std::abs(b) >= 1.0 / kPlainMagnitude) return 0;
    return a != 0 && decimal_magnitude(a) - decimal_magnitude(b) > kDecimalExponentLimit ? 429 : 0;
}


int32_t NXPLUS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXPLUS");
    return binary_real(tokens, "+", nx_sum_failure, [](double a, double b) { return a + b; });
}

int32_t NXMNUS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMNUS");
    return binary_real(tokens, "-", nx_difference_failure, [](double a, double b) { return a - b; });
}

int32_t NXMULT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMULT");
    return binary_real(tokens, "*", nx_product_failure, [](double a, double b) { return a * b; });
}

int32_t NXDIVD(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDIVD");
    return binary_real(tokens, "/", nx_quotient_failure, [](double a, double b) { return a / b; });
}

int32_t NXUMNS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXUMNS");
    return unary_real(tokens, "-", [](double a) { return -a; });
}

int32_t NXABS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXABS");
    return unary_real(tokens, "ABS", [](double a) { return std::abs(a); });
}

int32_t NXINT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXINT");
    return checked_unary(tokens, "INT", nx_whole_number_failure,
                         [](double a) { return static_cast<double>(static_cast<int32_t>(a)); });
}

int32_t NXNINT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXNINT");
    return checked_unary(tokens, "NINT", nx_whole_number_failure,
                         [](double a) { return static_cast<double>(static_cast<int32_t>(std::round(a))); });
}

int32_t NXSQRT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSQRT");
    return checked_unary(
        tokens, "SQRT", [](double a) { return a < 0 ? 434 : 0; }, [](double a) { return std::sqrt(a); });
}

int32_t NXLOG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXLOG");
    return checked_unary(
        tokens, "LOG", [](double a) { return a <= 0 ? 435 : 0; }, [](double a) { return std::log(a); });
}

int32_t NXALOG(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXALOG");
    return checked_unary(
        tokens, "ALOG", [](double a) { return a > kNaturalExponentLimit ? 436 : 0; },
        [](double a) { return std::pow(kBaseOfAlog, a); });
}

int32_t NXPOWR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXPOWR");
    return binary_real(tokens, "POWER", power_check, [](double a, double b) { return std::pow(a, b); });
}

int32_t NXSIN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSIN");
    return unary_real(tokens, "SINE", [](double a) { return std::sin(a * kRadiansPerDegree); });
}

int32_t NXCOS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXCOS");
    return unary_real(tokens, "COS", [](double a) { return std::cos(a * kRadiansPerDegree); });
}

int32_t NXTAN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXTAN");
    std::array<double, 1> a{};
    int32_t result = 0;
    if (!real_operands(tokens, "TAN", a, result)) return result;
    const double s = std::sin(a[0] * kRadiansPerDegree);
    const double c = std::cos(a[0] * kRadiansPerDegree);
    if (c == 0) return NXERR(2, 431);
    if (s == 0) return nx_new_real(0.0);
    if (std::abs(decimal_magnitude(s) - decimal_magnitude(c)) >= kDecimalExponentLimit) return NXERR(2, 431);
    return nx_new_real(s / c);
}

int32_t NXASIN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXASIN");
    return checked_unary(tokens, "ASIN", unit_range_check, [](double a) { return std::asin(a) * kDegreesPerRadian; });
}

int32_t NXACOS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXACOS");
    return checked_unary(tokens, "ACOS", unit_range_check, [](double a) { return std::acos(a) * kDegreesPerRadian; });
}

int32_t NXATAN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXATAN");
    return unary_real(tokens, "ATAN", [](double a) { return std::atan(a) * kDegreesPerRadian; });
}

int32_t NXATNT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXATNT");
    return binary_real(
        tokens, "ATANT", [](double a, double b) { return a == 0 && b == 0 ? 433 : 0; },
        [](double a, double b) { return std::atan2(a, b) * kDegreesPerRadian; });
}

int32_t NXMAX(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMAX");
    return chosen(tokens, "MAX", [](double a, double b) { return b <= a; });
}

int32_t NXMIN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXMIN");
    return chosen(tokens, "MIN", [](double a, double b) { return a <= b; });
}

bool nx_real_greater(double a, double b) { return a > b + kTolerance; }
bool nx_real_at_least(double a, double b) { return a >= b - kTolerance; }
bool nx_real_less(double a, double b) { return a < b - kTolerance; }
bool nx_real_at_most(double a, double b) { return a <= b + kTolerance; }

int32_t NXGT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXGT");
    return comparison(tokens, "GT", nx_real_greater);
}

int32_t NXGEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXGEQ");
    return comparison(tokens, "GEQ", nx_real_at_least);
}

int32_t NXRLLT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXRLLT");
    return comparison(tokens, "LT", nx_real_less);
}

int32_t NXLEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXLEQ");
    return comparison(tokens, "LEQ", nx_real_at_most);
}

int32_t NXBTWN(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXBTWN");
    return range(tokens, "BETWEEN", false);
}

int32_t NXSBTW(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSBTW");
    return range(tokens, "SBETWEEN", true);
}

}  // namespace krv
