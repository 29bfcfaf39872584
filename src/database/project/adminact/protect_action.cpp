// PROTCT: the open mode the session allows for one of its current databases,
// kept in the slot's mode array; never more than the user's right over it.
#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kProtectModule = 39;
constexpr int32_t kStepUnknown = 2;
constexpr int32_t kRightTooLow = 6;
constexpr int32_t kNotCurrentDatabase = 11;

void choose_database(AdministrationRecord& state) {
    if (!CHDB(state.database)) return;
    SlotDatabases current;
    {
        const KeptPosition kept;
        GOCOMM();
        if (take_kernel_error() == 0) current = current_slot_databases();
    }
    const auto found = std::find(current.databases.begin(), current.databases.end(), state.database);
    if (found == current.databases.end()) return refuse_command(kProtectModule, kNotCurrentDatabase);
    state.protect_position = static_cast<int32_t>(found - current.databases.begin()) + 1;
}

void set_mode(AdministrationRecord& state, int32_t mode) {
    int32_t right = 0;
    GETMOD(state.database, right);
    if (right < mode) return refuse_command(kProtectModule, kRightTooLow);
    state.protect_mode = mode;
    const KeptPosition kept;
    if (!DBMODE(kCommsDbno, "SHARE", "PROTCT")) MDBERR();
    GOCOMM();
    if (take_kernel_error() == 0) {
        std::array<int32_t, kMaxSlotDatabases> modes{};
        int32_t count = kMaxSlotDatabases;
        DGETIA(kSlotModes, modes, count);
        if (take_kernel_error() != 0) count = 0;
        count = std::clamp(count, 0, kMaxSlotDatabases);
        if (state.protect_position >= 1 && state.protect_position <= count) {
            modes[static_cast<std::size_t>(state.protect_position - 1)] = mode;
            DPUTIA(kSlotModes, modes, count);
            take_kernel_error();
        }
    }
    if (!DBMODE(kCommsDbno, "READ", "PROTCT")) MDBERR();
}

}  // namespace

void PROTCT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/PROTCT");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 1:
        case 6: return;
        case 2: return choose_database(state);
        case 3: return set_mode(state, 2);
        case 4: return set_mode(state, 1);
        case 5: return set_mode(state, 0);
        default:
            take_kernel_error();
            return refuse_command(kProtectModule, kStepUnknown);
    }
}

}  // namespace krv
