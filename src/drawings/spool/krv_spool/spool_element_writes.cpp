// One-element database changes of the spool handles and pieces.
#include "drawings/spool/krv_spool/spool_element_writes.h"

#include <memory>

#include "database/changes/element_changes.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"

// Each function asserts its pointer and turns a failed step into an exception through
// spoolCheckDatabase(), so a normal return means the change was accepted. Attribute writes first
// place a local DB_CurrentElement on the element. Deletion settles the database side before the
// cached object is taken down.
DB_Object* createSpoolMember(DB_Object* owner, int32_t type) {
    spoolAssert(owner != nullptr);
    spoolCheckModifiable(owner->getRef(), spool_names::kChangeMembers);
    DB_Object* member = owner->createMember(type, DB_Object::MemberPlace::last);
    spoolCheckDatabase(member != nullptr);
    return member;
}

void writeSpoolLinks(DB_Object* element, const std::vector<DB_Ref>& references) {
    spoolAssert(element != nullptr);
    spoolCheckModifiable(element->getRef(), spool_names::kLinks);
    DB_CurrentElement current;
    spoolCheckDatabase(current.gotoElement(element->getRef()));
    spoolCheckDatabase(current.putRefListAttribute(spool_names::kLinks, references));
}

void writeSpoolInteger(DB_Object* element, int32_t attribute, int32_t value) {
    spoolAssert(element != nullptr);
    spoolCheckModifiable(element->getRef(), attribute);
    DB_CurrentElement current;
    spoolCheckDatabase(current.gotoElement(element->getRef()));
    spoolCheckDatabase(current.putIntAttribute(attribute, value));
}

void deleteSpoolElement(DB_Object* element) {
    spoolAssert(element != nullptr);
    // Copied up front because both cursors below need it, the second after the deletion has been
    // carried out.
    const DB_Ref reference = element->getRef();
    spoolCheckDatabase(element->passToSCDEL());
    {
        DB_CurrentElement current;
        spoolCheckDatabase(current.gotoElement(reference));
        krv::CDELET();
        takeKernelError();
        // The deletion reports its own refusal; the element still there is
        // the engine's failure.
        DB_CurrentElement check;
        spoolCheckDatabase(!check.gotoElement(reference));
    }
    // Reached only once the element is confirmed gone; an exception above leaves the object linked
    // to its owner. Unlinking and unloading need the object alive, so its destruction comes last,
    // at the end of the function.
    element->unlinkFromOwner();
    element->unloadMembers();
    // The cache owns its objects; the object leaves it as it is destroyed.
    std::unique_ptr<DB_Object> gone(element);
}
