// What a bend or elbow measures of itself: the lengths it takes along its
// legs, which the branch's bend tables are filled from, and how far it
// keeps from its neighbours under their distance rules.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "piping/autorouter/report_output.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"

namespace {

constexpr double kSquareTolerance = 0.000001;
constexpr int kDownstreamDistanceRule = 801553;
constexpr int kUpstreamDistanceRule = 801624;
constexpr int kNoDownstreamDistance = 749;
constexpr int kNoUpstreamDistance = 738;

// A trial elbow has no geometry of its own until it is set somewhere: it
// is measured turned from +X to +Y where it stands.
void give_standard_geometry(RR_BendOrElbow& bend) {
    if (bend.isPositioned() && bend.isOriented()) return;
    rr_repositionBend(bend, bend.getPosition(), D3_Vector(1.0, 0.0, 0.0), D3_Vector(0.0, 1.0, 0.0), -1.0);
}

// The second elbow turned to leave square to the first and set with its
// arrive end on the first's leave end: connecting it alone keeps the turn
// it had, which measures nothing.
void set_against(RR_BendOrElbow& second, const RR_BendOrElbow& first) {
    D3_Point meet;
    D3_Vector facing;
    if (!first.getLeavePosition(meet) || !first.getLeaveDirection(facing)) return;
    const D3_Vector arrive = -facing;
    D3_Vector leave(1.0, 0.0, 0.0);
    if (std::abs(arrive.dot(leave)) > 0.5) leave = D3_Vector(0.0, 1.0, 0.0);
    if (!rr_positionFitting(second, meet, arrive, leave, -1.0F)) return;
    D3_Point own_end;
    if (!rr_getArrivePosition(second, own_end)) return;
    rr_positionFitting(second, meet + (meet - own_end), arrive, leave, -1.0F);
}

// Arrive point less leave point, with the arrive direction.
bool leg_step(const RR_BendOrElbow& bend, D3_Vector& step, D3_Vector& arrive) {
    D3_Point arrive_at;
    D3_Point leave_at;
    if (!bend.getArrivePosition(arrive_at) || !bend.getArriveDirection(arrive) || !bend.getLeavePosition(leave_at))
        return false;
    step = arrive_at - leave_at;
    return true;
}

}  // namespace

bool RR_BendOrElbow::repositionBendEnd(const D3_Point& position, const D3_Vector& direction, bool backward) {
    return rr_positionBendOrElbow(*this, position, direction, backward);
}

bool RR_BendOrElbow::isRightAngled(double& bore) const {
    D3_Vector arrive;
    D3_Vector leave;
    D3_Point at;
    int number = 0;
    double arrive_bore = 0.0;
    getPArrive(arrive, at, number, arrive_bore);
    getPLeave(leave, at, number, bore);
    return std::abs(arrive.dot(leave)) <= kSquareTolerance;
}

double RR_BendOrElbow::getBendLength() {
    give_standard_geometry(*this);
    D3_Vector step;
    D3_Vector arrive;
    if (!leg_step(*this, step, arrive)) return 0.0;
    if (krv::rr_isDebugBitSet(krv::kDebugProgress)) {
        std::ostringstream line;
        line << "getBendLength (): x: " << step.x() << " y: " << step.y() << " z: " << step.z();
        krv::rr_debugLine(krv::kDebugProgress, line.str());
    }
    return step.dot(arrive);
}

double RR_BendOrElbow::getArriveLegExcess() const {
    D3_Vector step;
    D3_Vector arrive;
    if (!leg_step(*this, step, arrive)) return 0.0;
    const double along = step.dot(arrive);
    const double across_squared = step.dot(step) - along * along;
    return along - std::sqrt(std::max(across_squared, 0.0));
}

double RR_BendOrElbow::getDoubleBendLength(RR_BendOrElbow& second) {
    give_standard_geometry(*this);
    set_against(second, *this);
    RR_PipingComponent* last = nullptr;
    second.insertConnectionComponentsAndPosition(1, last);
    return (second.getPosition() - getPosition()).length();
}

double RR_BendOrElbow::getDownstreamDistance(RR_PipingComponent* component) {
    if (component == nullptr || component->testRule(kDownstreamDistanceRule)) return arriveExtension;
    D3_Vector arrive;
    getArriveDirection(arrive);
    double distance = 0.0;
    int steps = 0;
    if (component->tryDownstreamRule(arrive, -1.0, distance, steps)) return distance;
    krv::rr_reportMessage(kNoDownstreamDistance, "Cannot find position with sufficient downstream distance",
                          component->element());
    return arriveExtension;
}

double RR_BendOrElbow::getUpstreamDistance(RR_PipingComponent* component) {
    if (component == nullptr || component->testRule(kUpstreamDistanceRule)) return leaveExtension;
    D3_Vector leave;
    getLeaveDirection(leave);
    double distance = 0.0;
    int steps = 0;
    if (component->tryUpstreamRule(leave, -1.0, distance, steps)) return distance;
    krv::rr_reportMessage(kNoUpstreamDistance, "Cannot find position with sufficient upstream distance",
                          component->element());
    return leaveExtension;
}
