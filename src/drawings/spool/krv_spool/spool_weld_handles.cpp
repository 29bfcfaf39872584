// The handles on single (real) welds and additional welds: made on a weld
// of their own type, or as a new member of a group; each writes and reads
// the one record of its weld.
#include <array>

#include "database/access/spool_getters.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"

namespace {

// A null element, or one of another class, gives null here, so callers need only the one test.
const DB_IsoElement* weld_iso(const DB_Object* element) { return dynamic_cast<const DB_IsoElement*>(element); }

bool weld_is_group(const DB_Object* element) {
    const auto* group = weld_iso(element);
    return group != nullptr && group->isSpoolWeldGroup();
}

// The end a weld record names: the component's item at the point, when the
// component is a piping component; empty otherwise.
SpoolItemEnd weld_component_end(const DB_Ref& component, int32_t point) {
    // A null, unknown or non-piping component gives an empty end, not an error.
    if (component.isNull()) return {};
    DB_Object* object = DB_Object::find(component);
    if (object == nullptr || !object->isPipingComponent()) return {};
    const SpoolItem item(object, false);
    // A point above 0 is used as given; 0 or less falls back to the component's arrive point.
    // Point 2 gives the end at 2, while point 0 gives the arrive end, or an empty end if that is
    // not set.
    const OptionalNumber at = point > 0 ? OptionalNumber(point) : item.arrivePoint();
    return at.isSet() ? SpoolItemEnd(item, at) : SpoolItemEnd();
}

}  // namespace

// ---- Real welds ----

SPOOL_RealWeldHandle::SPOOL_RealWeldHandle(DB_Object* element) {
    spoolAssert(element != nullptr);
    // Making a handle on a group changes the database: a new weld member is created and the handle
    // stands on it, not on the group.
    if (weld_is_group(element)) {
        element_ = createSpoolMember(element, spool_names::kRealWeld);
        return;
    }
    const auto* as_iso = weld_iso(element);
    // The null test must come first, since the cast gives null for an element of another class.
    spoolAssert(as_iso != nullptr && as_iso->isSpoolWeld() && element->elementType() == spool_names::kRealWeld);
    element_ = element;
}

// Only null is refused here; the type checks of the constructor are not repeated, so the caller
// must pass a real weld.
void SPOOL_RealWeldHandle::setElement(DB_Object* element) {
    spoolAssert(element != nullptr);
    element_ = element;
}

// The other methods reach the weld through here first, so a handle without an element stops at
// this assertion before anything is read or written.
DB_Object* SPOOL_RealWeldHandle::element() const {
    spoolAssert(element_ != nullptr);
    return element_;
}

void SPOOL_RealWeldHandle::link(const SPOOL_RealWeldHandle& other) {
    writeSpoolLinks(element(), {other.element()->getRef()});
}

// Only the item of the end is recorded, not its point. end() therefore answers with the
// component's arrive point, whichever end was put.
int32_t SPOOL_RealWeldHandle::putAtEnd(const SpoolItemEnd& end) {
    spoolCheckModifiable(element()->getRef(), spool_names::kRealWeldTable);
    spoolAssert(end.isValid() && !end.item().isImpliedTube());
    spoolWriteRealWeld(element_, end.item());
    return 0;
}

int32_t SPOOL_RealWeldHandle::unput() {
    spoolCheckModifiable(element()->getRef(), spool_names::kRealWeldTable);
    spoolUnsetRealWeld(element_);
    return 0;
}

SpoolItemEnd SPOOL_RealWeldHandle::end() const {
    const DB_Ref weld = element()->getRef();
    std::array<int32_t, 2> welded{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATRWL(std::array<int32_t, 2>{weld[0], weld[1]}, spool_names::kRealWeld, welded, count, status);
    // A failed read and a weld without a record both give an empty end, so the caller cannot tell
    // them apart.
    if (status != 0 || count < 1) return {};
    return weld_component_end(DB_Ref(welded[0], welded[1]), 0);
}

// ---- Additional welds ----

SPOOL_AdditionalWeldHandle::SPOOL_AdditionalWeldHandle(DB_Object* element) {
    // Works as for real welds: a group gets a new member, any other element must already be an
    // additional weld.
    spoolAssert(element != nullptr);
    if (weld_is_group(element)) {
        element_ = createSpoolMember(element, spool_names::kAdditionalWeld);
        return;
    }
    spoolAssert(element->elementType() == spool_names::kAdditionalWeld);
    element_ = element;
}

void SPOOL_AdditionalWeldHandle::setElement(DB_Object* element) {
    spoolAssert(element != nullptr);
    element_ = element;
}

DB_Object* SPOOL_AdditionalWeldHandle::element() const {
    spoolAssert(element_ != nullptr);
    return element_;
}

void SPOOL_AdditionalWeldHandle::link(const SPOOL_AdditionalWeldHandle& other) {
    writeSpoolLinks(element(), {other.element()->getRef()});
}

// The value takes the place of the end's own point: an end at point 1 put with value 3 is recorded
// at 3. An invalid item or an implied tube is answered with 499, where putAtEnd() asserts, and a
// failed write gives 499 too.
int32_t SPOOL_AdditionalWeldHandle::putAt(const SpoolItemEnd& end, int32_t value) {
    spoolCheckModifiable(element()->getRef(), spool_names::kAdditionalWeldTable);
    if (!end.item().isValid() || end.item().isImpliedTube()) return 499;
    return spoolWriteAdditionalWeld(element_, SpoolItemEnd(end.item(), OptionalNumber(value))) == 0 ? 0 : 499;
}

int32_t SPOOL_AdditionalWeldHandle::unput() {
    spoolCheckModifiable(element()->getRef(), spool_names::kAdditionalWeldTable);
    spoolUnsetAdditionalWeld(element_);
    return 0;
}

void SPOOL_AdditionalWeldHandle::end(SpoolItemEnd& end, int32_t& value) const {
    // Both answers are emptied first, so the early returns below leave an empty end and 0.
    end = SpoolItemEnd();
    value = 0;
    std::array<int32_t, 3> words{};
    int32_t count = 0;
    int32_t status = 0;
    {
        DB_CurrentElement current;
        // GATAWD is given no reference, so the weld has to be made the current element before the
        // read.
        spoolCheckDatabase(current.gotoElement(element()->getRef()));
        krv::GATAWD(spool_names::kAdditionalWeld, words, count, status);
    }
    // No row yet is an empty answer; a row the table cannot give is not.
    spoolCheckDatabase(status == 0);
    // A full row is three words: two for the component's reference and one for the value.
    if (count < 3) return;
    const SpoolItemEnd found = weld_component_end(DB_Ref(words[0], words[1]), words[2]);
    if (!found.isValid()) return;
    end = found;
    // The stored word is answered unchanged. With 0 the end lies at the arrive point, yet the
    // value is still 0.
    value = words[2];
}
