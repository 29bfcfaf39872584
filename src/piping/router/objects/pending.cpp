// ---- Placement along the route, connection components, orientation -------------------
// Placing a component on a laid route, inserting the connection components
// its ends need and turning it to its rules are not built: nothing is
// placed (no trial made), nothing is inserted (not applicable) and the
// component keeps its orientation.
#include "piping/router/objects/router_components.h"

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

int RR_Reducer::orient(int /*side*/) { return kNoTrialMade; }

int RR_Elbow::place(RR_PipingComponent* /*candidate*/, int /*end*/, bool /*singleTrial*/,
                    RR_PipingComponent*& placedNextTo) {
    placedNextTo = nullptr;
    return kNoTrialMade;
}

int RR_MultiPort::place(RR_PipingComponent* /*candidate*/, int /*end*/, bool /*singleTrial*/,
                        RR_PipingComponent*& placedNextTo) {
    placedNextTo = nullptr;
    return kNoTrialMade;
}
// ---- Outside diameters ------------------------------------------------------------------
// The components do not read their outside diameter yet: every component
// answers 0, so no clearance is added for it.

double RR_MUVOComponent::getOutsideDiameter() const { return 0.0; }
