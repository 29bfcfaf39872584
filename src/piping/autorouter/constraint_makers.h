#pragma once
// The makers of the constraint kinds that a branch reads from its stored
// constraints: a point (with arrive and leave directions, with a direction
// of travel, or with its position alone), a rack, a routing plane and a
// travel plane. Each maker owns the plane or rack object it is given and
// answers the new constraint, or null when none could be made.
// Each maker lives beside the construction of its kind.
#include "geometry/values/d3_point_vector.h"

class RR_Branch;
class RR_PipingComponent;
class RR_RouteConstraint;
class RR_RoutingPlane;
class RR_RoutingPlaneGroup;

RR_RouteConstraint* rr_makePointConstraint(const D3_Point& position, const D3_Vector& arrive, const D3_Vector& leave,
                                           RR_PipingComponent* after, int number, bool stored);
RR_RouteConstraint* rr_makeTravelPointConstraint(const D3_Point& position, const D3_Vector& travel,
                                                 RR_PipingComponent* after, int number, bool stored);
RR_RouteConstraint* rr_makePositionConstraint(const D3_Point& position, RR_PipingComponent* after, int number,
                                              bool stored);
RR_RouteConstraint* rr_makeRackConstraint(RR_RoutingPlaneGroup* rack, RR_PipingComponent* after,
                                          RR_PipingComponent* end_after, int number, RR_Branch& branch, bool stored);
RR_RouteConstraint* rr_makePlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                           RR_PipingComponent* end_after, int number, RR_Branch& branch, bool stored);
RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second);
// Whether the routing plane is one the route travels along.
bool rr_isTravelPlane(const RR_RoutingPlane& plane);
