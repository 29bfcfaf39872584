// Stand-ins for the kernel's control layer until the kernel is built: the
// configuration reads the trace switches, checks the user name and keeps the
// callbacks (there are no layers to start yet, so every parameter is taken as
// it comes), and the pending-error report is complete, since the call frame
// relies on it.
#include <array>
#include <optional>
#include <string>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/error_state.h"
#include "platform/os/environment.h"
#include "platform/os/process.h"
#include "system/process/process_exit.h"

namespace krv {
namespace {

constexpr std::size_t kUserNameLimit = 44;
constexpr int32_t kUserNameTooLong = 537;

// The switch that each character of DB_TRACE and each bit of a trace mask sets.
struct TraceSwitchKey {
    char character;
    int32_t bit;
    int32_t trace_switch;
};
constexpr std::array<TraceSwitchKey, 12> kTraceSwitchKeys{{
    {'U', 0x1, 0},
    {'1', 0x10, 1},
    {'2', 0x20, 2},
    {'3', 0x40, 3},
    {'4', 0x80, 4},
    {'5', 0x100, 5},
    {'6', 0x200, 6},
    {'B', 0x1000, 9},
    {'M', 0x2000, 10},
    {'S', 0x4000, 11},
    {'L', 0x8000, 12},
    {'W', 0x10000, 13},
}};

void set_switches(int32_t first, int32_t last) {
    Db5Tracing& tracing = db5_tracing();
    for (int32_t n = first; n <= last; ++n) tracing.switches[static_cast<std::size_t>(n)] = true;
    tracing.tracing_on = true;
}

void clear_switches() { db5_tracing() = Db5Tracing{}; }

}  // namespace

void db5_set_tracing(int32_t mask) {
    switch (mask) {
        case 0:
            clear_switches();
            return;
        case 1:
            set_switches(0, 0);
            return;
        case 2:
            set_switches(0, 6);
            return;
        default:
            for (const TraceSwitchKey& key : kTraceSwitchKeys) {
                if ((mask & key.bit) != 0) set_switches(key.trace_switch, key.trace_switch);
            }
    }
}

void db5_set_tracing_from_text(std::string_view text) {
    if (text == "ALL") {
        set_switches(0, 5);
    } else if (text == "USER") {
        set_switches(0, 0);
    } else {
        for (const TraceSwitchKey& key : kTraceSwitchKeys) {
            if (text.find(key.character) != std::string_view::npos) {
                set_switches(key.trace_switch, key.trace_switch);
            }
        }
    }
}

bool db5_configure(std::span<const int32_t> /*keys*/, std::span<const int32_t> /*values*/,
                   int32_t /*count*/, std::string_view user_name, int32_t /*user_number*/,
                   DbTraceCallback trace, DbPendingErrorCallback pending_error,
                   DbDiscFullCallback disc_full) {
    clear_switches();
    if (const std::optional<std::string> setting = os::get_environment("DB_TRACE")) {
        db5_set_tracing_from_text(*setting);
    }
    if (user_name.size() > kUserNameLimit) {
        db_set_error(kUserNameTooLong);
        return false;
    }
    DbCallbacks& callbacks = db_callbacks();
    callbacks.db_trace_callback = trace;
    callbacks.db_pending_error_callback = pending_error;
    callbacks.db_disc_full_callback = disc_full;
    return true;
}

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
