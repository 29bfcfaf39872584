#pragma once
// The lines a check in the child prints for its test to compare, and the
// sample's elements by name.
#include <array>
#include <cstdio>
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

}  // namespace krv::testing
