// The handle on an implied weld or implied joint: made on one, or as a new
// member of the group of its kind; its number, links, the record of the two
// ends it joins, and its deletion.
#include <vector>

#include "drawings/spool/engine/spool_connection.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

namespace {

// The kind is fixed when the handle is made and later selects the record table for the modify
// check. Most operations reach the element through element(), which asserts a valid handle, so an
// empty one is refused before the database is touched. Records go through the joint-end bridges
// for welds and joints alike, while creation, links, number and deletion use the shared
// one-element writes.
bool implied_is_kind(int32_t kind) {
    return kind == spool_names::kImpliedWeld || kind == spool_names::kImpliedJoint;
}

int32_t implied_record_table(int32_t kind) {
    return kind == spool_names::kImpliedJoint ? spool_names::kImpliedJointTable : spool_names::kImpliedWeldTable;
}

}  // namespace

SPOOL_ImpliedHandle::SPOOL_ImpliedHandle(DB_Object* element) {
    spoolAssert(element != nullptr && implied_is_kind(element->elementType()));
    element_ = element;
    implied_kind_ = element->elementType();
}

SPOOL_ImpliedHandle::SPOOL_ImpliedHandle(DB_Object* group, int32_t kind) {
    spoolAssert(group != nullptr);
    // The member's creation makes the modify check of the group.
    const auto* as_group = dynamic_cast<const DB_IsoElement*>(group);
    // Group and kind must match: a weld group accepts only an implied weld, a joint group only an
    // implied joint. Testing this before the creation means a mismatch leaves no stray member
    // behind.
    spoolAssert(as_group != nullptr && ((as_group->isSpoolWeldGroup() && kind == spool_names::kImpliedWeld) ||
                                        (as_group->isSpoolJointGroup() && kind == spool_names::kImpliedJoint)));
    element_ = createSpoolMember(group, kind);
    implied_kind_ = kind;
}

// Tests the kind stored at construction, not the element's present type. After deleteElement() the
// kind remains, and the null pointer alone makes the handle invalid.
bool SPOOL_ImpliedHandle::isValid() const { return element_ != nullptr && implied_is_kind(implied_kind_); }

DB_Object* SPOOL_ImpliedHandle::element() const {
    spoolAssert(isValid());
    return element_;
}

DB_Object* SPOOL_ImpliedHandle::owner() const {
    const DB_Ref owner = element()->ownerRef();
    return owner.isNull() ? nullptr : DB_Object::find(owner);
}

int32_t SPOOL_ImpliedHandle::number() const {
    DB_CurrentElement current;
    // An element that cannot be reached gives 0, which a caller cannot tell from a stored 0.
    return current.gotoElement(element()->getRef()) ? current.getIntAttribute(spool_names::kImpliedNumber) : 0;
}

void SPOOL_ImpliedHandle::setNumber(int32_t number) { writeSpoolInteger(element(), spool_names::kImpliedNumber, number); }

void SPOOL_ImpliedHandle::link(const std::vector<SPOOL_ImpliedHandle>& handles) {
    std::vector<DB_Ref> references;
    references.reserve(handles.size());
    // Unlike the common handle's link(), an empty handle in the list is not skipped but fails the
    // assertion, before anything is written.
    for (const SPOOL_ImpliedHandle& handle : handles) references.push_back(handle.element()->getRef());
    writeSpoolLinks(element(), references);
}

int32_t SPOOL_ImpliedHandle::putRecord(const SpoolConnection& connection) {
    spoolCheckModifiable(element()->getRef(), implied_record_table(implied_kind_));
    // Any non-zero status of the bridge becomes 499, so the caller learns that the write failed
    // but not why; a refused modify check throws instead.
    return spoolWriteJointEnds(element_, connection.first(), connection.second()) == 0 ? 0 : 499;
}

int32_t SPOOL_ImpliedHandle::unputRecord() {
    spoolCheckModifiable(element()->getRef(), implied_record_table(implied_kind_));
    return spoolUnsetJointEnds(element_) == 0 ? 0 : 499;
}

void SPOOL_ImpliedHandle::deleteElement() {
    spoolCheckModifiable(element()->getRef(), spool_names::kDeletePiece);
    deleteSpoolElement(element_);
    // The object has been destroyed by now, so the pointer must not survive. Other copies of this
    // handle are not cleared and must not be used again.
    element_ = nullptr;
}

SpoolConnection SPOOL_ImpliedHandle::connection() const {
    SpoolItemEnd first;
    SpoolItemEnd second;
    spoolCheckDatabase(spoolReadJointEnds(element(), first, second) == 0);
    // A record lacking a valid end gives an empty connection rather than an error; only a failed
    // read throws.
    if (!first.isValid() || !second.isValid()) return {};
    return SpoolConnection(first, second);
}

bool SPOOL_ImpliedHandle::isImpliedWeld() const { return implied_kind_ == spool_names::kImpliedWeld; }
bool SPOOL_ImpliedHandle::isImpliedJoint() const { return implied_kind_ == spool_names::kImpliedJoint; }

// Kind plays no part in this order, although operator== compares it along with the pointer.
bool operator<(const SPOOL_ImpliedHandle& a, const SPOOL_ImpliedHandle& b) {
    const DB_Ref ra = a.element_ != nullptr ? a.element_->getRef() : DB_Ref();
    const DB_Ref rb = b.element_ != nullptr ? b.element_->getRef() : DB_Ref();
    return ra < rb;
}
