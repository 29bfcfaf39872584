#pragma once
// What the control layer's tests share: the trace callback's record and a
// fresh kernel state for each test.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv::testing {

struct KernelTraceLine {
    int32_t phase;
    std::string text;
    std::vector<int32_t> data;
};

// Every line the kernel traced since the last reset.
std::vector<KernelTraceLine>& kernel_trace_lines();

// The trace callback that fills kernel_trace_lines.
void record_kernel_trace(int32_t phase, std::string_view text, std::span<const int32_t> data);

// No error, no callbacks, no tracing, an empty control record and no trace
// line recorded.
void reset_kernel_state();

}  // namespace krv::testing
