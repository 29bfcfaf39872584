// What the point, rack and multiport constraints know from the
// moment they are made: their data and their names in messages.
#include <string>

#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/point_constraint.h"
#include "piping/autorouter/rack_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"

// ---- Point --------------------------------------------------------------------------------

RR_PointConstraint::RR_PointConstraint(const D3_Point& at, RR_PipingComponent* after, int number)
    : RR_UserConstraint(after, number), position(at) {}

// A single travel direction makes a straight pass. The arrive direction points back against the
// flow, so travel (1, 0, 0) is stored as arrive (-1, 0, 0) and leave (1, 0, 0).
RR_PointConstraint::RR_PointConstraint(const D3_Point& at, const D3_Vector& travel, RR_PipingComponent* after,
                                       int number)
    : RR_UserConstraint(after, number), position(at), arriveDirection(-travel), hasDirection(1),
      leaveDirection(travel) {}

// Arrive and leave both point away from the position, so a straight pass has arrive equal to
// -leave. Arrive (-1, 0, 0) with leave (1, 0, 0) gives hasBend 0, and with leave (0, 1, 0) gives
// 1. Lengths count too, as nothing is normalised here: arrive (-2, 0, 0) with leave (1, 0, 0)
// gives 1.
RR_PointConstraint::RR_PointConstraint(const D3_Point& at, const D3_Vector& arrive, const D3_Vector& leave,
                                       RR_PipingComponent* after, int number)
    : RR_UserConstraint(after, number), position(at), arriveDirection(arrive), hasDirection(1),
      leaveDirection(leave), hasBend(krv::rr_vectorsEqual(arrive, -leave) ? 0 : 1) {}

// ---- Multiport ----------------------------------------------------------------------------

RR_MultiPortConstraint::RR_MultiPortConstraint(RR_MultiPort* tee)
    : multiport(tee), lastComponent(tee), firstComponent(tee), routedAsConstraint(tee->canBeMultiPortConstraint()) {}
