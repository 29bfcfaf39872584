// Stand-ins of the auto-router's parts not built yet.

#include "piping/autorouter/branch.h"
#include "piping/autorouter/constraint_makers.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/sub_route.h"
#include "piping/router/objects/router_components.h"

// The makers answer the declared kinds; each takes over the plane or rack.

RR_RouteConstraint* rr_makeTravelPlaneConstraint(RR_RoutingPlane* plane, RR_PipingComponent* after,
                                                 RR_PipingComponent* end_after, int number, RR_Branch& branch,
                                                 bool stored, bool second) {
    return new RR_TravelPlaneConstraint(plane, after, end_after, number, branch, stored, second);
}
