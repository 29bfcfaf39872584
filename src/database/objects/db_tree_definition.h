#pragma once
// Tree definitions: how an iterator steps from an element to its first member
// and to its next sibling. The logical kind follows the navigation rules
// (implied tubes, top-level elements across the MDB), the raw kind the stored
// member lists, the secondary kind enters every element, and the Tellan kind
// makes a detour through an element's SPSF reference. Two tree definitions
// are equal when they are of the same kind.
#include <typeinfo>

#include "database/objects/db_element.h"

class DB_TreeDefinition {
public:
    DB_TreeDefinition() = default;
    DB_TreeDefinition(const DB_TreeDefinition&) = default;
    DB_TreeDefinition& operator=(const DB_TreeDefinition&) = default;

    // The element after the given one, position being the place (from 1) that
    // the wanted element has in the owner's member list.
    virtual DB_Element next(const DB_Element& element, const DB_Element& owner, int position) const = 0;
    virtual DB_Element next(const DB_Element& element) const = 0;
    // The null element when there is none.
    virtual DB_Element firstMember(const DB_Element& element) const = 0;
    virtual DB_TreeDefinition* clone() const = 0;
    virtual ~DB_TreeDefinition() = default;

    bool operator==(const DB_TreeDefinition& other) const { return typeid(*this) == typeid(other); }
    bool operator!=(const DB_TreeDefinition& other) const { return !(*this == other); }
};

class DB_LogicalTreeDefinition : public DB_TreeDefinition {
public:
    DB_Element next(const DB_Element& element, const DB_Element& owner, int position) const override;
    DB_Element next(const DB_Element& element) const override;
    DB_Element firstMember(const DB_Element& element) const override;
    DB_TreeDefinition* clone() const override { return new DB_LogicalTreeDefinition(*this); }
};

class DB_MrbTreeDefinition : public DB_TreeDefinition {
public:
    DB_Element next(const DB_Element& element, const DB_Element& owner, int position) const override;
    DB_Element next(const DB_Element& element) const override;
    DB_Element firstMember(const DB_Element& element) const override;
    DB_TreeDefinition* clone() const override { return new DB_MrbTreeDefinition(*this); }
};

class DB_SecondaryTreeDefinition : public DB_TreeDefinition {
public:
    DB_Element next(const DB_Element& element, const DB_Element& owner, int position) const override;
    DB_Element next(const DB_Element& element) const override;
    DB_Element firstMember(const DB_Element& element) const override;
    DB_TreeDefinition* clone() const override { return new DB_SecondaryTreeDefinition(*this); }
};

// Steps change the detour flag, so every walk holds its own clone.
class DB_TellanTreeDefinition : public DB_TreeDefinition {
public:
    DB_TellanTreeDefinition() = default;

    DB_Element next(const DB_Element& element, const DB_Element& owner, int position) const override;
    DB_Element next(const DB_Element& element) const override;
    DB_Element firstMember(const DB_Element& element) const override;
    DB_TreeDefinition* clone() const override { return new DB_TellanTreeDefinition(in_detour_); }

private:
    explicit DB_TellanTreeDefinition(bool in_detour) : in_detour_(in_detour) {}

    mutable bool in_detour_ = false;
};

extern const DB_LogicalTreeDefinition db_logicalTreeDefinition;
extern const DB_MrbTreeDefinition db_mrbTreeDefinition;
extern const DB_TellanTreeDefinition db_tellanTreeDefinition;
