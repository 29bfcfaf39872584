#include "model/elements/items/db_prim.h"

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/item_reads.h"
#include "system/text/name_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

inline constexpr int32_t kParentRepresented = 837961;
inline constexpr int32_t kClass = 939021;
inline constexpr int32_t kRepresentedMode = 7;

// A logical of the current element, true when it cannot be read.
bool logical_or_true(int32_t code) {
    int32_t value = -1;
    krv::DGETL(code, value);
    if (ea::pending_error()) return true;
    return (value & 1) != 0;
}

// A range is two values; anything else cannot be read as one and leaves the
// levels as they were.
bool read_levels(std::array<int32_t, 2>& levels) {
    std::array<int32_t, 2> read{};
    if (!ea::integer_array(read, codes::kLevels, 2)) return false;
    levels = read;
    return true;
}

bool is_template(const DB_Item* item) { return item != nullptr && item->type() == codes::kTemplate; }

}  // namespace

void DB_Prim::representationFlags(krv::OVX_PieceArguments& arguments) {
    arguments.flags[0] = false;
    arguments.flags[1] = true;
    arguments.flags[2] = true;
    if (m_type == kParentRepresented) {
        const DB_StackGuard guard;
        if (m_parent != nullptr && ea::go_to(m_parent->reference())) {
            read_levels(arguments.levels);
            arguments.clash_class = ea::integer_attribute(kClass);
        }
        arguments.flags[3] = true;
        arguments.flags[4] = true;
        return;
    }
    if (!read_levels(arguments.levels)) arguments.levels = {0, 10};
    arguments.clash_class = ea::integer_attribute(kClass);
    if (m_type == krv::name_code("RPLA")) arguments.clash_class = 1;
    if (m_type == krv::name_code("PVOL") || m_type == krv::name_code("POGO")) arguments.clash_class = 2;
    arguments.flags[3] = logical_or_true(codes::kCentreLineFlag);
    arguments.flags[4] = logical_or_true(codes::kTubeFlag);
}

int32_t DB_DPrim::buildGeometry(D3_Transform& /*transform*/, int32_t /*negative*/) { return 0; }
int32_t DB_DPrim::buildGeometrySet(const DB_Ref& /*source*/, int32_t /*negative*/, D3_Transform& /*transform*/) {
    return 0;
}

namespace {
bool build_where_current = true;
}  // namespace

void DB_DPrim::buildWhereCurrent(bool build) { build_where_current = build; }

int32_t DB_DPrim::primitiveModel(D3_Transform& transform) {
    int32_t id = 0;
    if (m_scan != nullptr && build_where_current && krv::item_reads::is_current(m_ref)) {
        // The scan goes to the element and back itself: from the element
        // itself that is all the move here would do.
        id = m_scan->elementPrimitiveAny(m_ref, transform);
    } else {
        const DB_StackGuard guard;
        if (m_scan != nullptr && ea::go_to(m_ref)) id = m_scan->elementPrimitiveAny(m_ref, transform);
    }
    m_built = 1;
    return id;
}

int32_t DB_DPrim::childModel(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    const int32_t primitive = primitiveModel(transform);
    if (primitive == 0) return 0;
    int32_t difference = 0;
    const auto open_difference = [&] {
        if (difference != 0) return;
        difference = m_scan->newCombination3();
        difference = m_scan->addMemberUnlessFull(difference, primitive);
    };
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        child->setScan(m_scan);
        m_scan->setCurrentItem(child);
        D3_Transform placement = transform;
        const int32_t negative = child->primitiveModel(placement);
        if (negative == 0) continue;
        open_difference();
        // Through the difference form: with holes off the scan keeps only
        // the positive, so the bore vanishes rather than being cut.
        difference = m_scan->addMemberWithTransformUnlessFull(difference, negative, placement);
    }
    int32_t result = 0;
    if (is_template(m_parent)) {
        open_difference();
        m_parent->buildAttachedCut(*this, D3_Transform(transform), kRepresentedMode, difference, result);
        DB_Item* grandparent = m_parent->parent();
        if (grandparent != nullptr && grandparent->type() == codes::kFixing) {
            grandparent->buildFixingCuts(D3_Transform(), kRepresentedMode, difference, result);
        }
    }
    if (result != 0) return result;
    return difference != 0 ? difference : primitive;
}

int32_t DB_DPrim::DB_makeCSG(D3_Transform& transform) {
    if (m_scan == nullptr) return 0;
    D3_Transform placement = transform;
    m_scan->setCurrentItem(this);
    const int32_t id = childModel(placement);
    if (m_parent == nullptr || is_template(m_parent)) m_scan->assignTransform(transform, placement);
    return id;
}

namespace {

// The negative's owner frame combined into the transform; the identity when
// the owner cannot be reached.
void combine_owner_frame(DB_Scan& scan, const DB_Ref& element, D3_Transform& transform) {
    D3_Transform owner_frame;
    DB_Ref owner;
    if (ea::reference_attribute_of(element, codes::kOwner, owner)) {
        const DB_StackGuard guard;
        if (ea::go_to(owner)) owner_frame = ea::local_transform();
    }
    scan.composeTransform(transform, owner_frame);
}

// The negative inside a difference led by the scan's null item, so that it
// stands for removed volume. The group is asked for once there is something
// to put in it: a negative that builds nothing leaves no empty group behind.
int32_t negative_group(DB_Scan& scan, int32_t negative, const D3_Transform& placement) {
    if (negative == 0) return 0;
    const int32_t difference = scan.newCombination3WithNull();
    if (difference == 0) return negative;
    return scan.addMemberWithTransform(difference, negative, placement);
}

}  // namespace

int32_t DB_NegDPrim::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    combine_owner_frame(*m_scan, m_ref, transform);
    m_scan->setCurrentItem(this);
    D3_Transform placement;
    const int32_t negative = primitiveModel(placement);
    return negative_group(*m_scan, negative, placement);
}

int32_t DB_CPrim::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    m_scan->setCurrentItem(this);
    D3_Transform context;
    return buildPrimitiveTree(m_ref, transform, 0, context);
}

int32_t DB_NegCPrim::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_built = 1;
    combine_owner_frame(*m_scan, m_ref, transform);
    m_scan->setCurrentItem(this);
    D3_Transform placement;
    const int32_t negative = buildPrimitive(m_ref, 0, transform, placement);
    return negative_group(*m_scan, negative, placement);
}
