// A reducer put against a fixed component, and turned so that its
// eccentric step lines up with the reducer it is stacked with.
#include <cmath>

#include "piping/autorouter/report_output.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

constexpr int kClashWhereStacked = 767;
constexpr int kClashes = 1;
constexpr int kQuarterTurnsToTry = 4;
constexpr double kInLineTolerance = 0.001;

// True when the cross product nearly vanishes, so opposite directions and a zero step count as in
// line too. For direction (1, 0, 0) a step of (200, 0, 0) passes, while (200, 50, 0) gives 50
// across and fails.
bool reducer_in_line(const D3_Vector& direction, const D3_Vector& step) {
    const D3_Vector across = direction.cross(step);
    return std::abs(across.x()) <= kInLineTolerance && std::abs(across.y()) <= kInLineTolerance &&
           std::abs(across.z()) <= kInLineTolerance;
}

}  // namespace

// Turns the component about the main axis of its direction at one end, then shifts it so that this
// end stays in place. False means nothing was changed.
bool RR_PipingComponent::turnAboutEnd(double angle, int end) {
    if (!isFree()) return false;
    D3_Vector direction;
    D3_Point before;
    const bool at_arrive = end == 1;
    if (!(at_arrive ? getArriveDirection(direction) : getLeaveDirection(direction))) return false;
    if (!(at_arrive ? getArrivePosition(before) : getLeavePosition(before))) return false;
    const D3_Vector axis = krv::dominantAxis(direction);
    D3_Transform turn;
    // An axis pointing the negative way flips the angle: 90 about (0, -1, 0) is the same turn as
    // -90 about Y.
    const double signed_angle = axis.x() + axis.y() + axis.z() > 0 ? angle : -angle;
    if (axis.x() != 0) {
        turn.rotateX(signed_angle);
    } else if (axis.y() != 0) {
        turn.rotateY(signed_angle);
    } else {
        turn.rotateZ(signed_angle);
    }
    rr_transformComponent(*this, turn);
    D3_Point after;
    if (!(at_arrive ? getArrivePosition(after) : getLeavePosition(after))) return true;
    D3_Transform back;
    // If the turn carried the end from (0, 10, 0) to (0, 0, 10), this moves the component by (0,
    // 10, -10).
    back.translate(before - after);
    if (!back.isIdentity()) rr_transformComponent(*this, back);
    return true;
}

int RR_Reducer::orient(int side) {
    const bool at_leave = side != 1;
    // The rule may pick another specification and shift the reducer, so it has to come before the
    // lining up, which reads its end positions.
    if (isCreatedByRouter()) applyReducerRule(at_leave);
    if (stackPartner != nullptr && stackPartner->isPositioned()) {
        D3_Point partner_point;
        D3_Vector direction;
        const bool partner_known = at_leave ? stackPartner->getLeavePosition(partner_point)
                                            : stackPartner->getArrivePosition(partner_point);
        if (partner_known && getArriveDirection(direction)) {
            // Each turn holds the end at side and swings the opposite one. If no position lines
            // up, the fourth quarter turn completes the circle and the reducer is back as it
            // began.
            for (int turns = 0; turns < kQuarterTurnsToTry; ++turns) {
                D3_Point own;
                if (!(at_leave ? getArrivePosition(own) : getLeavePosition(own))) break;
                if (reducer_in_line(direction, partner_point - own)) break;
                if (!turnAboutEnd(90.0, side)) break;
                getArriveDirection(direction);
            }
        }
    }
    return RR_PipingComponent::orient(side);
}

// Called on the fixed component. Returns nullptr when the neighbour at that end is not a free
// reducer that may be stacked, and the reducer otherwise, even if it clashes.
RR_PipingComponent* RR_PipingComponent::stackReducer(int end) {
    DB_RouterObject* beside = end != 0 ? nextObject() : previousObject();
    if (beside == nullptr || !beside->isPipingComponent()) return nullptr;
    auto* reducer = static_cast<RR_PipingComponent*>(beside);
    if (!reducer->isReducing() || !reducer->isFree() || (end == 1 && reducer->isHrelFalse())) return nullptr;
    // The fixed side's connection components first, at the end facing it.
    RR_PipingComponent* made = nullptr;
    connectionComponentsForFixed(end == 1 ? 0 : 1, made, nullptr);
    RR_PipingComponent* last = nullptr;
    // Positioning comes before orienting, because orient compares end positions.
    reducer->insertConnectionComponentsAndPosition(end, last);
    reducer->orient(end);
    // Only bit 1 is tested, so an answer of 6, with side bits alone, goes unreported.
    if ((reducer->checkClash() & kClashes) != 0)
        krv::rr_reportMessage(kClashWhereStacked, "Clash when reducer is stacked ", reducer->element());
    return reducer;
}
