#pragma once
// A routing plane on a branch's route: the route runs through its slot,
// between two opposite corners, in its travel direction. Only the plane's
// extent is here yet, which the ends of the route grade themselves against.
#include "piping/autorouter/route_constraint.h"

class RR_PlaneConstraint : public RR_UserConstraint {
public:
    using RR_UserConstraint::RR_UserConstraint;

    bool isPlaneConstraint() const override { return true; }

    const D3_Vector& getTravelDirection() const { return travelDirection; }
    const D3_Vector& getAcrossDirection() const { return acrossDirection; }
    const D3_Point& getStartCorner() const { return startCorner; }
    const D3_Point& getEndCorner() const { return endCorner; }
    // The start corner when the plane runs along d from it, else the end corner.
    D3_Point getEndFacing(const D3_Vector& d) const {
        return (endCorner - startCorner).dot(d) >= 0.0 ? startCorner : endCorner;
    }

protected:
    D3_Vector travelDirection;
    D3_Vector acrossDirection;
    D3_Point startCorner;
    D3_Point endCorner;
};
