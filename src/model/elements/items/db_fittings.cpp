/*
 * Works out the placement of fitting items and builds their solid models, with cuts, through the
 * scan set on the item. The DB_setCatData methods give the placement, in a frame that depends on
 * the class and, for some, on the mode and on whether a negative is being built. The DB_makeCSG
 * methods build the shape and return its handle, or 0 when no scan is set; a copied fitting passes
 * the work to the item it refers to. Many calls act on the current element that go_to selects, so
 * the order of the moves matters.
 */
#include "model/elements/items/db_fittings.h"

#include <algorithm>
#include <vector>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/item_walk.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

inline constexpr int32_t kCopiedSource = 643429;
inline constexpr int32_t kReferenceElement = 900345;
inline constexpr int32_t kCopiedMode = 4;
inline constexpr int32_t kCompoundPlateMode = 5;
inline constexpr int32_t kDefaultMode = 7;

// The copied fittings whose referenced items are being built, innermost
// last: a chain of copies that comes back to one of them stops there.
std::vector<DB_Ref>& copies_being_built() {
    // There is one list for all items, which lets a nested constructor see what the outer ones are
    // building.
    static std::vector<DB_Ref> building;
    return building;
}

// The item's own model cut by its sub-fittings in the mode, in a complex.
int32_t compound_model(DB_Item& item, DB_Scan* scan, int32_t base, int32_t mode) {
    // The same cell is handed to each child's cut in turn. If it is still 0 at the end, no cut was
    // made and the plain base goes into the complex.
    int32_t cell = 0;
    if (base != 0) {
        const D3_Transform identity;
        for (DB_Item* child = item.firstChild(); child != nullptr; child = child->nextSibling())
            if (child->type() == codes::kPanelFittingMember) item.buildAttachedCut(*child, identity, mode, base, cell);
    }
    scan->setCurrentItem(&item);
    return scan->addMember(scan->newCombination5(), cell != 0 ? cell : base);
}

// The standard transform of the element's owner (its owner's owner with
// two), by the owner's type; the identity when it cannot be read.
D3_Transform owner_standard_transform(int32_t levels) {
    // The climb starts from the current element, so the caller must have gone to the right one
    // first. With two levels the second pass reads the owner of the owner found by the first.
    DB_Ref up = ea::own_reference();
    for (int32_t i = 0; i < levels; ++i)
        if (!ea::reference_attribute_of(up, codes::kOwner, up) || up.isNull()) return D3_Transform();
    D3_Transform frame;
    ea::standard_transform(up, frame);
    return frame;
}

}  // namespace

void DB_Pfit::noOperation() {}
void DB_Sbfi::noOperation() {}
void DB_Fitt::noOperation() {}
void DB_Fixing::noOperation() {}

void DB_Pfit::DB_setCatData(D3_Transform& transform, int32_t negative) {
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref)) return;
    D3_Transform standard;
    ea::standard_transform(m_ref, standard);
    // A negative takes the standard transform alone; a positive also gets the owner's local
    // transform in front of it.
    if (negative != 0) {
        transform = standard;
        return;
    }
    DB_Ref owner;
    D3_Transform local;
    // local_transform reads the current element, hence the move to the owner first. If the owner
    // cannot be reached, local stays the identity and the standard transform stands alone.
    if (ea::reference_attribute(codes::kOwner, owner) && ea::go_to(owner)) local = ea::local_transform();
    transform = local * standard;
}

DB_Cofit::DB_Cofit(const DB_Ref& reference, DB_Item* parent, int32_t depth) : DB_Pfit(reference, parent, depth) {
    DB_Ref copied;
    if (!ea::reference_attribute_of(m_ref, codes::kCopiedElement, copied) || copied.isNull()) return;
    std::vector<DB_Ref>& building = copies_being_built();
    // If A copies B and B copies A, building A lists A and then makes B; B finds A in the list and
    // stops without a referenced item. A fitting that copies itself stops here too. The build
    // methods then answer 0 for the item that stopped.
    if (std::find(building.begin(), building.end(), copied) != building.end() || copied == m_ref) return;
    building.push_back(m_ref);
    {
        const DB_StackGuard guard;
        if (ea::go_to(copied)) m_referenced = makeItem(copied, nullptr, m_depth);
    }
    // Each push needs its pop, or later fittings that copy this element would be taken for a loop
    // and left empty.
    building.pop_back();
}

DB_Cofit::~DB_Cofit() { m_referenced.reset(); }

int32_t DB_Cofit::DB_makeCSG(D3_Transform& transform) {
    if (!m_referenced || m_scan == nullptr) return 0;
    // The referenced item needs the scan, the mode and the attached mark before it builds, and it
    // is made the current item because the geometry is its own.
    m_referenced->setScan(m_scan);
    m_referenced->setMode(kCopiedMode);
    m_referenced->setAttached(1);
    m_scan->setCurrentItem(m_referenced.get());
    return m_referenced->DB_makeCSG(transform);
}

int32_t DB_Cofit::buildGeometry(D3_Transform& transform, int32_t negative) {
    if (!m_referenced || m_scan == nullptr) return 0;
    if (negative != 0) {
        m_referenced->setMode(kCopiedMode);
        m_referenced->setAttached(1);
        // The placement is asked for as a positive even though a negative is being built; the
        // change to the owner's level is then applied here.
        m_referenced->DB_setCatData(transform, 0);
        const D3_Transform level = ea::transform_to_owner_level(2);
        transform = level.inverse() * transform;
    }
    const DB_Ref copied = m_referenced->reference();
    DB_Ref source;
    if (!ea::reference_attribute_of(copied, kCopiedSource, source) || source.isNull()) return 0;
    DB_Ref reference_element;
    {
        const DB_StackGuard guard;
        if (!ea::go_to(source)) return 0;
        // A reference element set on this fitting wins over the source of the copied one, which is
        // only the fallback.
        if (!ea::reference_attribute_of(m_ref, kReferenceElement, reference_element) || reference_element.isNull())
            reference_element = source;
    }
    // for_each_member names no element and walks the members of the current one, so the copied
    // element must be current before the search below.
    if (!ea::go_to(copied)) return 0;
    const int32_t kind = ea::type_of(reference_element);
    if (kind == codes::kTemplate) {
        DB_Ref holder;
        if (ea::reference_attribute_of(reference_element, codes::kOwner, holder) &&
            ea::type_of(holder) == codes::kTemplateHolder) {
            DB_Ref match;
            bool found = false;
            // A template inside a holder is swapped for the copied element's own member that names
            // it. Returning false ends the walk at the first match; without a match nothing is
            // built.
            ea::for_each_member([&](const DB_Ref& member) {
                DB_Ref named;
                if (ea::reference_attribute(codes::kTemplateReference, named) && named == reference_element) {
                    match = member;
                    found = true;
                    return false;
                }
                return true;
            });
            if (!found || ea::type_of(match) != codes::kTemplate) return 0;
            reference_element = match;
        }
    }
    m_referenced->setScan(m_scan);
    m_scan->setCurrentItem(m_referenced.get());
    return m_referenced->buildGeometrySet(reference_element, negative, transform);
}

int32_t DB_CmPfit::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    const int32_t base = DB_Item::DB_makeCSG(transform);
    return compound_model(*this, m_scan, base, kCompoundPlateMode);
}

void DB_Sbfi::DB_setCatData(D3_Transform& transform, int32_t negative) {
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref)) return;
    ea::standard_transform(m_ref, transform);
    // This mode is settled first and ignores the negative flag: the panel's local transform goes
    // in front only when the owner's owner is a panel that can be reached.
    if (m_mode == kDefaultMode) {
        DB_Ref owner;
        DB_Ref owner_of_owner;
        if (ea::reference_attribute(codes::kOwner, owner) &&
            ea::reference_attribute_of(owner, codes::kOwner, owner_of_owner) &&
            ea::type_of(owner_of_owner) == codes::kPanel && ea::go_to(owner_of_owner))
            transform = ea::local_transform() * transform;
        return;
    }
    if (negative == 0) return;
    if (m_mode == 5 || m_mode == 3) {
        // Multiplying by the inverse expresses the placement relative to the owner: with the owner
        // moved 100 along X and the fitting 130, the result is a move of 30. Mode 6 does the same
        // one level higher up.
        transform = owner_standard_transform(1).inverse() * transform;
    } else if (m_mode == 6) {
        transform = owner_standard_transform(2).inverse() * transform;
    }
}

void DB_Fitt::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    if (ea::go_to(m_ref)) ea::standard_transform(m_ref, transform);
}

int32_t DB_CmFitt::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    const int32_t base = DB_Item::DB_makeCSG(transform);
    return compound_model(*this, m_scan, base, kDefaultMode);
}

void DB_Fixing::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) {
    // The placement is always the identity, but the move still matters: it leaves the fixing as
    // the current element.
    ea::go_to(m_ref);
    transform.setIdentity();
}

int32_t DB_Fixing::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_scan->setCurrentItem(this);
    bool substituted = false;
    {
        const DB_StackGuard guard;
        DB_Ref set;
        if (ea::go_to(m_ref) && ea::find_by_type(set, codes::kTemplate)) {
            // The change of m_ref outlasts this call, so later uses of the reference, such as in
            // buildPrimitive, see the template. The fixing's own geometry and the cuts are then
            // skipped.
            m_ref = set;
            substituted = true;
        }
    }
    int32_t cut = 0;
    int32_t result = 0;
    if (substituted) {
        result = m_scan->newCombination1();
    } else {
        const int32_t positive = buildGeometry(transform, 0);
        // Without positive geometry an empty combination serves as the seed, so that a negative
        // still has something to be taken from.
        const int32_t seed = positive != 0 ? m_scan->addMember(m_scan->newCombination5(), positive)
                                           : m_scan->newCombination1();
        // Mode and attached mark are reset before the negative pass because buildPrimitive hands
        // both on to the scan. The pass gets a fresh transform, which keeps the caller's out of
        // it.
        m_mode = kDefaultMode;
        m_attached = 0;
        D3_Transform fresh;
        const int32_t negative = buildGeometry(fresh, 1);
        if (negative != 0) {
            cut = m_scan->addNegative(m_scan->wrapItem(seed), negative);
            result = cut;
        } else {
            result = seed;
        }
        if (result != 0) {
            const D3_Transform identity;
            for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
                for_each_item_below(*child, [&](DB_Item& item) {
                    if (item.type() == codes::kFixing) buildAttachedCut(item, identity, kDefaultMode, result, cut);
                });
            }
        }
    }
    m_scan->setCurrentItem(this);
    // The cut is preferred because a fixing below may have made one even when the negative pass
    // gave nothing and result is still the seed.
    const int32_t group = m_scan->addMember(m_scan->newCombination5(), cut != 0 ? cut : result);
    // From now on a repeated call returns 0, so the fixing is not added twice.
    m_built = 1;
    return group;
}

int32_t DB_Fixing::buildPrimitive(const DB_Ref& primitive, int32_t negative, const D3_Transform& transform,
                                  D3_Transform& context) {
    if (m_scan == nullptr || !ea::go_to(primitive)) return 0;
    D3_Transform placed = transform;
    if (negative != 0) {
        const D3_Transform between = ea::transform_between(m_ref, m_hostRef);
        D3_Transform fresh;
        DB_setCatData(fresh, negative);
        // DB_setCatData has moved the current element to the fixing, so the primitive must be made
        // current again before it is built.
        ea::go_to(primitive);
        placed = between * placed;
    }
    if (ea::database_type_of(primitive) == 1)
        return m_scan->elementPrimitive(primitive, negative, placed, context, m_mode, m_attached);
    return m_scan->catalogueComponent(primitive, negative, placed, context, m_mode, m_attached);
}
