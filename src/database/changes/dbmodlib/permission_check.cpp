// May the current element be changed: access control, the write mode, the
// lock and the claim, in that order, with the last element that passed
// remembered.
#include <algorithm>
#include <array>

#include "database/changes/access_control.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/claims.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbmodlib/modification_state.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/bridges/database_bridges.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Attributes outside access control besides the special codes.
constexpr std::array<int32_t, 4> kExemptAttributes = {name_code("INVMAP"), name_code("DBMO"), name_code("UCURD"),
                                                      name_code("MEMB")};
constexpr int32_t kNotOfTypeModule = 41;
constexpr int32_t kNotOfTypeMessage = 232;

// Only the lowest bit counts: a value of 3 is locked, 2 is not. A lock that cannot be read counts
// as not locked, and its error is cleared so that later reads do not take it for their own.
bool locked() {
    int32_t lock = 0;
    DGETL(kLockAttributeCode, lock);
    if (db_last_error() == 0) return (lock & 1) != 0;
    db_clear_error();
    return false;
}

// The dictionary says that the attribute is changed without a claim on
// elements of the current element's type.
bool claim_free(int32_t attribute) {
    int32_t free = 0;
    DGETAT(current_element_type(), attribute, kDbAttInfoExtraWord, free);
    if (db_last_error() == 0) return free == 1;
    db_clear_error();
    return false;
}

// Used once the claim question is settled for the whole element. Passes that hold for one kind of
// change only return true directly, because a remembered element skips the write mode, lock and
// claim tests for every later code.
bool pass(std::array<int32_t, 2>& remembered, const ElementRef& element) {
    remembered = element;
    return true;
}

// The claim the database's claim mode gives implicitly; its refusal is the
// database layer's message.
bool claim_implicitly(const ElementRef& element, bool report) {
    if (MDBICL(element, 1) != 0) return true;
    int32_t module = 0;
    int32_t number = 0;
    MDBMSG(module, number);
    modification_checks().kept_message = number;
    if (report) MDBERR();
    return false;
}

}  // namespace

// The number is kept even when nothing is printed, so BPGETE can still tell why a silent check
// refused. Message arguments must be set before the call, since the printing happens here.
bool check_refused(int32_t message, bool report) {
    modification_checks().kept_message = message;
    if (report) {
        if (message == kCheckNotOfType) {
            PRMESS(kNotOfTypeModule, kNotOfTypeMessage);
        } else {
            MOLMES(message);
        }
    }
    return false;
}

// Checks one change of the current element and, in implicit claim mode or for a purge, tries to
// claim it. Callers must reset with kCheckReset when an earlier pass may no longer hold.
bool BTSELE(int32_t code, bool report) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BTSELE");
    ModificationCheckRecord& record = modification_checks();
    record.kept_message = 0;
    if (code == kCheckReset) {
        record.passed = {};
        return true;
    }
    // The magnitude picks the lock and claim rules, while BTSDAC gets the signed code. The purge's
    // -3 thus passes access control as a code below 1 and is looked up as 3 in claim_free.
    const int32_t change = code < 0 ? -code : code;
    int32_t message = 0;
    // Access control depends on the attribute, so it runs before the remembered element is
    // consulted; the other way round, one pass would open every attribute.
    if (!BTSDAC(code, message)) return check_refused(message, report);
    const ElementRef element = current_reference();
    if (element == record.passed) return true;
    if (!database_writable()) return check_refused(kCheckNotWritable, report);
    if (change == kCheckUnchecked) return true;
    // A change of the lock attribute itself is let through, otherwise a locked element could never
    // be unlocked.
    if (change != kLockAttributeCode && code != kCheckPurge && locked()) {
        MRSREF(1, element);
        return check_refused(kCheckLocked, report);
    }
    if (change == kCheckMemberList || change == kCheckSpecialChange) return true;
    if (!database_needs_claims()) return pass(record.passed, element);
    if (claim_free(change)) return true;
    if (CLMTES(true)) return pass(record.passed, element);
    if (database_property(kDbClaimModeProperty) == kImplicitClaims || code == kCheckPurge) {
        // The element is remembered only if the claim was granted; a refusal keeps the number that
        // MDBMSG gives.
        return claim_implicitly(element, report) && pass(record.passed, element);
    }
    std::array<int32_t, 2> primary{};
    int32_t status = 0;
    PRMOWN(primary, status);
    // The message names the element PRMOWN finds, or the current element when that lookup fails.
    MRSREF(1, status == 0 ? std::span<const int32_t, 2>(primary) : std::span<const int32_t, 2>(element));
    return check_refused(kCheckNotClaimed, report);
}

// The silent counterpart of BTSELE: it never prints and never calls claim_implicitly, being
// content when CLMPOS accepts the element. Its passes are remembered apart, since they do not
// prove that BTSELE would pass.
bool BTMOD(int32_t code) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BTMOD");
    ModificationCheckRecord& record = modification_checks();
    record.kept_message = 0;
    if (code == kCheckReset) {
        record.passed_quietly = {};
        return true;
    }
    const int32_t change = code < 0 ? -code : code;
    int32_t message = 0;
    if (!BTSDAC(code, message)) return check_refused(message, false);
    const ElementRef element = current_reference();
    if (element == record.passed_quietly) return true;
    if (!database_writable()) return check_refused(kCheckNotWritable, false);
    if (change != kLockAttributeCode && locked()) {
        MRSREF(1, element);
        return check_refused(kCheckLocked, false);
    }
    if (!database_needs_claims()) return pass(record.passed_quietly, element);
    if (claim_free(change)) return true;
    if (CLMTES(false) || CLMPOS(element)) return pass(record.passed_quietly, element);
    return check_refused(kCheckNotClaimable, false);
}

// Sets message only through its parameter and leaves the kept number alone; BTSELE and BTMOD store
// it through check_refused.
bool BTSDAC(int32_t code, int32_t& message) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("dbmodlib/BTSDAC");
    message = 0;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    if (std::find(kExemptAttributes.begin(), kExemptAttributes.end(), code) != kExemptAttributes.end() ||
        code == kCheckUnchecked || code == kCheckMemberList || code == kCheckClaimedMemberList || code == kCheckOwner) {
        return true;
    }
    if (code == kCheckSpecialChange || code == kCheckCopy || code < 1) return true;
    if (code == kCheckDeletion) return DACCHK(kAccessDelete, element, type, 0, message);
    if (QATTA2(code)) return DACCHK(kAccessModify, element, type, code, message);
    MRSHSH(1, code);
    message = kCheckNotOfType;
    return false;
}

void BPSETE(int32_t number) { modification_checks().kept_message = number; }

void BPGETE(int32_t& number) { number = modification_checks().kept_message; }

// Both remembered elements are bare references, which could match an element of the next database,
// so both are dropped. The protection state and the access-control switch stay as they are.
void BTSINI() {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/BTSINI");
    BTSELE(kCheckReset, false);
    BTMOD(kCheckReset);
    // A database that came in may hold another access-control root, and its
    // schema other attribute lists.
    modification_checks().root_active = -1;
    forget_attribute_definition_lists();
}

void PROTST(int32_t state) { modification_checks().protection = state; }

void GTPROT(int32_t& state) { state = modification_checks().protection; }

}  // namespace krv
