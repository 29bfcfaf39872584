// What one item of a spool network answers: its p-points and what meets
// them, its piece and drawing, its saved part-numbering data and the kind
// and geometry questions the walkers ask. Reads go through the typed
// getters with the implied tube's type for a tube; the owner walks move the
// current element and put it back. A read that fails counts as null, 0 or
// false.
#include "drawings/spool/engine/spool_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "database/access/getattlib/typed_getters.h"
#include "database/access/spool_getters.h"
#include "database/kernel/control/change_counter.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_neighbour_memo.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_handles.h"
#include "model/elements/objects/db_current_element.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_spool_objects.h"
#include "system/text/name_codes.h"

namespace {

// The attributes an item reads, by their roles.
constexpr int32_t kItemArrive = krv::name_code("ARRI");
constexpr int32_t kItemLeave = krv::name_code("LEAV");
constexpr int32_t kItemBranchReference = krv::name_code("CREF");
constexpr int32_t kItemConnectionReferences = krv::name_code("CRFA");
constexpr int32_t kItemTubeLength = krv::name_code("LTLEN");
constexpr int32_t kItemPpointPosition = krv::name_code("PPOS");
constexpr int32_t kItemBreakFlag = krv::name_code("SPKBRK");
// The weld a component's single-weld record names, found through the
// weld-reference pseudo attribute with the type that searches those records.
constexpr int32_t kItemWeldReference = krv::name_code("HWRF");
// The additional welds of a component and how many it carries.
constexpr int32_t kItemAttachmentCount = krv::name_code("NWELDS");

// Legal-key groups of the symbol keys the spool rules name.
constexpr int32_t kItemShortGroup = 3;
constexpr int32_t kItemOletGroup = 9;
constexpr int32_t kItemWeldGroup = 14;
constexpr int32_t kItemAttachmentGroup = 15;
constexpr int32_t kItemFlangeGroup = 20;

// How many part numbers an attachment record holds.
constexpr std::size_t kItemAttachmentValues = spool_names::kAttachmentValues;
// Reference lists read here hold at most this many elements.
constexpr int32_t kItemListRoom = 1000;
// More connection references than a component has p-points.
constexpr int32_t kItemConnectionRoom = 20;

using ItemWords = std::array<int32_t, 2>;

ItemWords item_words(const DB_Ref& reference) { return {reference[0], reference[1]}; }

DB_Ref item_ref_of(const ItemWords& words) { return DB_Ref(words[0], words[1]); }

int32_t item_read_int(const ItemWords& element, int32_t type, int32_t attribute, int32_t qualifier = 0) {
    int32_t value = 0;
    int32_t status = 0;
    krv::GATINQ(element, type, attribute, qualifier, value, status);
    return status == 0 ? value : 0;
}

bool item_read_logical(const ItemWords& element, int32_t type, int32_t attribute, int32_t qualifier = 0) {
    int32_t value = 0;
    int32_t status = 0;
    krv::GATLGQ(element, type, attribute, qualifier, value, status);
    return status == 0 && value != 0;
}

DB_Ref item_read_ref(const ItemWords& element, int32_t type, int32_t attribute, int32_t qualifier = 0) {
    ItemWords value{};
    int32_t status = 0;
    krv::GATRFQ(element, type, attribute, qualifier, value, status);
    return status == 0 ? item_ref_of(value) : DB_Ref();
}

double item_read_real(const ItemWords& element, int32_t type, int32_t attribute) {
    float value = 0;
    int32_t status = 0;
    krv::GATREQ(element, type, attribute, 0, value, status);
    return status == 0 ? value : 0.0;
}

bool item_read_position(const ItemWords& element, int32_t type, int32_t point, std::array<float, 3>& position) {
    int32_t status = 0;
    krv::GATPSQ(element, type, kItemPpointPosition, point, position, status);
    return status == 0;
}

// The references of the connection-reference array, null entries kept in
// place; the array holds a few, so the room is on the stack.
std::vector<DB_Ref> item_read_connections(const ItemWords& element, int32_t type) {
    std::array<int32_t, 2 * kItemConnectionRoom> words{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATREF(element, type, kItemConnectionReferences, 0, 0, 0, words, count, status);
    std::vector<DB_Ref> references;
    if (status != 0) return references;
    count = std::clamp<int32_t>(count, 0, kItemConnectionRoom);
    for (int32_t i = 0; i < count; ++i)
        references.emplace_back(words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]);
    return references;
}

DB_Object* item_object_of(const DB_Ref& reference) {
    return reference.isNull() ? nullptr : DB_Object::find(reference);
}

bool item_in_group(int32_t type, int32_t group) { return type != 0 && type == krv::legal_key_group_type(group); }

// The values an attachment record of the kind holds for the element; the
// trailing zeros are not kept.
std::vector<int32_t> item_read_attachment(const ItemWords& element, int32_t type, int32_t kind) {
    std::array<int32_t, kItemAttachmentValues> values{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATABP(kind, element, type, values, count, status);
    if (status != 0) return {};
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(kItemAttachmentValues));
    return {values.begin(), values.begin() + count};
}

}  // namespace

SpoolItem::SpoolItem(DB_Object* component, bool implied_tube) : component_(component), implied_tube_(implied_tube) {
    if (component_ != nullptr) {
        // An object the cache no longer holds for its reference is stale:
        // the item keeps the one the cache answers now.
        if (DB_Object* cached = DB_Object::find(component_->getRef()); cached != nullptr) component_ = cached;
    }
    if (implied_tube_) {
        spoolAssert(component_ != nullptr);
        // The tube is asked of the component itself.
        const SpoolItem as_component(component_, false);
        spoolAssert(as_component.hasImpliedTube());
    }
}

namespace {
bool item_trusts_measured_tubes = true;
}  // namespace

void SpoolItem::trustMeasuredTubes(bool trust) { item_trusts_measured_tubes = trust; }

SpoolItem SpoolItem::measuredTube(DB_Object* component) {
    if (!item_trusts_measured_tubes || krv::db_memos_hidden_by_trace()) return SpoolItem(component, true);
    SpoolItem tube(component, false);
    spoolAssert(tube.component_ != nullptr);
    tube.implied_tube_ = true;
    return tube;
}

DB_Object* SpoolItem::component() const {
    spoolAssert(component_ != nullptr);
    return component_;
}

DB_Ref SpoolItem::componentRef() const { return component()->getRef(); }

int32_t SpoolItem::identity() const { return component_ != nullptr ? component_->getRef()[1] : 0; }

bool operator<(const SpoolItem& a, const SpoolItem& b) {
    const DB_Ref ra = a.component_ != nullptr ? a.component_->getRef() : DB_Ref();
    const DB_Ref rb = b.component_ != nullptr ? b.component_->getRef() : DB_Ref();
    if (ra != rb) return ra < rb;
    // The component comes before its tube. Two items alike in both are one
    // item, whose boundary answer under no constraint is one answer: the
    // last key never orders them, so it is not read.
    return !a.implied_tube_ && b.implied_tube_;
}

int32_t SpoolItem::typeCode() const {
    return implied_tube_ ? spool_names::kImpliedTube : component()->elementType();
}

// ---- P-points ----

OptionalNumber SpoolItem::arrivePoint() const {
    if (implied_tube_) return OptionalNumber(1);
    const int32_t value = item_read_int(item_words(componentRef()), typeCode(), kItemArrive);
    return value > 0 ? OptionalNumber(value) : OptionalNumber();
}

OptionalNumber SpoolItem::leavePoint() const {
    if (implied_tube_) return OptionalNumber(2);
    const int32_t value = item_read_int(item_words(componentRef()), typeCode(), kItemLeave);
    return value > 0 ? OptionalNumber(value) : OptionalNumber();
}

void SpoolItem::otherPoints(std::vector<int32_t>& points, const OptionalNumber& arrive,
                            const OptionalNumber& leave) const {
    points.clear();
    if (implied_tube_) return;
    const ItemWords element = item_words(componentRef());
    const int32_t type = typeCode();
    const auto taken = [&](int32_t point) {
        return (arrive.isSet() && arrive.value() == point) || (leave.isSet() && leave.value() == point);
    };
    if (!item_read_ref(element, type, kItemBranchReference).isNull()) {
        int32_t point = 1;
        while (taken(point)) ++point;
        points.push_back(point);
        return;
    }
    const std::vector<DB_Ref> connections = item_read_connections(element, type);
    for (std::size_t i = 0; i < connections.size(); ++i)
        if (!connections[i].isNull()) points.push_back(static_cast<int32_t>(i + 1));
}

void SpoolItem::allPoints(std::vector<int32_t>& points, int32_t order) const {
    const OptionalNumber arrive = arrivePoint();
    const OptionalNumber leave = leavePoint();
    otherPoints(points, arrive, leave);
    if (order == 0) {
        if (leave.isSet()) points.push_back(leave.value());
        if (arrive.isSet()) points.push_back(arrive.value());
    } else if (order == 1) {
        if (arrive.isSet()) points.insert(points.begin(), arrive.value());
        if (leave.isSet()) points.insert(points.begin(), leave.value());
    }
}

void SpoolItem::connectionAt(int32_t point, SpoolItem& item, OptionalNumber& far_point) const {
    spoolConnectedItem(*this, OptionalNumber(point), item, far_point);
}

// ---- Neighbours ----

namespace {

void item_place(SpoolItemSet& items, const SpoolItem& item, bool include_empty) {
    if (item.isValid() || include_empty) items.insert(item);
}

// The other neighbours, open ones only when asked for.
void item_add_others(const SpoolNeighbourSides& sides, SpoolItemSet& items, bool include_empty) {
    for (const SpoolItem& other : sides.others) item_place(items, other, include_empty);
}

}  // namespace

void SpoolItem::otherNeighbours(SpoolItemSet& items) const {
    SpoolNeighbourSides fresh;
    for (const SpoolItem& other : spoolNeighbourSides(*this, fresh).others) items.insert(other);
}

void SpoolItem::neighbours(SpoolItemSet& items, int32_t order, bool include_empty) const {
    items.clear();
    SpoolNeighbourSides fresh;
    const SpoolNeighbourSides& sides = spoolNeighbourSides(*this, fresh);
    if (order == 0) {
        item_place(items, sides.arrive, include_empty);
        item_place(items, sides.leave, include_empty);
    } else if (order == 1) {
        item_place(items, sides.leave, include_empty);
        item_place(items, sides.arrive, include_empty);
    }
    item_add_others(sides, items, include_empty);
}

void SpoolItem::extremityNeighbours(SpoolItemSet& items, int32_t order, bool include_empty) const {
    items.clear();
    SpoolNeighbourSides fresh;
    const SpoolNeighbourSides& sides = spoolNeighbourSides(*this, fresh);
    if (order != 1) item_add_others(sides, items, include_empty);
    if (order == 0 || order == 1) {
        item_place(items, sides.leave, include_empty);
        item_place(items, sides.arrive, include_empty);
    }
    if (order == 1) item_add_others(sides, items, include_empty);
}

// ---- Membership ----

DB_Object* SpoolItem::piece() const {
    const ItemWords element = item_words(componentRef());
    std::array<int32_t, 2> reference{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATSFR(element, typeCode(), reference, count, status);
    if (status != 0 || count < 1) return nullptr;
    return item_object_of(item_ref_of(reference));
}

DB_Object* SpoolItem::drawing() const {
    const DB_Object* held = piece();
    if (held == nullptr) return nullptr;
    DB_Object* owner = item_object_of(held->ownerRef());
    const auto* iso = dynamic_cast<const DB_IsoElement*>(owner);
    return iso != nullptr && iso->isSpoolDrawing() ? owner : nullptr;
}

void SpoolItem::addWeldReferenceTo(std::vector<SpoolElementHandle>& handles) const {
    // Single welds weld components, never tubes.
    if (implied_tube_) return;
    const ItemWords element = item_words(componentRef());
    std::array<int32_t, 2> reference{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATWJF(kItemWeldReference, element, spool_names::kAttachment, 0, reference, count, status);
    if (status != 0 || count < 1) return;
    if (DB_Object* weld = item_object_of(item_ref_of(reference)); weld != nullptr) handles.emplace_back(weld);
}

void SpoolItem::attachmentAt(int32_t number, SpoolElementHandle& handle) const {
    handle.clear();
    if (number < 1 || implied_tube_) return;
    const ItemWords element = item_words(componentRef());
    std::vector<int32_t> words(2 * kItemListRoom);
    int32_t count = 0;
    int32_t status = 0;
    krv::GATAWR(element, typeCode(), words, count, status);
    if (status != 0 || number > std::min(count, kItemListRoom)) return;
    const std::size_t at = static_cast<std::size_t>(2 * (number - 1));
    if (DB_Object* attached = item_object_of(DB_Ref(words[at], words[at + 1])); attached != nullptr)
        handle.setElement(attached);
}

int32_t SpoolItem::attachmentCount() const {
    if (implied_tube_) return 0;
    return std::max(0, item_read_int(item_words(componentRef()), typeCode(), kItemAttachmentCount));
}

// ---- Data ----

void SpoolItem::saveData(SpoolItemData& data) const {
    data = SpoolItemData{};
    const ItemWords element = item_words(componentRef());
    const int32_t type = typeCode();
    std::array<int32_t, 1> number{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GATPTN(element, type, number, count, status);
    data.part_number = status == 0 && count == 1 ? number[0] : 0;
    if (implied_tube_) return;
    data.bolt_numbers = item_read_attachment(element, type, spool_names::kBoltItemKind);
    data.extra_numbers = item_read_attachment(element, type, spool_names::kMaterialItemKind);
}

void SpoolItem::restoreData(const SpoolItemData& data) const {
    spoolWritePartNumber(*this, data.part_number);
    if (implied_tube_) return;
    const ItemWords element = item_words(componentRef());
    const int32_t type = typeCode();
    const std::pair<int32_t, const std::vector<int32_t>*> lists[] = {
        {spool_names::kBoltAttachment, &data.bolt_numbers}, {spool_names::kMaterialAttachment, &data.extra_numbers}};
    const int32_t kinds[] = {spool_names::kBoltItemKind, spool_names::kMaterialItemKind};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& [kind, list] = lists[i];
        // Writing nothing over no record changes nothing, and the store
        // refuses every write for a type that carries no attachments.
        if (list->empty() && item_read_attachment(element, type, kinds[i]).empty()) continue;
        std::array<int32_t, kItemAttachmentValues> values{};
        std::copy_n(list->begin(), std::min(list->size(), values.size()), values.begin());
        spoolWriteAttachment(*this, kind, values);
    }
}

// ---- Geometry and kind ----

double SpoolItem::length() const {
    const ItemWords element = item_words(componentRef());
    if (implied_tube_) return item_read_real(element, component()->elementType(), kItemTubeLength);
    const OptionalNumber arrive = arrivePoint();
    const OptionalNumber leave = leavePoint();
    std::array<float, 3> from{};
    std::array<float, 3> to{};
    if (!arrive.isSet() || !leave.isSet()) return 0.0;
    if (!item_read_position(element, typeCode(), arrive.value(), from) ||
        !item_read_position(element, typeCode(), leave.value(), to))
        return 0.0;
    return std::hypot(double{to[0]} - from[0], double{to[1]} - from[1], double{to[2]} - from[2]);
}

bool SpoolItem::hasImpliedTube() const {
    if (implied_tube_) return false;
    return item_read_real(item_words(componentRef()), component()->elementType(), kItemTubeLength) >= 1.0;
}

bool SpoolItem::isTypeT3() const { return item_in_group(typeCode(), kItemShortGroup); }
bool SpoolItem::isTypeT9() const { return item_in_group(typeCode(), kItemOletGroup); }
bool SpoolItem::isTypeT14() const { return !implied_tube_ && item_in_group(typeCode(), kItemWeldGroup); }
bool SpoolItem::isTypeT15() const { return item_in_group(typeCode(), kItemAttachmentGroup); }
bool SpoolItem::isTypeT20() const { return item_in_group(typeCode(), kItemFlangeGroup); }
bool SpoolItem::isItemKindX() const { return typeCode() == spool_names::kItemKindX; }
bool SpoolItem::isEndKindY() const { return typeCode() == spool_names::kEndKindY; }

bool SpoolItem::isShortT3() const { return isTypeT3() && length() <= 1.0; }

bool SpoolItem::countsForConnection() const { return isTypeT15() ? hasImpliedTube() : true; }

bool SpoolItem::isSpoolable() const {
    if (implied_tube_) return true;
    const auto* iso = dynamic_cast<const DB_IsoElement*>(component());
    return iso == nullptr || !(iso->isSpoolField() || iso->isSpoolDrawing() || iso->isSpoolOwner());
}

bool SpoolItem::fieldFlag() const {
    if (!implied_tube_ && isTypeT15()) {
        // An attachment takes the flag of what it is attached to.
        if (const OptionalNumber arrive = arrivePoint(); arrive.isSet()) {
            SpoolItem far;
            OptionalNumber far_point;
            connectionAt(arrive.value(), far, far_point);
            if (far.isValid()) return far.fieldFlag();
        }
    }
    // Field work is whatever is not made in the shop; the shop flag of an
    // implied tube is read in its text form.
    int32_t status = 0;
    const bool shop = krv::GTSHOP(item_words(componentRef()), typeCode(), status);
    return !(status == 0 && shop);
}

bool SpoolItem::breakFlag() const {
    const ItemWords element = item_words(componentRef());
    return implied_tube_ ? item_read_logical(element, typeCode(), kItemBreakFlag, 1) : item_read_logical(element, typeCode(), kItemBreakFlag);
}

DB_Ref SpoolItem::referenceAt(int32_t type) const {
    DB_CurrentElement current;
    DB_Ref owner;
    if (current.gotoElement(componentRef())) current.getOwner(&owner, type);
    return owner;
}

// ---- Spool boundaries ----

namespace {

// The constraint's depth above an item: 1 for the branch, then the pipe,
// the zone and the site; 0 for no constraint.
int32_t item_constraint_levels(int32_t constraint) {
    if (constraint == spool_names::kBranchConstraint) return 1;
    if (constraint == spool_names::kPipeConstraint) return 2;
    if (constraint == spool_names::kZoneConstraint) return 3;
    if (constraint == spool_names::kSiteConstraint) return 4;
    return 0;
}

// Owners above a component need not be objects of the spooling family, so
// these are read from the database itself.
int32_t item_type_of(const DB_Ref& element) {
    if (element.isNull()) return 0;
    DB_CurrentElement current;
    return current.gotoElement(element) ? current.currentType() : 0;
}

DB_Ref item_owner_of(const DB_Ref& element) {
    DB_Ref owner;
    if (element.isNull()) return owner;
    DB_CurrentElement current;
    if (current.gotoElement(element)) current.getOwner(&owner);
    return owner;
}

}  // namespace

bool SpoolItem::crossesConstraint(const SpoolItem& other, int32_t constraint) const {
    const int32_t levels = item_constraint_levels(constraint);
    if (levels == 0) return false;
    // The first reference of an item is its component's branch: the owner
    // of a component, the branch itself for a branch's head tube.
    const auto first_reference = [](const SpoolItem& item) {
        const DB_Ref component = item.componentRef();
        return item_type_of(component) == spool_names::kBranch ? component : item.referenceAt(0);
    };
    std::array<DB_Ref, 2> references{first_reference(*this), first_reference(other)};
    std::array<bool, 2> marked{};
    for (std::size_t i = 0; i < 2; ++i) marked[i] = item_type_of(references[i]) == spool_names::kBranch;
    bool crosses = false;
    for (int32_t level = 1; level <= levels; ++level) {
        for (std::size_t i = 0; i < 2; ++i)
            if (!(level == 1 && marked[i])) references[i] = item_owner_of(references[i]);
        if (references[0] != references[1] && item_type_of(references[0]) == constraint) crosses = true;
    }
    return crosses;
}

bool SpoolItem::breaksFrom(const SpoolItem& neighbour, int32_t constraint) const {
    if (crossesConstraint(neighbour, constraint)) return true;
    if (breakFlag() && neighbour.breakFlag()) return true;
    if (!isSpoolable() || !neighbour.isSpoolable()) return true;
    return fieldFlag() != neighbour.fieldFlag();
}

bool SpoolItem::atSpoolBoundary(int32_t constraint) const {
    if (boundary_state_ == -1) {
        SpoolItemSet around;
        neighbours(around, 0, true);
        bool boundary = false;
        for (const SpoolItem& neighbour : around) {
            if (!neighbour.isValid() || breaksFrom(neighbour, constraint)) {
                boundary = true;
                break;
            }
        }
        boundary_state_ = boundary ? 1 : 0;
    }
    return boundary_state_ == 1;
}
