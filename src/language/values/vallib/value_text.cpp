// A number with its unit written back as the text a command would give it:
// the mantissa with up to six decimals, the exponent, the dimension and the
// unit's words.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "language/values/value_with_units.h"
#include "language/values/vallib/binary_scale.h"
#include "runtime/trace/routine_trace.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"

namespace krv {
namespace {

constexpr std::size_t kMantissaField = 32;
// Below this every whole float is exact and its digits fit the field.
constexpr float kWholeNumberBound = 1.0e7F;

// The block's mantissa as a float; false when it is no real.
bool mantissa_value(std::span<const int32_t> w, float& real) {
    const double mantissa = scale_by_two(w[1] / 32768.0 + w[2] / 1073741824.0, std::clamp(w[3], -2000, 2000));
    if (!std::isfinite(mantissa) || std::fabs(mantissa) > std::numeric_limits<float>::max()) return false;
    real = static_cast<float>(mantissa);
    return true;
}

// Most literals are whole numbers: "F6" writes them with six zero decimals
// that are cut again, so the digits alone are the same text (a negative
// zero keeps its sign through the formatter). The characters written, 0
// for a number that is not whole or a field too small.
std::size_t whole_digits(float real, std::span<char> text) {
    if (!(std::fabs(real) < kWholeNumberBound) || real != std::trunc(real) || (real == 0.0F && std::signbit(real))) {
        return 0;
    }
    const auto written = std::to_chars(text.data(), text.data() + text.size(), static_cast<int32_t>(real));
    return written.ec == std::errc() ? static_cast<std::size_t>(written.ptr - text.data()) : 0;
}

// The mantissa as "F6" writes it, without its trailing zeros and a point
// left at the end; empty when it is no real.
bool mantissa_text(std::span<const int32_t> w, std::string& text) {
    float real = 0.0F;
    if (!mantissa_value(w, real)) return false;
    std::array<char, kMantissaField> digits;
    if (const std::size_t n = whole_digits(real, digits); n > 0) {
        text.assign(digits.data(), n);
        return true;
    }
    std::array<char, kMantissaField> field{};
    const int32_t used = SYFMTR(real, "F6", field);
    text = trim_left(trim_right(std::string_view(field.data(), std::min(field.size(), static_cast<std::size_t>(std::max(used, 0))))));
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    if (!text.empty() && text.back() == '.') text.pop_back();
    return !text.empty();
}

}  // namespace

void VLRTXT(std::span<const int32_t> block, std::span<char> text, int32_t& length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("vallib/VLRTXT");
    length = 0;
    status = kBadValueBlock;
    if (block.empty() || block[0] < 6 || static_cast<std::size_t>(block[0]) > block.size()) return;
    const std::span<const int32_t> w = block.first(static_cast<std::size_t>(block[0]));
    std::string result;
    if (!mantissa_text(w, result)) {
        status = kValueOutOfRange;
        return;
    }
    if (w[4] != 0) {
        std::array<char, 12> exponent{};
        const int32_t used = SYFMTI(w[4], "M", exponent);
        result += " EX ";
        result.append(exponent.data(), std::min(exponent.size(), static_cast<std::size_t>(std::max(used, 0))));
    }
    const int32_t kind = w[5];
    if (kind == 12) result += " square";
    if (kind == 13) result += " cubic";
    if (kind >= 11 && kind <= 13) {
        if (w.size() < 7) return;
        static constexpr std::string_view kUnits[] = {" mm", " m", " in", " ft"};
        const int32_t unit = w[6];
        if (unit >= 1 && unit <= 4) {
            result += kUnits[unit - 1];
        } else if (unit == 5) {
            if (w.size() < 8 || w[7] < 0 || static_cast<std::size_t>(w[7]) > w.size() - 8) return;
            result += " '";
            for (int32_t i = 0; i < w[7]; ++i) {
                const char c = static_cast<char>(w[8 + static_cast<std::size_t>(i)] & 0xFF);
                result += c;
                if (c == '\'') result += c;
            }
            result += '\'';
        } else {
            return;
        }
    } else if (kind != 6 && kind != 7) {
        return;
    }
    put_padded(text, result);
    length = narrow<int32_t>(std::min(result.size(), text.size()));
    status = 0;
}

bool whole_number_text(std::span<const int32_t> block, std::span<char> text, int32_t& length) {
    if (block.empty() || block[0] < 6 || static_cast<std::size_t>(block[0]) > block.size()) return false;
    if (block[4] != 0 || (block[5] != 6 && block[5] != 7)) return false;
    float real = 0.0F;
    if (!mantissa_value(block, real)) return false;
    const std::size_t n = whole_digits(real, text);
    length = narrow<int32_t>(n);
    return n > 0;
}

void VLBANN(std::span<char> text, int32_t& length) {
    constexpr std::string_view kBanner = "VALLIB 1.0";
    put_padded(text, kBanner);
    length = narrow<int32_t>(std::min(kBanner.size(), text.size()));
}

}  // namespace krv
