// The permission check over a whole hierarchy, its claims, and the lock of
// a hierarchy.
#include <array>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claim/claim_walks.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodlib/modification_state.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/modification_checks.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

constexpr int32_t kNoFurtherMember5 = 5;
constexpr int32_t kNoFurtherMember6 = 6;
constexpr int32_t kAboveTheStart = 13;
constexpr int32_t kNotWritableModule = 41;
constexpr int32_t kNotWritableMessage = 54;

bool element_passes(int32_t code, int32_t& message) {
    if (code != kLockAttributeCode) {
        int32_t lock = 0;
        DGETL(kLockAttributeCode, lock);
        const bool is_locked = db_last_error() == 0 && (lock & 1) != 0;
        db_clear_error();
        if (is_locked) {
            MRSREF(1, current_reference());
            message = kCheckLocked;
            return false;
        }
    }
    int32_t refusal = 0;
    if (BTSDAC(code, refusal) || refusal == kCheckNotOfType) return true;
    message = refusal;
    return false;
}

}  // namespace

bool BTSALL(int32_t code, bool report) { return BTSAL2(code, true, report); }

bool BTSAL2(int32_t code, bool check_claims, bool report) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BTSAL2");
    BPSETE(0);
    if (!database_writable()) return check_refused(kCheckNotWritable, report);
    int32_t message = 0;
    {
        const DB_StackGuard guard;
        DDEST(-1);
        DBEFOR();
        db_clear_error();
        if (!element_passes(code, message)) return check_refused(message, report);
        for (;;) {
            int32_t type = 0;
            int32_t status = 0;
            XTREEG(type, status);
            db_clear_error();
            if (status == 1) break;
            if (!element_passes(code, message)) return check_refused(message, report);
        }
    }
    if (BTSCL2(check_claims, message)) return true;
    return check_refused(message, report);
}

bool BTSCLM(int32_t& message) { return BTSCL2(true, message); }

bool BTSCL2(bool claim, int32_t& message) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BTSCL2");
    message = 0;
    if (!database_needs_claims()) return true;
    const ElementRef start = current_reference();
    if (CLMTSH(start) || !claim) return true;
    MRSREF(1, start);
    if (database_property(kDbClaimModeProperty) != kImplicitClaims) {
        message = kCheckNotClaimed;
        return false;
    }
    const bool claimed = test_primary_hierarchy(start, [](bool /*start*/) {
        return CLMTES(false) || MDBICL(current_reference(), 1) != 0;
    });
    if (claimed) return true;
    MDBERR();
    MRSREF(1, start);
    message = kCheckHierarchyNotClaimed;
    return false;
}

void LOCKTR(int32_t value, int32_t type_filter) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/LOCKTR");
    if (!database_writable()) {
        PRMESS(kNotWritableModule, kNotWritableMessage);
        return;
    }
    {
        const DB_StackGuard guard;
        DDEST(-1);
        DBEFOR();
        db_clear_error();
        for (;;) {
            DFIND(kDbDirectionForward, 1);
            const int32_t moved = db_last_error();
            if (moved == 0) continue;
            db_clear_error();
            if (moved != kNoFurtherMember5 && moved != kNoFurtherMember6) break;
            const int32_t type = current_element_type();
            if (type_filter == kAnyElementType || type_filter == type) {
                bool ok = false;
                BPUTL(kLockAttributeCode, value, current_reference(), type, ok);
            }
            DRETUR();
            const int32_t returned = db_last_error();
            db_clear_error();
            if (returned != 0) break;
        }
    }
    BTSINI();
}

}  // namespace krv
