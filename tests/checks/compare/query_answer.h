#pragma once
// What a call answers into a fresh query buffer in a query mode, each new
// line shown as "|".
#include <array>
#include <cstdint>
#include <string>

#include "runtime/output/query_routines.h"

namespace krv::testing {

template <class Call>
std::string answered(int32_t mode, Call call) {
    QUINI();
    QUMODE(mode);
    call();
    std::array<int32_t, 4000> codes{};
    int32_t n = static_cast<int32_t>(codes.size());
    QUXSTA(codes, n);
    std::string text;
    for (int32_t i = 0; i < n; ++i) text.push_back(codes[static_cast<std::size_t>(i)] == 10 ? '|' : static_cast<char>(codes[static_cast<std::size_t>(i)]));
    QUFIN();
    return text;
}

}  // namespace krv::testing
