// The common handle on a spool, field, weld, joint or attachment element:
// its kind answers, where it lies, and what a regeneration does with it
// (an old element loses its records, a new one gets its keys and its links
// to the old ones it replaces). Also the position key.
#include <cstring>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

namespace {

// Every question starts from a pointer that may be null: a failed cast counts as no, so an empty
// handle answers false, 0 or null. release() and fill() sort the element into real weld,
// additional weld, or implied weld and joint, in that order, and run the modify check on that
// kind's table before they touch the record; an element of another kind passes through unchanged.
// The attachment form of fill() converts its keys and ends in the form taking ends, while link()
// passes references on to writeSpoolLinks().
const DB_IsoElement* handle_iso(const DB_Object* element) { return dynamic_cast<const DB_IsoElement*>(element); }

const DB_SpoolWeld* handle_weld(const DB_Object* element) { return dynamic_cast<const DB_SpoolWeld*>(element); }

}  // namespace

bool SpoolElementHandle::isWeld() const {
    const auto* iso_element = handle_iso(element_);
    return iso_element != nullptr && iso_element->isSpoolWeld();
}

bool SpoolElementHandle::isJoint() const {
    const auto* iso_element = handle_iso(element_);
    return iso_element != nullptr && iso_element->isSpoolImpliedJoint();
}

int32_t SpoolElementHandle::kind() const { return element_ != nullptr ? element_->elementType() : 0; }

DB_Object* SpoolElementHandle::drawing() const {
    if (element_ == nullptr) return nullptr;
    // Welds and joints lie one level further down, in their groups.
    DB_Ref above = element_->ownerRef();
    // An element directly under the drawing is answered at level 0; a weld meets its group at
    // level 0 and the drawing at level 1. Anything nested deeper gives null.
    for (int level = 0; level < 2 && !above.isNull(); ++level) {
        DB_Object* owner = DB_Object::find(above);
        const auto* iso_owner = handle_iso(owner);
        // The cast of a null pointer is null, so this also catches an owner that find() did not
        // deliver and guards the use of owner below.
        if (iso_owner == nullptr) return nullptr;
        if (iso_owner->isSpoolDrawing()) return owner;
        above = owner->ownerRef();
    }
    return nullptr;
}

// The direct owner, whatever its type: for a weld in a group this is the group.
DB_Object* SpoolElementHandle::component() const {
    if (element_ == nullptr) return nullptr;
    const DB_Ref owner = element_->ownerRef();
    return owner.isNull() ? nullptr : DB_Object::find(owner);
}

void SpoolElementHandle::release() {
    if (element_ == nullptr) return;
    const auto* as_weld = handle_weld(element_);
    if (as_weld != nullptr && as_weld->isSpoolRealWeld()) {
        spoolCheckModifiable(element_->getRef(), spool_names::kRealWeldTable);
        spoolUnsetRealWeld(element_);
    } else if (as_weld != nullptr && as_weld->isSpoolAdditionalWeld()) {
        spoolCheckModifiable(element_->getRef(), spool_names::kAdditionalWeldTable);
        spoolUnsetAdditionalWeld(element_);
    } else if (as_weld != nullptr || isJoint()) {
        // Any weld that is neither real nor additional lands here and is treated as implied, so
        // the two tests above must come first.
        spoolCheckModifiable(element_->getRef(),
                             isJoint() ? spool_names::kImpliedJointTable : spool_names::kImpliedWeldTable);
        spoolCheckDatabase(spoolUnsetJointEnds(element_) == 0);
    }
}

void SpoolElementHandle::fill(const std::vector<SpoolItemEnd>& ends) {
    if (element_ == nullptr || ends.empty()) return;
    const auto* as_weld = handle_weld(element_);
    if (as_weld != nullptr && as_weld->isSpoolRealWeld()) {
        spoolCheckModifiable(element_->getRef(), spool_names::kRealWeldTable);
        // A real weld's record takes only the item of the first end; the additional weld below
        // takes the whole end, number included.
        spoolWriteRealWeld(element_, ends.front().item());
    } else if (as_weld != nullptr && as_weld->isSpoolAdditionalWeld()) {
        spoolCheckModifiable(element_->getRef(), spool_names::kAdditionalWeldTable);
        spoolCheckDatabase(spoolWriteAdditionalWeld(element_, ends.front()) == 0);
    } else if ((as_weld != nullptr || isJoint()) && ends.size() >= 2) {
        // The record joins exactly two ends: further ones are ignored, and with a single end
        // nothing is checked or written.
        spoolCheckModifiable(element_->getRef(),
                             isJoint() ? spool_names::kImpliedJointTable : spool_names::kImpliedWeldTable);
        spoolCheckDatabase(spoolWriteJointEnds(element_, ends[0], ends[1]) == 0);
    }
}

// The order of the keys is kept because it decides which ends are written: of three keys on an
// implied joint, the first two become its ends.
void SpoolElementHandle::fill(const std::vector<AttachmentKey>& attachments) {
    std::vector<SpoolItemEnd> ends;
    ends.reserve(attachments.size());
    for (const AttachmentKey& key : attachments) ends.emplace_back(key.item, OptionalNumber(key.number));
    fill(ends);
}

void SpoolElementHandle::fill(const std::vector<SpoolItem>& items) {
    if (element_ == nullptr || items.empty()) return;
    const auto* as_weld = handle_weld(element_);
    // Only a real weld can be filled from bare items, since its record needs no end number; other
    // kinds return without a write.
    if (as_weld == nullptr || !as_weld->isSpoolRealWeld()) return;
    spoolCheckModifiable(element_->getRef(), spool_names::kRealWeldTable);
    spoolWriteRealWeld(element_, items.front());
}

void SpoolElementHandle::link(const std::vector<SpoolElementHandle>& old_elements) {
    if (element_ == nullptr) return;
    std::vector<DB_Ref> references;
    references.reserve(old_elements.size());
    // Empty handles are skipped, so the list may be shorter than the one given; if none remain, an
    // empty list is still written.
    for (const SpoolElementHandle& old : old_elements)
        if (old.element_ != nullptr) references.push_back(old.element_->getRef());
    writeSpoolLinks(element_, references);
}

// Ordered by database reference, not by address, with an empty handle standing as a default
// reference. A handle used as a map key must not have its element changed, or the map loses its
// order.
bool operator<(const SpoolElementHandle& a, const SpoolElementHandle& b) {
    const DB_Ref ra = a.element_ != nullptr ? a.element_->getRef() : DB_Ref();
    const DB_Ref rb = b.element_ != nullptr ? b.element_->getRef() : DB_Ref();
    return ra < rb;
}

SPOOL_PositionKey::SPOOL_PositionKey(const int32_t* words) {
    // Three 64-bit reals, two words each, as the records carry them.
    std::memcpy(&x, words, sizeof x);
    // The offset counts 32-bit words, so y is read from words 2 and 3 and z from 4 and 5; the
    // caller must supply six. Copying bytes avoids reading doubles through an int32_t pointer,
    // which need not be aligned for them.
    std::memcpy(&y, words + 2, sizeof y);
    std::memcpy(&z, words + 4, sizeof z);
}

// Exact comparison without tolerance: (1, 5, 9) comes before (1, 6, 0), as y decides once x is
// equal. Coordinates must not be NaN, which would break the ordering a map relies on.
bool operator<(const SPOOL_PositionKey& a, const SPOOL_PositionKey& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}
