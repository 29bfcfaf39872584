// The value of a number with its unit, in millimetres. The block may come
// from a stored code stream, so every word is read only where the block's
// own length and the span both reach, and the range test is made on
// logarithms: an exponent word of any size gives 303, never an infinity.
#include <array>
#include <cmath>
#include <limits>

#include "language/values/unit_settings.h"
#include "language/values/vallib/binary_scale.h"
#include "language/values/value_with_units.h"
#include "model/catalogue/unit_settings.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/system_parameters.h"

namespace krv {
namespace {

constexpr int32_t kPlainDimension = 6;
constexpr int32_t kFixedPlainDimension = 7;
constexpr int32_t kLengthDimension = 11;
constexpr int32_t kVolumeDimension = 13;
constexpr int32_t kNamedUnit = 5;
constexpr int32_t kShortestBlock = 6;
constexpr int32_t kNameCountWord = 8;

// The largest decimal exponent of a real, asked once, and its power of ten.
struct ValueLimitsRecord {
    int32_t largest_exponent = 0;
    double largest_power = 0.0;
};

ValueLimitsRecord& value_limits() {
    static ValueLimitsRecord record;
    if (record.largest_exponent == 0) {
        IPARAM(system_parameter::kLargestExponent, record.largest_exponent);
        record.largest_power = std::pow(10.0, record.largest_exponent);
    }
    return record;
}

int32_t largest_exponent() { return value_limits().largest_exponent; }

double largest_power() { return value_limits().largest_power; }

// The block's words as far as its length word and the span both reach.
struct BlockWords {
    std::span<const int32_t> words;

    explicit BlockWords(std::span<const int32_t> block) {
        if (block.empty() || block[0] < 1) return;
        words = block.first(std::min(block.size(), static_cast<std::size_t>(block[0])));
    }
    bool has(int32_t n) const { return n >= 1 && static_cast<std::size_t>(n) <= words.size(); }
    int32_t operator()(int32_t n) const { return words[static_cast<std::size_t>(n - 1)]; }
};

// The decimal logarithm of |scaled x 2 ^ binary x 10 ^ decimal|.
double magnitude_of(double scaled, int32_t decimal, int32_t binary) {
    return decimal + std::log10(std::fabs(scaled)) + static_cast<double>(binary) * std::log10(2.0);
}

constexpr double kFactors[] = {1.0, 1000.0, 25.4, 304.8};

// Decimal exponents up to this size (their powers of ten exact or rounded
// once, as std::pow gives them), with binary ones up to kSmallBinary, are
// taken without logarithms.
constexpr int32_t kSmallExponent = 22;
constexpr int32_t kSmallBinary = 60;

constexpr auto kPowersOfTen = [] {
    std::array<double, 2 * kSmallExponent + 1> powers{};
    double power = 1.0;
    for (int32_t i = 0; i <= kSmallExponent; ++i) {
        powers[static_cast<std::size_t>(kSmallExponent + i)] = power;
        powers[static_cast<std::size_t>(kSmallExponent - i)] = 1.0 / power;
        power *= 10.0;
    }
    return powers;
}();

bool small_powers(int32_t decimal, int32_t binary) {
    return decimal >= -kSmallExponent && decimal <= kSmallExponent && binary >= -kSmallBinary &&
           binary <= kSmallBinary;
}

// A magnitude whose decimal logarithm, cut to a whole number, stays below the
// largest exponent.
bool in_range(double size) {
    const double limit = largest_power();
    return size < limit && size * limit > 1.0;
}

bool whole_numbers_exact = true;

// A plain literal's mantissa times its binary power, in integers: a whole
// number of fewer than 25 bits, the usual literal, is exact there and in a
// float, so its value is the double arithmetic's own; false for any other.
bool whole_literal(int32_t high, int32_t low, int32_t binary, float& value) {
    if (!whole_numbers_exact || binary > 30 || binary < -32) return false;
    const int64_t mantissa = int64_t{high} * 32768 + low;
    const int32_t shift = 30 - binary;
    if (mantissa == 0 || (mantissa & ((int64_t{1} << shift) - 1)) != 0) return false;
    const int64_t whole = mantissa / (int64_t{1} << shift);
    constexpr int64_t kExactInFloat = int64_t{1} << 24;
    if (whole <= -kExactInFloat || whole >= kExactInFloat) return false;
    // Every size from 1 to 2^24 passes in_range when its limit is above them.
    if (!(largest_power() >= static_cast<double>(kExactInFloat))) return false;
    value = static_cast<float>(whole);
    return true;
}

}  // namespace

void vl_set_whole_numbers_exact(bool on) { whole_numbers_exact = on; }

bool vl_whole_literal(std::span<const int32_t> block, float& value) {
    const BlockWords w(block);
    return w.has(kShortestBlock) && w(5) == 0 && (w(6) == kPlainDimension || w(6) == kFixedPlainDimension) &&
           whole_literal(w(2), w(3), w(4), value);
}

void VLEVST(std::span<const int32_t> block, int32_t& dimension, float& value, int32_t& power, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("vallib/VLEVST");
    value = 0.0f;
    power = 0;
    dimension = kUnconvertedLength;
    status = kBadValueBlock;
    const BlockWords w(block);
    if (!w.has(kShortestBlock)) return;
    if (vl_whole_literal(block, value)) {
        status = 0;
        return;
    }
    const double fraction = w(2) / 32768.0 + w(3) / 1073741824.0;
    const int32_t exponent = w(5);
    double factor = 1.0;
    double offset = 0.0;
    const int32_t kind = w(6);
    if (kind != kPlainDimension && kind != kFixedPlainDimension) {
        if (kind < kLengthDimension || kind > kVolumeDimension || !w.has(7)) return;
        power = kind - kLengthDimension + 1;
        const int32_t unit = w(7);
        if (unit >= 1 && unit <= 4) {
            factor = std::pow(kFactors[unit - 1], power);
            dimension = QDISUN();
        } else if (unit == kNamedUnit) {
            if (!w.has(kNameCountWord)) return;
            const int32_t count = w(kNameCountWord);
            if (count < 0 || !w.has(kNameCountWord + count)) return;
            float named_factor = 0.0f;
            float named_offset = 0.0f;
            bool found = false;
            UNISRC(w.words.subspan(kNameCountWord - 1, static_cast<std::size_t>(count) + 1), named_factor,
                   named_offset, found);
            if (!found) {
                power = 0;
                status = kUnknownUnitName;
                return;
            }
            factor = std::pow(static_cast<double>(named_factor), power);
            offset = named_offset;
        } else {
            power = 0;
            return;
        }
    }
    if (dimension == name_code("FINC")) dimension = name_code("INCH");
    status = 0;
    if (offset != 0.0 && power > 1) {
        power = 0;
        status = kOffsetUnitPowered;
        return;
    }
    const double scaled = fraction * factor;
    if (scaled != 0.0 && small_powers(exponent, w(4))) {
        // Small exponent words cannot leave a double: the range is tested on
        // the product itself, as its logarithm would be.
        const double result = scale_by_two(scaled, w(4)) * kPowersOfTen[exponent + kSmallExponent] + offset;
        const double size = std::fabs(result - offset);
        if (!in_range(size) || !std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max()) {
            power = 0;
            status = kValueOutOfRange;
            return;
        }
        value = static_cast<float>(result);
        return;
    }
    if (scaled != 0.0) {
        const double magnitude = magnitude_of(scaled, exponent, w(4));
        if (!std::isfinite(magnitude) || std::trunc(std::fabs(magnitude)) >= largest_exponent()) {
            power = 0;
            status = kValueOutOfRange;
            return;
        }
    }
    // Within range the product is moderate, but its two powers may not be:
    // exponent words that cancel are taken through the logarithm.
    double result = 0.0;
    if (scaled != 0.0) {
        const bool moderate = std::abs(exponent) <= 300 && std::abs(w(4)) <= 900;
        result = moderate ? scale_by_two(scaled, w(4)) * std::pow(10.0, exponent)
                          : std::copysign(std::pow(10.0, magnitude_of(scaled, exponent, w(4))), scaled);
    }
    result += offset;
    if (!std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max()) {
        power = 0;
        status = kValueOutOfRange;
        return;
    }
    value = static_cast<float>(result);
}

}  // namespace krv
