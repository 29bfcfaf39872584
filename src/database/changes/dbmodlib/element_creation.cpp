// Creating elements: the owner searched for, the creation checks (access
// control, the member type's legality, permission and claims), the kernel's
// creation with fresh reference numbers, the notice, and the name.
#include <array>
#include <string>

#include "database/changes/access_control.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbscroutines/change_notifications.h"
#include "database/changes/dbscroutines/module_queries.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kBaseTypeProperty = name_code("BASTYP");
constexpr int32_t kKindProperty = name_code("KIND");
constexpr int32_t kNotCreatableKind = 4;
// The first container type: a group lists elements, it does not own new ones.
constexpr int32_t kGroupType = 956212;

// Kernel error codes, compared with db_last_error after a creation. They are a separate range from
// the message numbers below, which are what callers receive as status.
constexpr int32_t kKernelNoSuchType = 4;
constexpr int32_t kKernelBadReference = 10;
constexpr int32_t kKernelReferenceInUse = 569;

constexpr int32_t kNoOwnerFound = 8;

constexpr int32_t kTypeUndefined = 165;
constexpr int32_t kKernelRefused = 166;
constexpr int32_t kGroupOwner = 850;
constexpr int32_t kNotAllowedHere = 851;
constexpr int32_t kVetoed = 857;
constexpr int32_t kReferenceUnusable = 859;
constexpr int32_t kReferenceInUse = 860;
constexpr int32_t kNotCreatedHere = 868;

// The kernel's type of an element type; false (the kernel's code kept with
// the error cleared) when it does not define it.
bool kernel_type(int32_t type, int32_t& hard, int32_t& code) {
    DGETEL(type, kDbSettingHardType, hard);
    // Taken before the clear, because kernel_refusal later puts this code into the message.
    code = db_last_error();
    db_clear_error();
    return code == 0;
}

int32_t kind_of(int32_t type) {
    int32_t kind = 0;
    int32_t status = 0;
    ATNINT(type, kKindProperty, kind, status);
    // A type whose kind cannot be read counts as kind 0, so it is not refused on account of its
    // kind.
    return status == 0 ? kind : 0;
}

bool primary(int32_t type) {
    int32_t value = 0;
    DGETEL(type, kDbSettingPrimary, value);
    // A failed read makes the type not primary, which sends creation_checks to the claimed member
    // list check.
    const bool failed = db_last_error() != 0;
    db_clear_error();
    return !failed && value == 1;
}

int32_t kernel_refusal(int32_t code) {
    // The kernel's code goes in as the message's first argument, so this must run before the
    // returned status is printed.
    MRSINT(1, code);
    return kKernelRefused;
}

// The checks of ELCREA and ELCRER up to the kernel's creation: 0 when it
// may go on, with the kernel's type.
int32_t creation_checks(int32_t owner_type, int32_t type, int32_t& hard, bool given_reference) {
    int32_t code = 0;
    // With a given reference an undefined type has a message of its own; without one it is
    // reported as a kernel refusal carrying the code.
    if (!kernel_type(type, hard, code)) return given_reference ? kTypeUndefined : kernel_refusal(code);
    if (owner_type == kGroupType) return kGroupOwner;
    // The kind is looked at only when the kernel chooses the reference; ELCRER is not held back by
    // it.
    const bool kind_refused = !given_reference && (kind_of(owner_type) == kNotCreatableKind ||
                                                   kind_of(type) == kNotCreatableKind);
    // Legality is tested with the kernel's type, while the message names the type as the caller
    // asked for it.
    if (!LGLTYP(owner_type, hard) || kind_refused) {
        MRSHSH(1, type);
        MRSHSH(2, owner_type);
        return kNotAllowedHere;
    }
    // An owner of any type skips the member list check, but not when a reference is given.
    if (owner_type != kAnyElementType || given_reference) {
        if (!BTSELE(primary(type) ? kCheckMemberList : kCheckClaimedMemberList, false)) {
            // The check keeps its own reason for refusing; that number becomes the status.
            int32_t kept = 0;
            BPGETE(kept);
            return kept;
        }
    }
    return 0;
}

// The created element told to the module and recorded.
void created(int32_t hard) {
    SCCREA(current_reference(), hard);
}

// The name of a new element given; a name that cannot be given leaves it
// unnamed.
void name_new_element(std::span<const int32_t> name, int32_t name_length) {
    // No name is not an error: the element stays unnamed and the creation still counts as done.
    if (name_length <= 0) return;
    bool named = false;
    BPUTNA(name, name_length, current_reference(), current_element_type(), named);
}

// Runs the given creation, prints its status if it failed, and otherwise names the element. The
// naming works on the current element, so it must come directly after the creation. The outcome of
// the naming does not change done.
template <typename Create>
void create_named(std::span<const int32_t> name, int32_t name_length, bool& done, Create create) {
    done = false;
    int32_t status = 0;
    create(status);
    if (status != 0) {
        MOLMES(status);
        return;
    }
    name_new_element(name, name_length);
    done = true;
}

}  // namespace

// Moves the current element up to one that can own the type, judged by the base type where there
// is one. When the climb fails, SKLEVL decides whether to create at the current element, stop
// without a word, or stop with message 8. Callers must not create when this answers false.
bool climb_to_creation_owner(int32_t type) {
    int32_t base = 0;
    int32_t read = 0;
    ATNINT(type, kBaseTypeProperty, base, read);
    // A type without a readable base type is its own base.
    if (read != 0 || base == 0) base = type;
    int32_t status = 0;
    CLEVEL(base, status);
    db_clear_error();
    if (status == 0) return true;
    int32_t answer = 0;
    SKLEVL(current_element_type(), base, answer);
    if (answer == kCreateHere) return true;
    if (answer != kStopSilently) {
        MRSHSH(1, type);
        BARMES(kNoOwnerFound);
    }
    return false;
}

void CRNOUN(int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length, bool& done) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/CRNOUN");
    done = false;
    if (!climb_to_creation_owner(type)) return;
    // The owner type is read inside the call, after the climb, so it is that of the owner reached
    // and not of the element the caller started from.
    create_named(name, name_length, done,
                 [&](int32_t& status) { ELCREA(current_element_type(), type, position, status); });
}

void CRNOUR(int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length,
            std::span<const int32_t, 2> reference, bool& done) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/CRNOUR");
    done = false;
    if (!climb_to_creation_owner(type)) return;
    create_named(name, name_length, done,
                 [&](int32_t& status) { ELCRER(current_element_type(), type, position, reference, status); });
}

// Creates without climbing: the caller must already stand at the owner and give its type.
void NOUNCR(int32_t owner_type, int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length,
            bool& done) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/NOUNCR");
    create_named(name, name_length, done, [&](int32_t& status) { ELCREA(owner_type, type, position, status); });
}

bool LELCRE(int32_t owner_type, int32_t type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/LELCRE");
    int32_t hard = 0;
    int32_t code = 0;
    // The order matters, as hard is only meaningful once kernel_type has succeeded. Access control
    // and claims are not asked here, so a true answer does not promise that ELCREA will succeed.
    return kernel_type(type, hard, code) && LGCREA(type) && LGLTYP(owner_type, hard);
}

void ELCREL(int32_t owner_type, int32_t type, int32_t position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/ELCREL");
    int32_t hard = 0;
    int32_t code = 0;
    // Tested ahead of the veto so that an undefined type is reported as a kernel refusal and not
    // as 857.
    if (!kernel_type(type, hard, code)) {
        status = kernel_refusal(code);
        return;
    }
    if (!LGCREA(type)) {
        status = kVetoed;
        return;
    }
    ELCREA(owner_type, type, position, status);
}

void ELCREA(int32_t owner_type, int32_t type, int32_t position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/ELCREA");
    status = 0;
    // The access check fills status itself when it refuses, and is skipped for an owner of any
    // type.
    if (owner_type != kAnyElementType && !DACCHK(kAccessCreate, current_reference(), type, 0, status)) return;
    int32_t hard = 0;
    status = creation_checks(owner_type, type, hard, false);
    if (status != 0) return;
    // This call can fail in two ways, through status or through the kernel's error state, and both
    // must be clear before the element is announced.
    BCREAT(position, type, status);
    const int32_t code = db_last_error();
    db_clear_error();
    if (code == 0 && status == 0) {
        created(hard);
        return;
    }
    // A status from the call takes precedence over the kernel's code; beyond this point the code
    // is known not to be 0.
    if (status != 0) return;
    if (code == kKernelNoSuchType) {
        MRSHSH(1, type);
        status = kNotCreatedHere;
    } else {
        status = kernel_refusal(code);
    }
}

void ELCRER(int32_t owner_type, int32_t type, int32_t position, std::span<const int32_t, 2> reference,
            int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/ELCRER");
    int32_t hard = 0;
    status = creation_checks(owner_type, type, hard, true);
    if (status != 0) return;
    DCRTRF(position, type, reference);
    const int32_t code = db_last_error();
    db_clear_error();
    if (code == 0) {
        created(hard);
        return;
    }
    // Both words of the reference go into the message: code 10 gives status 859 and code 569 gives
    // 860.
    if (code == kKernelBadReference || code == kKernelReferenceInUse) {
        MRSINT(1, reference[0]);
        MRSINT(2, reference[1]);
        status = code == kKernelBadReference ? kReferenceUnusable : kReferenceInUse;
        return;
    }
    status = kernel_refusal(code);
}

// The bare kernel creation, without checks, notice or name; an error is left set for the caller.
void MDCREA(int32_t position, int32_t type) {
    const RoutineTrace<kDatabaseAccessFlag> trace("dbmodlib/MDCREA");
    DCREAT(position, type);
}

}  // namespace krv
