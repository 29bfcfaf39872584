// Creation and deletion of elements, change of type, and the steps through
// the tree as the kernel stores it. Each runs on the kernel's current element
// inside a guard, so the routine layer finds the kernel as it left it.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_kept_reads.h"
#include "database/objects/kernel_error.h"
#include "database/objects/position_guard.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/streams.h"
#include "runtime/trace/mtr_entry.h"

namespace {

// ELCREL returns this status when a legality check turned the creation down. create() then reports
// the number and module of the saved refusal, because the status alone does not say what was
// refused.
constexpr int kRefusedByLegalityCheck = 857;
constexpr int kCannotBeCreated = 166;

// The null test comes first. The mrb methods and changeTypeTo put NOUN_UNKNOWN in place of a type
// that fails here, so hashValue() is not called on a null pointer.
bool creatable(const DB_Noun* type) { return type != nullptr && type != NOUN_UNKNOWN; }

// Moves down to member n of the current element and back, leaving the list
// position on it; false (the kernel's error taken) when there is no member n.
bool position_on_member(int n) {
    // False makes the creation methods pass FromEnd. On an owner with five members, n = 3 leaves
    // the list position on member 3 and gives true; with two members the move down fails and the
    // new element goes by the end of the list instead. An n of zero or less takes the same way
    // without touching the kernel.
    if (n < 1) return false;
    if (krv::db_move_down(krv::kDbDirectionForward, n) == 0) {
        // Having no member n is an ordinary answer here. Left standing, the kernel's error could
        // be taken for that of the creation that follows.
        krv::db_clear_error();
        return false;
    }
    int32_t status = 0;
    krv::CRETUR(status);
    return status == 0;
}

}  // namespace

// ---- Creation -----------------------------------------------------------------

DB_Element DB_ElementActual::create(int n, const DB_Noun* type) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::create");
    DB_StackGuard guard;
    if (!elGoto()) return DB_Element();
    if (!creatable(type)) {
        setError(2, kCannotBeCreated);
        return DB_Element();
    }
    // A refusal of the legality checks is kept as the last error instead of
    // being written out.
    MR_Message::ResetErrorOccurred();
    // Nothing between here and the matching call with false may return early, or later errors of
    // unrelated calls would go on being kept instead of written out.
    MR_Message::SaveLastError(true);
    // This has to follow elGoto(), as it counts the members of the kernel's current element, and
    // it must leave that element current for ELCREL.
    const int32_t position = position_on_member(n) ? krv::kDbDirectionBackward : krv::kDbDirectionFromEnd;
    int32_t status = 0;
    krv::ELCREL(hashValue(), type->hashValue(), position, status);
    MR_Message::SaveLastError(false);
    // The return value is built before the guard's destructor runs, so setReturnCE() still finds
    // the kernel on the new element.
    if (status == 0) return setReturnCE();
    if (status == kRefusedByLegalityCheck) {
        // The refusal brings its own module and message number, so the caller sees why the
        // creation was illegal and not the general 857. Other statuses are message numbers of
        // module 2.
        MR_Message refusal;
        MR_Message::GetLastError(refusal);
        setErrorFromRoutineLayer(refusal.ModuleNumber(), refusal.MessageNumber());
    } else {
        setErrorFromRoutineLayer(2, status);
    }
    return DB_Element();
}

// Works as create() does, but the caller chooses the reference of the new element. The last error
// is not kept here, so each status other than zero is recorded as it stands under module 2.
DB_Element DB_ElementActual::createSameref(int n, const DB_Noun* type, const DB_Ref& reference) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::create");
    DB_StackGuard guard;
    if (!elGoto()) return DB_Element();
    if (!creatable(type)) {
        setError(2, kCannotBeCreated);
        return DB_Element();
    }
    const int32_t position = position_on_member(n) ? krv::kDbDirectionBackward : krv::kDbDirectionFromEnd;
    int32_t status = 0;
    // The span has a fixed extent of two, so asPointer() must give at least two words.
    krv::ELCRER(hashValue(), type->hashValue(), position, std::span<const int32_t, 2>(reference.asPointer(), 2),
                status);
    if (status == 0) return setReturnCE();
    setErrorFromRoutineLayer(2, status);
    return DB_Element();
}

// Creates through the kernel call itself, without ELCREL and its legality checks. A type that
// create() would refuse is passed on as NOUN_UNKNOWN, and the outcome is left to the kernel.
DB_Element DB_ElementActual::mrbCreate(int n, const DB_Noun* type) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbCreate");
    DB_StackGuard guard;
    if (!elGoto()) return DB_Element();
    const int32_t key = (creatable(type) ? type : NOUN_UNKNOWN)->hashValue();
    // For the same n this passes Forward where create() passes Backward, so the two methods are
    // not interchangeable for a caller that cares about the place in the list.
    const int32_t position = position_on_member(n) ? krv::kDbDirectionForward : krv::kDbDirectionFromEnd;
    // The kernel's calls answer non-zero for success, the reverse of the status that the routine
    // layer gives back. Their errors are recorded under module 6, those of the routine layer under
    // module 2.
    if (krv::db_create_element(position, key) != 0) return setReturnCE();
    setError(6, take_kernel_error());
    return DB_Element();
}

DB_Element DB_ElementActual::mrbCreateNull(int dbno, const DB_Noun* type) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbCreate");
    DB_StackGuard guard;
    const int32_t key = (creatable(type) ? type : NOUN_UNKNOWN)->hashValue();
    // The new element belongs to no member list, so there is no elGoto() and no position, just the
    // switch to the database. When the switch fails the creation is not tried, and the kernel
    // error taken below is that of whichever step failed.
    if (krv::db_switch_db(dbno) && krv::db_create_element(krv::kDbDirectionNoList, key) != 0) return setReturnCE();
    returnError().Reset(6, take_kernel_error());
    return DB_Element();
}

// ---- Deletion and change in place ------------------------------------------------

bool DB_ElementActual::elDelete() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::elDelete");
    // Tested before the guard is set up and before the kernel is moved, so a pseudo element leaves
    // without any change of position.
    if (!checkNotPseudo()) return false;
    DB_PositionGuard guard;
    if (!elGoto()) return false;
    int32_t status = 0;
    krv::ELDEL(hashValue(), status);
    if (status == 0) return true;
    setErrorFromRoutineLayer(2, status);
    return false;
}

// Deletes through the kernel directly: there is no test for pseudo elements, and non-zero means
// success.
bool DB_ElementActual::mrbDelete() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbDelete");
    DB_StackGuard guard;
    if (!elGoto()) return false;
    if (krv::db_delete_element() != 0) return true;
    setError(6, take_kernel_error());
    return false;
}

bool DB_ElementActual::changeTypeTo(const DB_Noun* type) {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::changeTypeTo()");
    DB_PositionGuard guard;
    if (!elGoto()) return false;
    const int32_t new_key = (creatable(type) ? type : NOUN_UNKNOWN)->hashValue();
    int32_t status = 0;
    // The parameter hides the member function of the same name, so the present type has to be
    // asked for through this->type().
    krv::COPCHG(std::span<const int32_t, 2>(asPointer(), 2), this->type()->hashValue(), new_key, status);
    if (status != 0) {
        setErrorFromRoutineLayer(2, status);
        return false;
    }
    // Set after COPCHG has succeeded, so that a refused change leaves the object with the type the
    // database still holds.
    type_ = type;
    return true;
}

bool DB_ElementActual::purgeUDA() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::purgeUDA()");
    DB_StackGuard guard;
    if (!elGoto()) return false;
    std::vector<int32_t> held;
    std::vector<int32_t> current;
    // The two lists are filled side by side, and count tells LXPURE how much of them to use. True
    // therefore means that the element was reached and the lists were handed over.
    const int32_t count = krv::uda_key_map(held, current);
    krv::LXPURE(held, current, count);
    return true;
}

// ---- The stored tree -----------------------------------------------------------

DB_Element DB_ElementActual::mrbFind(int direction, int n) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbFind");
    DB_StackGuard guard;
    if (!elGoto()) return DB_Element();
    int32_t status = 0;
    // Going up to the owner leaves the list position on this element, so the move down counts from
    // here: Forward with n = 1 gives the next element in the list. An element whose owner cannot
    // be reached has no neighbours to give.
    krv::CRETUR(status);
    if (status != 0) return DB_Element();
    if (krv::db_move_down(direction, n) != 0) return setReturnCE();
    const int32_t code = take_kernel_error();
    // Any other code, such as that for the end of the list, ends in a null element without a
    // message. Just these three lead to the warning and the step up.
    if (code != 10 && code != 38 && code != 41) return DB_Element();
    // The list could not be read: said with its number, not recorded, and
    // the walk goes on from the owner.
    MR_Message warning(2, 134);
    warning.Refno(1, asPointer());
    // Without a registered stream of this name the warning is dropped, and the walk goes on all
    // the same.
    if (RIO_StreamManager* stream = RIO_StreamRegistry::find("REQUESTSTREAM")) {
        stream->writeLine("(2,134)   " + warning.Format());
    }
    if (krv::db_return() == 0) {
        krv::db_clear_error();
        return DB_Element();
    }
    return setReturnCE();
}

// Goes down from this element itself, so there is no step to the owner first. A failed move gives
// a null element, with neither a warning nor a kernel error left behind.
DB_Element DB_ElementActual::mrbFindMember(int direction, int n) const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbFindMember");
    DB_StackGuard guard;
    if (!elGoto()) return DB_Element();
    if (krv::db_move_down(direction, n) != 0) return setReturnCE();
    krv::db_clear_error();
    return DB_Element();
}

DB_Element DB_ElementActual::mrbOwner() const {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_ElementActual::mrbOwner");
    if (const krv::DB_KeptElement* kept = krv::db_kept_read(krv::DB_KeptRead::StoredOwner, reference_)) {
        return fromKept(*kept);
    }
    // The lambda bounds the guard's life: the kernel is back on its earlier element before the
    // answer is kept. Found and not found are both kept, so a repeated question need not go to the
    // kernel again.
    const DB_Element found = [this] {
        DB_StackGuard guard;
        if (!elGoto()) return DB_Element();
        std::array<int32_t, 2> owner{};
        // The owner's reference must be read before the move, since the read works on the current
        // element.
        if (krv::db_get_reference(ATT_OWNER->hashValue(), owner) != 0 && krv::db_go_to_element(owner) != 0) {
            return setReturnCE();
        }
        krv::db_clear_error();
        return DB_Element();
    }();
    krv::db_keep_read(krv::DB_KeptRead::StoredOwner, reference_, found->keptForm());
    return found;
}

// Counterpart of fromKept(), which sets the reference and both types from this form. A field added
// to one must be carried by the other.
krv::DB_KeptElement DB_ElementActual::keptForm() const { return {reference_, hard_type_, type_, false}; }

DB_Element DB_ElementActual::fromKept(const krv::DB_KeptElement& kept) {
    if (kept.element.isNull()) return DB_Element();
    DB_Element element{kept.element};
    element->hard_type_ = kept.hard_type;
    element->type_ = kept.type;
    return element;
}

// Next and previous share mrbFind(), and with it the warning and the step up when a list cannot be
// read; their result is then not a sibling.
DB_Element DB_ElementActual::mrbNext() const { return mrbFind(krv::kDbDirectionForward, 1); }
DB_Element DB_ElementActual::mrbPrev() const { return mrbFind(krv::kDbDirectionBackward, 1); }
DB_Element DB_ElementActual::mrbFirstMember() const { return mrbFindMember(krv::kDbDirectionForward, 1); }
DB_Element DB_ElementActual::mrbLastMember() const { return mrbFindMember(krv::kDbDirectionFromEnd, 1); }
