#pragma once
// A real's magnitude rounded half up on its exact value, to a number of
// significant digits or of decimals after the point. Implemented in
// rounded_decimal.cpp.
//
// The standard library's conversions give correctly rounded digits too, but
// round half to even: the two differ only when the exact value lies halfway
// between two candidates. That happens only when twice the value times the
// power of ten of the last kept digit is an odd integer, which the binary form
// tells at once; only then are the digits taken from the exact expansion.
#include <array>
#include <string_view>

#include "system/text/numbers/exact_decimal.h"

namespace krv::number_detail {

// |value| rounded = 0.d1 d2 ... dn x 10^point, d1 not 0; no digits for zero.
// It holds the digits where they were produced, so it is filled in place and
// never copied.
class RoundedDecimal {
public:
    RoundedDecimal() = default;
    RoundedDecimal(const RoundedDecimal&) = delete;
    RoundedDecimal& operator=(const RoundedDecimal&) = delete;

    bool is_zero() const { return count_ == 0; }
    int point() const { return point_; }
    int count() const { return count_; }
    // Digit i (0-based from the first significant digit), '0' outside the digits.
    char digit(int i) const { return i >= 0 && i < count_ ? first_[i] : '0'; }
    // The digits up to the last one that may not be 0.
    std::string_view digits() const { return {first_, static_cast<std::size_t>(count_)}; }

private:
    template <typename Real>
    friend class DecimalRounding;

    void set(const char* first, int count, int point) {
        first_ = first;
        count_ = count;
        point_ = point;
    }

    // Room for the exact expansion, or for the standard library's text.
    std::array<char, ExactDecimal::kCapacity> storage_;
    const char* first_ = storage_.data();
    int count_ = 0;
    int point_ = 0;
};

// The roundings of one finite real (float or double).
template <typename Real>
class DecimalRounding {
public:
    // parts is take_apart(value). exact_only takes every rounding from the
    // exact expansion: the reference the standard library's digits are checked
    // against.
    DecimalRounding(Real value, const BinaryParts& parts, bool exact_only);

    // The first keep significant digits; keep 0 or less rounds to a single 1
    // one place up or to zero, as ExactDecimal::round.
    void significant(int keep, RoundedDecimal& rounded) const;
    // The digits up to the given decimals after the point.
    void fixed(int decimals, RoundedDecimal& rounded) const;

private:
    // True when |value| x 10^scale lies exactly halfway between two integers.
    bool halfway_at(int scale) const;
    void from_exact(int keep, bool after_point, RoundedDecimal& rounded) const;

    Real magnitude_;
    bool exact_only_;
    uint64_t odd_mantissa_ = 0;  // |value| = odd_mantissa_ x 2^exponent_
    int exponent_ = 0;
};

extern template class DecimalRounding<float>;
extern template class DecimalRounding<double>;

}  // namespace krv::number_detail
