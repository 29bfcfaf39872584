/*
 * Answers which databases a session has, in what order, and what right its user has on one of
 * them. For the order, session_order takes a snapshot of the slot's current databases and the
 * remaining MDB members, and DBNUM and DBPOS look up that snapshot in opposite directions. GETMOD
 * works apart from it, going from the database to its owning team and on to the user. The helpers
 * below move the current element freely, and a KeptPosition in GETMOD and session_order brings it
 * back.
 */
#include "database/project/sysdblib/database_order.h"

#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/system_codes.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kForeignProject = name_code("PROJ");
constexpr int32_t kTeamType = name_code("TEAM");
constexpr int32_t kNoSuchPosition = 1;

// The team that owns the current DB element (through its team database
// list); null when there is none.
ElementWords owning_team() {
    // Two steps are allowed, from the database to its list and from the list to the team. Each
    // reach makes the owner current, so the next read_reference climbs one level further.
    for (int climb = 0; climb < 2; ++climb) {
        const ElementWords owner = read_reference(kDbOwnerAttribute);
        if (!reach(owner)) return {};
        if (current_type() == kTeamType) return owner;
    }
    return {};
}

// The current user's SECU, raised to 2 when the user's team list names the team.
int32_t user_right(const ElementWords& team) {
    if (!reach(session_values().user)) return 0;
    int32_t right = 0;
    DGETI(kSecurity, right);
    if (take_kernel_error() != 0) right = 0;
    // A user without a team list keeps the right that SECU gave.
    if (!down_to_first(kUserTeamList)) return right;
    walk_members([&] {
        // The null test keeps an unowned database from matching an empty team reference in the
        // user's list.
        if (!is_null_reference(team) && read_reference(kTeamReference) == team) {
            right = kFreeUser;
            return false;
        }
        return true;
    });
    return right;
}

// The slot's current databases and the MDB's members; false when the slot
// cannot be read.
struct SessionOrder {
    std::vector<ElementWords> current;
    std::vector<ElementWords> others;  // the MDB's members that are not current
    bool mdb = false;
};

SessionOrder session_order(bool with_members) {
    SessionOrder order;
    const KeptPosition kept;
    if (!reach(session_values().comms)) return order;
    // Each reference takes two words, so database i lies at 2i and 2i + 1. count goes in as the
    // room for references and comes back as the number read.
    std::array<int32_t, 2 * kMaxCurrentDatabases> words{};
    int32_t count = kMaxCurrentDatabases;
    DGETFA(kSlotDatabases, words, count);
    // After a failed read no words are used and the current list stays empty, but the MDB is still
    // looked at.
    if (take_kernel_error() != 0) count = 0;
    for (int32_t i = 0; i < count; ++i) {
        order.current.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i) + 1]});
    }
    if (!with_members) return order;
    // Must be read while the slot is the current element, before reach moves to the MDB.
    const ElementWords mdb = read_reference(kSlotMdb);
    // mdb stays false here, which lets DBNUM tell a missing MDB from a list without further
    // members.
    if (!reach(mdb)) return order;
    order.mdb = true;
    walk_members([&] {
        const ElementWords member = read_reference(kDbSettingReference);
        // Members that are already current are left out, so a database does not take a second
        // position further down.
        if (std::find(order.current.begin(), order.current.end(), member) == order.current.end()) {
            order.others.push_back(member);
        }
        return true;
    });
    return order;
}

}  // namespace

void GETMOD(std::span<const int32_t, 2> database, int32_t& mode) {
    const Trace trace("sysdblib/GETMOD");
    mode = 0;
    const KeptPosition kept;
    if (!reach(database)) return;
    std::array<int32_t, 3> project{};
    int32_t count = 3;
    DGETIA(kForeignProject, project, count);
    // All three values must be read for the database to count as foreign; otherwise the right
    // comes from team and user.
    if (take_kernel_error() == 0 && count == 3) {
        mode = 1;
        return;
    }
    // Needs the database as current element, so it runs before user_right moves to the user.
    const ElementWords team = owning_team();
    mode = user_right(team);
}

void DBNUM(int32_t position, ElementWords& database, bool& found, int32_t& error) {
    const Trace trace("sysdblib/DBNUM");
    database = {};
    found = false;
    error = 0;
    if (position < 1) {
        error = kNoSuchPosition;
        return;
    }
    const auto p = static_cast<std::size_t>(position);
    const SessionOrder order = session_order(true);
    // With 3 current databases and 2 others, position 2 gives current[1] with found true, position
    // 5 gives others[1] with found false, and position 6 is error 1.
    if (p <= order.current.size()) {
        database = order.current[p - 1];
        found = true;
        return;
    }
    const std::size_t later = p - order.current.size();
    if (!order.mdb || later > order.others.size()) {
        error = kNoSuchPosition;
        return;
    }
    // found is still false from the start, which marks the database as listed but not current.
    database = order.others[later - 1];
}

void DBPOS(std::span<const int32_t, 2> database, int32_t& position, bool& found) {
    const Trace trace("sysdblib/DBPOS");
    position = 0;
    found = false;
    const ElementWords sought{database[0], database[1]};
    const SessionOrder order = session_order(true);
    if (const auto at = std::find(order.current.begin(), order.current.end(), sought); at != order.current.end()) {
        position = static_cast<int32_t>(at - order.current.begin()) + 1;
        found = true;
        return;
    }
    // Unlike DBNUM, found is true for these later members too. With 3 current databases, others[1]
    // gives 3 + 1 + 1 = 5, the position DBNUM resolves to the same database.
    if (const auto at = std::find(order.others.begin(), order.others.end(), sought); at != order.others.end()) {
        position = static_cast<int32_t>(order.current.size() + static_cast<std::size_t>(at - order.others.begin())) + 1;
        found = true;
    }
}

}  // namespace krv
