// Writing numbers: placement, integers in any of the four bases, reals in F,
// E and G form rounded half up on their exact value, and exact binary notation.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_reference.h"
#include "system/text/numbers/number_text_builder.h"
#include "system/text/numbers/rounded_decimal.h"

namespace krv {

using number_detail::BinaryParts;
using number_detail::DecimalRounding;
using number_detail::NumberText;
using number_detail::RoundedDecimal;

namespace number_detail {

// Digits come out lowest first into a scratch array and are pushed backwards after the sign and
// the padding. min_digits counts digits only, so -5 with three gives "-005"; zero gets no "+" even
// when sign is set.
void append_integer(NumberText& text, int64_t value, int base, int min_digits, bool sign) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Negated as unsigned, because the lowest int64_t has no positive counterpart: its magnitude
    // 2^63 fits only here.
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Base 2 is the longest case, at most 64 digits for a 64-bit magnitude.
    char reversed[64];
    int count = 0;
    // Runs at least once so that 0 still yields a digit.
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
// Counts the sign too. A 32-bit value in base 2 needs at most 33 characters, so only a large
// min_digits can pass the limit.
constexpr std::size_t kMaxIntegerLength = 40;

void write_invalid(NumberText& text) {
    text.clear();
    text.push('/');
}

// The sign in front of a number: "-" for a negative value that shows a
// non-zero digit, "+" when asked for and the value is not negative.
char* put_sign(char* out, bool negative, bool shows_nonzero, bool sign) {
    // A negative value rounded to zero gets neither sign: -0.001 with two decimals is "0.00" even
    // when "+" is asked for.
    if (negative) {
        if (shows_nonzero) *out++ = '-';
    } else if (sign) {
        *out++ = '+';
    }
    return out;
}

// Digits from..from + count - 1 of x (from not negative), '0' beyond its digits.
char* put_digits(char* out, const RoundedDecimal& x, int from, int count) {
    // Callers may pass a negative count, as write_exponent does when the digits before the point
    // already use up the decimals; nothing is written then.
    if (count <= 0) return out;
    // With digits "12", from 1 and count 4, one digit is available and the result is "2000". A
    // from beyond the last digit clamps to 0 and gives zeros only.
    int available = std::clamp(x.count() - from, 0, count);
    if (available > 0) std::memcpy(out, x.digits().data() + from, static_cast<std::size_t>(available));
    if (available < count) std::memset(out + available, '0', static_cast<std::size_t>(count - available));
    return out + count;
}

char* put_zeros(char* out, int count) {
    if (count <= 0) return out;
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

// "E", the exponent's sign and at least two digits.
char* put_exponent(char* out, int exponent) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = static_cast<unsigned>(std::abs(exponent));
    char reversed[12];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 || n < 2);
    while (n > 0) *out++ = reversed[--n];
    return out;
}

bool fixed_form_allowed(int decimals) { return decimals >= 0 && decimals <= kMaxDecimals; }

// exponent_digits is the number of digits before the point, so it may not exceed the significant
// digits. A multiple of 0 means that the exponent is not tied to multiples.
bool exponent_form_allowed(int decimals, int exponent_digits, int multiple) {
    return decimals >= 0 && decimals <= kMaxDecimals && exponent_digits >= 0 && exponent_digits <= decimals &&
           multiple >= 0 && multiple <= kMaxMultiple;
}

// x is the value rounded to the decimals, so every digit it has is written.
void write_fixed(NumberText& text, const RoundedDecimal& x, int decimals, bool negative, bool sign) {
    // Point 0 or below means a value under 1, which has no integer digits of its own and gets a
    // single "0" in front of the point.
    int integer_digits = x.is_zero() ? 0 : std::max(x.point(), 0);
    bool shows_sign = negative ? !x.is_zero() : sign;
    // Sign, at least one integer digit, the point and the decimals. This must be settled before
    // writing, since the put functions write through a raw pointer without checking the room; the
    // limit stays below NumberText::kCapacity.
    std::size_t length = (shows_sign ? 1 : 0) + static_cast<std::size_t>(std::max(integer_digits, 1)) + 1 +
                         static_cast<std::size_t>(decimals);
    if (length > kMaxFixedLength) return write_invalid(text);
    text.clear();
    char* out = put_sign(text.end(), negative, !x.is_zero(), sign);
    if (integer_digits == 0) {
        // Zeros between the point and the first significant digit: 0.05 with three decimals has
        // point -1, so one zero, then "50", giving "0.050". The minimum keeps a very small value
        // from writing more than its decimals.
        int leading_zeros = x.is_zero() ? decimals : std::min(-x.point(), decimals);
        *out++ = '0';
        *out++ = '.';
        out = put_zeros(out, leading_zeros);
        out = put_digits(out, x, 0, decimals - leading_zeros);
    } else {
        out = put_digits(out, x, 0, integer_digits);
        *out++ = '.';
        out = put_digits(out, x, integer_digits, decimals);
    }
    text.set_end(out);
}

// Division truncates towards zero, so a negative value with a remainder needs one step down: -4
// with multiple 3 has quotient -1, corrected to -2, giving -6. The multiple must be positive.
int floor_to_multiple(int value, int multiple) {
    int q = value / multiple;
    if (value % multiple != 0 && value < 0) --q;
    return q * multiple;
}

// x is the value rounded to the decimals as significant digits. The text is
// at most 105 characters: the digits before the point stay below
// exponent digits + multiple.
void write_exponent(NumberText& text, const RoundedDecimal& x, int decimals, int exponent_digits, int multiple,
                    bool negative, bool sign) {
    int before_point = exponent_digits;
    int exponent = 0;
    // A tied exponent needs at least one digit before the point; the step below can then only add
    // more.
    if (multiple > 0) before_point = std::max(before_point, 1);
    if (!x.is_zero()) {
        exponent = x.point() - before_point;
        if (multiple > 0) {
            // Lowering the exponent moves digits in front of the point. 12345 rounded to four
            // digits is 1235 with point 5: the exponent goes from 4 to 3 for multiple 3, two
            // digits stand before the point, and the text is "12.35E+03".
            exponent = floor_to_multiple(exponent, multiple);
            before_point = x.point() - exponent;
        }
    }
    text.clear();
    // Digits 0 to max(before_point, decimals) - 1 are written, the first of
    // them not 0 unless the value is.
    char* out = put_sign(text.end(), negative, !x.is_zero() && std::max(before_point, decimals) > 0, sign);
    if (x.is_zero()) {
        *out++ = '0';
        *out++ = '.';
        // Leaves out the places before the point, so zero is as wide as another value in the same
        // layout without a multiple: "0.000E+00" beside "1.000E+00" for four digits, one before
        // the point.
        out = put_zeros(out, decimals - before_point);
    } else {
        if (before_point == 0) *out++ = '0';
        // before_point may exceed the digits kept, and zeros then fill the places: 123000 with two
        // digits and multiple 3 becomes "120.E+03", with nothing after the point.
        out = put_digits(out, x, 0, before_point);
        *out++ = '.';
        out = put_digits(out, x, before_point, decimals - before_point);
    }
    text.set_end(put_exponent(out, exponent));
}

// Infinity shows its sign whether or not one was asked for; NaN shows none.
void write_special(NumberText& text, const BinaryParts& parts) {
    text.clear();
    if (parts.value_class == BinaryParts::Class::nan) {
        text.append("NaN");
    } else {
        text.append(parts.negative ? "-Inf" : "+Inf");
    }
}

// The layouts in which the plain text of the rounded value ("iii.fff",
// "d.ddde+xx") is already the engine's: the fixed form, and the exponent form
// with one digit before the point once its exponent letter is in upper case.
// Answer the characters placed, or -1 when the value is zero, a tie that the
// plain text would round otherwise, or too long: it is then written from its
// digits.
template <typename Real>
int32_t place_fixed_text(const DecimalRounding<Real>& rounding, int32_t decimals, bool negative, bool sign,
                         char placement, std::span<char> field) {
    // One place in front is kept for the sign, and one behind for the point that fixed_text leaves
    // out when there are no decimals.
    std::array<char, kMaxFixedLength + 2> buffer;
    char* body = buffer.data() + 1;
    char* end = rounding.fixed_text(decimals, body, buffer.data() + buffer.size() - 1);
    if (end == nullptr) return -1;
    if (decimals == 0) *end++ = '.';
    char* start = body;
    if (negative) {
        if (std::any_of(body, end, [](char c) { return c >= '1' && c <= '9'; })) *--start = '-';
    } else if (sign) {
        *--start = '+';
    }
    // The same limit as in write_fixed, which then writes the "/" for a text that is too long.
    if (static_cast<std::size_t>(end - start) > kMaxFixedLength) return -1;
    return SYFPLC({start, end}, placement, field);
}

template <typename Real>
int32_t place_scientific_text(const DecimalRounding<Real>& rounding, int32_t decimals, bool negative, bool sign,
                              char placement, std::span<char> field) {
    std::array<char, kMaxDecimals + 16> buffer;
    char* body = buffer.data() + 1;
    int point = 0;
    // With a single digit the plain text is "de+xx", without the point that the engine's form has,
    // so that case is written from its digits.
    char* end = decimals >= 2 ? rounding.scientific_text(decimals, body, buffer.data() + buffer.size(), point)
                              : nullptr;
    if (end == nullptr) return -1;
    // The digits and the point take decimals + 1 characters, so the exponent letter follows at
    // that index: in "1.23e+05" with three digits it is at 4.
    body[decimals + 1] = 'E';
    char* start = body;
    if (negative || sign) *--start = negative ? '-' : '+';
    return SYFPLC({start, end}, placement, field);
}

// Tries the plain text first for the layouts that allow it, and otherwise rounds to digits and
// lays them out. Every result goes through SYFPLC, including "/" for a form that is not allowed.
// Infinity and NaN are answered before the form is looked at.
template <typename Real>
int32_t format_real(Real value, bool exact_only, char kind, int32_t decimals, int32_t exponent_digits,
                    char placement, bool sign, int32_t multiple, std::span<char> field) {
    NumberText text;
    const BinaryParts parts = number_detail::take_apart(value);
    if (parts.value_class != BinaryParts::Class::finite) {
        write_special(text, parts);
        return SYFPLC(text.view(), placement, field);
    }
    const DecimalRounding<Real> rounding(value, parts, exact_only);
    if (kind == 'F' && fixed_form_allowed(decimals)) {
        int32_t placed = place_fixed_text(rounding, decimals, parts.negative, sign, placement, field);
        if (placed >= 0) return placed;
    } else if (kind == 'E' && exponent_digits == 1 && multiple == 0 && exponent_form_allowed(decimals, 1, 0)) {
        int32_t placed = place_scientific_text(rounding, decimals, parts.negative, sign, placement, field);
        if (placed >= 0) return placed;
    }
    RoundedDecimal x;
    switch (kind) {
    case 'F':
        if (!fixed_form_allowed(decimals)) {
            write_invalid(text);
        } else {
            rounding.fixed(decimals, x);
            write_fixed(text, x, decimals, parts.negative, sign);
        }
        break;
    case 'E':
        if (!exponent_form_allowed(decimals, exponent_digits, multiple)) {
            write_invalid(text);
        } else {
            rounding.significant(decimals, x);
            write_exponent(text, x, decimals, exponent_digits, multiple,
                           parts.negative, sign);
        }
        break;
    case 'G': {
        if (!fixed_form_allowed(decimals)) {
            write_invalid(text);
            break;
        }
        // The form is chosen on the rounded value, since rounding can add an integer digit: 9.996
        // to three digits is 10.0, with two integer digits and so one decimal.
        rounding.significant(decimals, x);
        int integer_digits = x.is_zero() ? 0 : std::max(x.point(), 0);
        if (integer_digits <= decimals) {
            int fixed_decimals = decimals - integer_digits;
            // Rounds again from the original value, not from the digits in x, so no value is
            // rounded twice. A value below 1 gets all its decimals here: small values do not
            // switch to the exponent form.
            rounding.fixed(fixed_decimals, x);
            write_fixed(text, x, fixed_decimals, parts.negative, sign);
        } else if (!exponent_form_allowed(decimals, exponent_digits, multiple)) {
            // The exponent settings are checked only when this form is needed, so a value that
            // fits the fixed form ignores them. x still holds the significant digits from above.
            write_invalid(text);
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

// Writes mantissa and binary exponent in decimal, joined by "B": 0.75 is "3B-2". An exponent of 0
// is left out.
int32_t format_binary(BinaryParts parts, char placement, bool sign, std::span<char> field) {
    NumberText text;
    if (parts.value_class != BinaryParts::Class::finite) {
        write_special(text, parts);
        return SYFPLC(text.view(), placement, field);
    }
    // Must come before the loop below, which would never end on a zero mantissa.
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
    // 2^20 grows from 1 to 1048576 with exponent 0 and is written whole. 2^40 stops at 2^30 with
    // exponent 10, and the next loop takes it back to "1B40".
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
    // No number text begins with "*", so a first star can only come from SYFPLC filling a field
    // that was too short.
    if (placement == 'M' && !text.empty() && text.front() == '*') return 1;
    return written;
}

}  // namespace

// A text longer than the field is never cut: the whole field becomes stars. L, C and R answer the
// field width, other letters the length of the text.
int32_t SYFPLC(std::string_view text, char placement, std::span<char> field) {
    const std::size_t length = text.size();
    if (length > field.size()) {
        std::fill(field.begin(), field.end(), '*');
        return narrow<int32_t>(field.size());
    }
    if (placement != 'L' && placement != 'C' && placement != 'R') {
        put_padded(field, text);
        return static_cast<int32_t>(length);
    }
    std::size_t spare = field.size() - length;
    // When centring, an odd spare blank goes to the right: "12" in five places gets one blank
    // before it and two after.
    std::size_t left = placement == 'L' ? 0 : placement == 'R' ? spare : spare / 2;
    std::fill(field.begin(), field.end(), ' ');
    std::copy(text.begin(), text.end(), field.begin() + static_cast<std::ptrdiff_t>(left));
    return narrow<int32_t>(field.size());
}

int32_t SYFINT(int32_t value, int32_t base, int32_t min_digits, char placement, bool sign,
               std::span<char> field) {
    NumberText text;
    // The negative test comes before the cast, which would turn a negative count into a huge one.
    if ((base != 2 && base != 8 && base != 10 && base != 16) || min_digits < 0 ||
        static_cast<std::size_t>(min_digits) > kMaxIntegerLength) {
        write_invalid(text);
    } else {
        number_detail::append_integer(text, value, base, min_digits, sign);
        // Catches the sign on top of the padding: 40 digits pass the first test, but a "-" makes
        // 41 characters and the answer is "/".
        if (text.size() > kMaxIntegerLength) write_invalid(text);
    }
    return SYFPLC(text.view(), placement, field);
}

int32_t SYFREL(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement, bool sign,
               int32_t multiple, std::span<char> field) {
    return format_real(value, false, kind, decimals, exponent_digits, placement, sign, multiple, field);
}

int32_t SYFREL(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement, bool sign,
               int32_t multiple, std::span<char> field) {
    return format_real(value, false, kind, decimals, exponent_digits, placement, sign, multiple, field);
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

namespace number_detail {

// Exact-only rounding makes both plain-text attempts give up, so the digits come from the exact
// expansion while layout and placement stay those of SYFREL.
int32_t format_real_exactly(float value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field) {
    return format_real(value, true, kind, decimals, exponent_digits, placement, sign, multiple, field);
}

int32_t format_real_exactly(double value, char kind, int32_t decimals, int32_t exponent_digits, char placement,
                            bool sign, int32_t multiple, std::span<char> field) {
    return format_real(value, true, kind, decimals, exponent_digits, placement, sign, multiple, field);
}

}  // namespace number_detail
}  // namespace krv
