#pragma once
// A sub-route's end for the auto-router's search tests: it leaves and
// arrives at one position and direction, with the sample's DN100 elbow
// (bore 100, bend length 150) and no minimum tube.
#include <string>

#include "piping/autorouter/route_constraint.h"

namespace krv::testing {

class FixedEnd final : public RR_RouteConstraint {
public:
    static constexpr double kBore = 100;
    static constexpr double kBend = 150;

    FixedEnd(const D3_Point& position, const D3_Vector& direction) : position_(position), direction_(direction) {}
    bool getArrivePosition(D3_Point& position) override { return (position = position_), true; }
    bool getArriveDirection(D3_Vector& direction) override { return (direction = direction_), true; }
    bool getLeavePosition(D3_Point& position) override { return (position = position_), true; }
    bool getLeaveDirection(D3_Vector& direction) override { return (direction = direction_), true; }
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    double getArriveMinBendLength() override { return kBend; }
    double getLeaveMinBendLength() override { return kBend; }
    double getArriveMinTubeLength() override { return 0; }
    double getLeaveMinTubeLength() override { return 0; }
    double getLeaveOutsideDiameter() override { return kBore; }
    double getArriveBore() override { return kBore; }
    double getLeaveBore() override { return kBore; }
    std::string& getDescription(std::string& text) override { return text = "fixed end"; }

private:
    D3_Point position_;
    D3_Vector direction_;
};

}  // namespace krv::testing
