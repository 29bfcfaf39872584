// The report of an error that no caller cleared before its next call.
#include <array>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/error_state.h"
#include "platform/os/process.h"
#include "system/process/process_exit.h"

namespace krv {

void db5_report_pending_error() {
    const DbErrorState& state = db_error_state();
    std::array<char, kDbRingSlots * kDbNameFieldWidth> names{};
    std::array<int32_t, 2 * kDbRingSlots> references{};
    for (int32_t j = 0; j < kDbRingSlots; ++j) {
        const DbCallSlot& slot = state.db_call_ring.back(j);
        const std::size_t at = static_cast<std::size_t>(j);
        db_put_operation_name(slot.operation,
                              std::span<char, kDbNameFieldWidth>(names.data() + at * kDbNameFieldWidth,
                                                                 kDbNameFieldWidth));
        references[2 * at] = slot.reference[0];
        references[2 * at + 1] = slot.reference[1];
    }
    if (DbPendingErrorCallback report = db_callbacks().db_pending_error_callback) {
        report(state.db_error_code, std::string_view(names.data(), names.size()), kDbNameFieldWidth,
               references);
    }
    SYEXIT(db5_user_tracing() ? "ABORT" : "ERROR");
    // SYEXIT comes back in no-exit mode, but the call that found the error must
    // not go on to the kernel with it still pending.
    os::end_process_now(3);
}

}  // namespace krv
