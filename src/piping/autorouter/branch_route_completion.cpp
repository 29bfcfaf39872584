// What follows each laid sub-route at the constraint it started from: a
// component that may slide is moved by the distance the sub-route chose,
// and between two planes of a rack the tube arriving at the second is
// checked once both sides are prepared again.
#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_adjustment.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kRackClash = 745;
constexpr int kArriveSideClash = 2;

}  // namespace

void RR_Branch::completeFromConstraint(RR_RouteConstraint* from) {
    if (from == nullptr) return;
    if (!from->isPlaneConstraint()) {
        // The answer is not used: a clash where the run ends up has been
        // told, and the run stays there.
        if (RR_RouteAdjustment* slide = from->getRouteAdjustmentPtr()) slide->apply();
        return;
    }
    RR_RouteConstraint* previous = from->getPrevious();
    if (previous == nullptr || !previous->isPlaneConstraint()) return;
    previous->prepareLeave();
    from->prepareArrive();
    RR_PipingComponent* first = from->getFirstComponentPtr();
    if (first != nullptr && (first->checkClash() & kArriveSideClash) != 0)
        krv::rr_reportMessage(kRackClash, "unavoidable clash in pipe rack");
}
