// The number engine's fast paths against its reference paths: reals written
// from the standard library's digits must match, byte for byte, those written
// from the exact expansion alone, above all on exact ties, where the standard
// library rounds half to even and the engine half up; and reals read by the
// standard library must match those read by the engine's full scan.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "system/files/keywords.h"
#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_reference.h"

namespace krv {
namespace {

struct Form {
    char kind;
    int decimals;
    int exponent_digits;
    int multiple;
    bool sign;
};

template <typename Real>
std::string written(Real value, const Form& form, bool exact) {
    std::string field(400, '?');
    int32_t n = exact ? number_detail::format_real_exactly(value, form.kind, form.decimals, form.exponent_digits, 'M',
                                                           form.sign, form.multiple, field)
                      : SYFREL(value, form.kind, form.decimals, form.exponent_digits, 'M', form.sign, form.multiple,
                               field);
    return field.substr(0, static_cast<std::size_t>(n));
}

// Counts the values checked; stops the test at the first difference.
class Checker {
public:
    template <typename Real>
    void check(Real value, const Form& form) {
        if (failed_) return;
        std::string fast = written(value, form, false);
        std::string exact = written(value, form, true);
        if (fast != exact) {
            failed_ = true;
            ADD_FAILURE() << form.kind << form.decimals << " e" << form.exponent_digits << " m" << form.multiple
                          << (form.sign ? " S" : "") << (sizeof(Real) == 4 ? " float " : " double ")
                          << std::hexfloat << value << ": fast \"" << fast << "\", exact \"" << exact << "\"";
        }
        ++checked_;
    }

    // Every form that rounds at the given decimals or significant digits.
    template <typename Real>
    void check_roundings(Real value, int digits) {
        if (digits < 0 || digits > 32) return;
        check(value, {'F', digits, 0, 0, false});
        check(value, {'E', digits, 0, 0, false});
        check(value, {'E', digits, std::min(digits, 1), 0, false});
        check(value, {'G', digits, 0, 0, false});
        check(-value, {'E', digits, std::min(digits, 2), 3, true});
    }

    int checked() const { return checked_; }

private:
    bool failed_ = false;
    int checked_ = 0;
};

// The significant digits of the exact expansion and the decimal exponent of
// the first, from the reference path: "0.ddddE+xx" with 32 digits is enough
// to tell where a short expansion ends.
template <typename Real>
void exact_digits(Real value, int& count, int& point) {
    std::string text = written(std::fabs(value), Form{'E', 32, 0, 0, false}, true);
    std::size_t e = text.find('E');
    std::string digits = text.substr(2, e - 2);
    count = static_cast<int>(digits.find_last_not_of('0') + 1);
    point = std::stoi(text.substr(e + 1));
}

// Each form at every rounding position around the end of the exact expansion,
// where the ties are.
template <typename Real>
void check_around_the_end(Checker& checker, Real value) {
    int count = 0, point = 0;
    exact_digits(value, count, point);
    for (int keep = count - 2; keep <= count; ++keep) checker.check_roundings(value, keep);
    for (int decimals = count - point - 2; decimals <= count - point; ++decimals) {
        if (decimals >= 0 && decimals <= 32) checker.check(value, {'F', decimals, 0, 0, false});
    }
}

TEST(NumberFastPath, RandomRealsInEveryFormMatchTheExactPath) {
    std::mt19937_64 random(20240611);
    Checker checker;
    const char kinds[] = {'F', 'E', 'G'};
    for (int i = 0; i < 100000; ++i) {
        bool single = i % 2 == 0;
        // Half arbitrary bit patterns (every exponent, subnormals), half
        // values of a human scale.
        double value;
        if (i % 4 < 2) {
            value = single ? static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(random())))
                           : std::bit_cast<double>(random());
        } else {
            value = std::ldexp(static_cast<double>(random() >> 11), -53) *
                    std::pow(10.0, static_cast<int>(random() % 25) - 12);
        }
        if (!std::isfinite(value) || (single && !std::isfinite(static_cast<float>(value)))) continue;
        Form form{kinds[random() % 3], static_cast<int>(random() % 18), 0, 0, random() % 8 == 0};
        if (form.kind == 'E') {
            form.exponent_digits = static_cast<int>(random() % static_cast<uint64_t>(form.decimals + 1));
            if (random() % 4 == 0) form.multiple = 1 + static_cast<int>(random() % 4);
        }
        if (single) {
            checker.check(static_cast<float>(value), form);
        } else {
            checker.check(value, form);
        }
    }
    EXPECT_GT(checker.checked(), 90000);
}

TEST(NumberFastPath, TiesMatchTheExactPath) {
    Checker checker;
    // Dyadic fractions: n / 2^k ends in 5 at the k-th decimal.
    std::mt19937_64 random(77);
    for (int k = 1; k <= 60; ++k) {
        for (int j = 0; j < 16; ++j) {
            uint64_t n = (random() >> (40 + j % 16)) | 1;
            check_around_the_end(checker, std::ldexp(static_cast<double>(n), -k));
            check_around_the_end(checker, std::ldexp(static_cast<float>(n & 0xFFFFFF), -k));
        }
    }
    for (double value : {0.125, 2.5, 0.5, 1.5, 0.375, 1.0 / 1024, 2.675, 1e22, 1e23, 9.5, 99.5, 999.5}) {
        check_around_the_end(checker, value);
        check_around_the_end(checker, static_cast<float>(value));
    }
    // Halfway integers: n + 1/2, and multiples of 5^j x 2^(j - 1), which are
    // halfway at the j-th digit from the right.
    for (int n = 0; n < 2000; ++n) {
        checker.check(n + 0.5, {'F', 0, 0, 0, false});
        checker.check(static_cast<float>(n) + 0.5f, {'F', 0, 0, 0, false});
        checker.check(-(n + 0.5), {'G', 3, 0, 0, true});
    }
    uint64_t power_of_five = 1;
    for (int j = 1; j <= 22; ++j) {
        power_of_five *= 5;
        for (uint64_t odd = 1; odd < 300 && power_of_five * odd < (uint64_t{1} << 53); odd += 2) {
            double value = std::ldexp(static_cast<double>(power_of_five * odd), j - 1);
            check_around_the_end(checker, value);
            if (power_of_five * odd < (uint64_t{1} << 24)) check_around_the_end(checker, static_cast<float>(value));
        }
    }
    EXPECT_GT(checker.checked(), 50000);
}

TEST(NumberFastPath, PowersOfTwoTenAndSubnormalsMatchTheExactPath) {
    constexpr int kSomeDigits[] = {0, 1, 2, 6, 9, 16, 17, 25, 32};
    Checker checker;
    for (int k = -1074; k <= 1023; ++k) {
        double value = std::ldexp(1.0, k);
        for (int digits : {1, 9, 17}) checker.check_roundings(value, digits);
        check_around_the_end(checker, value);
        if (k >= -149 && k <= 127) {
            check_around_the_end(checker, static_cast<float>(value));
            checker.check_roundings(static_cast<float>(value), 7);
        }
    }
    // Powers of ten and their neighbours, across 1e22, the last exact one.
    for (int k = -40; k <= 40; ++k) {
        double ten = std::pow(10.0, k);
        for (double value : {std::nextafter(ten, 0.0), ten, std::nextafter(ten, 1e300)}) {
            check_around_the_end(checker, value);
            for (int digits : kSomeDigits) checker.check_roundings(value, digits);
        }
        float single = static_cast<float>(ten);
        if (std::isfinite(single) && single != 0) {
            for (float value : {std::nextafter(single, 0.0f), single, std::nextafter(single, 1e30f)}) {
                check_around_the_end(checker, value);
                for (int digits : kSomeDigits) checker.check_roundings(value, digits);
            }
        }
    }
    // The extremes of both types.
    for (double value : {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                         std::nextafter(std::numeric_limits<double>::min(), 0.0), std::numeric_limits<double>::max(),
                         0.0, -0.0}) {
        for (int digits = 0; digits <= 32; ++digits) checker.check_roundings(value, digits);
    }
    for (float value : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                        std::nextafter(std::numeric_limits<float>::min(), 0.0f), std::numeric_limits<float>::max(),
                        0.0f, -0.0f}) {
        for (int digits = 0; digits <= 32; ++digits) checker.check_roundings(value, digits);
    }
    EXPECT_GT(checker.checked(), 50000);
}

// A text in one of the shapes a reader meets: blanks, a sign, integer and
// fraction digits of any length, exponents of every letter, and what follows.
std::string random_number_text(std::mt19937_64& random) {
    auto digits = [&](int most) {
        std::string d(static_cast<std::size_t>(random() % static_cast<uint64_t>(most + 1)), '0');
        for (char& c : d) c = static_cast<char>('0' + random() % (random() % 3 == 0 ? 2 : 10));
        return d;
    };
    std::string text(random() % 3, ' ');
    text += std::string("  +-")[random() % 4];
    if (text.back() == ' ') text.pop_back();
    text += digits(random() % 4 == 0 ? 55 : 8);
    if (random() % 2 == 0) text += "." + digits(random() % 4 == 0 ? 40 : 8);
    if (random() % 2 == 0) {
        text += "EeDdBb"[random() % 6];
        if (random() % 8 == 0) text += ' ';
        if (random() % 2 == 0) text += "+-"[random() % 2];
        text += random() % 8 == 0 ? digits(12) : std::to_string(random() % 400);
    }
    const char* tails[] = {"", "", " ", "x", ".", "e", "E5", "5", ".5", "d-"};
    return text + tails[random() % 10];
}

template <typename Real>
void expect_same_reading(const std::string& text) {
    Real fast = -1, exact = -1;
    int32_t fast_used = -1, exact_used = -1;
    set_keyword_status("AOK");
    bool fast_ok = SYRREL(text, fast, fast_used);
    std::string fast_status(keyword_status_text());
    set_keyword_status("AOK");
    bool exact_ok = number_detail::read_real_scanned(text, exact, exact_used);
    ASSERT_EQ(fast_ok, exact_ok) << '"' << text << '"';
    using Bits = std::conditional_t<sizeof(Real) == 4, uint32_t, uint64_t>;
    ASSERT_EQ(std::bit_cast<Bits>(fast), std::bit_cast<Bits>(exact)) << '"' << text << '"';
    ASSERT_EQ(fast_used, exact_used) << '"' << text << '"';
    ASSERT_EQ(fast_status, keyword_status_text()) << '"' << text << '"';
}

TEST(NumberFastPath, RealsReadMatchTheFullScan) {
    std::mt19937_64 random(99);
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        if (i % 2 == 0) {
            text = random_number_text(random);
        } else {
            // The shortest texts of arbitrary values, as a program writes them.
            char buffer[64];
            double value = std::bit_cast<double>(random());
            auto end = i % 4 == 1 ? std::to_chars(buffer, buffer + sizeof buffer, value).ptr
                                  : std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr;
            text.assign(buffer, end);
        }
        expect_same_reading<float>(text);
        expect_same_reading<double>(text);
        if (HasFatalFailure()) return;
    }
    for (const char* text : {"1.", "1.e5", ".5", ".", "-0", "+0", "0x10", "inf", "-nan", "1e", "1e+", "1E 5",
                             "3.4028233E38", "3.4028230E38", "1e-50", "1e-400", "1e309", "4.9e-324", "2.5e-324",
                             "-.5e-1x", "1.5.3", "00000000000000000000000000000000001.5"}) {
        expect_same_reading<float>(text);
        expect_same_reading<double>(text);
    }
}

}  // namespace
}  // namespace krv
