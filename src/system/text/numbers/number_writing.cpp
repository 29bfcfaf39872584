// Writing numbers: placement, integers in any of the four bases, reals in F,
// E and G form from their exact decimal expansion, and exact binary notation.
#include <algorithm>
#include <cstdlib>

#include "system/text/numbers/exact_decimal.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_text_builder.h"

namespace krv {

using number_detail::BinaryParts;
using number_detail::ExactDecimal;
using number_detail::NumberText;

namespace number_detail {

void append_integer(NumberText& text, int64_t value, int base, int min_digits, bool sign) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char reversed[64];
    int count = 0;
    do {
        reversed[count++] = kDigits[magnitude % static_cast<uint64_t>(base)];
        magnitude /= static_cast<uint64_t>(base);
    } while (magnitude != 0);
    if (value < 0) {
        text.push('-');
    } else if (sign && value > 0) {
        text.push('+');
    }
    for (int i = count; i < min_digits; ++i) text.push('0');
    while (count > 0) text.push(reversed[--count]);
}

}  // namespace number_detail

namespace {

// Limits of the forms.
constexpr int kMaxDecimals = 32;
constexpr int kMaxMultiple = 32;
constexpr std::size_t kMaxFixedLength = 200;
constexpr std::size_t kMaxIntegerLength = 40;

void write_invalid(NumberText& text) {
    text.clear();
    text.push('/');
}

bool any_nonzero(std::string_view digits) {
    return std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// Puts the sign in front of the number written into body: "-" for a negative
// value showing a non-zero digit, "+" when asked for and the value is not negative.
void finish_signed(NumberText& text, const NumberText& body, std::string_view mantissa, bool negative,
                   bool sign) {
    text.clear();
    if (negative && any_nonzero(mantissa)) {
        text.push('-');
    } else if (sign && !negative) {
        text.push('+');
    }
    text.append(body.view());
}

void write_fixed(NumberText& text, ExactDecimal& x, int decimals, bool negative, bool sign) {
    if (decimals < 0 || decimals > kMaxDecimals) return write_invalid(text);
    x.round(x.point() + decimals);
    int integer_digits = x.is_zero() ? 0 : std::max(x.point(), 0);
    NumberText body;
    if (integer_digits == 0) body.push('0');
    for (int i = 0; i < integer_digits; ++i) body.push(x.digit(i));
    body.push('.');
    for (int i = 0; i < decimals; ++i) body.push(x.is_zero() ? '0' : x.digit(x.point() + i));
    finish_signed(text, body, body.view(), negative, sign);
    if (text.size() > kMaxFixedLength) write_invalid(text);
}

int floor_to_multiple(int value, int multiple) {
    int q = value / multiple;
    if (value % multiple != 0 && value < 0) --q;
    return q * multiple;
}

void write_exponent(NumberText& text, ExactDecimal& x, int decimals, int exponent_digits, int multiple,
                    bool negative, bool sign) {
    if (decimals < 0 || decimals > kMaxDecimals || exponent_digits < 0 || exponent_digits > decimals ||
        multiple < 0 || multiple > kMaxMultiple) {
        return write_invalid(text);
    }
    x.round(decimals);
    int before_point = exponent_digits;
    int exponent = 0;
    if (multiple > 0) before_point = std::max(before_point, 1);
    if (!x.is_zero()) {
        exponent = x.point() - before_point;
        if (multiple > 0) {
            exponent = floor_to_multiple(exponent, multiple);
            before_point = x.point() - exponent;
        }
    }
    NumberText body;
    if (x.is_zero()) {
        body.append("0.");
        for (int i = before_point; i < decimals; ++i) body.push('0');
    } else {
        if (before_point == 0) body.push('0');
        for (int i = 0; i < before_point; ++i) body.push(x.digit(i));
        body.push('.');
        for (int i = before_point; i < decimals; ++i) body.push(x.digit(i));
    }
    std::size_t mantissa_length = body.size();
    body.push('E');
    body.push(exponent < 0 ? '-' : '+');
    number_detail::append_integer(body, std::abs(exponent), 10, 2, false);
    finish_signed(text, body, body.view().substr(0, mantissa_length), negative, sign);
}

void write_special(NumberText& text, const BinaryParts& parts) {
    text.clear();
    if (parts.value_class == BinaryParts::Class::nan) {
        text.append("NaN");
    } else {
        text.append(parts.negative ? "-Inf" : "+Inf");
    }
}

int32_t format_real(const BinaryParts& parts, char kind, int32_t decimals, int32_t exponent_digits,
                    char placement, bool sign, int32_t multiple, std::span<char> field) {
    NumberText text;
    if (parts.value_class != BinaryParts::Class::finite) {
        write_special(text, parts);
        return SYFPLC(text.view(), placement, field);
    }
    ExactDecimal x(parts.mantissa, parts.exponent);
    switch (kind) {
    case 'F':
        write_fixed(text, x, decimals, parts.negative, sign);
        break;
    case 'E':
        write_exponent(text, x, decimals, exponent_digits, multiple, parts.negative, sign);
        break;
    case 'G': {
        if (decimals < 0 || decimals > kMaxDecimals) {
            write_invalid(text);
            break;
        }
        int point = x.point_after_rounding(decimals);
        bool zero = x.is_zero() || (decimals == 0 && x.digit(0) < '5');
        int integer_digits = zero ? 0 : std::max(point, 0);
        if (integer_digits <= decimals) {
            write_fixed(text, x, decimals - integer_digits, parts.negative, sign);
        } else {
            write_exponent(text, x, decimals, exponent_digits, multiple, parts.negative, sign);
        }
        break;
    }
    default:
        write_invalid(text);
        break;
    }
    return SYFPLC(text.view(), placement, field);
}

int32_t format_binary(BinaryParts parts, char placement, bool sign, std::span<char> field) {
    NumberText text;
    if (parts.value_class != BinaryParts::Class::finite) {
        write_special(text, parts);
        return SYFPLC(text.view(), placement, field);
    }
    if (parts.mantissa == 0) {
        text.push('0');
        return SYFPLC(text.view(), placement, field);
    }
    while ((parts.mantissa & 1) == 0) {
        parts.mantissa >>= 1;
        ++parts.exponent;
    }
    // Powers of two move into the mantissa while it stays below 2^30, and back
    // out while it is even: integers of that size come out whole.
    int64_t mantissa = static_cast<int64_t>(parts.mantissa);
    int exponent = parts.exponent;
    while (exponent > 0 && mantissa < (int64_t{1} << 30)) {
        mantissa *= 2;
        --exponent;
    }
    while (exponent != 0 && (mantissa & 1) == 0) {
        mantissa /= 2;
        ++exponent;
    }
    number_detail::append_integer(text, parts.negative ? -mantissa : mantissa, 10, 1, sign);
    if (exponent != 0) {
        text.push('B');
        number_detail::append_integer(text, exponent, 10, 1, false);
    }
    return SYFPLC(text.view(), placement, field);
}

char placement_letter(std::string_view placement) {
    placement = trim_left(placement);
    return placement.empty() ? 'M' : placement.front();
}

// The short forms answer 1 for a number that did not fit its minimal text.
int32_t short_form_result(int32_t written, char placement, std::span<char> text) {
    if (placement == 'M' && !text.empty() && text.front() == '*') return 1;
    return written;
}

}  // namespace

int32_t SYFPLC(std::string_view text, char placement, std::span<char> field) {
    const std::size_t length = text.size();
    if (length > field.size()) {
        std::fill(field.begin(), field.end(), '*');
        return static_cast<int32_t>(field.size());
    }
    if (placement != 'L' && placement != 'C' && placement != 'R') {
        put_padded(field, text);
        return static_cast<int32_t>(length);
    }
    std::size_t spare = field.size() - length;
    std::size_t left = placement == 'L' ? 0 : placement == 'R' ? spare : spare / 2;
    std::fill(field.begin(), field.end(), ' ');
    std::copy(text.begin(), text.end(), field.begin() + static_cast<std::ptrdiff_t>(left));
    return static_cast<int32_t>(field.size());
}

int32_t SYFINT(int32_t value, int32_t base, int32_t min_digits, char placement, bool sign,
               std::span<char> field) {
    NumberText text;
    if ((base != 2 && base != 8 && base != 10 && base != 16) || min_digits < 0 ||
        static_cast<std::size_t>(min_digits) > kMaxIntegerLength) {
        write_invalid(text);
    } else {
        number_detail::append_integer(text, value, base, min_digits, sign);
        if (text.size() > kMaxIntegerLength) write_invalid(text);
    }
    return SYFPLC(text.view(), placement, field);
}

int32_t SYFREL(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement, bool sign,
               int32_t multiple, std::span<char> field) {
    return format_real(number_detail::take_apart(value), kind, decimals, exponent_digits, placement, sign,
                       multiple, field);
}

int32_t SYFREL(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement, bool sign,
               int32_t multiple, std::span<char> field) {
    return format_real(number_detail::take_apart(value), kind, decimals, exponent_digits, placement, sign,
                       multiple, field);
}

int32_t SYFBIN(float value, char placement, bool sign, std::span<char> field) {
    return format_binary(number_detail::take_apart(value), placement, sign, field);
}

int32_t SYFBIN(double value, char placement, bool sign, std::span<char> field) {
    return format_binary(number_detail::take_apart(value), placement, sign, field);
}

int32_t FLITOA(int32_t value, std::string_view placement, std::span<char> text) {
    char letter = placement_letter(placement);
    return short_form_result(SYFINT(value, 10, 1, letter, false, text), letter, text);
}

int32_t SYFMTF(float value, int32_t decimals, std::string_view placement, std::span<char> text) {
    char letter = placement_letter(placement);
    return short_form_result(SYFREL(value, 'F', decimals, 0, letter, false, 0, text), letter, text);
}

}  // namespace krv
