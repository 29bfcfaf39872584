#include "drawings/spool/engine/spool_record_bridges.h"

#include <algorithm>
#include <array>
#include <span>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/spool_getters.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_end.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/iso_spool/spool_records.h"
#include "drawings/spool/spool_store.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_piping_objects.h"
#include "model/elements/objects/reference_words.h"

namespace {

constexpr int32_t kBridgeRefused = 499;
// The references a piece's related-elements list holds.
constexpr std::size_t kBridgeMostRelated = 1000;

DB_Ref bridged_element(const DB_Object* object) {
    spoolAssert(object != nullptr);
    return object->getRef();
}

std::array<int32_t, 2> bridged_words(const DB_Ref& reference) { return {reference[0], reference[1]}; }

// The table of an element's two ends: implied welds and real welds the
// implied-weld table (which the record routines refuse on a real weld),
// joints the joint table.
int32_t bridged_ends_table(const DB_Object* element) {
    const int32_t type = element->elementType();
    if (type == spool_names::kImpliedWeld || type == spool_names::kRealWeld) return spool_names::kImpliedWeldTable;
    if (type == spool_names::kImpliedJoint) return spool_names::kImpliedJointTable;
    return 0;
}

krv::SpoolEndWords bridged_end_words(const SpoolItemEnd& end) {
    const DB_Ref component = end.item().componentRef();
    return {component[0], component[1], end.item().isImpliedTube() ? 1 : 0, end.point().value()};
}

// The item a stored end names; empty when its component is gone, is no
// piping component, or has no implied tube where the end names one.
SpoolItemEnd bridged_stored_end(const krv::SpoolEndWords& words) {
    DB_Object* component = DB_Object::find(DB_Ref(words[0], words[1]));
    // A branch stands in a row for its head tube, an item like any implied
    // tube.
    const auto* as_component = dynamic_cast<const DB_Component*>(component);
    const bool head_tube = words[2] > 0 && as_component != nullptr && as_component->isBranch();
    if (component == nullptr || (!component->isPipingComponent() && !head_tube)) return {};
    const SpoolItem item(component, false);
    if (words[2] <= 0) return SpoolItemEnd(item, OptionalNumber(words[3]));
    if (!item.hasImpliedTube()) return {};
    return SpoolItemEnd(SpoolItem(component, true), OptionalNumber(words[3]));
}

// The items as the spool table keys them, at most as many as collected.
struct TableItemWords {
    std::vector<int32_t> references;
    std::vector<int32_t> tube_flags;
};

TableItemWords table_item_words(const SpoolItemSet& items) {
    TableItemWords words;
    for (const SpoolItem& item : items) {
        if (words.tube_flags.size() == kBridgeMostRelated) break;
        const DB_Ref component = item.componentRef();
        words.references.push_back(component[0]);
        words.references.push_back(component[1]);
        words.tube_flags.push_back(item.isImpliedTube() ? 1 : 0);
    }
    return words;
}

}  // namespace

int32_t spoolReadItems(DB_Object* piece, SpoolItemSet& items) {
    items.clear();
    if (piece == nullptr) return 0;
    std::array<int32_t, 2 * spool_names::kSpoolTableRoom> references{};
    std::array<int32_t, spool_names::kSpoolTableRoom> tube_flags{};
    int32_t count = 0;
    int32_t status = 0;
    krv::SPLGET(reference_words(piece->getRef()), references, tube_flags, count, status);
    if (status != 0) return 0;
    count = std::clamp(count, 0, spool_names::kSpoolTableRoom);
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const krv::SpoolEndWords words{references[2 * at], references[2 * at + 1], tube_flags[at] != 0 ? 1 : 0, 0};
        const SpoolItemEnd end = bridged_stored_end(words);
        if (end.item().isValid()) items.insert(end.item());
    }
    return 0;
}

int32_t spoolWriteItems(DB_Object* piece, const SpoolItemSet& items) {
    const TableItemWords words = table_item_words(items);
    int32_t status = 0;
    krv::SPLPUT(reference_words(bridged_element(piece)), words.references, words.tube_flags,
                static_cast<int32_t>(words.tube_flags.size()), status);
    // A refused write is no success, whatever the routine's reason.
    return status == 0 ? 0 : 2;
}

int32_t spoolSetPieceFlag(DB_Object* piece, bool value) {
    DB_CurrentElement current;
    if (!current.gotoElement(bridged_element(piece)) || !current.putLogicalAttribute(spool_names::kPartialFlag, value))
        return 2;
    return 0;
}

void spoolReadPieceRefs(DB_Object* piece, std::vector<DB_Object*>& related) {
    related.clear();
    std::vector<DB_Ref> references;
    {
        DB_CurrentElement current;
        if (!current.gotoElement(bridged_element(piece)) ||
            !current.getRefArrayAttribute(spool_names::kRelatedElements, references))
            return;
    }
    for (const DB_Ref& reference : references) {
        if (reference.isNull()) continue;
        if (DB_Object* object = DB_Object::find(reference)) related.push_back(object);
    }
}

void spoolWritePieceRefs(DB_Object* piece, const std::vector<DB_Object*>& related) {
    std::vector<DB_Ref> references;
    for (const DB_Object* object : related)
        if (object != nullptr) references.push_back(object->getRef());
    // What the list cannot hold is cut, and the write reported as failed.
    const bool fits = references.size() <= kBridgeMostRelated;
    if (!fits) references.resize(kBridgeMostRelated);
    DB_CurrentElement current;
    spoolCheckDatabase(current.gotoElement(bridged_element(piece)) &&
                       current.putRefListAttribute(spool_names::kRelatedElements, references) && fits);
}

int32_t spoolUnsetJointEnds(DB_Object* element) {
    int32_t status = 0;
    krv::WJTUNS(bridged_ends_table(element), reference_words(bridged_element(element)), status);
    return status == 0 ? 0 : kBridgeRefused;
}

int32_t spoolWriteJointEnds(DB_Object* element, const SpoolItemEnd& first, const SpoolItemEnd& second) {
    const DB_Ref reference = bridged_element(element);
    const krv::SpoolEndWords first_words = bridged_end_words(first);
    const krv::SpoolEndWords second_words = bridged_end_words(second);
    int32_t status = 0;
    krv::WJTPUT(bridged_ends_table(element), reference_words(reference), first_words, second_words, status);
    return status == 0 ? 0 : kBridgeRefused;
}

int32_t spoolReadJointEnds(DB_Object* element, SpoolItemEnd& first, SpoolItemEnd& second) {
    first = SpoolItemEnd();
    second = SpoolItemEnd();
    krv::SpoolEndWords first_words{};
    krv::SpoolEndWords second_words{};
    int32_t status = 0;
    krv::WJTGET(bridged_ends_table(element), reference_words(bridged_element(element)), first_words, second_words, status);
    if (status != 0) return kBridgeRefused;
    first = bridged_stored_end(first_words);
    second = bridged_stored_end(second_words);
    return 0;
}

int32_t spoolWriteAdditionalWeld(DB_Object* element, const SpoolItemEnd& end) {
    const DB_Ref reference = bridged_element(element);
    if (end.item().isImpliedTube()) return kBridgeRefused;
    const std::array<int32_t, 2> component = bridged_words(end.item().componentRef());
    int32_t status = 0;
    krv::AWDPUT(reference_words(reference), component, end.point().value(), status);
    return status == 0 ? 0 : kBridgeRefused;
}

void spoolUnsetAdditionalWeld(DB_Object* element) {
    int32_t status = 0;
    krv::AWDUNS(reference_words(bridged_element(element)), status);
    spoolCheckDatabase(status == 0);
}

void spoolWriteRealWeld(DB_Object* element, const SpoolItem& component) {
    const DB_Ref reference = bridged_element(element);
    spoolAssert(!component.isImpliedTube());
    int32_t status = 0;
    krv::RWDPUT(reference_words(reference), bridged_words(component.componentRef()), status);
    spoolCheckDatabase(status == 0);
}

void spoolUnsetRealWeld(DB_Object* element) {
    int32_t status = 0;
    krv::RWDUNS(reference_words(bridged_element(element)), status);
    spoolCheckDatabase(status == 0);
}

void spoolWritePartNumber(const SpoolItem& item, int32_t number) {
    int32_t status = 0;
    krv::PTNPUT(bridged_words(item.componentRef()), item.typeCode(), number, status);
    spoolCheckDatabase(status == 0);
}

void spoolWriteAttachment(const SpoolItem& item, int32_t kind, const std::array<int32_t, 20>& values) {
    int32_t status = 0;
    krv::ABPPUT(kind, bridged_words(item.componentRef()), item.typeCode(), values, status);
    spoolCheckDatabase(status == 0);
}

int32_t spoolConnectionKey(const SpoolItemEnd& first, const SpoolItemEnd& second, int32_t& kind) {
    kind = spool_names::kNoKind;
    const DB_Ref a = first.item().componentRef();
    const DB_Ref b = second.item().componentRef();
    const krv::SpoolEndWords first_words{a[0], a[1], first.item().typeCode(), first.point().value()};
    const krv::SpoolEndWords second_words{b[0], b[1], second.item().typeCode(), second.point().value()};
    int32_t result = 0;
    int32_t status = 0;
    krv::GTCKEY(first_words, second_words, result, status);
    spoolCheckDatabase(status == 0 || status == 3);
    if (status == 0) kind = result;
    return status;
}

void spoolConnectedItem(const SpoolItem& item, const OptionalNumber& point, SpoolItem& far_item,
                        OptionalNumber& far_point) {
    far_item = SpoolItem();
    far_point = OptionalNumber();
    const DB_Ref component = item.componentRef();
    std::array<int32_t, 4> values{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATINT(reference_words(component), item.typeCode(), spool_names::kConnectedItem, 1, 4, point.value(), values,
                count, status);
    krv::db_clear_error();
    if (status != 0) spoolThrowLibraryError(status);
    if (count < 4 || (values[0] == 0 && values[1] == 0)) return;
    DB_Object* far = DB_Object::find(DB_Ref(values[0], values[1]));
    spoolCheckDatabase(far != nullptr && far->isComponent());
    const bool tube = values[2] == spool_names::kImpliedTube;
    // A branch's head tube is an item like any implied tube; anything else
    // that is no piping component (a nozzle, a branch's own end) ends the
    // network there, as an open end does.
    const auto* as_component = dynamic_cast<const DB_Component*>(far);
    const bool head_tube = tube && as_component != nullptr && as_component->isBranch();
    if (!far->isPipingComponent() && !head_tube) return;
    // The attribute answers a tube only where it measured one.
    far_item = tube ? SpoolItem::measuredTube(far) : SpoolItem(far, false);
    far_point = OptionalNumber(values[3]);
}
