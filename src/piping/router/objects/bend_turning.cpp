// Turning a bend that meets a fixed component so that its free end sets off
// along an axis towards a constraint that lies off every axis.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"

namespace {

constexpr int kNoBendForTurn = 747;
constexpr int kAxes = 6;
constexpr int kTowardsConstraint = 8;
constexpr int kAtMostSquare = 4;
constexpr int kSmallerTurn = 2;
constexpr int kPlaneFit = 1;
constexpr int kChosen = 16;
// The most an axis can score, 16 + 8 + 4 + 1 = 29; the 2 for a smaller turn is given only when the
// 4 is not.
constexpr int kBestScore = kChosen + kTowardsConstraint + kAtMostSquare + kPlaneFit;

double degrees_between(const D3_Vector& a, const D3_Vector& b) {
    // Takes unit vectors. Rounding can push their dot product just past 1, where acos has no
    // answer, hence the clamp.
    const double cosine = std::clamp(a.dot(b), -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

}  // namespace

bool RR_BendOrElbow::workPointDirection(int end, RR_RouteConstraint* constraint, RR_PipingComponent* fixed) {
    krv::rr_traceEnter("router/workPointDirection");
    const bool backward = end != 1;
    connectToNeighbour(end);
    const D3_Point at = getPosition();
    D3_Vector own;
    D3_Point target;
    D3_Vector target_direction;
    double distance = 0.0;
    if (end == 1) {
        getArriveDirection(own);
        constraint->getArrivePosition(target);
        constraint->getArriveDirection(target_direction);
        distance = getDownstreamDistance(fixed);
    } else {
        getLeaveDirection(own);
        constraint->getLeavePosition(target);
        constraint->getLeaveDirection(target_direction);
        distance = getUpstreamDistance(fixed);
    }
    const D3_Vector towards = target - at;
    const bool plane = constraint->isPlaneConstraint();

    D3_Vector axis(1.0, 0.0, 0.0);
    D3_Vector best_axis;
    double best_angle = 180.0;
    int best_score = 0;
    for (int n = 0; n < kAxes; ++n, axis = krv::nextAxis(axis)) {
        const double angle = degrees_between(axis, own);
        putAtt(*ATT_ANGL, angle);
        if (!chooseFromSpec()) continue;
        int score = kChosen;
        // repositionBendEnd is given the negative of the chosen axis, so the axis that points away
        // from the constraint is the one that earns these points.
        if (axis.dot(towards) < 0.0) score += kTowardsConstraint;
        if (axis.dot(own) >= 0.0)
            score += kAtMostSquare;
        else if (angle < best_angle)
            score += kSmallerTurn;
        const bool along_target = krv::rr_isZeroVector(axis - target_direction);
        if (plane == along_target) score += kPlaneFit;
        // Only a strictly higher score replaces the best, so on a tie the axis tried first stays.
        // An axis at 60 degrees to the end's own direction that also earns the constraint points
        // has 16 + 8 + 4 = 28, before the plane point.
        if (score > best_score) {
            best_score = score;
            best_axis = axis;
            best_angle = angle;
        }
        if (score == kBestScore) break;
    }
    if (best_score == 0) {
        krv::rr_reportMessage(kNoBendForTurn, "Could not select bend to turn non-orthogonal head", element());
        krv::rr_traceExit("router/workPointDirection");
        return false;
    }
    // The trials leave the last tried angle on the element, so the winning one is written and
    // selected again, and the bend reconnected, before its end is turned.
    putAtt(*ATT_ANGL, best_angle);
    chooseFromSpec();
    connectToNeighbour(end);
    repositionBendEnd(getPosition(), -best_axis, backward);
    // moveBy counts its ends the other way: its 0 slides along the arrive direction, which is end
    // 1 here.
    moveBy(distance, backward ? 1 : 0);
    krv::rr_traceExit("router/workPointDirection");
    return true;
}
