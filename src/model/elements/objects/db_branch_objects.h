#pragma once
// The objects of a branch, with the objects its head and tail are connected
// to (a component of another branch, a nozzle, or another branch met end to
// end, which only the branch builds), and of nozzles, routing planes and
// their groups.
// Implemented in db_branch_objects.cpp.
#include <cstdint>
#include <memory>

#include "geometry/values/d3_point_vector.h"
#include "model/elements/objects/db_piping_objects.h"
#include "system/text/name_codes.h"

class DB_BranchBranchConnection;

// The element can be reached and is a branch.
bool isBranchElement(const DB_Ref& element);
// The nozzle's connection reference is the branch.
bool nozzleConnectsTo(const DB_Object* nozzle, const DB_Ref& branch);
// A branch's head and tail connection references; null when unset or the
// branch cannot be reached.
DB_Ref headConnectionRef(const DB_Ref& branch);
DB_Ref tailConnectionRef(const DB_Ref& branch);

class DB_Branch final : public DB_Component {
public:
    // HREF, TREF; HPOS, TPOS; HDIR, TDIR; HBOR, TBOR; HCON, TCON.
    static constexpr int32_t kHeadReference = krv::name_code("HREF");
    static constexpr int32_t kTailReference = krv::name_code("TREF");

    // Resolves both ends, then loads the components.
    explicit DB_Branch(const DB_Ref& element);
    ~DB_Branch() override;

    void concrete() override {}
    bool isBranch() const override { return true; }
    // Components that another branch holds as an end only leave this list;
    // the others are deleted. The members' own members are left alone.
    void unloadMembers() override;

    DB_Object* headObject() const { return head_; }
    DB_Object* tailObject() const { return tail_; }
    // Takes the object for the end unless it is set already or null; a nozzle
    // only when it names this branch. A piping component counts the
    // connection.
    void setHeadObject(DB_Object* object);
    void setTailObject(DB_Object* object);

    DB_Ref headConnectionRef() const { return ::headConnectionRef(getRef()); }
    DB_Ref tailConnectionRef() const { return ::tailConnectionRef(getRef()); }
    // The zero point when the attribute does not hold three values.
    D3_Point headPoint1() const;
    D3_Point tailPoint1() const;
    D3_Point headPoint2() const;
    D3_Point tailPoint2() const;
    double headValue() const;
    double tailValue() const;
    int32_t headSetting() const;
    int32_t tailSetting() const;
    // Stored only when it differs; false when refused.
    bool setHeadSetting(int32_t setting);
    bool setTailSetting(int32_t setting);

private:
    DB_Object* endObject(const DB_Ref& connection);
    void setEnd(DB_Object*& end, DB_Object* object);
    D3_Point pointOf(int32_t attribute) const;
    double valueOf(int32_t attribute) const;
    int32_t settingOf(int32_t attribute) const;
    bool setSetting(int32_t attribute, int32_t setting);

    bool flag_ = true;
    DB_Object* head_ = nullptr;
    DB_Object* tail_ = nullptr;
    // The branch connections this branch made for its ends.
    std::unique_ptr<DB_BranchBranchConnection> head_connection_;
    std::unique_ptr<DB_BranchBranchConnection> tail_connection_;
};

// The meeting of two branches end to end: the branch whose end it is
// (first) and the branch that end meets (second). It stands for no element.
class DB_BranchBranchConnection final : public DB_Component {
public:
    DB_BranchBranchConnection(const DB_Ref& first, const DB_Ref& second)
        : DB_Component(DB_Ref()), first_(first), second_(second) {}

    void concrete() override {}
    bool isBranchBranchConnection() const override { return true; }

    DB_Ref firstBranch() const { return first_; }
    DB_Ref secondBranch() const { return second_; }
    bool connects(const DB_Ref& a, const DB_Ref& b) const {
        return (a == first_ && b == second_) || (a == second_ && b == first_);
    }
    // The second branch for the first, else the first.
    DB_Ref otherBranch(const DB_Ref& branch) const { return branch == first_ ? second_ : first_; }

private:
    DB_Ref first_;
    DB_Ref second_;
};

class DB_Nozzle final : public DB_Component {
public:
    using DB_Component::DB_Component;
    void concrete() override {}
    bool isNozzle() const override { return true; }
    bool firstFlag() const override { return true; }
    bool secondFlag() const override { return true; }
};

class DB_RoutingPlane final : public DB_Component {
public:
    using DB_Component::DB_Component;
    void concrete() override {}
    bool isRoutingPlane() const override { return true; }
};

// Loads its planes when built.
class DB_RoutingPlaneGroup final : public DB_Component {
public:
    explicit DB_RoutingPlaneGroup(const DB_Ref& element) : DB_Component(element) { loadMembers(); }
    void concrete() override {}
    bool isRoutingPlaneGroup() const override { return true; }
};
