#pragma once
// A routing plane on a branch's route: the route runs along the plane's
// travel direction in a slot, between the slot start bend and the slot end
// bend, at a lane across the plane that it shares with no other pipe and
// at a level the plane's pipe placement gives. Everything is held in the
// frame of the branch's owner. The constraint owns the router object of its
// plane and the occupied intervals of its lane range.
// The slot and its bends are in plane_constraint.cpp, plane_slot.cpp and
// plane_slot_bends.cpp; the lane packing in plane_lane_packing.cpp and
// plane_clearance.cpp; the travel plane in travel_plane_constraint.cpp; the check of a
// component fixed on the plane in plane_fixed_component_offset.cpp.
#include <memory>
#include <vector>

#include "piping/autorouter/interval_set.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/services/database_services.h"

class RR_ConnectedPlanes;
class RR_RoutingPlane;
class RR_SubRoute;

class RR_PlaneConstraint : public RR_UserConstraint {
public:
    RR_PlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after, int index,
                       RR_Branch& branch, bool stored);
    ~RR_PlaneConstraint() override;

    // ---- The constraint interface ----
    bool getArrivePosition(D3_Point& position) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getLeavePosition(D3_Point& position) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    RR_PipingComponent* getSlotStartBendPtr() override { return slot_start_bend_ptr_; }
    RR_PipingComponent* getSlotEndBendPtr() override { return slot_end_bend_ptr_; }
    bool getPosition(D3_Point& position) override;
    bool isEntryPlane() const override;
    bool isExitPlane() const override;
    RR_PipingComponent* getLastComponentPtr() override { return slot_end_bend_ptr_; }
    RR_PipingComponent* getFirstComponentPtr() override { return slot_start_bend_ptr_; }
    D3_Point getArriveForPlane(const D3_Vector& axis) override;
    D3_Point getLeaveForPlane(const D3_Vector& axis) override;
    bool isPlaneConstraint() const override { return true; }
    void prepareLeave() override;
    bool prepareArrive() override;
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    // False, with the plane named, when no neighbour gives a reference or
    // the plane has no usable travel direction.
    bool resolveGeometry() override;
    bool maybeCreateDummyBend() override;
    void removeDummyBend() override;
    std::string& getDescription(std::string& text) override;
    bool hasConnectedPlanes() const override { return connectedPlanes != nullptr; }
    int getIndex() const override { return index; }

    // ---- Added by the plane ----
    virtual bool getPlaneNormal(D3_Vector& v) const {
        v = absNormal;
        return true;
    }
    virtual bool getPlaneNormal2(D3_Vector& v) const {
        v = normal;
        return true;
    }
    // The routing plane's position in the owner's frame.
    virtual bool getPlanePosition(D3_Point& position) const;
    virtual bool setSlotStartOffset(const D3_Vector& v) {
        slotStartOffset = v;
        return true;
    }
    virtual bool setSlotEndOffset(const D3_Vector& v) {
        slotEndOffset = v;
        return true;
    }
    virtual bool setArriveOffPlaneAxis(const D3_Vector& a) {
        arriveOffPlaneAxis = a;
        arriveOffPlaneDirection = -a;
        return true;
    }
    virtual bool setLeaveOffPlaneAxis(const D3_Vector& a) {
        leaveOffPlaneAxis = a;
        leaveOffPlaneDirection = a;
        return true;
    }
    // The lane's centre across the plane from its free side edge; a travel
    // plane rounds it to the gap unit.
    virtual double roundGap(double position, double half_space, bool round_up, double limit) {
        (void)round_up;
        (void)limit;
        return position + half_space;
    }

    // ---- Geometry of the plane and its slot ----
    RR_RoutingPlane* getRoutingPlane() const { return routingPlane.get(); }
    RR_Branch* getBranchPtr() const { return branchPtr; }
    bool isStored() const { return stored_ != 0; }
    const D3_Vector& getTravelDirection() const { return travelDirection; }
    const D3_Vector& getAcrossDirection() const { return acrossDirection; }
    const D3_Vector& getNormal() const { return normal; }
    const D3_Vector& getAbsNormal() const { return absNormal; }
    const D3_Point& getStartCorner() const { return startCorner; }
    const D3_Point& getEndCorner() const { return endCorner; }
    const D3_Point& getStartSideCorner() const { return startSideCorner; }
    const D3_Point& getEndSideCorner() const { return endSideCorner; }
    const D3_Point& getSlotStart() const { return slotStart; }
    const D3_Point& getSlotEnd() const { return slotEnd; }
    const D3_Point& getPlacedSlotStart() const { return placedSlotStart; }
    const D3_Point& getPlacedSlotEnd() const { return placedSlotEnd; }
    const D3_Point& getLanePoint() const { return lanePoint; }
    const D3_Point& getLaneBase() const { return laneBase; }
    const D3_Point& getLaneLimit() const { return laneLimit; }
    double getLaneOffset() const { return laneOffset; }
    const D3_Point& getLevelPoint() const { return levelPoint; }
    const D3_Point& getAcrossMin() const { return acrossMin; }
    const D3_Point& getAcrossMax() const { return acrossMax; }
    const D3_Point& getTravelMin() const { return travelMin; }
    const D3_Point& getTravelMax() const { return travelMax; }
    double getExtraPipeOffset() const { return extraPipeOffset; }
    const D3_Vector& getArriveOffPlaneDirection() const { return arriveOffPlaneDirection; }
    const D3_Vector& getLeaveOffPlaneDirection() const { return leaveOffPlaneDirection; }
    bool isSlotPlaced() const { return slotPlaced != 0; }
    const RR_IntervalSet& getOccupancy() const { return occupancy; }
    const std::vector<RR_Obstruction>& getObstructions() const { return obstructions; }
    RR_ConnectedPlanes* getConnectedPlanes() const { return connectedPlanes; }
    void setConnectedPlanes(RR_ConnectedPlanes* group) { connectedPlanes = group; }

    // The plane's two ends along travel: the start corner, or the end corner
    // for an exit plane; and the other one.
    const D3_Point& getEntryEndPosition() const;
    const D3_Point& getExitEndPosition() const;
    // The corner the plane starts (ends) at along d, taken along d.
    D3_Point getEntryEndFor(const D3_Vector& d) const;
    D3_Point getExitEndFor(const D3_Vector& d) const;
    // The start corner when the plane runs along d from it, else the end corner.
    D3_Point getEndFacing(const D3_Vector& d) const {
        return (endCorner - startCorner).dot(d) >= 0.0 ? startCorner : endCorner;
    }
    // Whether a position in the owner's frame lies over or under the plane.
    bool isWithinExtent(const D3_Point& position) const;
    // Whether a position lies beyond the plane's ends along travel while
    // within its span across.
    bool isBeyondAlongTravel(const D3_Point& position) const;
    // The pipe centre's offset from the plane surface, and its far side's.
    D3_Vector getPipeOffset();
    D3_Vector getFarSideOffset();
    D3_Point getSlotStartPosition();
    D3_Point getSlotEndPosition();
    void positionArriveBend();
    void positionLeaveBend();
    // The slot bends' directions worked out again and both bends placed.
    void updateSlotBends();
    // The slot's start (end) put back where it was placed.
    void restorePlacedSlotStart();
    void restorePlacedSlotEnd();
    // True when the slot was lengthened to two bend lengths.
    bool ensureMinimumSlotLength();
    bool isArriveTurnFixed() const { return arriveTurnFixed != 0; }
    bool isLeaveTurnFixed() const { return leaveTurnFixed != 0; }
    void clearLeaveTurnFixed() { leaveTurnFixed = 0; }
    // The slot start (end) bend taken from the branch and deleted when it is
    // the constraint's own, standing where its neighbour already turns.
    void removeOwnSlotStartBend();
    void removeOwnSlotEndBend();

    // ---- Lane packing and clearance ----
    // The lane's half width h: half the outside diameter, the pipe gap, the
    // flange allowance and the bend rule.
    double getLaneHalfWidth();
    double getLaneWidth() const;
    // The plane's packing method, the weighted one only where it applies.
    int getEffectivePackingMethod() const;
    // The weighted packing's rule: centre the pipe on the plane.
    bool getCentreRule();
    void buildOccupancy();
    void reserveFixedComponentLane(RR_PipingComponent* component);
    bool placeLane();
    bool findLaneOffset(D3_Vector& offset);
    bool nextGap(RR_Interval& lower, RR_Interval& upper, bool& from_below, bool& centred);
    bool gapFits(const RR_Interval& lower, const RR_Interval& upper);
    void occupy(double low, double high);
    bool checkLaneAgainstNeighbour(double edge, double half_width);
    void warnPackingMethod();
    bool reserveLaneRange(double v);
    // The arrive (leave) side moved clear of the sub-route's clash limits;
    // false when it cannot move further, and on the tenth call in a row.
    bool moveArriveSideClear(RR_SubRoute& route);
    bool moveLeaveSideClear(RR_SubRoute& route);
    void restartLaneRangeAtLane();

    // ---- A component fixed on the plane ----
    // Moves the pipe level to a fixed component lying off it.
    bool checkFixedComponentOffset(RR_PipingComponent* component);

protected:
    // The connected planes place the lanes and slot starts of their run.
    friend class RR_ConnectedPlanes;

    bool isOwnBend(const RR_PipingComponent* component) const;
    void setUpAxes(const D3_Point& arrive_reference, const D3_Point& leave_reference);
    void orientAxis(D3_Vector& axis, bool across, const D3_Point& arrive_reference,
                    const D3_Point& leave_reference);
    // False, reported, when the plane is too short for the slot's bends.
    bool placeSlot();
    // The slot lengthened to four bend lengths where it is shorter, on the
    // plane; false, reported, when the plane is too short for them.
    bool keepSlotOfFourBends();
    void narrowLaneRange();
    void computeBendDirections();

    RR_PipingComponent* slot_start_bend_ptr_ = nullptr;
    RR_PipingComponent* slot_end_bend_ptr_ = nullptr;
    double extraPipeOffset = 0.0;
    // How pipes sit on the plane, read once: every slot position asks it.
    int pipePlacement = 0;
    D3_Point levelPoint;
    D3_Point lanePoint;
    D3_Point slotStart;
    D3_Point slotEnd;
    RR_ConnectedPlanes* connectedPlanes = nullptr;
    unsigned char slotPlaced = 0;
    std::unique_ptr<RR_RoutingPlane> routingPlane;
    D3_Point startCorner;
    D3_Point endCorner;
    D3_Point startSideCorner;
    D3_Point endSideCorner;
    D3_Vector travelDirection;
    D3_Vector normal;
    D3_Vector absNormal;
    D3_Vector acrossDirection;
    D3_Vector arriveOffPlaneDirection;
    D3_Vector leaveOffPlaneDirection;
    D3_Point placedSlotStart;
    D3_Point placedSlotEnd;
    D3_Point laneBase;
    double laneOffset = 0.0;
    D3_Point laneLimit;
    D3_Vector slotStartOffset;
    D3_Vector slotEndOffset;
    D3_Vector arriveOffPlaneAxis;
    D3_Vector leaveOffPlaneAxis;
    D3_Point acrossMin;
    D3_Point acrossMax;
    D3_Point travelMin;
    D3_Point travelMax;
    int arriveAdjustCount = 0;
    int leaveAdjustCount = 0;
    unsigned char arriveTurnFixed = 1;
    unsigned char leaveTurnFixed = 1;
    std::vector<RR_Obstruction> obstructions;
    RR_IntervalSet occupancy;
    RR_Branch* branchPtr;
    unsigned char stored_;
};

// A plane the route travels along, alone or between a rack's entry and
// exit planes. Implemented in travel_plane_constraint.cpp.
class RR_TravelPlaneConstraint : public RR_PlaneConstraint {
public:
    RR_TravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after,
                             int index, RR_Branch& branch, bool stored, bool second)
        : RR_PlaneConstraint(plane, after, end_after, index, branch, stored), second_(second ? 1 : 0) {}
    bool isTravelPlane() const override { return true; }
    bool isEntryPlane() const override { return false; }
    bool isExitPlane() const override { return false; }
    RR_PipingComponent* getLastComponentPtr() override;
    double roundGap(double position, double half_space, bool round_up, double limit) override;
    // The transfer to the next (side 0) or previous (side 1) plane by its
    // own 45-degree bends.
    bool try45DegreeBend(int side);
    // Whether the drop to the plane on that side is too short for two
    // 90-degree bends with the minimum tube between, and 45-degree bends fit.
    bool canUse45DegreeBend(int side, double& offset, double& angle);

    bool isSecond() const { return second_ != 0; }
    RR_PipingComponent* getFirstFixedComponent() const { return first_fixed_component_; }
    RR_PipingComponent* getLastFixedComponent() const { return last_fixed_component_; }
    void setFirstFixedComponent(RR_PipingComponent* component) { first_fixed_component_ = component; }
    void setLastFixedComponent(RR_PipingComponent* component) { last_fixed_component_ = component; }

private:
    unsigned char second_;
    RR_PipingComponent* first_fixed_component_ = nullptr;
    RR_PipingComponent* last_fixed_component_ = nullptr;
};

// The planes a rack is entered and left by. Implemented in
// entry_exit_plane_constraints.cpp.
class RR_EntryPlaneConstraint final : public RR_PlaneConstraint {
public:
    RR_EntryPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after,
                            int index, RR_Branch& branch, bool stored);
    ~RR_EntryPlaneConstraint() override;
    bool isEntryPlane() const override;
    bool isExitPlane() const override;
};

class RR_ExitPlaneConstraint final : public RR_PlaneConstraint {
public:
    RR_ExitPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after, RR_PipingComponent* end_after,
                           int index, RR_Branch& branch, bool stored);
    ~RR_ExitPlaneConstraint() override;
    bool isEntryPlane() const override;
    bool isExitPlane() const override;
};
