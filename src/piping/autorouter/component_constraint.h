#pragma once
// A component of the branch that already has its place: the route arrives
// at its arrive end and leaves from its leave end (or from the first and
// last components joined to it). A route adjustment it owns lets the
// component slide along one direction, and the leave side slides with it.
// Lengths, bores and the diameter are asked of the components once and
// kept; a 0 is asked for again on the next call.
// Implemented in component_constraint.cpp.
#include <memory>

#include "piping/autorouter/route_adjustment.h"
#include "piping/autorouter/route_constraint.h"

class RR_ComponentConstraint final : public RR_RouteConstraint {
public:
    explicit RR_ComponentConstraint(RR_PipingComponent* component,
                                    std::unique_ptr<RR_RouteAdjustment> adjustment = nullptr);

    bool isComponentConstraint() const override { return true; }
    bool getArrivePosition(D3_Point& point) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getLeavePosition(D3_Point& point) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    bool getPosition(D3_Point& point) override;
    RR_RouteAdjustment* getRouteAdjustmentPtr() override { return route_adjustment_.get(); }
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
    // How the leave (arrive) side meets a plane constraint next to it.
    int getNextPlaneFit() override;
    int getPreviousPlaneFit() override;

private:
    RR_PipingComponent* first_component_;
    RR_PipingComponent* component_;
    RR_PipingComponent* last_component_;
    double arrive_min_bend_length_ = 0.0;
    double leave_min_bend_length_ = 0.0;
    double leave_min_tube_length_ = 0.0;
    double arrive_min_tube_length_ = 0.0;
    double leave_outside_diameter_ = 0.0;
    double arrive_bore_ = 0.0;
    double leave_bore_ = 0.0;
    std::unique_ptr<RR_RouteAdjustment> route_adjustment_;
};
