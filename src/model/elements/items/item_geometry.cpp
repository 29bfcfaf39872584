// The primitives of a geometry set, of a primitive with its sub-primitives,
// and the straights of a component's member lines.
#include <vector>

#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/catalogue_section_access.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

bool walk_unwanted_member_lines = false;

// The catalogue's set routines leave their failure in the status and
// perhaps in the kernel's error word: both are read and cleared here.
bool entered(int32_t status) {
    const bool error = ea::pending_error();
    return status == 0 && !error;
}

bool insulation_switch_free() {
    int32_t word = 0;
    krv::QATINS(word);
    return word == 0;
}

// The element's transform from its own frame into its owner's.
D3_Transform element_transform(const DB_Ref& element) {
    const DB_StackGuard guard;
    if (!ea::go_to(element)) return D3_Transform();
    return ea::local_transform();
}

}  // namespace

bool DB_Item::enterGeometrySet(const DB_Ref& source, int32_t negative) {
    // The catalogue evaluates a set's parameters for the element that is
    // current when the set is entered, and reaches the set along that
    // element's catalogue chain. A component found from the item's element
    // is therefore entered from the item's element: entered from the
    // component itself, the design parameters (an elbow's angle) are missing.
    const DB_Ref& from = source == m_ref || ea::type_of(source) == codes::kTemplate ? source : m_ref;
    int32_t status = 0;
    if (m_type == codes::kSection || m_type == codes::kGenericSection) {
        if (!ea::go_to(from)) return false;
        krv::GOSSET(codes::kComponentSet, 0, status);
        // The catalogue's chain from a member reads no profile set through
        // the specification: the component holds it.
        if (!entered(status) && from != source) {
            if (!ea::go_to(source)) return false;
            krv::GOSSET(codes::kComponentSet, 0, status);
        }
    } else if (negative != 0) {
        if (m_type != codes::kOwnNegativeGeometry) {
            if (!ea::go_to(from)) return false;
            krv::GONVGM(0, status);
        }
    } else if (m_type != codes::kOwnPositiveGeometry && m_type != codes::kOwnPositiveGeometry2) {
        if (!ea::go_to(from)) return false;
        krv::GOGEOM(0, status);
    }
    if (!entered(status)) return false;
    return ea::go_to(ea::own_reference());
}

int32_t DB_Item::buildGeometrySet(const DB_Ref& source, int32_t negative, D3_Transform& /*transform*/) {
    if (m_scan == nullptr) return 0;
    const DB_StackGuard guard;
    if (!ea::go_to(m_ref)) return 0;
    int32_t source_type = 0;
    if (ea::go_to(source)) source_type = ea::type_of(source);
    if (source_type != codes::kTemplate && !ea::go_to(m_ref)) return 0;
    const bool in_set = enterGeometrySet(source, negative);
    int32_t group = 0;
    if (in_set || source_type == codes::kTemplate) {
        group = negative != 0 ? m_scan->newCombination1() : m_scan->newCombination5();
        const bool switch_insulation = insulation_switch_free();
        if (switch_insulation) ea::switch_request(0);
        std::vector<DB_Ref> taken;
        ea::for_each_member([&](const DB_Ref& member) {
            const int32_t type = ea::element_type();
            if (source_type != codes::kTemplate ||
                (krv::LPRMTV(type) && (krv::INCOMP(type) > 0) == (negative != 0)))
                taken.push_back(member);
            return true;
        });
        for (const DB_Ref& member : taken) {
            const DB_StackGuard member_guard;
            const D3_Transform outer;
            D3_Transform placement;
            const int32_t model = buildPrimitiveTree(member, outer, negative, placement);
            group = m_scan->addMemberWithTransform(group, model, placement);
        }
        if (switch_insulation) ea::switch_request(1);
    } else if ((negative != 0 && krv::INGCOM(m_type) > 0) ||
               (negative == 0 && (krv::IGMCOM(m_type) > 0 || krv::IG2COM(m_type) > 0))) {
        group = negative != 0 ? m_scan->newCombination1() : m_scan->newCombination5();
        const D3_Transform outer;
        D3_Transform placement;
        const int32_t model = buildPrimitiveTree(m_ref, outer, negative, placement);
        group = m_scan->addMemberWithTransform(group, model, placement);
    }
    return group;
}

int32_t DB_Item::buildPrimitiveTree(const DB_Ref& primitive, const D3_Transform& transform, int32_t negative,
                                    D3_Transform& context) {
    if (m_scan == nullptr) return 0;
    // The sub-primitives: negatives among the members, a few types passed
    // over; any other member means the primitive has none.
    std::vector<DB_Ref> subs;
    {
        const DB_StackGuard guard;
        if (ea::go_to(primitive)) {
            bool other = false;
            ea::for_each_member([&](const DB_Ref& member) {
                const int32_t type = ea::element_type();
                if (krv::INCOMP(type) > 0 || krv::INGCOM(type) > 0) {
                    subs.push_back(member);
                } else if (type != codes::kPassedOver1 && type != codes::kPassedOver2 &&
                           type != codes::kPassedOver3) {
                    other = true;
                    return false;
                }
                return true;
            });
            if (other) subs.clear();
        }
    }
    if (subs.empty()) return buildPrimitive(primitive, negative, transform, context);
    int32_t group = m_scan->newCombination3();
    group = m_scan->addMemberWithTransformUnlessFull(group, buildPrimitive(primitive, negative, transform, context),
                                                     context);
    for (const DB_Ref& sub : subs) {
        const DB_StackGuard guard;
        const D3_Transform outer;
        D3_Transform placement;
        const int32_t model = buildPrimitive(sub, negative, outer, placement);
        group = m_scan->addMemberWithTransformUnlessFull(group, model, placement);
    }
    return group;
}

int32_t DB_Item::buildPrimitive(const DB_Ref& primitive, int32_t negative, const D3_Transform& transform,
                                D3_Transform& context) {
    if (m_scan == nullptr) return 0;
    D3_Transform outer = transform;
    if (negative == 2) outer = element_transform(m_ref) * outer;
    if (negative == 1 || negative == 2) outer = m_transform.inverse() * outer;
    const DB_StackGuard guard;
    if (!ea::go_to(primitive)) return 0;
    if (ea::database_type_of(primitive) == 1)
        return m_scan->elementPrimitive(primitive, negative, outer, context, m_mode, m_attached);
    return m_scan->catalogueComponent(primitive, negative, outer, context, m_mode, m_attached);
}

void DB_Item::walkUnwantedMemberLines(bool walk) { walk_unwanted_member_lines = walk; }

int32_t DB_Item::buildMemberLines(const DB_Ref& source) {
    if (!hasMemberLines() || m_scan == nullptr) return 0;
    const DB_StackGuard guard;
    // Without a source the set is the current element's own.
    if (!source.isNull() && !ea::go_to(source)) return 0;
    int32_t status = 0;
    krv::GOSSET(codes::kMemberLineSet, 0, status);
    if (!entered(status)) return 0;
    int32_t group = m_scan->newCombination5();
    // A scan that wants no member line gets the empty group the walk over
    // them gives it; a trace shows the walk.
    if (!m_scan->mayWantElements() && !walk_unwanted_member_lines && !krv::db_memos_hidden_by_trace()) return group;
    bool first = true;
    int32_t type = 0;
    while (ea::primitive_member(type, first) == 0) {
        if (type != codes::kMemberLine) continue;
        const DB_StackGuard line_guard;
        const DB_Ref line = ea::own_reference();
        const int32_t key = ea::integer_attribute(codes::kMemberLineKey);
        if (!m_scan->wantElement(line, key) || !ea::go_to(m_ref)) continue;
        D3_Point start;
        D3_Point end;
        if (ea::pline_start(line, start) != 0 || ea::pline_end(line, end) != 0) continue;
        group = m_scan->addMember(group, m_scan->newStraight(start, end));
    }
    return group;
}
