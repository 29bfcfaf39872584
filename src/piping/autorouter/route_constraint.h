#pragma once
// One entry of a branch's ordered list of route constraints, from the head
// constraint to the tail constraint. Every constraint answers where a
// sub-route arrives at it and leaves it, which members it holds, and the
// lengths and bores on each side; the kinds refine the defaults here.
// A constraint unlinks itself when deleted; the branch owns the list.
// Implemented in route_constraint.cpp.
#include <string>

#include "geometry/values/d3_point_vector.h"

class RR_Branch;
class RR_PipingComponent;
class RR_RouteAdjustment;

class RR_RouteConstraint {
public:
    RR_RouteConstraint() = default;
    RR_RouteConstraint& operator=(const RR_RouteConstraint&) = delete;
    virtual ~RR_RouteConstraint();

    virtual bool getArrivePosition(D3_Point& /*position*/) { return false; }
    virtual bool getArriveDirection(D3_Vector& /*direction*/) { return false; }
    virtual bool getLeavePosition(D3_Point& /*position*/) { return false; }
    virtual bool getLeaveDirection(D3_Vector& /*direction*/) { return false; }
    virtual RR_PipingComponent* getSlotStartBendPtr() { return nullptr; }
    virtual RR_PipingComponent* getSlotEndBendPtr() { return nullptr; }
    virtual bool getPosition(D3_Point& /*position*/) { return false; }
    virtual bool isTravelPlane() const { return false; }
    virtual bool isEntryPlane() const { return false; }
    virtual bool isExitPlane() const { return false; }
    virtual RR_RouteAdjustment* getRouteAdjustmentPtr() { return nullptr; }
    virtual RR_PipingComponent* getLastComponentPtr() = 0;
    virtual void setLastComponentPtr(RR_PipingComponent* /*component*/) {}
    virtual RR_PipingComponent* getFirstComponentPtr() = 0;
    virtual void setFirstComponentPtr(RR_PipingComponent* /*component*/) {}
    virtual RR_PipingComponent* getComponentPtr() { return nullptr; }
    // The arrive (leave) point one bend length out, projected on the line
    // along the axis's absolute components.
    virtual D3_Point getArriveForPlane(const D3_Vector& axis);
    virtual D3_Point getLeaveForPlane(const D3_Vector& axis);
    virtual bool isUserConstraint() const { return false; }
    virtual bool isHeadConstraint() const { return false; }
    virtual bool isTailConstraint() const { return false; }
    virtual bool isPointConstraint() const { return false; }
    virtual bool isPlaneConstraint() const { return false; }
    virtual bool isRackConstraint() const { return false; }
    virtual bool isMultiPortConstraint() const { return false; }
    virtual bool isComponentConstraint() const { return false; }
    virtual void prepareLeave() {}
    virtual bool prepareArrive() { return true; }
    virtual double getArriveMinBendLength() = 0;
    virtual double getLeaveMinBendLength() = 0;
    virtual double getArriveMinTubeLength() = 0;
    virtual double getLeaveMinTubeLength() = 0;
    virtual double getLeaveOutsideDiameter() = 0;
    virtual double getArriveBore() = 0;
    virtual double getLeaveBore() = 0;
    virtual bool resolveGeometry() { return true; }
    virtual bool maybeCreateDummyBend() { return true; }
    virtual void removeDummyBend() {}
    virtual std::string& getDescription(std::string& text) = 0;
    // Owned by the caller.
    virtual RR_RouteConstraint* createAlternative() { return nullptr; }
    virtual void positionAlternative() {}
    virtual void restorePrimaryPlacement() {}
    // 0 inside the plane's span and square to it, 1 inside, 2 outside, 10 no grading.
    virtual int getNextPlaneFit() { return kNoPlaneFit; }
    virtual int getPreviousPlaneFit() { return kNoPlaneFit; }
    virtual bool hasConnectedPlanes() const { return false; }
    // A multiport constraint's flag: the sub-route runs to the multiport
    // itself rather than through it.
    virtual bool isRouteTarget() const { return true; }

    RR_Branch* getBranch() const { return branch_; }
    RR_RouteConstraint* getPrevious() const { return previous_; }
    RR_RouteConstraint* getNext() const { return next_; }
    // Each refuses, changing nothing, a constraint that is already linked.
    bool appendToBranch(RR_Branch* branch);
    bool insertAfter(RR_RouteConstraint* other);
    bool insertBefore(RR_RouteConstraint* other);
    // The constraint the next sub-route runs to. Unflagged multiport
    // constraints on the way are passed: the first is handed out, the
    // others are deleted.
    RR_RouteConstraint* getNextRouteTarget(RR_RouteConstraint*& passed_multiport);
    double getBendLengthForArriveBore(const RR_PipingComponent* component) const;
    double getBendLengthForLeaveBore(const RR_PipingComponent* component) const;

    static constexpr int kNoPlaneFit = 10;

protected:
    // An alternative: it sees the original's branch and neighbours, but is
    // not in the list, so deleting it leaves the list as it is.
    RR_RouteConstraint(const RR_RouteConstraint& original)
        : branch_(original.branch_), previous_(original.previous_), next_(original.next_), detached_(true) {}
    void setBranch(RR_Branch* branch) { branch_ = branch; }

private:
    bool isLinked() const { return branch_ != nullptr || previous_ != nullptr || next_ != nullptr; }
    void unlink();

    RR_Branch* branch_ = nullptr;
    RR_RouteConstraint* previous_ = nullptr;
    RR_RouteConstraint* next_ = nullptr;
    bool detached_ = false;
};

// A constraint from the branch's data: the user's points, planes and racks,
// and the head and tail constraints.
class RR_UserConstraint : public RR_RouteConstraint {
public:
    RR_UserConstraint(RR_PipingComponent* after, int index)
        : afterComponent(after), endAfterComponent(after), index(index) {}
    RR_UserConstraint(RR_PipingComponent* after, RR_PipingComponent* end_after, int index)
        : afterComponent(after), endAfterComponent(end_after), index(index) {}

    bool isUserConstraint() const override { return true; }
    virtual int getIndex() const { return index; }
    RR_PipingComponent* getAfterComponent() const { return afterComponent; }
    RR_PipingComponent* getEndAfterComponent() const { return endAfterComponent; }
    // A constraint without length keeps its end on its start.
    void updateAfterComponent(RR_PipingComponent* component);
    void setEndAfterComponent(RR_PipingComponent* component) { endAfterComponent = component; }

protected:
    RR_PipingComponent* afterComponent;
    RR_PipingComponent* endAfterComponent;
    int index;
};
