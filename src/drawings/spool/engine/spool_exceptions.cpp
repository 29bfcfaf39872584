/*
 * Fills in the message inserts of the engine's exceptions, throws them from small check functions
 * and turns a caught one into a code and a printed error. Constructors write to the one routine
 * message, so constructing another exception before spoolReportCode runs replaces inserts with the
 * same slot numbers. The usual path is check, throw, spoolExceptionCode in the catching operation,
 * then spoolReportCode.
 */
#include "drawings/spool/engine/spool_exceptions.h"

#include "database/changes/modification_checks.h"
#include "drawings/spool/engine/spool_item.h"
#include "model/elements/objects/db_current_element.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"

namespace {

constexpr int32_t kSpoolingModule = 83;

// An item names its component, or the component's implied tube.
void put_item(int slot, const SpoolItem& item) {
    // An invalid item is not asked for its component; a default reference fills the slot instead.
    const DB_Ref component = item.isValid() ? item.componentRef() : DB_Ref();
    mr_routine_message()->Refno(slot, component.asPointer(), item.isImpliedTube());
}

void put_element(int slot, const DB_Ref& element) { mr_routine_message()->Refno(slot, element.asPointer()); }

}  // namespace

SPOOL_CheckFailed::SPOOL_CheckFailed(const DB_Ref& drawing) { put_element(1, drawing); }

SPOOL_WeldCheckFailed::SPOOL_WeldCheckFailed(const DB_Ref& drawing) { put_element(1, drawing); }

SPOOL_JointCheckFailed::SPOOL_JointCheckFailed(const DB_Ref& drawing) { put_element(1, drawing); }

SPOOL_NoPath::SPOOL_NoPath(const SpoolItem& start, const DB_Ref& drawing, int32_t constraint) {
    put_item(1, start);
    put_element(2, drawing);
    mr_routine_message()->Hash(1, constraint);
}

SPOOL_CantRemove::SPOOL_CantRemove(const DB_Ref& piece, const DB_Ref& drawing) {
    put_element(1, piece);
    put_element(2, drawing);
}

// The same drawing goes into both slots.
SPOOL_DependantSPLDRG::SPOOL_DependantSPLDRG(const DB_Ref& drawing) {
    put_element(1, drawing);
    put_element(2, drawing);
}

SPOOL_CantUpdate::SPOOL_CantUpdate(const DB_Ref& drawing) { put_element(1, drawing); }

SPOOL_NotInSPLDRG::SPOOL_NotInSPLDRG(const SpoolItem& item) { put_item(1, item); }

SPOOL_AlreadyInSPLDRG::SPOOL_AlreadyInSPLDRG(const SpoolItem& item, const DB_Ref& drawing) {
    put_item(1, item);
    put_element(2, drawing);
}

SPOOL_OfflineBreaksSpool::SPOOL_OfflineBreaksSpool(const SpoolItem& item) { put_item(1, item); }

bool spoolAssert(bool value) {
    if (!value) throw SPOOL_InternalError();
    return value;
}

bool spoolCheckDatabase(bool value) {
    if (!value) throw SPOOL_MorbeckError();
    return value;
}

// The offset lets spoolReportCode split the code again: status 15 is stored as 2015 and printed as
// module 2, number 15. This holds for statuses 0 to 999; 1000 would become 3000 and print as
// module 3, number 0.
void spoolThrowLibraryError(int32_t status) { throw SPOOL_VenquorError(status + 2000); }

void spoolCheckModifiable(const DB_Ref& element, int32_t operation) {
    bool modifiable = false;
    {
        DB_CurrentElement guard;
        // An element that cannot be reached cannot be changed either.
        spoolCheckDatabase(guard.gotoElement(element));
        modifiable = krv::BTSELE(operation, true);
    }
    if (!modifiable) throw SPOOL_MultiwriteError();
}

int32_t spoolExceptionCode(const SPOOL_Exception& failure) {
    const int32_t code = failure.code();
    if (code != -2) return code;
    // The cast relies on SPOOL_VenquorError being the only class whose code is -2. A new exception
    // class must not return that value.
    return static_cast<const SPOOL_VenquorError&>(failure).storedCode();
}

void spoolReportCode(int32_t code) {
    if (code == 0) return;
    if (code >= 1000) {
        krv::ERROR(code / 1000, code % 1000, true);
    } else {
        krv::ERROR(kSpoolingModule, code, true);
    }
}
