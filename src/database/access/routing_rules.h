#pragma once
// Routing rules: the criteria list of an element as text, and the rules that
// apply to an element and those below it. Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

void QROSRU(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);
void GRBRRU(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> rules, int32_t& count,
            int32_t& status);

}  // namespace krv
