#pragma once
// The changes one command makes to the model, recorded step by step by the
// routine layer's entries (user_change_entries.h) and sent to the database
// listeners after the command: created sub-trees, deletions, moves, owners
// whose member lists changed, and the attributes written.
// Implemented in db_user_changes.cpp.
#include <map>
#include <set>
#include <vector>

#include "database/objects/db_element.h"

class DB_Attribute;

class DB_UserChanges {
public:
    using Elements = std::set<DB_Element>;
    using Attributes = std::set<const DB_Attribute*>;

    DB_UserChanges() = default;

    // The list being recorded, begun at the first change of a command.
    static DB_UserChanges* currentInstance();
    // Sends the list being recorded to the listeners and forgets it; nothing
    // when the command recorded nothing.
    static void TransmitChanges();

    void elementCreated(const DB_Element& element);
    // Before the element and its members leave the database.
    void elementDeleted(const DB_Element& element);
    // After the element moved from the former owner to its present one.
    void elementIncluded(const DB_Element& element, const DB_Element& formerOwner);
    void elementReordered(const DB_Element& element);
    void attributeModified(const DB_Element& element, const DB_Attribute* attribute);

    // True when the element or an owner of it was created by the command,
    // with no moved element between.
    bool isElementCreated(const DB_Element& element) const;
    bool isElementDeleted(const DB_Element& element) const { return deleted_.contains(element); }
    bool isElementMoved(const DB_Element& element) const { return moved_.contains(element); }
    bool isElementMemberChanged(const DB_Element& element) const { return member_changed_.contains(element); }
    bool isElementModified(const DB_Element& element) const { return modified_.contains(element); }
    bool isAttributeModified(const DB_Element& element, const DB_Attribute* attribute) const;

    // Each appends to the vector, in the set's order.
    void ElementsCreated(std::vector<DB_Element>& elements) const { copy(created_, elements); }
    void ElementsDeleted(std::vector<DB_Element>& elements) const { copy(deleted_, elements); }
    void ElementsMoved(std::vector<DB_Element>& elements) const { copy(moved_, elements); }
    void ElementsMemberChanged(std::vector<DB_Element>& elements) const { copy(member_changed_, elements); }
    void ElementsModified(std::vector<DB_Element>& elements) const;
    void AttributesModified(const DB_Element& element, std::vector<const DB_Attribute*>& attributes) const;

private:
    static void copy(const Elements& set, std::vector<DB_Element>& elements);
    // Drops every record of the element.
    void forget(const DB_Element& element);

    Elements created_;
    Elements deleted_;
    Elements moved_;
    Elements member_changed_;
    std::map<DB_Element, Attributes> modified_;

    static DB_UserChanges* m_current;
};
