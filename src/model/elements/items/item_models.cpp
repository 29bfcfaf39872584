// The model of an item with its members and holes, and the geometry source
// of its element: itself, its template, or the catalogue component that its
// references lead to.
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/elements/db_scan.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/stack_guard.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/item_codes.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

namespace {

// The template member of the current element.
bool template_member(DB_Ref& out) { return ea::find_by_type(out, codes::kTemplate); }

// The catalogue component the element's references lead to: the first
// reference, else the second; then the second once more on the element
// reached when it has one. A null reference is no source.
bool catalogue_source(const DB_Ref& element, DB_Ref& out) {
    // The second attribute is tried when the first cannot be read; a first reference that reads as
    // null ends the search with false.
    DB_Ref reached;
    if (!ea::reference_attribute_of(element, codes::kCatalogueReference, reached) &&
        !ea::reference_attribute_of(element, codes::kSpecificationReference, reached))
        return false;
    if (reached.isNull()) return false;
    // The second look has its own variable, so a failed or null read leaves the component already
    // reached in place.
    DB_Ref further;
    if (ea::reference_attribute_of(reached, codes::kSpecificationReference, further) && !further.isNull())
        reached = further;
    out = reached;
    return true;
}

}  // namespace

// Builds the item once: after a full build m_built makes further calls return 0. The positive
// solid and the children's models are joined first and the item's negatives are then cut from that
// whole group, so a hole of the item also goes through its children.
int32_t DB_Item::DB_makeCSG(D3_Transform& transform) {
    if (m_built != 0 || m_scan == nullptr) return 0;
    m_scan->setCurrentItem(this);
    bool substitute = false;
    {
        const DB_StackGuard guard;
        DB_Ref set;
        // An item with a template member goes on as that template: m_ref stays changed after the
        // call, and the item's own positive and negative passes are both skipped, which leaves the
        // children's models.
        if (ea::go_to(m_ref) && template_member(set)) {
            m_ref = set;
            substitute = true;
        }
    }
    const int32_t solid = substitute ? 0 : buildGeometry(transform, 0);
    int32_t group = 0;
    if (solid != 0) {
        group = m_scan->addMember(m_scan->newCombination5(), solid);
    } else {
        group = m_scan->newCombination1();
    }
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        // The build methods return 0 without a scan, so the child gets this item's scan before its
        // model is asked for.
        child->setScan(m_scan);
        m_scan->setCurrentItem(child);
        D3_Transform placement;
        const int32_t model = child->childModel(placement);
        group = m_scan->addMemberWithTransform(group, model, placement);
    }
    // The item's own cut groups are filtered as the item, not as its last
    // child.
    m_scan->setCurrentItem(this);
    // Set after the positive pass, because buildPrimitive hands both values to the scan. Mode 7
    // also keeps the negative pass from choosing a mode again, which buildGeometry does on 9.
    m_mode = 7;
    m_attached = 0;
    int32_t result = group;
    if (!substitute) {
        // A separate transform keeps the negative pass away from the one the caller gets back.
        D3_Transform fresh;
        const int32_t negative = buildGeometry(fresh, 1);
        if (negative != 0) {
            const int32_t cut = m_scan->addNegative(m_scan->wrapItem(group), negative);
            result = m_scan->addMember(m_scan->newCombination5(), cut);
        }
    }
    m_built = 1;
    return result;
}

int32_t DB_Item::buildGeometry(D3_Transform& transform, int32_t negative) {
    if (m_scan == nullptr) return 0;
    const DB_StackGuard guard;
    DB_Ref source;
    bool has_source = false;
    // The first match wins: the item is a template, its element has a template member, its type
    // passes ICCOMP, or its references lead to a component.
    if (m_type == codes::kTemplate) {
        source = m_ref;
        has_source = true;
    } else if (ea::go_to(m_ref) && template_member(source)) {
        has_source = true;
    } else if (krv::ICCOMP(m_type) > 0) {
        source = m_ref;
        has_source = true;
    } else {
        has_source = catalogue_source(m_ref, source);
    }
    const int32_t source_type = has_source ? ea::type_of(source) : 0;
    if (m_mode == 9) m_mode = source_type == codes::kModeThreeSource ? 3 : 1;
    if (has_source && source_type == codes::kTemplate) {
        DB_Ref holder;
        // A template owned by a kTemplateHolder is not built directly: the first member of m_ref
        // that names it takes its place. Without such a member, or when that member is no template
        // itself, the result is 0.
        if (ea::reference_attribute_of(source, codes::kOwner, holder) && ea::type_of(holder) == codes::kTemplateHolder) {
            // The element's own copy of the template: its member that names it.
            DB_Ref copy;
            bool found = false;
            if (ea::go_to(m_ref)) {
                ea::for_each_member([&](const DB_Ref& member) {
                    DB_Ref named;
                    if (ea::reference_attribute(codes::kTemplateReference, named) && named == source) {
                        copy = member;
                        found = true;
                        return false;
                    }
                    return true;
                });
            }
            if (!found || ea::type_of(copy) != codes::kTemplate) return 0;
            source = copy;
        }
    }
    // The search for the source may have moved the current element, so m_ref is made current again
    // before its catalogue data is set.
    if (ea::go_to(m_ref)) DB_setCatData(transform, negative);
    // Without a source, just the types that hold their own geometry give a model. For them
    // enterGeometrySet opens no catalogue set, so the members of m_ref itself become the
    // primitives.
    if (!has_source) {
        if (negative != 0) {
            return m_type == codes::kOwnNegativeGeometry ? buildGeometrySet(m_ref, 1, transform) : 0;
        }
        if (m_type == codes::kOwnPositiveGeometry || m_type == codes::kOwnPositiveGeometry2)
            return buildGeometrySet(m_ref, 0, transform);
        if (m_type == codes::kMemberLinesOnly) {
            // A null source means the set of the current element, so this relies on m_ref having
            // been made current above.
            const int32_t lines = buildMemberLines(DB_Ref());
            if (lines == 0) return 0;
            return m_scan->addMemberWithTransform(m_scan->newCombination5(), lines, transform.inverse());
        }
        return 0;
    }
    const int32_t result = buildGeometrySet(source, negative, transform);
    if (result == 0) return 0;
    // Member lines join the positive pass alone, and just for a source of database type 2. When
    // the set gave no group, the return above has already left them out.
    if (negative == 0 && ea::database_type_of(source) == 2) {
        const int32_t lines = buildMemberLines(source);
        if (lines != 0) {
            const int32_t group = m_scan->addMember(m_scan->newCombination5(), result);
            return m_scan->addMemberWithTransform(group, lines, transform.inverse());
        }
    }
    return result;
}
