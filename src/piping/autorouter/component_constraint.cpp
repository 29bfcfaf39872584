/*
 * Answers the router's questions about an already placed component by passing them to the
 * components at its two ends: the arrive side goes to the first, the leave side to the last, and
 * the plain position to the component itself. Lengths, bores and the diameter pass through one
 * helper that keeps the first non-zero answer. A kept value is not dropped when an end component
 * is replaced, so the ends should be set before these are first asked for.
 */
#include "piping/autorouter/component_constraint.h"

#include <string_view>
#include <utility>

#include "piping/autorouter/plane_fit.h"
#include "piping/autorouter/report_output.h"
#include "piping/router/objects/router_components.h"

namespace {

// A value the component could not give (0) is kept as unknown, so that it
// is asked for again on the next call.
template <typename Compute>
double cached(double& cache, std::string_view zero_text, Compute compute) {
    // Zero doubles as the mark for not yet known, matching the fields' initial 0.0. An answer of
    // 57 is computed once; an answer of 0 is computed and reported again on each call.
    if (cache != 0.0) return cache;
    cache = compute();
    if (cache == 0.0) krv::rr_reportMessage(krv::kFirstDebugMessage, zero_text);
    return cache;
}

}  // namespace

// All three pointers start at the same component; the setters may later move the two ends apart.
RR_ComponentConstraint::RR_ComponentConstraint(RR_PipingComponent* component,
                                               std::unique_ptr<RR_RouteAdjustment> adjustment)
    : first_component_(component), component_(component), last_component_(component),
      route_adjustment_(std::move(adjustment)) {}

bool RR_ComponentConstraint::getArrivePosition(D3_Point& point) { return first_component_->getArrivePosition(point); }

bool RR_ComponentConstraint::getArriveDirection(D3_Vector& direction) {
    return first_component_->getArriveDirection(direction);
}

bool RR_ComponentConstraint::getLeavePosition(D3_Point& point) {
    if (!last_component_->getLeavePosition(point)) return false;
    // Applied to the leave side alone: a leave point of (100,0,0) with a slide of (0,0,50) becomes
    // (100,0,50), while the arrive position and getPosition stay unshifted.
    if (route_adjustment_ != nullptr) point = point + route_adjustment_->getSlideOffset();
    return true;
}

bool RR_ComponentConstraint::getLeaveDirection(D3_Vector& direction) {
    return last_component_->getLeaveDirection(direction);
}

bool RR_ComponentConstraint::getPosition(D3_Point& point) {
    point = component_->getPosition();
    return true;
}

double RR_ComponentConstraint::getArriveMinBendLength() {
    return cached(arrive_min_bend_length_,
                  "RR_ComponentConstraint::getArriveMinBendLength (): getBendLengthBefore () returned 0",
                  [&] { return getBendLengthForArriveBore(first_component_); });
}

double RR_ComponentConstraint::getLeaveMinBendLength() {
    return cached(leave_min_bend_length_,
                  "RR_ComponentConstraint::getLeaveMinBendLength (): getBendLengthAfter () returned 0",
                  [&] { return getBendLengthForLeaveBore(last_component_); });
}

double RR_ComponentConstraint::getLeaveMinTubeLength() {
    return cached(leave_min_tube_length_, "RR_ComponentConstraint::getLeaveMinTubeLength (): variable got 0",
                  [&] { return last_component_->getLeaveMinTubeLength(); });
}

double RR_ComponentConstraint::getArriveMinTubeLength() {
    return cached(arrive_min_tube_length_, "RR_ComponentConstraint::getArriveMinTubeLength (): variable got 0",
                  [&] { return first_component_->getArriveMinTubeLength(); });
}

double RR_ComponentConstraint::getLeaveOutsideDiameter() {
    return cached(leave_outside_diameter_, "RR_ComponentConstraint::getLeaveOutsideDiameter (): variable got 0",
                  [&] { return last_component_->getOutsideDiameter(); });
}

double RR_ComponentConstraint::getArriveBore() {
    return cached(arrive_bore_, "RR_ComponentConstraint::getArriveBore (): variable got 0",
                  [&] { return first_component_->getArriveBore(); });
}

double RR_ComponentConstraint::getLeaveBore() {
    return cached(leave_bore_, "RR_ComponentConstraint::getLeaveBore (): variable got 0",
                  [&] { return last_component_->getLeaveBore(); });
}

// The flag picks the side: true for the constraint after this one, false for the one before.
int RR_ComponentConstraint::getNextPlaneFit() { return krv::rr_neighbourPlaneFit(*this, true); }

int RR_ComponentConstraint::getPreviousPlaneFit() { return krv::rr_neighbourPlaneFit(*this, false); }
