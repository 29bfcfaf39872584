// Reading integers and reals from the start of a text.
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "system/files/keywords.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_reference.h"

namespace krv {
namespace {

constexpr int kMaxIntegerDigits = 50;
constexpr int kMaxFractionDigits = 33;
// Exponents beyond this say nothing more: the value is out of range or zero.
constexpr int64_t kExponentLimit = 100000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos;
}

template <typename Number>
bool fail(std::string_view code, Number& value, int32_t& used) {
    set_keyword_status(code);
    value = 0;
    used = 0;
    return false;
}

// A real as read: significant digits d1 d2 ... dn, value = 0.d1...dn x 10^(point)
// x 2^(binary exponent).
struct ScannedReal {
    bool negative = false;
    char digits[kMaxIntegerDigits + kMaxFractionDigits + 1] = {};
    int count = 0;
    int64_t decimal_exponent = 0;  // value = digits as an integer x 10^decimal_exponent
    int64_t binary_exponent = 0;
    std::size_t used = 0;
};

// Answers "" when a number was read, else the status code.
std::string_view scan_real(std::string_view text, ScannedReal& real) {
    std::size_t pos = skip_blanks(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) real.negative = text[pos++] == '-';

    int integer_digits = 0;
    int significant_integer_digits = 0;
    for (; pos < text.size() && is_digit(text[pos]); ++pos, ++integer_digits) {
        if (real.count == 0 && text[pos] == '0') continue;
        if (++significant_integer_digits > kMaxIntegerDigits) continue;
        real.digits[real.count++] = text[pos];
    }
    int fraction_digits = 0;
    if (pos < text.size() && text[pos] == '.' &&
        (integer_digits > 0 || (pos + 1 < text.size() && is_digit(text[pos + 1])))) {
        for (++pos; pos < text.size() && is_digit(text[pos]); ++pos, ++fraction_digits) {
            if (fraction_digits >= kMaxFractionDigits) continue;
            --real.decimal_exponent;
            if (real.count == 0 && text[pos] == '0') continue;
            real.digits[real.count++] = text[pos];
        }
    }
    if (integer_digits == 0 && fraction_digits == 0) return "NAN";
    if (significant_integer_digits > kMaxIntegerDigits) return "OOR";

    if (pos < text.size() && std::strchr("EeDdBb", text[pos]) != nullptr && text[pos] != '\0') {
        bool binary = text[pos] == 'B' || text[pos] == 'b';
        std::size_t at = skip_blanks(text, pos + 1);
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
        if (at >= text.size() || !is_digit(text[at])) return "NAN";
        int64_t exponent = 0;
        for (; at < text.size() && is_digit(text[at]); ++at) {
            exponent = std::min<int64_t>(exponent * 10 + (text[at] - '0'), kExponentLimit);
        }
        if (negative) exponent = -exponent;
        if (binary) {
            real.binary_exponent = exponent;
        } else {
            real.decimal_exponent += exponent;
        }
        pos = at;
    }
    real.used = pos;
    return {};
}

// The decimal part of the real correctly rounded to Number; false on overflow.
template <typename Number>
bool decimal_value(const ScannedReal& real, Number& value) {
    char buffer[sizeof real.digits + 24];
    std::memcpy(buffer, real.digits, static_cast<std::size_t>(real.count));
    char* end = buffer + real.count;
    *end++ = 'e';
    end = std::to_chars(end, buffer + sizeof buffer, real.decimal_exponent).ptr;
    auto [ptr, ec] = std::from_chars(buffer, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold gives zero; too large is out of range.
        if (real.count + real.decimal_exponent > 0) return false;
        value = 0;
    }
    return true;
}

template <typename Number>
bool read_by_scan(std::string_view text, Number& value, int32_t& used, Number largest) {
    ScannedReal real;
    if (std::string_view failure = scan_real(text, real); !failure.empty()) return fail(failure, value, used);
    Number magnitude = 0;
    if (real.count == 0) {
        magnitude = 0;
    } else if (real.binary_exponent == 0) {
        if (!decimal_value(real, magnitude)) return fail("OOR", value, used);
    } else {
        double mantissa = 0;
        decimal_value(real, mantissa);
        double scaled = std::ldexp(mantissa, static_cast<int>(real.binary_exponent));
        if (!(scaled <= static_cast<double>(largest))) return fail("OOR", value, used);
        magnitude = static_cast<Number>(scaled);
    }
    if (!(magnitude <= largest)) return fail("OOR", value, used);
    value = real.negative ? -magnitude : magnitude;
    used = static_cast<int32_t>(real.used);
    return true;
}

// The common plain decimal ("-12.5", "1.5e+3") is handed to the standard
// library as it stands, which reads it to the same value with the same end
// when nothing follows that the engine would read on (an exponent letter, a
// point), and when it is too short to hold fraction digits the engine drops
// (after the 33rd) or integer digits it refuses (more than 50).
constexpr std::ptrdiff_t kLongestPlainNumber = 34;

bool continues_number(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'B' || c == 'b' || c == '.';
}

template <typename Number>
bool read_plain_decimal(std::string_view text, Number& value, int32_t& used, Number largest) {
    std::size_t pos = skip_blanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    if (pos == text.size() || !(is_digit(text[pos]) || text[pos] == '.')) return false;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    Number magnitude = 0;
    auto [end, error] = std::from_chars(first, last, magnitude);
    if (error != std::errc{} || end - first > kLongestPlainNumber || !(magnitude <= largest)) return false;
    if (end != last && continues_number(*end)) return false;
    value = negative ? -magnitude : magnitude;
    used = static_cast<int32_t>(end - text.data());
    return true;
}

template <typename Number>
bool read_real(std::string_view text, Number& value, int32_t& used, Number largest) {
    return read_plain_decimal(text, value, used, largest) || read_by_scan(text, value, used, largest);
}

// The largest accepted single-precision result lies two steps below the
// largest single-precision number.
constexpr float kLargestSingle = 3.4028230607370965E+38f;

}  // namespace

namespace number_detail {

bool read_real_scanned(std::string_view text, float& value, int32_t& used) {
    return read_by_scan(text, value, used, kLargestSingle);
}

bool read_real_scanned(std::string_view text, double& value, int32_t& used) {
    return read_by_scan(text, value, used, std::numeric_limits<double>::max());
}

}  // namespace number_detail

bool SYRINT(std::string_view text, int32_t& value, int32_t& used) {
    std::size_t pos = skip_blanks(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    std::size_t first_digit = pos;
    int64_t magnitude = 0;
    for (; pos < text.size() && is_digit(text[pos]); ++pos) {
        magnitude = std::min<int64_t>(magnitude * 10 + (text[pos] - '0'), int64_t{1} << 40);
    }
    if (pos == first_digit) return fail("NAN", value, used);
    int64_t signed_value = negative ? -magnitude : magnitude;
    if (signed_value < std::numeric_limits<int32_t>::min() || signed_value > std::numeric_limits<int32_t>::max()) {
        return fail("OOR", value, used);
    }
    value = static_cast<int32_t>(signed_value);
    used = static_cast<int32_t>(pos);
    return true;
}

bool SYRREL(std::string_view text, float& value, int32_t& used) {
    return read_real(text, value, used, kLargestSingle);
}

bool SYRREL(std::string_view text, double& value, int32_t& used) {
    return read_real(text, value, used, std::numeric_limits<double>::max());
}

}  // namespace krv
