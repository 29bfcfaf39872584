#pragma once
// A run of placed components that slide together along one direction so
// that a route leaving the first of them can start in line with where it
// goes. The sub-route search stores the distance; the branch moves the run
// by it once the sub-route is laid. A component constraint owns it.
// Implemented in route_adjustment.cpp.
#include <memory>
#include <vector>

#include "geometry/values/d3_point_vector.h"

class RR_Branch;
class RR_PipingComponent;

class RR_RouteAdjustment {
public:
    explicit RR_RouteAdjustment(RR_PipingComponent* component) : components_{component} {}
    RR_RouteAdjustment(const RR_RouteAdjustment&) = delete;
    RR_RouteAdjustment& operator=(const RR_RouteAdjustment&) = delete;
    virtual ~RR_RouteAdjustment() = default;

    void addComponent(RR_PipingComponent* component) { components_.push_back(component); }
    const std::vector<RR_PipingComponent*>& getComponents() const { return components_; }
    void setDirection(const D3_Vector& direction) { direction_ = direction; }
    D3_Vector getDirection() const { return direction_; }
    void setDistance(double distance) { distance_ = distance; }
    double getDistance() const { return distance_; }
    D3_Vector getSlideOffset() const { return direction_ * distance_; }
    // Every component of the run moved by the offset, then checked for
    // clashes: false after message 739 at the first that clashes, the run
    // left where it was moved. An offset below the router's zero moves
    // nothing.
    bool apply();

private:
    std::vector<RR_PipingComponent*> components_;
    D3_Vector direction_;
    double distance_ = 0.0;
};

// The slide of a reducing component the router owns: with the router-owned
// members before it, up to the first bend or elbow among them, along that
// bend's arrive direction. Null for any other component, and when the run
// meets no such bend.
std::unique_ptr<RR_RouteAdjustment> rr_makeRouteAdjustment(const RR_Branch& branch, RR_PipingComponent& component);
