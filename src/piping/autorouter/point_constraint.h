#pragma once
// A point the route must pass: with no direction, with the direction of
// travel through it, or with an arrive and a leave direction (a bend at the
// point). The constraint owns one bend of the branch, its dummy bend, while
// the route needs it.
// Implemented in route_constraint_kinds.cpp (its data) and point_constraint.cpp.
#include "piping/autorouter/route_constraint.h"

class RR_BendOrElbow;

class RR_PointConstraint final : public RR_UserConstraint {
public:
    RR_PointConstraint(const D3_Point& position, RR_PipingComponent* after, int index);
    RR_PointConstraint(const D3_Point& position, const D3_Vector& travel, RR_PipingComponent* after, int index);
    RR_PointConstraint(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                       RR_PipingComponent* after, int index);

    bool getArrivePosition(D3_Point& at) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getLeavePosition(D3_Point& at) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    bool getPosition(D3_Point& at) override;
    bool isPointConstraint() const override { return true; }
    // The dummy bend set one bend length past the point, entered (left)
    // along the point's direction; a point with a bend keeps its own. A
    // dummy bend that the member before makes needless goes.
    bool prepareArrive() override;
    void prepareLeave() override;
    bool maybeCreateDummyBend() override;
    void removeDummyBend() override;
    int getNextPlaneFit() override;
    int getPreviousPlaneFit() override;
    int getIndex() const override { return index; }
    RR_PipingComponent* getLastComponentPtr() override;
    RR_PipingComponent* getFirstComponentPtr() override;
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    bool resolveGeometry() override;
    std::string& getDescription(std::string& text) override;

    const D3_Point& getPointPosition() const { return position; }
    RR_BendOrElbow* getDummyBend() const { return dummy_bend_ptr_; }
    bool hasGivenDirection() const { return hasDirection != 0; }
    bool hasGivenBend() const { return hasBend != 0; }

private:
    D3_Point position;
    D3_Vector arriveDirection;
    unsigned char hasDirection = 0;
    D3_Vector leaveDirection;
    unsigned char hasBend = 0;
    unsigned char directionsResolved = 0;
    RR_BendOrElbow* dummy_bend_ptr_ = nullptr;
};
