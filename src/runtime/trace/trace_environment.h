#pragma once
// Trace flags from the environment: MUVO_TRACE holds pairs of a flag number
// and a value ("3 1 7 2" sets flag 3 to 1 and flag 7 to 2).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace krv {

// Sets flags 1 to 50 to 0, then sets every flag named in MUVO_TRACE (its first
// 120 characters), applies its side effects (TRCACT) and sets it once more.
// Reading stops at the first integer that cannot be read; a flag number
// outside 1..50 is skipped.
void TRCENV();

// The (flag, value) pairs of a MUVO_TRACE value in order, flag numbers outside
// 1..50 left out.
std::vector<std::pair<int32_t, int32_t>> trace_settings(std::string_view text);

}  // namespace krv
