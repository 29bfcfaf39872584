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
// Where 128-bit integer arithmetic holds the scaled value exactly (the fixed
// form of values up to 2^64 / 10^decimals, the significant digits of values
// not above 10^keep), the digits come from it and need neither.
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

    // The text of a non-zero |value| rounded half up, written from out without
    // the exact expansion: "iii.fff" ("iii" without decimals), or with keep
    // significant digits "d.ddde+xx" ("de+xx" for one) and the point of the
    // rounded value. nullptr, having written nothing useful, for an exact tie
    // that the standard library would round otherwise, zero, exact_only or a
    // text that does not fit before end.
    char* fixed_text(int decimals, char* out, char* end) const;
    char* scientific_text(int keep, char* out, char* end, int& point) const;

private:
    // True when |value| x 10^scale lies exactly halfway between two integers.
    bool halfway_at(int scale) const;
    // |value| x 10^decimals rounded half up, when it is below 2^64.
    bool scaled_integer(int decimals, uint64_t& scaled) const;
    // The first keep significant digits rounded half up as an integer, and
    // the point, when 128-bit integers hold the scaling exactly.
    bool significant_integer(int keep, uint64_t& rounded, int& point) const;
    void from_exact(int keep, bool after_point, RoundedDecimal& rounded) const;

    Real magnitude_;
    bool exact_only_;
    uint64_t odd_mantissa_ = 0;  // |value| = odd_mantissa_ x 2^exponent_
    int exponent_ = 0;
};

extern template class DecimalRounding<float>;
extern template class DecimalRounding<double>;

}  // namespace krv::number_detail
