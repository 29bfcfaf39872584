/*
 * Walks and changes the member lists that the drawing editor works on. The lookups follow
 * firstMember and nextMember and build on one another: the group finders and the temporary-element
 * finder all go through spoolFirstMemberOfType, then test or create. Lookups accept a null owner
 * and answer null or an empty list, while the changing functions throw SPOOL_InternalError for
 * one. A refusal by the database comes out as SPOOL_MorbeckError, so callers need no return code.
 */
#include "drawings/spool/engine/spool_editor_elements.h"

#include "database/changes/element_changes.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_object_kinds.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

using spool_kinds::isoElement;

bool spoolIsWeldGroup(const DB_Object* object) {
    const DB_IsoElement* element = isoElement(object);
    return element != nullptr && element->isSpoolWeldGroup();
}

bool spoolIsJointGroup(const DB_Object* object) {
    const DB_IsoElement* element = isoElement(object);
    return element != nullptr && element->isSpoolJointGroup();
}

bool spoolIsWeldOrJoint(const DB_Object* object) {
    const DB_IsoElement* element = isoElement(object);
    return element != nullptr && (element->isSpoolWeld() || element->isSpoolImpliedJoint());
}

std::vector<DB_Object*> spoolMembersOf(const DB_Object* owner) {
    std::vector<DB_Object*> members;
    if (owner == nullptr) return members;
    for (DB_Object* member = owner->firstMember(); member != nullptr; member = member->nextMember()) {
        members.push_back(member);
    }
    return members;
}

DB_Object* spoolFirstMemberOfType(const DB_Object* owner, int32_t type) {
    if (owner == nullptr) return nullptr;
    for (DB_Object* member = owner->firstMember(); member != nullptr; member = member->nextMember()) {
        if (member->elementType() == type) return member;
    }
    return nullptr;
}

// Only the first member of the type is tested. If it fails the kind test the answer is null, even
// when a later member of the same type would pass.
DB_Object* spoolWeldGroupOf(const DB_Object* owner) {
    DB_Object* group = spoolFirstMemberOfType(owner, spool_names::kWeldGroup);
    return spoolIsWeldGroup(group) ? group : nullptr;
}

DB_Object* spoolJointGroupOf(const DB_Object* owner) {
    DB_Object* group = spoolFirstMemberOfType(owner, spool_names::kJointGroup);
    return spoolIsJointGroup(group) ? group : nullptr;
}

DB_Object* spoolCreateAtHead(DB_Object* owner, int32_t type) {
    spoolAssert(owner != nullptr);
    DB_Object* created = owner->createMember(type, DB_Object::MemberPlace::first);
    spoolCheckDatabase(created != nullptr);
    return created;
}

DB_Object* spoolTemporaryElementOf(DB_Object* owner) {
    DB_Object* temporary = spoolFirstMemberOfType(owner, spool_names::kSpoolTemp);
    // A null owner finds nothing here and so reaches spoolCreateAtHead, whose assertion throws.
    return temporary != nullptr ? temporary : spoolCreateAtHead(owner, spool_names::kSpoolTemp);
}

void spoolMoveInto(DB_Object* target, DB_Object* member) {
    spoolAssert(target != nullptr && member != nullptr);
    spoolCheckDatabase(target->includeMember(member));
}

void spoolDeleteMembersOfType(const DB_Object* owner, int32_t type) {
    spoolAssert(owner != nullptr);
    for (const DB_Ref& member : memberRefs(owner->getRef())) {
        DB_CurrentElement current;
        // Members that cannot be reached are passed over like those of another type, so only a
        // refused deletion is a failure.
        if (!current.gotoElement(member) || current.currentType() != type) continue;
        int32_t status = 0;
        krv::ELDEL(type, status);
        takeKernelError();
        // The first refusal ends the loop by throwing: members deleted before it stay deleted, and
        // those after it are not tried.
        spoolCheckDatabase(status == 0);
    }
}
