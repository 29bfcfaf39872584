/*
 * Keeps one list of trace lines for the whole process, which the recording callback appends to and
 * the tests read back and clear.
 */
#include "kernel_test_support.h"

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "tests/database/kernel/control/control_resets.h"
#include "tests/database/kernel/interface/interface_resets.h"

namespace krv::testing {

std::vector<KernelTraceLine>& kernel_trace_lines() {
    static std::vector<KernelTraceLine> lines;
    return lines;
}

void record_kernel_trace(int32_t phase, std::string_view text, std::span<const int32_t> data) {
    // Text and words are copied, since the views need not outlive the call.
    kernel_trace_lines().push_back({phase, std::string(text), {data.begin(), data.end()}});
}

void reset_kernel_state() {
    reset_db_error_state();
    reset_db_callbacks();
    db5_clear_tracing();
    reset_db5_control();
    // Cleared last, so lines traced by the resets above go too.
    kernel_trace_lines().clear();
}

}  // namespace krv::testing
