#include "model/elements/items/db_item.h"

#include <sstream>
#include <string>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/access/access_transforms.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/access/element_kinds.h"
#include "model/elements/items/item_codes.h"
#include "model/elements/items/item_reads.h"
#include "model/elements/items/item_walk.h"
#include "runtime/console/console.h"

namespace ea = krv::element_access;
namespace codes = krv::item_codes;

DB_Item::DB_Item(const DB_Ref& reference, DB_Item* parent, int32_t depth)
    : m_parent(parent), m_depth(depth), m_ref(reference) {
    m_type = krv::item_reads::type_of(m_ref);
    m_ovxKind = krv::ovxKindOfType(m_type);
    if (m_parent == nullptr) findTemplateParent();
    if (m_type == codes::kTemplate) return;
    const DB_StackGuard guard;
    if (!krv::item_reads::make_current(m_ref)) return;
    // The end of the children is carried along rather than found again for
    // each member: a spine of hundreds of members would walk its list once
    // for every one of them.
    std::unique_ptr<DB_Item>* end = &m_firstChild;
    ea::for_each_member([&](const DB_Ref& member) {
        std::unique_ptr<DB_Item> child = makeItem(member, this, m_depth + 1);
        if (!child) return true;
        while (*end) end = &(*end)->m_nextSibling;
        *end = std::move(child);
        end = &(*end)->m_nextSibling;
        return true;
    });
}

// A member of a template finds its parent in the tree of the template's
// owner: the item there that stands for the template.
void DB_Item::findTemplateParent() {
    DB_Ref owner;
    if (krv::item_reads::is_current(m_ref) ? !ea::reference_attribute(codes::kOwner, owner)
                                           : !ea::reference_attribute_of(m_ref, codes::kOwner, owner))
        return;
    if (ea::type_of(owner) != codes::kTemplate) return;
    DB_Ref owner_of_owner;
    if (!ea::reference_attribute_of(owner, codes::kOwner, owner_of_owner)) return;
    const DB_StackGuard guard;
    if (!ea::go_to(owner_of_owner)) return;
    m_ownerTree = makeItem(owner_of_owner, nullptr, m_depth);
    if (!m_ownerTree) return;
    for (DB_Item* child = m_ownerTree->firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child->m_ref == owner) {
            m_parent = child;
            return;
        }
    }
}

DB_Item::~DB_Item() {
    unlinkFromParent();
    // Each child goes after the walk has moved on to its sibling, its own
    // children before it.
    while (m_firstChild) {
        std::unique_ptr<DB_Item> child = std::move(m_firstChild);
        m_firstChild = std::move(child->m_nextSibling);
        child->m_parent = nullptr;
    }
    m_ownerTree.reset();
}

void DB_Item::appendChild(std::unique_ptr<DB_Item> child) {
    if (!child) return;
    std::unique_ptr<DB_Item>* end = &m_firstChild;
    while (*end) end = &(*end)->m_nextSibling;
    *end = std::move(child);
}

// Whoever deletes an item that is still in its parent's list owns it: the
// list lets go of it without deleting and closes up behind it.
void DB_Item::unlinkFromParent() {
    if (m_parent == nullptr) return;
    std::unique_ptr<DB_Item>* link = &m_parent->m_firstChild;
    while (*link && link->get() != this) link = &(*link)->m_nextSibling;
    if (*link) {
        static_cast<void>(link->release());
        *link = std::move(m_nextSibling);
    }
    m_parent = nullptr;
}

DB_Item* DB_Item::findChild(const DB_Ref& reference) const {
    for (DB_Item* child = firstChild(); child != nullptr; child = child->nextSibling())
        if (child->m_ref == reference) return child;
    return nullptr;
}

DB_Item* DB_Item::findItemForRef(DB_Item* root, const DB_Ref& reference) {
    DB_Item* found = nullptr;
    if (root == nullptr) return found;
    for_each_item_below(*root, [&](DB_Item& item) {
        if (item.m_ref == reference) found = &item;
    });
    return found;
}

int32_t DB_Item::childModel(D3_Transform& /*transform*/) { return 0; }
int32_t DB_Item::primitiveModel(D3_Transform& /*transform*/) { return 0; }
bool DB_Item::hasMemberLines() const { return false; }
int32_t DB_Item::auxiliaryId() { return 0; }
void DB_Item::noOperation() {}

void DB_Item::DB_setCatData(D3_Transform& transform, int32_t /*negative*/) { transform = ea::local_transform(); }

void DB_Item::representationFlags(krv::OVX_PieceArguments& arguments) { arguments = krv::ovx_piece_arguments(); }

void DB_Item::print() const {
    std::ostringstream line;
    line << std::string(2 * static_cast<std::size_t>(m_depth > 0 ? m_depth : 0), ' ') << "Object of type "
         << ea::text_of_code(m_type) << " Reference =" << m_ref;
    krv::CONTXT(line.str());
}
