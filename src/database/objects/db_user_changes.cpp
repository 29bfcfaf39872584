/*
 * Collects a command's changes in sets and reduces them to what a listener needs: the root of a
 * new sub-tree stands for everything created or changed below it, and a deletion replaces the
 * records of the elements it removes. The recording calls consult isElementCreated first, so the
 * order in which changes arrive matters. The first change opens a shared list, and TransmitChanges
 * detaches it before handing it to the listeners.
 */
#include "database/objects/db_user_changes.h"

#include <memory>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_tree_definition.h"

namespace {
// Owns the list being recorded; m_current points at it.
std::unique_ptr<DB_UserChanges>& recording() {
    static std::unique_ptr<DB_UserChanges> list;
    return list;
}
}  // namespace

DB_UserChanges* DB_UserChanges::m_current = nullptr;

DB_UserChanges* DB_UserChanges::currentInstance() {
    if (m_current == nullptr) {
        recording() = std::make_unique<DB_UserChanges>();
        m_current = recording().get();
    }
    return m_current;
}

void DB_UserChanges::TransmitChanges() {
    if (m_current == nullptr) return;
    // Taken first, so that a change recorded by a listener starts a new list.
    const std::unique_ptr<DB_UserChanges> sent = std::move(recording());
    // The list is freed when this call returns, so the pointer has to be dropped now; a listener's
    // change then makes currentInstance begin a new one.
    m_current = nullptr;
    DB_DBPlugger::instance().handleUserChanges(*sent);
}

bool DB_UserChanges::isElementCreated(const DB_Element& element) const {
    if (created_.empty()) return false;
    // The nearest record on the way up decides. If an old element was moved under a new owner, its
    // members meet the moved element first and count as old. An element in both sets counts as
    // created, since that set is asked first.
    for (DB_Element walk = element; !walk.isNull(); walk = walk->owner()) {
        if (created_.contains(walk)) return true;
        if (moved_.contains(walk)) return false;
    }
    return false;
}

void DB_UserChanges::elementCreated(const DB_Element& element) {
    if (isElementCreated(element)) return;
    created_.insert(element);
    member_changed_.insert(element->owner());
}

void DB_UserChanges::forget(const DB_Element& element) {
    created_.erase(element);
    deleted_.erase(element);
    moved_.erase(element);
    member_changed_.erase(element);
    modified_.erase(element);
}

void DB_UserChanges::elementDeleted(const DB_Element& element) {
    // Asked before the walk, which erases the very record that the answer depends on.
    const bool created = isElementCreated(element);
    DB_Iterator walk(element, db_logicalTreeDefinition);
    for (walk.firstIncludeRoot(); !walk.isDone(); walk.next()) forget(*walk);
    // An element both created and deleted by the command is not reported as either; its owner
    // stays among those with changed member lists from the creation.
    if (created) return;
    deleted_.insert(element);
    member_changed_.insert(element->owner());
}

void DB_UserChanges::elementIncluded(const DB_Element& element, const DB_Element& formerOwner) {
    const DB_Element owner = element->owner();
    // A real move needs an element that existed before the command in a place that did too. The
    // former owner is then noted, the new owner only when it is not itself new.
    if (!isElementCreated(formerOwner) && !created_.contains(element)) {
        member_changed_.insert(formerOwner);
        moved_.insert(element);
        if (!isElementCreated(owner)) member_changed_.insert(owner);
        return;
    }
    // Out of a new sub-tree: for the listeners a new element in its new place.
    if (isElementCreated(owner)) return;
    created_.insert(element);
    member_changed_.insert(owner);
}

void DB_UserChanges::elementReordered(const DB_Element& element) {
    if (isElementCreated(element)) return;
    member_changed_.insert(element->owner());
}

void DB_UserChanges::attributeModified(const DB_Element& element, const DB_Attribute* attribute) {
    if (isElementCreated(element)) return;
    // A write to the member list is kept as a member change, so it does not make the element
    // appear among the modified ones.
    if (attribute == ATT_MEMB) {
        member_changed_.insert(element);
        return;
    }
    // The entry is made at the first attribute; writing the same attribute again adds nothing.
    modified_[element].insert(attribute);
}

bool DB_UserChanges::isAttributeModified(const DB_Element& element, const DB_Attribute* attribute) const {
    const auto entry = modified_.find(element);
    return entry != modified_.end() && entry->second.contains(attribute);
}

void DB_UserChanges::copy(const Elements& set, std::vector<DB_Element>& elements) {
    elements.reserve(elements.size() + set.size());
    elements.insert(elements.end(), set.begin(), set.end());
}

void DB_UserChanges::ElementsModified(std::vector<DB_Element>& elements) const {
    elements.reserve(elements.size() + modified_.size());
    for (const auto& entry : modified_) elements.push_back(entry.first);
}

void DB_UserChanges::AttributesModified(const DB_Element& element,
                                        std::vector<const DB_Attribute*>& attributes) const {
    const auto entry = modified_.find(element);
    if (entry == modified_.end()) return;
    attributes.insert(attributes.end(), entry->second.begin(), entry->second.end());
}
