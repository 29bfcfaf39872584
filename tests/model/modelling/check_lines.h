#pragma once
// The lines a check in the child prints for its test to compare, the values
// they show, and the sample's elements by name.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"

namespace krv::testing {

// The error a routine left pending is written out first, as the command
// entry does after each line.
inline void put_line(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

inline std::array<int32_t, 2> element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    return reference;
}

// To the thousandth, a negative zero shown as the zero it stands for.
inline std::string rounded(float value) {
    const double r = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", r + 0.0);
    return text;
}

// "(x y z)", each rounded.
inline std::string triple(std::span<const float, 3> v) {
    return "(" + rounded(v[0]) + " " + rounded(v[1]) + " " + rounded(v[2]) + ")";
}

}  // namespace krv::testing
