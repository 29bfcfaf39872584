// QMON and QACTIV: the queries of users, databases, MDBs, teams, macros and
// copies, and the number of active sessions, appended to the query buffer.
#include <array>
#include <string>
#include <vector>

#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "module/sp/token_accessors.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kFreeUser = 2;
constexpr std::size_t kUserTeamRoom = 1001;

bool project_set() {
    if (UQSETP()) return true;
    refuse_command(43, 251);
    return false;
}

// The SECU of the current user; -1 when the user cannot be reached.
int32_t user_security() {
    const KeptPosition kept;
    GOUSER();
    if (take_kernel_error() != 0) return -1;
    return current_integer(name_code("SECU"));
}

void current_user_name() {
    QADMSQ(151, 39);
    std::array<char, kSlotTextLength> user{};
    int32_t length = 0;
    UQUSER(user, length);
    const std::string_view stored = trim_right(view_of(user).substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kSlotTextLength))));
    QADCHS(printed_name(NamedElement::user, stored));
}

// A reference of the session's slot; null without one.
ElementWords slot_reference(int32_t attribute) {
    const KeptPosition kept;
    if (is_null_reference(session_values().comms)) return {};
    GOCOMM();
    if (take_kernel_error() != 0) return {};
    return read_reference(attribute);
}

void slot_mdb_name() {
    QADMSQ(153, 39);
    const std::string name = listing::stored_name_of(slot_reference(kSlotMdb));
    if (name.empty()) QADMSG(106, 24);
    else QADCHS(name);
}

void user_teams() {
    {
        const KeptPosition kept;
        GOUSER();
        if (take_kernel_error() != 0) return refuse_command(43, 259);
    }
    QADMSQ(152, 39);
    std::vector<int32_t> words(2 * kUserTeamRoom);
    int32_t count = 0;
    int32_t error = 0;
    TEAMLS(session_values().user, name_code("USER"), words, count, error);
    for (const ElementWords& team : listing::references_of(words, count)) {
        QADCHS(listing::name_less(team, 2));
        QADAS1(' ');
    }
    QADNL();
}

void stamp_name() {
    QADMSQ(172, 39);
    const std::string name = listing::stored_name_of(slot_reference(name_code("MSTAMP")));
    if (name.empty()) QADMSG(106, 24);
    else QADCHS(name);
}

}  // namespace

void QMON(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/QMON");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2: CHUSR(state.user); return;
        case 3: CHDB(state.database); return;
        case 4: CHMDB(state.mdb); return;
        case 5: CHTEAM(state.team); return;
        case 6: return current_user_name();
        case 7: return slot_mdb_name();
        case 8: return user_teams();
        case 9: case 30: return set_option(state, "ALL");
        case 10: return set_option(state, "ACCESS");
        case 11: return set_option(state, "TEAM");
        case 12:
            if (user_security() < kFreeUser) return refuse_command(1, 251);
            return set_option(state, "PASS");
        case 13: return QUUSER(state.user, state.option);
        case 14: return set_option(state, "TYPE");
        case 15: return set_option(state, "MDBS");
        case 16: return QUDB(state.option, state.database);
        case 17: case 26: return set_option(state, "FILE");
        case 18: return set_option(state, "NUMBER");
        case 19: return set_option(state, "SIZE");
        case 20: return QUMDB(state.option, state.mdb);
        case 21: return set_option(state, "CURRENT");
        case 22: return set_option(state, "DEFERRED");
        case 23: return QCOPY(state.database);
        case 24: return set_option(state, "DESC");
        case 25: state.macro_number = TKVALI(); return;
        case 27: {
            int32_t status = 0;
            QUMAC(state.macro_number, state.option, status);
            if (status != 0) refuse_command(43, status);
            return;
        }
        case 28: return set_option(state, "FROM");
        case 29: return set_option(state, "TO");
        case 31: return QUTEAM(state.team, state.option);
        // Nothing in this module remembers a current team, MDB or further
        // element.
        case 32: case 36: case 38: case 40: QADMSG(106, 24); return;
        case 33: return set_option(state, "FOREIGN");
        case 34: return set_option(state, "CLAIM");
        case 37: return set_option(state, "PRIMARY");
        case 35:
            if (!UQSETU()) refuse_command(43, 259);
            return;
        case 39: return;
        case 41: return stamp_name();
        default: project_set(); return;
    }
}

void QACTIV(int32_t& /*step*/) {
    const RoutineTrace<kActionsFlag> trace("adminact/QACTIV");
    if (!project_set()) return;
    // The slots as the other sessions have left them since this one last
    // read the comms database.
    static_cast<void>(GETDB(kCommsDatabase));
    int32_t active = 0;
    int32_t unused = 0;
    int32_t error = 0;
    GTUINF(active, unused, error);
    QADMSQ(191, 43);
    QADI1(active);
    QADNL();
}

}  // namespace krv
