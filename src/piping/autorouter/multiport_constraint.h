#pragma once
// A tee on the routed branch where another branch starts or ends: the
// route passes it at the place the other branch needs, arriving and
// leaving in directions that let the other branch fit. Whether the
// sub-route runs to the tee itself is decided when the constraint is made.
// Directions follow the p-point convention: the arrive direction points
// back upstream, the leave direction downstream.
// Implemented in multiport_constraint.cpp (sides, alternatives, geometry)
// and multiport_arrival.cpp (what happens when a sub-route reaches it).
#include "piping/autorouter/route_constraint.h"

class RR_MultiPort;

class RR_MultiPortConstraint final : public RR_RouteConstraint {
public:
    explicit RR_MultiPortConstraint(RR_MultiPort* tee);

    bool getArrivePosition(D3_Point& point) override;
    bool getArriveDirection(D3_Vector& direction) override;
    bool getLeavePosition(D3_Point& point) override;
    bool getLeaveDirection(D3_Vector& direction) override;
    bool isMultiPortConstraint() const override { return true; }
    bool isRouteTarget() const override { return routedAsConstraint != 0; }
    RR_PipingComponent* getLastComponentPtr() override { return lastComponent; }
    void setLastComponentPtr(RR_PipingComponent* component) override { lastComponent = component; }
    RR_PipingComponent* getFirstComponentPtr() override { return firstComponent; }
    void setFirstComponentPtr(RR_PipingComponent* component) override { firstComponent = component; }
    bool getPosition(D3_Point& point) override;
    void prepareLeave() override;
    bool prepareArrive() override;
    double getArriveMinBendLength() override;
    double getLeaveMinBendLength() override;
    double getArriveMinTubeLength() override;
    double getLeaveMinTubeLength() override;
    double getLeaveOutsideDiameter() override;
    double getArriveBore() override;
    double getLeaveBore() override;
    bool resolveGeometry() override;
    std::string& getDescription(std::string& text) override { return text = "MultiPort Constraint"; }
    // A copy turned to the second choice of direction; null without one.
    RR_RouteConstraint* createAlternative() override;
    void positionAlternative() override;
    void restorePrimaryPlacement() override;

    RR_MultiPort* getMultiPort() const { return multiport; }
    // A tee that cannot be balanced is passed over by the next sub-routes.
    void clearRouteTarget() { routedAsConstraint = 0; }
    // The tee's constraint placed at a corner of a sub-route; false when
    // its branch port or port data cannot be had.
    bool setMultiPortDirection(const D3_Point& corner);
    // Whether the unit vectors to the corners before and after suit the
    // sides the tee has settled.
    bool legDirectionsFit(const D3_Vector& toBefore, const D3_Vector& toAfter) const;
    // The arrival (leave) square to the other side, along an axis towards
    // the previous (next) constraint, with a second choice when both
    // remaining axes part them.
    void chooseArriveDirection();
    void chooseLeaveDirection();
    // The unsettled side from the branch port: a, n the unit vectors to the
    // corners before and after, d to the required port, b its direction.
    void setLeaveFromBranchPort(const D3_Vector& a, const D3_Vector& n, const D3_Vector& d, const D3_Vector& b);
    void setArriveFromBranchPort(const D3_Vector& a, const D3_Vector& n, const D3_Vector& d, const D3_Vector& b);
    // How far a tee next in a chain of balanced tees stands off the run.
    double getChainOffset();

    // Where the tee stands and the directions settled so far; zero vectors
    // are not chosen yet (an alternative of zero is none).
    D3_Point position;
    D3_Vector arriveDirection;
    D3_Vector alternativeArriveDirection;
    unsigned char arriveSettled = 0;
    D3_Vector leaveDirection;
    D3_Vector alternativeLeaveDirection;
    unsigned char leaveSettled = 0;

private:
    RR_MultiPortConstraint(const RR_MultiPortConstraint& original) = default;

    RR_MultiPort* multiport;
    RR_PipingComponent* lastComponent;
    RR_PipingComponent* firstComponent;
    unsigned char made_ = 1;
    unsigned char routedAsConstraint;
};
