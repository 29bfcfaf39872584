// Digit strings with their signs, feet marks, fractions and times, and
// reference numbers. Digits stay a string for the number actions to convert;
// the parts of fractions, times and references become integers here.
#include <limits>

#include "module/sp/scanner.h"
#include "module/sp/scanner_reading.h"

namespace krv::scanning {

namespace {

constexpr int32_t kZeroDenominator = 5;  // of the input processor
constexpr int32_t kSlashWithoutDigits = 8;
constexpr int32_t kNumberTooLong = 10;

// The digits from c on, as an integer; the first character after them is
// left in c. False when the value does not fit a word (the error is raised).
bool read_integer(int32_t& c, int32_t& value) {
    int64_t v = 0;
    while (is_digit(c)) {
        v = v * 10 + (c - '0');
        if (v > std::numeric_limits<int32_t>::max()) {
            CIERR(kNumberTooLong);
            return false;
        }
        c = read_next();
    }
    value = static_cast<int32_t>(v);
    return true;
}

// The digit string of the number buffer as an integer, its sign included.
bool number_buffer_value(int32_t& value) {
    const ValueText<kNumberCharacters>& number = scanner_values().number;
    int64_t v = 0;
    bool negative = false;
    for (int32_t i = 0; i < number.length; ++i) {
        const int32_t c = number.text[static_cast<std::size_t>(i)];
        if (c == '-') {
            negative = true;
            continue;
        }
        v = v * 10 + (c - '0');
        if (v > std::numeric_limits<int32_t>::max()) {
            CIERR(kNumberTooLong);
            return false;
        }
    }
    value = static_cast<int32_t>(negative ? -v : v);
    return true;
}

// After the digits: "/" or ":" followed by a digit gives a second integer
// (pair[1]) and the digit string as the first (pair[0]); the string is then
// emptied. Anything else is left unread. Answers the class.
int32_t second_part(int32_t separator, int32_t plain_class, int32_t pair_class, std::array<int32_t, 2>& pair) {
    int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    if (!is_digit(c)) {
        give_back();
        give_back();
        return plain_class;
    }
    if (!number_buffer_value(pair[0]) || !read_integer(c, pair[1])) return kClassFailed;
    if (is_sentinel(c)) return kClassFailed;
    give_back();
    scanner_values().number.length = 0;
    if (separator == '/' && pair[1] == 0) return fail_input(kZeroDenominator);
    return pair_class;
}

}  // namespace

[[gnu::hot]] int32_t scan_number(int32_t c, bool after_blank) {
    ValueText<kNumberCharacters>& number = scanner_values().number;
    number.length = 0;
    if (c == '-') {
        append(number, c);
        c = read_next();
    }
    while (is_digit(c)) {
        if (!append(number, c) || !append_run(number, is_digit, unchanged)) return fail_input(kNumberTooLong);
        c = read_next();
    }
    const int32_t plain_class = after_blank ? kClassSdigit : kClassXdigit;
    switch (c) {
        case '\'':
            return after_blank ? kClassSfeet : kClassXfeet;
        case '/':
            return second_part(c, plain_class, after_blank ? kClassSfract : kClassXfract,
                               scanner_values().fraction);
        case ':':
            return second_part(c, plain_class, kClassTime, scanner_values().time);
        default:
            if (is_sentinel(c)) return kClassFailed;
            give_back();
            return plain_class;
    }
}

// "+" or "-": a signed number before a digit, with a point the class-75 or
// class-74 token, else the sign alone.
int32_t scan_sign(int32_t sign, bool after_blank) {
    const int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    if (is_digit(c)) {
        give_back();
        return scan_number(sign == '-' ? '-' : read_next(), after_blank);
    }
    if (c == '.') return sign == '-' ? kClassMinusPoint : kClassPlusPoint;
    give_back();
    return sign == '-' ? kClassMinus : kClassPlus;
}

// "=" and digits: a reference number, "=12" being (0, 12) and "=12/345"
// (12, 345); an equals sign without digits stands alone.
[[gnu::hot]] int32_t scan_reference() {
    std::array<int32_t, 2>& reference = scanner_values().reference;
    int32_t c = read_next();
    if (is_sentinel(c)) return kClassFailed;
    if (!is_digit(c)) {
        give_back();
        return kClassEquals;
    }
    int32_t first = 0;
    if (!read_integer(c, first)) return kClassFailed;
    if (c != '/') {
        if (is_sentinel(c)) return kClassFailed;
        give_back();
        reference = {0, first};
        return kClassReference;
    }
    c = read_next();
    if (!is_digit(c)) return fail_input(kSlashWithoutDigits);
    int32_t second = 0;
    if (!read_integer(c, second)) return kClassFailed;
    if (is_sentinel(c)) return kClassFailed;
    give_back();
    reference = {first, second};
    return kClassReference;
}

}  // namespace krv::scanning
