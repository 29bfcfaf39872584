// Whether an element is claimed here, may be claimed or released, and who
// holds its claim.
#include <array>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claim/claim_walks.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/session_queries.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Element = std::span<const int32_t, 2>;

bool writable_with_claims() { return database_writable() && database_needs_claims(); }

// A primary element without a name cannot be claimed in a controlled
// database, whose claims go by name.
bool unnamed_in_controlled() {
    // Testing for access 0 is enough only because callers have already passed
    // database_needs_claims: if the database is not multiwrite, it must be controlled. The primary
    // element must be current, since its name is the one read.
    return database_property(kDbAccessProperty) == 0 && current_element_unnamed();
}

// The element was not changed in the work since it was claimed.
bool unchanged_in_work() {
    // A read that fails counts as changed, so the claim is not released on doubt.
    std::array<int32_t, 1> sessions{};
    int32_t count = 1;
    DCMELS(sessions, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return false;
    }
    // One word of room is enough: an empty list means no change, and a first session of 0 stands
    // for the current work.
    return count < 1 || sessions[0] != 0;
}

// The members of the current element that are not primary, and theirs, in
// turn; primary members carry claims of their own.
bool members_unchanged_in_work() {
    // Each member is current while the lambda runs, so the recursive call goes through that
    // member's own members. A primary member answers true at once and is not entered.
    return each_member([] {
        return primary_type(current_element_type()) || (unchanged_in_work() && members_unchanged_in_work());
    });
}

}  // namespace

// The default answer is returned only for an unnamed primary element in a controlled database;
// every other obstacle gives false.
bool CLMTES(bool default_answer) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMTES");
    if (!writable_with_claims()) return false;
    const DB_StackGuard guard;
    if (!climb_to_primary()) return false;
    if (unnamed_in_controlled()) return default_answer;
    int32_t holder = 0;
    return claim_table_entry(current_reference(), holder);
}

bool CLMPOS(Element element) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMPOS");
    const DB_StackGuard guard;
    if (!go_to_reference(element) || !writable_with_claims()) return false;
    if (!climb_to_primary() || unnamed_in_controlled()) return false;
    bool possible = true;
    walk_extract_claims(current_reference(), [&](int32_t holder, int32_t /*extract*/, int32_t came_from) {
        // Only the nearest entry decides, and without any entry the claim is possible. If extract
        // 5 has no entry and its parent 2 holds -5, the parent's claim is on behalf of 5 and is no
        // obstacle; -7 there means that another extract has it.
        possible = holder == 0 || holder == -came_from;
        return true;
    });
    return possible;
}

bool CLMTSH(Element element) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMTSH");
    return test_primary_hierarchy(element, [](bool /*start*/) { return CLMTES(false); });
}

// CLMTES comes first because an element already claimed here need not be claimable again.
bool CLMPSH(Element element) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMPSH");
    return test_primary_hierarchy(element, [](bool /*start*/) { return CLMTES(false) || CLMPOS(current_reference()); });
}

// CLMTES also checks that the database is writable. It climbs under its own guard, so the primary
// element reached here is still current for the two tests of changes that follow.
bool UNCLPS(Element element) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/UNCLPS");
    if (!database_needs_claims()) return false;
    const DB_StackGuard guard;
    if (!go_to_reference(element) || !climb_to_primary() || !CLMTES(false)) return false;
    return unchanged_in_work() && members_unchanged_in_work();
}

bool UNCLPH(Element element) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/UNCLPH");
    return test_primary_hierarchy(element, [](bool start) {
        // Members not claimed here have nothing to release.
        return (!start && !CLMTES(false)) || UNCLPS(current_reference());
    });
}

// When there is no primary element, status is 1 and the reference returned is a default one. The
// guard undoes the climb on return.
void PRMOWN(std::span<int32_t, 2> element, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/PRMOWN");
    const DB_StackGuard guard;
    status = climb_to_primary() ? 0 : 1;
    const ElementRef primary = status == 0 ? current_reference() : ElementRef{};
    element[0] = primary[0];
    element[1] = primary[1];
}

void CLUSER(Element element, int32_t& slot, int32_t& extract) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLUSER");
    slot = 0;
    extract = 0;
    const DB_StackGuard guard;
    if (!go_to_reference(element)) return;
    // A claim held here needs no walk: the answer is this session's own number and its extract.
    if (CLMTES(false)) {
        slot = UQRNUM();
        extract = database_property(kDbExtractProperty);
        return;
    }
    // Databases that are not multiwrite are not searched, and both results stay 0.
    if (!climb_to_primary() || database_property(kDbAccessProperty) != 1) return;
    const int32_t own = database_property(kDbExtractProperty);
    walk_extract_claims(current_reference(), [&](int32_t holder, int32_t read, int32_t /*came_from*/) {
        // The sign of the holder tells its kind. A holder of 12 read in extract 3 gives slot 12
        // and extract 3; a holder of -4 gives slot 0 and extract 4. A zero entry names the extract
        // only when it was read in a parent, so one in the own extract leaves both results 0.
        if (holder > 0) {
            slot = holder;
            extract = read;
        } else if (holder < 0) {
            extract = -holder;
        } else if (read != own) {
            extract = read;
        }
        return true;
    });
}

}  // namespace krv
