/*
 * Answers what kind of spooling element an object is, through virtual tests that start as false in
 * one base and turn true in the class concerned. Intermediate classes answer for a whole group, so
 * one object can say yes to a group test and to its own. The container kinds fill their member
 * list during construction, so building one reads the database; for the others, a caller that
 * wants members asks for them.
 */
#pragma once
// The objects of the spooling and isometric data: departments and
// registers, spool drawings with their spools and fields, spool networks and
// their components, temporary spool owners, welds and implied joints with
// their groups. They differ only in their kind answers and in whether they
// load their members when built.
// Implemented here alone.
#include "model/elements/objects/db_object.h"

// Carries the tests of all kinds below except the three weld kinds, so a caller holding this type
// needs no cast. A new kind needs its default here and its override in its class.
class DB_IsoElement : public DB_Object {
public:
    using DB_Object::DB_Object;
    virtual bool isSpool() const { return false; }
    virtual bool isField() const { return false; }
    virtual bool isSpoolTemp() const { return false; }
    virtual bool isSpoolField() const { return false; }
    virtual bool isSpoolDrawing() const { return false; }
    virtual bool isSpoolOwner() const { return false; }
    virtual bool isIsoRegister() const { return false; }
    virtual bool isIsoDepartment() const { return false; }
    virtual bool isNetworkComponent() const { return false; }
    virtual bool isSpoolNetwork() const { return false; }
    virtual bool isSpoolWeld() const { return false; }
    virtual bool isSpoolImpliedJoint() const { return false; }
    virtual bool isSpoolWeldGroup() const { return false; }
    virtual bool isSpoolJointGroup() const { return false; }
};

// Shared by spools and fields, for callers that treat both alike; isSpool and isField separate
// them.
class DB_SpoolField : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    bool isSpoolField() const override { return true; }
};

// Shared by drawings, temporary owners and network components. It marks the kind and loads nothing
// itself; each leaf's constructor does that.
class DB_SpoolOwner : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    bool isSpoolOwner() const override { return true; }
};

// The three finer tests are declared here and not in DB_IsoElement, so a caller asks isSpoolWeld
// first and then needs this type to ask which weld it is.
class DB_SpoolWeld : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    bool isSpoolWeld() const override { return true; }
    virtual bool isSpoolImpliedWeld() const { return false; }
    virtual bool isSpoolRealWeld() const { return false; }
    virtual bool isSpoolAdditionalWeld() const { return false; }
};

// Built with their members loaded: departments, registers, drawings,
// temporary owners, network components and networks.
class DB_IsoDepartment final : public DB_IsoElement {
public:
    // A virtual call inside a constructor reaches the version of the class being built, never that
    // of a further derived one. The class is final, so nothing is missed; the base part is
    // complete by then, so the reference is set.
    explicit DB_IsoDepartment(const DB_Ref& element) : DB_IsoElement(element) { loadMembers(); }
    void concrete() override {}
    bool isIsoDepartment() const override { return true; }
};

class DB_IsoRegister final : public DB_IsoElement {
public:
    explicit DB_IsoRegister(const DB_Ref& element) : DB_IsoElement(element) { loadMembers(); }
    void concrete() override {}
    bool isIsoRegister() const override { return true; }
};

// Answers true to both isSpoolOwner and isSpoolDrawing.
class DB_SpoolDrawing final : public DB_SpoolOwner {
public:
    explicit DB_SpoolDrawing(const DB_Ref& element) : DB_SpoolOwner(element) { loadMembers(); }
    void concrete() override {}
    bool isSpoolDrawing() const override { return true; }
};

class DB_SpoolTemp final : public DB_SpoolOwner {
public:
    explicit DB_SpoolTemp(const DB_Ref& element) : DB_SpoolOwner(element) { loadMembers(); }
    void concrete() override {}
    bool isSpoolTemp() const override { return true; }
};

// Counts as a spool owner, although its name puts it with the network.
class DB_NetworkComponent final : public DB_SpoolOwner {
public:
    explicit DB_NetworkComponent(const DB_Ref& element) : DB_SpoolOwner(element) { loadMembers(); }
    void concrete() override {}
    bool isNetworkComponent() const override { return true; }
};

// Loads its members like the owners above, but derives from DB_IsoElement directly, so
// isSpoolOwner is false for it.
class DB_SpoolNetwork final : public DB_IsoElement {
public:
    explicit DB_SpoolNetwork(const DB_Ref& element) : DB_IsoElement(element) { loadMembers(); }
    void concrete() override {}
    bool isSpoolNetwork() const override { return true; }
};

// The inherited constructor loads no members; the list is filled by an explicit loadMembers call
// or by list edits.
class DB_Spool final : public DB_SpoolField {
public:
    using DB_SpoolField::DB_SpoolField;
    void concrete() override {}
    bool isSpool() const override { return true; }
};

class DB_Field final : public DB_SpoolField {
public:
    using DB_SpoolField::DB_SpoolField;
    void concrete() override {}
    bool isField() const override { return true; }
};

// Answers true to isSpoolWeld through its base and to isSpoolRealWeld here; the other two weld
// kinds follow the same pattern.
class DB_SpoolRealWeld final : public DB_SpoolWeld {
public:
    using DB_SpoolWeld::DB_SpoolWeld;
    void concrete() override {}
    bool isSpoolRealWeld() const override { return true; }
};

class DB_SpoolAdditionalWeld final : public DB_SpoolWeld {
public:
    using DB_SpoolWeld::DB_SpoolWeld;
    void concrete() override {}
    bool isSpoolAdditionalWeld() const override { return true; }
};

class DB_SpoolImpliedWeld final : public DB_SpoolWeld {
public:
    using DB_SpoolWeld::DB_SpoolWeld;
    void concrete() override {}
    bool isSpoolImpliedWeld() const override { return true; }
};

// Not a weld class: isSpoolWeld stays false, so code that handles welds and joints together must
// test for both.
class DB_SpoolImpliedJoint final : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    void concrete() override {}
    bool isSpoolImpliedJoint() const override { return true; }
};

// The group is not a weld itself, so isSpoolWeld is false here and a test for welds does not pick
// up their group.
class DB_SpoolWeldGroup final : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    void concrete() override {}
    bool isSpoolWeldGroup() const override { return true; }
};

class DB_SpoolJointGroup final : public DB_IsoElement {
public:
    using DB_IsoElement::DB_IsoElement;
    void concrete() override {}
    bool isSpoolJointGroup() const override { return true; }
};
