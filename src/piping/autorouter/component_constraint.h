#pragma once
// A component of the branch that already has its place: the route arrives
// at its arrive end and leaves from its leave end (or from the last
// component joined to it). A slide of the component along one direction is
// not made yet: the constraint has no route adjustment.
// Implemented in route_constraint_kinds.cpp.
#include "piping/autorouter/route_constraint.h"

class RR_ComponentConstraint final : public RR_RouteConstraint {
public:
    explicit RR_ComponentConstraint(RR_PipingComponent* component)
        : first_component_(component), component_(component), last_component_(component) {}

    bool isComponentConstraint() const override { return true; }
    bool getArrivePosition(D3_Point& point) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getLeavePosition(D3_Point& point) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    bool getPosition(D3_Point& point) override;
    RR_PipingComponent* getLastComponentPtr() override { return last_component_; }
    void setLastComponentPtr(RR_PipingComponent* component) override { last_component_ = component; }
    RR_PipingComponent* getFirstComponentPtr() override { return first_component_; }
    void setFirstComponentPtr(RR_PipingComponent* component) override { first_component_ = component; }
    RR_PipingComponent* getComponentPtr() override { return component_; }
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    std::string& getDescription(std::string& text) override { return text = "Component Constraint"; }

private:
    RR_PipingComponent* first_component_;
    RR_PipingComponent* component_;
    RR_PipingComponent* last_component_;
};
