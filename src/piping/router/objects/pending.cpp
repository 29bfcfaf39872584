// ---- Placement along the route, orientation --------------------------------------------
// Placing a component on a laid route, stacking it at a branch end, and
// turning it to its rules are not built: nothing is placed (no trial made),
// nothing is stacked and the component keeps its orientation.
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kNoTrialMade = 14;

}  // namespace

int RR_PipingComponent::place(RR_PipingComponent* /*candidate*/, int /*end*/, bool /*singleTrial*/,
                              RR_PipingComponent*& placedNextTo) {
    placedNextTo = nullptr;
    return kNoTrialMade;
}

int RR_PipingComponent::orient(int /*side*/) { return kNoTrialMade; }

void RR_PipingComponent::stackToHead() {}

// Sliding along the leg is not built: the trial stays where it was put.
int RR_PipingComponent::moveAlongLeg(RR_PipingComponent* /*near*/, RR_PipingComponent* /*neighbour*/, int /*end*/,
                                     RR_PipingComponent*& last, double /*freeLength*/) {
    last = this;
    return kNoTrialMade;
}

// Stepping over attachment points to the neighbour is not built: the
// component connects to the member beside it in the database.
bool RR_PipingComponent::connectToNeighbour(int side) { return rr_connectToNeighbour(*this, side); }

void RR_PipingComponent::stackToTail() {}

// Offering a reducer's other specification choices in turn needs the trial
// connector, which is not built: the reducer keeps the choice it has.
void RR_PipingComponent::applyReducerRule(bool /*atLeave*/) {}

// Moving a component along its leg and trying its distance rules belong to
// the placement along legs, which is not built: the component does not
// move, every rule counts as holding and no distance rule gives a step.
int RR_PipingComponent::moveBy(double /*distance*/, int /*end*/) { return kNoTrialMade; }

bool RR_PipingComponent::testRule(int /*rule*/) const { return true; }

bool RR_PipingComponent::tryDownstreamRule(const D3_Vector& /*forward*/, double /*freeLength*/, double& step,
                                           int& steps) {
    step = 0.0;
    steps = 0;
    return false;
}

bool RR_PipingComponent::tryUpstreamRule(const D3_Vector& /*forward*/, double /*freeLength*/, double& step,
                                         int& steps) {
    step = 0.0;
    steps = 0;
    return false;
}

