// Lengths as feet, inches and a fraction, for the imperial output of
// distances.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/catalogue/unit_settings.h"

namespace krv {
namespace {

// Beyond this no whole number of feet or inches fits the text's integers.
constexpr double kLargestLength = 1e15;
// Twelve inches of 25.4 mm.
constexpr double kMillimetresPerFoot = 304.8;

// The fraction num/den halved while both are even.
void reduce(int64_t& numerator, int64_t& denominator) {
    // Takes out factors of two and no others: 6/16 becomes 3/8, but 3/12 stays as it is. A zero
    // numerator leaves the denominator alone.
    while (numerator != 0 && numerator % 2 == 0 && denominator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
}

}  // namespace

int32_t INTOFI(float inches, int32_t denominator, std::span<char> text) {
    // The sign of the denominator is ignored, and 0 is taken as 1, which rounds to whole inches.
    const int64_t d = denominator == 0 ? 1 : std::llabs(denominator);
    const double half = 1.0 / (2.0 * static_cast<double>(d));
    const double x = inches;
    std::string out;
    // Anything that would round to nothing is written as a plain 0, without a sign. A NaN fails
    // this test and the next comparison too, so it ends as the star.
    if (std::fabs(x) <= half) {
        out = "0";
    } else if (!(std::fabs(x) < kLargestLength)) {
        out = "*";  // no whole number of inches to write
    } else {
        // Half a step is added before the split, so cutting rounds to nearest and any carry works
        // itself out. In sixteenths, 69.375 becomes 69.40625: 5 feet, 9 inches and 6/16. Likewise
        // 11.99 becomes 12.02125 and is written 1'.
        const double y = std::fabs(x) + half;
        const int64_t whole = static_cast<int64_t>(y);
        const int64_t feet = whole / 12;
        const int64_t rest = whole - 12 * feet;
        int64_t numerator = static_cast<int64_t>(static_cast<double>(d) * (y - static_cast<double>(whole)));
        int64_t reduced = d;
        reduce(numerator, reduced);
        if (x < 0) out += '-';
        if (feet != 0) out += std::to_string(feet) + "'";
        // Whole feet stand alone, but a fraction needs its inches even when they are 0: 12.5 gives
        // 1'0.1/2.
        if (numerator != 0 || rest != 0) {
            out += std::to_string(rest);
            if (numerator != 0) out += "." + std::to_string(numerator) + "/" + std::to_string(reduced);
        }
    }
    const std::size_t n = std::min(out.size(), text.size());
    std::copy_n(out.begin(), n, text.begin());
    return static_cast<int32_t>(n);
}

void MMTOFI(float millimetres, int32_t denominator, bool drop, std::span<int32_t> text, int32_t& count) {
    const int64_t d = denominator == 0 ? 1 : std::llabs(denominator);
    const double x = std::fabs(static_cast<double>(millimetres));
    std::string out;
    if (!(x < kLargestLength)) {
        out = "*";
    } else {
        const double f = x / kMillimetresPerFoot;
        int64_t feet = static_cast<int64_t>(f);
        const double g = (f - static_cast<double>(feet)) * 12.0;
        int64_t inches = static_cast<int64_t>(g);
        int64_t numerator = static_cast<int64_t>(static_cast<double>(d) * (g - static_cast<double>(inches)) + 0.5);
        int64_t reduced = d;
        // Here the rounding comes after the split, so a full fraction must be carried by hand. In
        // sixteenths, 304.7 mm is 11.996 inches; its numerator reaches 16, the inches go to 12,
        // and the result is 1'0.
        if (numerator >= d) {
            numerator = 0;
            if (++inches == 12) {
                inches = 0;
                ++feet;
            }
        } else {
            reduce(numerator, reduced);
        }
        if (millimetres < 0) out += '-';
        out += std::to_string(feet) + "'" + std::to_string(inches);
        if (numerator != 0) out += "." + std::to_string(numerator) + "/" + std::to_string(reduced);
        if (drop && out.starts_with("0'")) out.erase(0, 2);
    }
    const std::size_t n = std::min(out.size(), text.size());
    std::copy_n(out.begin(), n, text.begin());
    count = static_cast<int32_t>(n);
}

}  // namespace krv
