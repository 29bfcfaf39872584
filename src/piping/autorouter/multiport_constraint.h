#pragma once
// A tee on the routed branch where another branch starts or ends: the
// route passes it at the place the other branch needs. Whether the
// sub-route runs to the tee itself is decided when the constraint is made.
// Implemented in route_constraint_kinds.cpp.
#include "piping/autorouter/route_constraint.h"

class RR_MultiPort;

class RR_MultiPortConstraint final : public RR_RouteConstraint {
public:
    explicit RR_MultiPortConstraint(RR_MultiPort* tee);

    bool isMultiPortConstraint() const override { return true; }
    bool isRouteTarget() const override { return routedAsConstraint != 0; }
    RR_PipingComponent* getLastComponentPtr() override { return lastComponent; }
    void setLastComponentPtr(RR_PipingComponent* component) override { lastComponent = component; }
    RR_PipingComponent* getFirstComponentPtr() override { return firstComponent; }
    void setFirstComponentPtr(RR_PipingComponent* component) override { firstComponent = component; }
    bool getPosition(D3_Point& point) override;
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    bool resolveGeometry() override;
    std::string& getDescription(std::string& text) override { return text = "MultiPort Constraint"; }

    RR_MultiPort* getMultiPort() const { return multiport; }
    // A tee that cannot be balanced is passed over by the next sub-routes.
    void clearRouteTarget() { routedAsConstraint = 0; }
    // The tee's constraint placed at a corner of a sub-route; false when
    // its branch port or port data cannot be had.
    bool setMultiPortDirection(const D3_Point& corner);
    // Whether the unit vectors to the corners before and after suit the
    // sides the tee has settled.
    bool legDirectionsFit(const D3_Vector& toBefore, const D3_Vector& toAfter) const;

private:
    RR_MultiPort* multiport;
    RR_PipingComponent* lastComponent;
    RR_PipingComponent* firstComponent;
    unsigned char made_ = 1;
    unsigned char routedAsConstraint;
    D3_Point position;
    unsigned char positionKnown_ = 0;
};
