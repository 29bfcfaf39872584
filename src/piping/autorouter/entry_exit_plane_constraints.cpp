// The entry and exit planes of a rack know what they are: unlike a plain
// plane constraint they need not look at their neighbours to say so.
#include "piping/autorouter/plane_constraint.h"

RR_EntryPlaneConstraint::RR_EntryPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int index, RR_Branch& branch,
                                                 bool stored)
    : RR_PlaneConstraint(plane, after, end_after, index, branch, stored) {}
RR_EntryPlaneConstraint::~RR_EntryPlaneConstraint() = default;
bool RR_EntryPlaneConstraint::isEntryPlane() const { return true; }
bool RR_EntryPlaneConstraint::isExitPlane() const { return false; }

RR_ExitPlaneConstraint::RR_ExitPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                               RR_PipingComponent* end_after, int index, RR_Branch& branch,
                                               bool stored)
    : RR_PlaneConstraint(plane, after, end_after, index, branch, stored) {}
RR_ExitPlaneConstraint::~RR_ExitPlaneConstraint() = default;
bool RR_ExitPlaneConstraint::isEntryPlane() const { return false; }
bool RR_ExitPlaneConstraint::isExitPlane() const { return true; }
