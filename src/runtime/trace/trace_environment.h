#pragma once
// Trace flags from the environment: MUVO_TRACE holds pairs of a flag number
// and a value ("3 1 7 2" sets flag 3 to 1 and flag 7 to 2).
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace krv {

// The input processor's trace-flag change hook (CIFLAG): the one-time action
// a flag's new value brings (the file layer's debug output, listings of open
// files and memory use, the kernel's trace mask). The module installs it at
// start-up; without one a flag brings nothing beyond its value.
using TraceFlagChange = void (*)(int32_t flag, int32_t old_value, int32_t& value);
void set_trace_flag_change(TraceFlagChange change);

// Sets flags 1 to 50 to 0, then sets every flag named in MUVO_TRACE (its first
// 120 characters), runs the change hook for it with an old value of 0 and
// sets it once more to the value named, whatever the hook made of it.
// Reading stops at the first integer that cannot be read; a flag number
// outside 1..50 is skipped.
void TRCENV();

// The (flag, value) pairs of a MUVO_TRACE value in order, flag numbers outside
// 1..50 left out.
std::vector<std::pair<int32_t, int32_t>> trace_settings(std::string_view text);

}  // namespace krv
