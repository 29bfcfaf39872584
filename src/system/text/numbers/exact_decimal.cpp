// Exact decimal expansion: the mantissa times a power of five (negative binary
// exponents, value = m x 5^k / 10^k) or of two, in a small big integer of
// base 10^9 limbs.
#include "system/text/numbers/exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace krv::number_detail {
namespace {

// Turns a float or double into its decimal digits without loss. take_apart splits the value into
// sign, mantissa and binary exponent; ExactDecimal loads the mantissa into a BigDecimal,
// multiplies by powers of five or two, and takes the digits and the place of the point from it.
// round then shortens those digits in place. Limbs stand least significant first, each below
// kLimbBase, so each one prints as nine decimal digits on its own.
constexpr uint32_t kLimbBase = 1000000000;
// 5^1074 x 2^53 has 767 digits: 86 limbs of nine digits.
constexpr int kMaxLimbs = 90;

// 5^13 is the largest power of five below 2^32.
constexpr std::array<uint32_t, 14> kLimbPowersOfFive = {
    1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};

// Writes the nine digits of a limb, leading zeros included.
void write_nine(uint32_t v, char* out) {
    for (int i = 7; i >= 1; i -= 2) {
        std::memcpy(out + i, &kDigitPairs[static_cast<std::size_t>(2 * (v % 100))], 2);
        v /= 100;
    }
    out[0] = static_cast<char>('0' + v);
}

class BigDecimal {
public:
    explicit BigDecimal(uint64_t value) {
        // Runs at least once, so size_ is never 0 and write_digits can read limbs_[size_ - 1].
        do {
            limbs_[static_cast<std::size_t>(size_++)] = static_cast<uint32_t>(value % kLimbBase);
            value /= kLimbBase;
        } while (value != 0);
    }

    void multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // Cannot overflow: a limb is below 10^9 and the factor below 2^32, so product plus
            // carry stays under 2^63.
            uint64_t product = uint64_t{limbs_[static_cast<std::size_t>(i)]} * factor + carry;
            limbs_[static_cast<std::size_t>(i)] = static_cast<uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        while (carry != 0 && size_ < kMaxLimbs) {
            limbs_[static_cast<std::size_t>(size_++)] = static_cast<uint32_t>(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }

    void multiply_by_power_of_five(int k) {
        for (; k >= 13; k -= 13) multiply(kLimbPowersOfFive[13]);
        if (k > 0) multiply(kLimbPowersOfFive[static_cast<std::size_t>(k)]);
    }

    void multiply_by_power_of_two(int k) {
        for (; k >= 31; k -= 31) multiply(uint32_t{1} << 31);
        if (k > 0) multiply(uint32_t{1} << k);
    }

    // Writes the decimal digits without leading zeros; answers their number.
    int write_digits(char* out, int room) const {
        char top[10];
        int top_count = 0;
        // The digits come out lowest first and are reversed below. Zeros leading a lower limb
        // belong to the number, so write_nine keeps them.
        for (uint32_t v = limbs_[static_cast<std::size_t>(size_ - 1)]; v != 0; v /= 10) top[top_count++] = static_cast<char>('0' + v % 10);
        int n = 0;
        for (int i = top_count - 1; i >= 0 && n < room; --i) out[n++] = top[i];
        for (int limb = size_ - 2; limb >= 0 && n + 9 <= room; --limb) {
            write_nine(limbs_[static_cast<std::size_t>(limb)], out + n);
            n += 9;
        }
        return n;
    }

private:
    std::array<uint32_t, kMaxLimbs> limbs_;  // only the first size_ are meaningful
    int size_ = 0;
};

}  // namespace

BinaryParts take_apart(float value) {
    uint32_t bits = std::bit_cast<uint32_t>(value);
    BinaryParts parts;
    parts.negative = (bits >> 31) != 0;
    uint32_t biased = (bits >> 23) & 0xFF;
    uint32_t fraction = bits & 0x7FFFFF;
    if (biased == 0xFF) {
        parts.value_class = fraction != 0 ? BinaryParts::Class::nan : BinaryParts::Class::infinity;
        return parts;
    }
    // A biased exponent of 0 has no implicit leading bit and shares the scale of biased exponent
    // 1: the smallest float becomes mantissa 1, exponent 1 - 127 - 23 = -149.
    parts.mantissa = biased == 0 ? fraction : (fraction | 0x800000);
    parts.exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - 127 - 23;
    return parts;
}

BinaryParts take_apart(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    BinaryParts parts;
    parts.negative = (bits >> 63) != 0;
    uint64_t biased = (bits >> 52) & 0x7FF;
    uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        parts.value_class = fraction != 0 ? BinaryParts::Class::nan : BinaryParts::Class::infinity;
        return parts;
    }
    parts.mantissa = biased == 0 ? fraction : (fraction | (uint64_t{1} << 52));
    parts.exponent = (biased == 0 ? 1 : static_cast<int>(biased)) - 1023 - 52;
    return parts;
}

ExactDecimal::ExactDecimal(uint64_t mantissa, int exponent) {
    if (mantissa == 0) return;
    // An odd mantissa needs the smallest power of five: 0.5 goes from 2^52 x 2^-53 to 1 x 2^-1.
    int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    exponent += zeros;
    BigDecimal number(mantissa);
    if (exponent >= 0) {
        number.multiply_by_power_of_two(exponent);
    } else {
        number.multiply_by_power_of_five(-exponent);
    }
    count_ = number.write_digits(digits_.data(), kCapacity);
    // Set before the trailing zeros go, since dropping them must not move the point. 0.03125 is 1
    // x 2^-5: digits 3125, point 4 - 5 = -1, so 0.3125 x 10^-1.
    point_ = exponent >= 0 ? count_ : count_ + exponent;
    while (count_ > 0 && digits_[static_cast<std::size_t>(count_ - 1)] == '0') --count_;
}

void ExactDecimal::round(int keep) {
    if (keep >= count_) return;
    if (keep < 0) {
        count_ = 0;
        return;
    }
    // Read before count_ shrinks, because digit answers '0' from count_ on.
    bool up = digit(keep) >= '5';
    count_ = keep;
    if (!up) {
        while (count_ > 0 && digits_[static_cast<std::size_t>(count_ - 1)] == '0') --count_;
        return;
    }
    int i = count_ - 1;
    while (i >= 0 && digits_[static_cast<std::size_t>(i)] == '9') --i;
    // The kept digits were all 9, or none was kept: 0.996 at keep 2 becomes 0.1 x 10^1.
    if (i < 0) {
        digits_[0] = '1';
        count_ = 1;
        ++point_;
        return;
    }
    ++digits_[static_cast<std::size_t>(i)];
    // The nines after i would turn into zeros, so they are cut: 1296 at keep 3 leaves 13.
    count_ = i + 1;
}

}  // namespace krv::number_detail
