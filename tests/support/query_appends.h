#pragma once
// What a routine appends to an empty query buffer level, as text with its
// new lines shown as "|".
#include <array>
#include <cstdint>
#include <string>

#include "runtime/output/query_routines.h"

namespace krv::testing {

template <typename Append>
std::string appended(Append append) {
    QUINI();
    append();
    std::array<int32_t, 512> codes{};
    auto n = static_cast<int32_t>(codes.size());
    QUXSTA(codes, n);
    QUFIN();
    std::string text;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t code = codes[static_cast<std::size_t>(i)];
        text += code == 10 ? '|' : static_cast<char>(code);
    }
    return text;
}

}  // namespace krv::testing
