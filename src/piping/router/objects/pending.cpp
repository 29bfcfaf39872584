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

// Placement's finer steps are not built: a free component is written where
// it is asked, nothing else moves and every position is taken as it is.
int RR_PipingComponent::setPosition(const D3_Point& position) {
    if (!isFree()) return 1;
    putAtt(*ATT_POS, position);
    return 0;
}
bool RR_PipingComponent::setArriveDirection(const D3_Vector& /*direction*/) { return false; }
bool RR_PipingComponent::setLeaveDirection(const D3_Vector& /*direction*/) { return false; }
int RR_PipingComponent::applyRule(int /*rule*/) { return 0; }
bool RR_PipingComponent::tryElevationRule(const D3_Vector& /*forward*/, double /*freeLength*/, double& step) {
    step = 0.0;
    return false;
}
bool RR_PipingComponent::tryLocationRule(const D3_Vector& /*forward*/, double /*freeLength*/, double& step) {
    step = 0.0;
    return false;
}
bool RR_PipingComponent::findClashFreeSteps(int /*end*/, double /*freeLength*/, double& jump, double& step,
                                            int& steps) {
    jump = 0.0;
    step = 0.0;
    steps = 0;
    return false;
}
void RR_PipingComponent::shiftInsertedNeighbours(int /*end*/, double /*distance*/, RR_PipingComponent* /*stop*/) {}
int RR_PipingComponent::getPlacementStatus(int /*ruleCode*/, RR_PipingComponent* /*neighbour*/, int /*side*/) {
    return 0;
}
int RR_PipingComponent::tryPlaceNextTo(RR_PipingComponent*& /*candidate*/, RR_PipingComponent*& /*best*/,
                                       int /*end*/, RR_PipingComponent*& firstInserted, RR_PipingComponent*& last) {
    firstInserted = nullptr;
    last = this;
    return kNoTrialMade;
}
void RR_PipingComponent::putNextTo(RR_PipingComponent* /*other*/, int /*before*/) {}
void RR_PipingComponent::reportPlacementFailure(int /*status*/) const {}
void RR_PipingComponent::reportPlacementProgress(int /*status*/) const {}
