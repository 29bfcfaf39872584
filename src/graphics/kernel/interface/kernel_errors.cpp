// The kernel's error queue, its report through the error callback, and the
// handler of the kernel area's errors.
#include <algorithm>
#include <string>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kAreaError = 200;
constexpr int32_t kStaleAreaStatus = 201;

// Slot 10 names the routine concerned, or is blank in trace mode, where the
// trace call has named it already.
void name_routine_in_last_slot() {
    KernelState& k = kernel_state();
    if ((k.trace_word & 1) != 0) {
        put_padded(kernel_error_text(kKernelErrorSlots), "");
    } else {
        GKRNAM(kernel_error_text(kKernelErrorSlots));
    }
}

void report(int32_t count) {
    KernelState& k = kernel_state();
    if (k.callback != nullptr) {
        k.callback(k.error_texts, kKernelErrorTextLength, kKernelErrorSlots, count, k.error_pairs);
    }
}

}  // namespace

KernelState& kernel_state() {
    static KernelState state;
    return state;
}

std::span<char> kernel_error_text(int32_t slot) {
    return std::span<char>(kernel_state().error_texts)
        .subspan(static_cast<std::size_t>(slot - 1) * kKernelErrorTextLength, kKernelErrorTextLength);
}

void GKERR(int32_t code, int32_t severity, std::string_view text) {
    KernelState& k = kernel_state();
    k.maximum_severity = std::max(k.maximum_severity, severity);
    if (k.error_count < kKernelErrorSlots) {
        const auto at = static_cast<std::size_t>(2 * k.error_count);
        k.error_pairs[at] = code;
        k.error_pairs[at + 1] = severity;
        ++k.error_count;
        put_padded(kernel_error_text(k.error_count), text);
    }
    if (severity >= kKernelFatal) {
        name_routine_in_last_slot();
        report(k.error_count);
    }
}

void GKEXIT() {
    KernelState& k = kernel_state();
    if (k.error_count == 0) {
        k.committed_state = k.new_state;
        return;
    }
    name_routine_in_last_slot();
    if (k.maximum_severity <= 0) k.committed_state = k.new_state;
    const int32_t count = k.error_count;
    // Cleared before the call: a callback that reaches the kernel again
    // starts from an empty queue.
    k.error_count = 0;
    k.maximum_severity = 0;
    report(count);
}

void GKAERR(int32_t /*routine*/, int32_t error, std::string_view message) {
    KernelState& k = kernel_state();
    if (k.area_error_mode == kAreaErrorsTolerant) {
        k.last_area_status = error;
        GKERR(kAreaError, kKernelFails, message);
    } else {
        GKERR(kAreaError, kKernelFatal, message);
    }
}

void GKATOL() {
    KernelState& k = kernel_state();
    if (k.last_area_status != kNoAreaStatus) {
        std::string number = std::to_string(k.last_area_status);
        if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
        GKERR(kStaleAreaStatus, kKernelFatal, number);
    }
    k.area_error_mode = kAreaErrorsTolerant;
}

bool GKATND() {
    KernelState& k = kernel_state();
    const bool met = k.last_area_status != kNoAreaStatus;
    k.last_area_status = kNoAreaStatus;
    k.area_error_mode = kAreaErrorsNormal;
    return met;
}

}  // namespace krv
