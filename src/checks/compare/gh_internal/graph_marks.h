#pragma once
// Graph mark numbers: one counter of the process hands out 0, 1, 2, ...; a
// number is never given back, and after 32 every request fails.
// Implemented in graph_marks.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kGraphMarks = 32;
inline constexpr int32_t kNoMarkLeft = 210;

// The next mark number; status 210, mark unchanged, when none is left.
void GHACQM(int32_t& mark, int32_t& status);

}  // namespace krv
