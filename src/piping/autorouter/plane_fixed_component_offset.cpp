// A component the user fixed on a plane stands where the pipe must run: when
// it lies off the plane's pipe level, the level moves to it rather than the
// component being moved.
#include <cmath>

#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kFixedComponentOffPlane = 830;

}  // namespace

bool RR_PlaneConstraint::checkFixedComponentOffset(RR_PipingComponent* component) {
    if (component == nullptr || component->planeConstraint != this) return false;
    D3_Vector leave;
    const bool along_travel = component->getLeaveDirection(leave) && krv::rr_vectorsEqual(leave, travelDirection);
    if (!along_travel && component != slot_end_bend_ptr_) return false;
    if (!isWithinExtent(component->getPosition())) return false;
    if (routingPlane == nullptr) return false;

    D3_Vector n;
    getPlaneNormal2(n);
    const double component_level = (component->getPositionWrtWorld() - routingPlane->getPositionWrtWorld()).dot(n);
    const double pipe_level = getPipeOffset().dot(n);
    if (std::fabs(component_level - pipe_level) <= rr_getTolerance()) return true;

    krv::rr_reportInfoReal(kFixedComponentOffPlane, "checkFixedComponentOffset(): fixed component is offset",
                           component->element(), component_level);
    extraPipeOffset += pipe_level >= 0.0 ? component_level - pipe_level : pipe_level - component_level;
    return true;
}
