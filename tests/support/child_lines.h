#pragma once
// The lines a child process of a test prints for its parent to compare:
// each written and flushed at once, so that a crash keeps what came before,
// and numbers rounded so that the text does not depend on the last bits.
#include <cmath>
#include <cstdio>
#include <string>

namespace krv::testing {

inline void put_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// To `decimals` places in at most `digits` significant figures, with no
// negative zero.
inline std::string rounded(double value, int decimals = 3, int digits = 7) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, r + 0.0);
    return text;
}

}  // namespace krv::testing
