// ---- Placement along the route, connection components, orientation -------------------
// Placing a component on a laid route, inserting the connection components
// its ends need, elbows beside it and stacking it at a branch end, and
// turning it to its rules are not built: nothing is placed (no trial made),
// nothing is inserted (not applicable, or no elbow), nothing is stacked, no
// work-point direction is found and the component keeps its orientation.
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kNoTrialMade = 14;
constexpr int kNotApplicable = 21;

}  // namespace

int RR_PipingComponent::place(RR_PipingComponent* /*candidate*/, int /*end*/, bool /*singleTrial*/,
                              RR_PipingComponent*& placedNextTo) {
    placedNextTo = nullptr;
    return kNoTrialMade;
}

int RR_PipingComponent::connectionComponentsForFixed(int /*end*/, RR_PipingComponent*& component,
                                                     RR_RouteConstraint* /*workPoint*/) {
    component = nullptr;
    return kNotApplicable;
}

int RR_PipingComponent::orient(int /*side*/) { return kNoTrialMade; }

RR_BendOrElbow* RR_PipingComponent::insertElbow(int /*end*/) { return nullptr; }

int RR_PipingComponent::insertConnectionComponentsAndPosition(int /*end*/, RR_PipingComponent*& last) {
    last = this;
    return kNoTrialMade;
}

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

bool RR_BendOrElbow::workPointDirection(int /*end*/, RR_RouteConstraint* /*constraint*/,
                                        RR_PipingComponent* /*fixed*/) {
    return false;
}

// Offering a reducer's other specification choices in turn needs the trial
// connector, which is not built: the reducer keeps the choice it has.
void RR_PipingComponent::applyReducerRule(bool /*atLeave*/) {}

int RR_Elbow::place(RR_PipingComponent* /*candidate*/, int /*end*/, bool /*singleTrial*/,
                    RR_PipingComponent*& placedNextTo) {
    placedNextTo = nullptr;
    return kNoTrialMade;
}

