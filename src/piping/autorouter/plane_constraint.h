#pragma once
// A routing plane on a branch's route: the route runs through its slot,
// between two opposite corners, in its travel direction. The constraint owns
// the router object of its plane. Only the plane's extent is here yet,
// which the ends of the route grade themselves against.
// Implemented in route_constraint_kinds.cpp.
#include <memory>

#include "piping/autorouter/route_constraint.h"

class RR_RoutingPlane;
class RR_SubRoute;

class RR_PlaneConstraint : public RR_UserConstraint {
public:
    RR_PlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after, int index,
                       RR_Branch& branch, bool stored);
    ~RR_PlaneConstraint() override;

    bool isPlaneConstraint() const override { return true; }
    int getIndex() const override { return index; }
    RR_PipingComponent* getSlotStartBendPtr() override { return slot_start_bend_ptr_; }
    RR_PipingComponent* getSlotEndBendPtr() override { return slot_end_bend_ptr_; }
    RR_PipingComponent* getFirstComponentPtr() override { return slot_start_bend_ptr_; }
    RR_PipingComponent* getLastComponentPtr() override { return slot_end_bend_ptr_; }
    bool isEntryPlane() const override;
    bool isExitPlane() const override;
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    bool resolveGeometry() override;
    std::string& getDescription(std::string& text) override;

    // Whether a position in the owner's frame lies over or under the plane.
    bool isWithinExtent(const D3_Point& position) const;
    // The arrive (leave) side moved clear of the sub-route's clash limits;
    // false when it cannot move further.
    bool moveArriveSideClear(RR_SubRoute& route);
    bool moveLeaveSideClear(RR_SubRoute& route);
    // The slot's start (end) put back where it was placed.
    void restorePlacedSlotStart();
    void restorePlacedSlotEnd();
    RR_RoutingPlane* getRoutingPlane() const { return routingPlane.get(); }
    RR_Branch* getBranchPtr() const { return branchPtr; }
    bool isStored() const { return stored_ != 0; }

    const D3_Vector& getTravelDirection() const { return travelDirection; }
    const D3_Vector& getAcrossDirection() const { return acrossDirection; }
    const D3_Point& getStartCorner() const { return startCorner; }
    const D3_Point& getEndCorner() const { return endCorner; }
    // The start corner when the plane runs along d from it, else the end corner.
    D3_Point getEndFacing(const D3_Vector& d) const {
        return (endCorner - startCorner).dot(d) >= 0.0 ? startCorner : endCorner;
    }

protected:
    RR_PipingComponent* slot_start_bend_ptr_ = nullptr;
    RR_PipingComponent* slot_end_bend_ptr_ = nullptr;
    std::unique_ptr<RR_RoutingPlane> routingPlane;
    D3_Point startCorner;
    D3_Point endCorner;
    D3_Vector travelDirection;
    D3_Vector acrossDirection;
    RR_Branch* branchPtr;
    unsigned char stored_;
};

// A plane the route travels along between an entry and an exit plane.
class RR_TravelPlaneConstraint final : public RR_PlaneConstraint {
public:
    RR_TravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after,
                             int index, RR_Branch& branch, bool stored, bool second)
        : RR_PlaneConstraint(plane, after, end_after, index, branch, stored), second_(second ? 1 : 0) {}
    bool isTravelPlane() const override { return true; }
    bool isSecond() const { return second_ != 0; }
    // The transfer to the next (side 0) or previous (side 1) plane by its
    // own 45-degree bends.
    bool try45DegreeBend(int side);

private:
    unsigned char second_;
};
