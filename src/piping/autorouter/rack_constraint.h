#pragma once
// A pipe rack the route runs along: expanded into its entry, travel and
// exit planes before routing. The constraint owns the rack's group object
// until the expansion, which is its last use.
// Implemented in rack_constraint.cpp.
#include <memory>
#include <vector>

#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/router_components.h"

class RR_RackConstraint final : public RR_UserConstraint {
public:
    RR_RackConstraint(RR_RoutingPlaneGroup* group, RR_PipingComponent* after, RR_PipingComponent* end_after,
                      int index, RR_Branch& branch, bool stored)
        : RR_UserConstraint(after, end_after, index), group_(group), branch_ptr_(&branch), stored_(stored ? 1 : 0) {}

    bool isRackConstraint() const override { return true; }
    int getIndex() const override { return index; }
    // A rack contributes no member of its own.
    RR_PipingComponent* getLastComponentPtr() override { return nullptr; }
    RR_PipingComponent* getFirstComponentPtr() override { return nullptr; }
    // A rack is expanded before routing: it has no measures of its own.
    double getArriveMinBendLength() override { return 0.0; }
    double getLeaveMinBendLength() override { return 0.0; }
    double getArriveMinTubeLength() override { return 0.0; }
    double getLeaveMinTubeLength() override { return 0.0; }
    double getLeaveOutsideDiameter() override { return 0.0; }
    double getArriveBore() override { return 0.0; }
    double getLeaveBore() override { return 0.0; }
    // "rack ", the index and the group's print string.
    std::string& getDescription(std::string& text) override;

    // The entry, travel and exit plane constraints of the rack, in that
    // order, for the caller to own; empty when the planes cannot be chosen
    // (after message 777 when the group lacks one). Releases the group.
    std::vector<std::unique_ptr<RR_RouteConstraint>> createPlaneConstraints();
    // The three planes by the rack-plane rule, or by elevation where the
    // rule leaves the choice to the router; false when the rule refuses.
    // A group without a travel plane answers true with travel null.
    bool choosePlanes(DB_Element& entry, DB_Element& travel, DB_Element& exit);

    RR_RoutingPlaneGroup* getGroup() const { return group_.get(); }
    RR_Branch* getBranchPtr() const { return branch_ptr_; }
    bool isStored() const { return stored_ != 0; }

private:
    std::unique_ptr<RR_RoutingPlaneGroup> group_;
    RR_Branch* branch_ptr_;
    unsigned char stored_;
};
