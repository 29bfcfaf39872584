#pragma once
// Navigation rules: steps of the logical tree that differ from the stored
// member lists. A rule answers whether it handled a step and, if so, fills the
// element. DDM_Navigation is the implied-tube rule: between the components of
// a branch or hanger lies tube that is not stored, shown as a pseudo element
// of type TUBI carrying the reference of the real element before it (the
// branch or hanger itself for the tube at its head).
#include "database/objects/db_element.h"

class DB_Navigation {
public:
    DB_Navigation() = default;
    DB_Navigation(const DB_Navigation&) = default;
    DB_Navigation& operator=(const DB_Navigation&) = default;

    virtual bool owner(const DB_Element& /*from*/, DB_Element& /*result*/) const { return false; }
    virtual bool next(const DB_Element& /*from*/, DB_Element& /*result*/) const { return false; }
    virtual bool prev(const DB_Element& /*from*/, DB_Element& /*result*/) const { return false; }
    virtual bool firstMember(const DB_Element& /*from*/, DB_Element& /*result*/) const { return false; }
    virtual bool lastMember(const DB_Element& /*from*/, DB_Element& /*result*/) const { return false; }
    virtual DB_Navigation* clone() const = 0;
    virtual ~DB_Navigation() = default;
};

class DDM_Navigation : public DB_Navigation {
public:
    bool owner(const DB_Element& from, DB_Element& result) const override;
    bool next(const DB_Element& from, DB_Element& result) const override;
    bool prev(const DB_Element& from, DB_Element& result) const override;
    bool firstMember(const DB_Element& from, DB_Element& result) const override;
    bool lastMember(const DB_Element& from, DB_Element& result) const override;
    DB_Navigation* clone() const override { return new DDM_Navigation(*this); }
};
