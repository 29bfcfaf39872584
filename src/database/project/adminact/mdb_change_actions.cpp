// CURRNT, DEFER and EXCHGE: which databases of the session's MDB are current,
// in which order, and which are deferred, changed through the MDB set-up on
// the session's slot (they take effect when the MDB is next opened).
#include <cstdint>
#include <string>

#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/database_order.h"
#include "database/project/sysdblib/kept_position.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kChangeModule = 39;
constexpr int32_t kBadPosition = 4;
constexpr int32_t kNothingThere = 20;
constexpr int32_t kNotCurrent = 11;
constexpr int32_t kNotInMdb = 16;
constexpr int32_t kBothCurrent = 17;
constexpr int32_t kHighestPosition = 300;

// The database at the position of the session's order, as the command reads
// it; false, the command abandoned, when the position is outside 1 to the
// highest or holds nothing.
bool database_at(int32_t highest, ElementWords& database, bool& current) {
    const int32_t position = TKVALI();
    if (position < 1 || position > highest) {
        const std::string typed = std::to_string(position);
        MRSNCH(1, typed, static_cast<int32_t>(typed.size()));
        refuse_command(kChangeModule, kBadPosition);
        return false;
    }
    int32_t error = 0;
    DBNUM(position, database, current, error);
    take_kernel_error();
    if (error == 0) return true;
    MRSINT(1, position);
    refuse_command(kChangeModule, kNothingThere);
    return false;
}

// The set-up's refusal as a message of module 39.
void refused(int32_t number, int32_t position) {
    take_kernel_error();
    MRSINT(1, position);
    refuse_command(kChangeModule, number > 0 ? number : kNotCurrent);
}

}  // namespace

void CURRNT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/CURRNT");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2: {
            bool current = false;
            // Any positive position: the order holds the MDB's deferred
            // databases after its current ones.
            database_at(INT32_MAX, state.database, current);
            return;
        }
        case 3: {
            const int32_t position = TKVALI();
            int32_t number = 0;
            CURRDB(state.database, position, number);
            if (number != 0) refused(number, position);
            return;
        }
        default: CHDB(state.database); return;
    }
}

void DEFER(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/DEFER");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2: {
            bool current = false;
            database_at(kHighestPosition, state.database, current);
            return;
        }
        case 3: {
            int32_t number = 0;
            DEFEDB(state.database, number);
            if (number != 0) refused(kNotCurrent, 0);
            return;
        }
        default: CHDB(state.database); return;
    }
}

void EXCHGE(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/EXCHGE");
    AdministrationRecord& state = administration_state();
    const auto by_name = [&](std::size_t which) {
        if (!CHDB(state.exchange[which])) return;
        int32_t position = 0;
        bool current = false;
        DBPOS(state.exchange[which], position, current);
        if (position == 0) return refuse_command(kChangeModule, kNotInMdb);
        state.exchange_position[which] = position;
        state.exchange_current[which] = current;
    };
    const auto by_position = [&](std::size_t which) {
        bool current = false;
        if (!database_at(kHighestPosition, state.exchange[which], current)) return;
        state.exchange_position[which] = TKVALI();
        state.exchange_current[which] = current;
    };
    switch (step) {
        case 2: return by_position(0);
        case 3: return by_name(1);
        case 4: return by_position(1);
        case 5: {
            const bool a_current = state.exchange_current[0];
            const bool b_current = state.exchange_current[1];
            if (a_current == b_current) return refuse_command(kChangeModule, a_current ? kBothCurrent : kNotCurrent);
            // The deferred one takes the current one's place.
            const std::size_t leaving = a_current ? 0 : 1;
            const std::size_t coming = 1 - leaving;
            int32_t number = 0;
            DEFEDB(state.exchange[leaving], number);
            if (number == 0) CURRDB(state.exchange[coming], state.exchange_position[leaving], number);
            if (number != 0) refused(number, state.exchange_position[leaving]);
            return;
        }
        default: return by_name(0);
    }
}

}  // namespace krv
