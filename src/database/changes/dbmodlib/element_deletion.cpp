// Deleting elements: the checks and the module's notice before a deletion,
// the deletion of a hierarchy bottom-up in the kernel, the back-references
// of a deleted nozzle, ranges of members, and the purge of list entries that
// no longer lead to an element.
#include <array>
#include <span>

#include "database/access/attribute_rules.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbmodlib/modification_state.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kModule = 41;
constexpr int32_t kWorldNotDeleted = 853;
constexpr int32_t kModuleVetoed = 857;
constexpr int32_t kFirstContainer = name_code("GROU");
constexpr int32_t kSecondContainer = name_code("GPWL");
constexpr int32_t kBackReferencing = name_code("NOZZ");
constexpr int32_t kForwardReference = name_code("CREF");
constexpr std::array<int32_t, 2> kBackReferences{name_code("HREF"), name_code("TREF")};
constexpr int32_t kOwnerAttribute = name_code("OWNER");
constexpr int32_t kLock = name_code("LOCK");
// Kernel answers of a move down to a member that cannot be entered.
constexpr std::array<int32_t, 3> kUnenterable{41, 10, 38};
constexpr int32_t kDanglingEntry = 10;
// Check errors from this number on are claim refusals.
constexpr int32_t kFirstClaimRefusal = 600;

using Trace = RoutineTrace<kOrientationFlag>;

bool failed() {
    if (db_last_error() == 0) return false;
    db_clear_error();
    return true;
}

bool unenterable(int32_t code) {
    for (int32_t c : kUnenterable) {
        if (c == code) return true;
    }
    return false;
}

void print_status(int32_t status) {
    if (status != 0 && status != kModuleVetoed) MOLMES(status);
}

}  // namespace

void ELDEL(int32_t type, int32_t& status) {
    const Trace trace("dbmodlib/ELDEL");
    if (type == kWorldType) {
        status = kWorldNotDeleted;
        return;
    }
    if (!LGDEL(type)) {
        status = kModuleVetoed;
        return;
    }
    if (!BTSALL(kCheckDeletion, false)) {
        status = modification_checks().kept_message;
        return;
    }
    int32_t position = 0;
    {
        const DB_StackGuard guard;
        int32_t climbed = 0;
        CRETUR(climbed);
        int32_t state = 0;
        if (climbed == 0) DLOCN(state, position);
        db_clear_error();
    }
    SCDEL(current_reference(), type);
    // The module's plugs have seen the element whole; now it goes, with
    // everything it owns.
    CDELET();
    if (position > 0) {
        if (db_move_down(kDbDirectionFromStart, position) != 0) DRETUR();
        db_clear_error();
    }
    PURGE();
    status = 0;
}

void CEDEL(int32_t type, bool& done) {
    const Trace trace("dbmodlib/CEDEL");
    done = false;
    if (type == kWorldType) {
        ERROR(kModule, 80, true);
        return;
    }
    int32_t status = 0;
    ELDEL(type, status);
    print_status(status);
    done = status == 0;
}

void CDELET() {
    const Trace trace("dbmodlib/CDELET");
    const ElementRef top = current_reference();
    for (;;) {
        // From the start of the current list (an element without one has no
        // member to enter).
        const ElementRef here = current_reference();
        db_move_down(kDbDirectionFromStart, 1);
        const int32_t answer = db_last_error();
        if (unenterable(answer)) {
            // An entry that leads nowhere is taken out of the list.
            db_clear_error();
            DREMOV();
            db_clear_error();
            continue;
        }
        if (answer != 0) {
            // No further member: the element goes.
            db_clear_error();
            const int32_t type = current_element_type();
            if (type == kBackReferencing) NZRFDE(here);
            bool removed = true;
            SARRML(here, type, removed);
            db_clear_error();
            DDELET();
            if (const int32_t code = db_last_error(); code != 0) {
                db_clear_error();
                go_to_reference(top);
                MRSINT(1, code);
                MRSREF(1, here);
                ERROR(kModule, 202, true);
                return;
            }
            if (here == top) return;
            continue;
        }
        // A member was entered: owned members are deleted depth first, an
        // included one is only detached.
        int32_t type = 0;
        DGETI(kTypeAttribute, type);
        std::array<int32_t, 2> owner{};
        if (db_last_error() == 0) DGETF(kOwnerAttribute, owner);
        if (failed() || owner != here) {
            // Back at the list, whose position lies on the member.
            DRETUR();
            if (failed()) go_to_reference(here);
            DREMOV();
            db_clear_error();
        }
    }
}

void NZRFDE(std::span<const int32_t, 2> nozzle) {
    const Trace trace("dbmodlib/NZRFDE");
    const DB_StackGuard guard;
    if (!go_to_reference(nozzle)) {
        db_clear_error();
        return;
    }
    std::array<int32_t, 2> referenced{};
    DGETF(kForwardReference, referenced);
    if (failed() || is_null_reference(referenced)) return;
    if (!go_to_reference(referenced)) {
        db_clear_error();
        return;
    }
    if (!BTSELE(kBackReferences[0], false) && modification_checks().kept_message < kFirstClaimRefusal) {
        MOLMES(125);
        MRSREF(1, referenced);
        MRSREF(2, nozzle);
        MSSAGE(kModule, 248, true);
        return;
    }
    for (int32_t attribute : kBackReferences) {
        std::array<int32_t, 2> back{};
        DGETF(attribute, back);
        if (!failed() && back[0] == nozzle[0] && back[1] == nozzle[1]) {
            constexpr std::array<int32_t, 2> kNull{};
            DPUTF(attribute, kNull);
        }
    }
    db_clear_error();
}

void PURGE() {
    const Trace trace("dbmodlib/PURGE");
    const DB_StackGuard guard;
    GCWORL();
    db_clear_error();
    for (;;) {
        db_move_down(kDbDirectionForward, 1);
        const int32_t answer = db_last_error();
        if (answer == 0) {
            const int32_t type = current_element_type();
            if (type != kFirstContainer && type != kSecondContainer) DRETUR();
            db_clear_error();
            continue;
        }
        db_clear_error();
        if (answer == kDanglingEntry) {
            if (logical_is_set(kLock)) {
                MRSREF(1, current_reference());
                MSSAGE(kModule, 99, true);
            }
            DREMOV();
            db_clear_error();
            DBEFOR();
            db_clear_error();
            continue;
        }
        DRETUR();
        if (failed()) break;
    }
    db_clear_error();
}

void LISDEL(int32_t start, int32_t count, bool& done) {
    const Trace trace("dbmodlib/LISDEL");
    done = false;
    if (!BTSELE(kCheckMemberList, true)) return;
    done = true;
    const bool container = current_element_type() == kFirstContainer;
    db_move_down(kDbDirectionFromStart, start);
    int32_t handled = 0;
    while (!failed()) {
        bool deleted = false;
        if (container) {
            // A member of a group is only included there: it leaves the list
            // and is deleted where it is owned.
            const ElementRef member = current_reference();
            DRETUR();
            DREMOV();
            db_clear_error();
            {
                const DB_StackGuard guard;
                int32_t status = 0;
                if (go_to_reference(member)) ELDEL(current_element_type(), status);
                else status = 152;
                print_status(status);
                deleted = status == 0;
            }
            if (!deleted) {
                DINSER(kDbDirectionBackward, member);
                db_clear_error();
                DRETUR();
                db_clear_error();
            }
        } else {
            int32_t status = 0;
            ELDEL(current_element_type(), status);
            print_status(status);
            deleted = status == 0;
            if (!deleted) DRETUR();
            db_clear_error();
        }
        ++handled;
        if (count != 0 && handled >= count) break;
        if (deleted) db_move_down(kDbDirectionAtPosition, 0);
        else db_move_down(kDbDirectionForward, 1);
    }
    db_clear_error();
}

}  // namespace krv
