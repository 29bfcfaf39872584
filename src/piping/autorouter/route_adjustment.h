#pragma once
// How a component constraint's component may slide along one direction so
// that a sub-route starting from it lines up with where it goes; the
// sub-route stores the distance, the placement moves the component by it.
// Not built yet beyond what the sub-route asks: see pending.cpp.
#include "geometry/values/d3_point_vector.h"

class RR_RouteAdjustment {
public:
    virtual ~RR_RouteAdjustment() = default;
    D3_Vector getDirection() const;
    void setDistance(double distance);
};
