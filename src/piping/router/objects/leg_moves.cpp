// A trial position corrected by sliding the component along its leg: what
// is still wrong with the position picks the rule whose step is tried, and
// the steps stop at ten, at a position that breaks the rule being met, or
// at one that is no better; giving up puts the position back.
#include <algorithm>
#include <cmath>

#include "piping/autorouter/report_output.h"
#include "piping/router/objects/member_walk.h"
#include "piping/router/objects/placement_status.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/rule_services.h"

namespace {

namespace pl = krv::placement;

constexpr int kLegMostSteps = 10;
constexpr double kLegClearOfBox = 0.1;
// A gap slightly below zero is rounding; only one below this value counts as an overlap.
constexpr double kLegOverlap = -1e-6;
// The minimum tube length already carries 1.001; this keeps a tube that is
// only rounding short of it.
constexpr double kLegMinTubeShare = 0.9991;
constexpr int kLegMovedAlongLeg = 757;

// The rule's step forward as the rule moved the component, the component
// put back where it was.
bool leg_position_rule_step(RR_PipingComponent& component, int rule, const D3_Vector& forward, double& step,
                        int& answer) {
    // The rule is really applied and the component then put back, so only the measured step
    // remains. The step is the movement projected on forward: a move of (30, 40, 0) with forward
    // (1, 0, 0) gives 30, and a move backwards gives a negative step.
    const D3_Point saved = component.getPosition();
    answer = component.applyRule(rule);
    step = forward.dot(component.getPosition() - saved);
    component.setPosition(saved);
    return answer == pl::kRuleApplied;
}

// A free length of zero or less sets no upper limit: a step of 50 fails against 40 but passes
// against 0.
bool leg_within(double step, double freeLength) { return step > 0.0 && (freeLength <= 0.0 || step <= freeLength); }

bool leg_distance_rule_step(RR_PipingComponent& component, int rule, const D3_Vector& forward, double freeLength,
                        double share, double minTube, double& step, int& steps) {
    int answer = 0;
    if (leg_position_rule_step(component, rule, forward, step, answer)) return leg_within(step, freeLength);
    // Only a rule that took no action gets a substitute step; any other answer ends the attempt.
    if (answer != pl::kRuleNoAction) return false;
    if (freeLength > 0.0) {
        // With a known free length the step is a fixed share of it, so a share of 0.5 of 200 would
        // give 100.
        step = share * freeLength;
    } else {
        step = minTube;
        // Without a free length the component goes on by one minimum tube at a time. moveAlongLeg
        // uses more than one of these steps only when it is correcting the neighbour's distance.
        steps = kLegMostSteps;
    }
    return true;
}

}  // namespace

bool RR_PipingComponent::tryElevationRule(const D3_Vector& forward, double freeLength, double& step) {
    int answer = 0;
    leg_position_rule_step(*this, pl::kElevationRule, forward, step, answer);
    // The rule's answer is not needed here: a rule that leaves the component where it was gives
    // step 0, which leg_within refuses.
    return leg_within(step, freeLength);
}

bool RR_PipingComponent::tryLocationRule(const D3_Vector& forward, double freeLength, double& step) {
    int answer = 0;
    leg_position_rule_step(*this, pl::kLocationRule, forward, step, answer);
    return leg_within(step, freeLength);
}

// steps keeps the caller's value unless the rule took no action and there is no free length.
bool RR_PipingComponent::tryDownstreamRule(const D3_Vector& forward, double freeLength, double& step, int& steps) {
    return leg_distance_rule_step(*this, pl::kDownstreamDistanceRule, forward, freeLength, pl::kDownstreamShare,
                              getArriveMinTubeLength(), step, steps);
}

bool RR_PipingComponent::tryUpstreamRule(const D3_Vector& forward, double freeLength, double& step, int& steps) {
    return leg_distance_rule_step(*this, pl::kUpstreamDistanceRule, forward, freeLength, pl::kUpstreamShare,
                              getLeaveMinTubeLength(), step, steps);
}

// Divides the room along the leg into equal steps, none shorter than the minimum tube. jump stays
// 0 when there is room before the clashing box; otherwise it is the distance to the box's far
// side, and only the length behind it is divided.
bool RR_PipingComponent::findClashFreeSteps(int end, double freeLength, double& jump, double& step, int& steps) {
    jump = 0.0;
    const double min = end == 1 ? getArriveMinTubeLength() : getLeaveMinTubeLength();
    double available = freeLength;
    D3_Limits arrive_box;
    D3_Limits leave_box;
    const int flags = clashFlags({}, {}, &arrive_box, &leave_box);
    D3_Vector along;
    D3_Point from;
    const D3_Limits* box = nullptr;
    if (end == 0 && (flags & pl::kClashLeaveSide) != 0 && getLeaveDirection(along) && getArrivePosition(from)) {
        box = &leave_box;
    } else if (end == 1 && (flags & pl::kClashArriveSide) != 0 && getArriveDirection(along) && getLeavePosition(from)) {
        box = &arrive_box;
    }
    if (box != nullptr) {
        const double first = along.dot(box->minCorner() - from);
        const double second = along.dot(box->maxCorner() - from);
        // Which corner comes first depends on the sign of the direction, so the two projections
        // are sorted.
        const double near = std::min(first, second);
        const double far = std::max(first, second);
        // With a minimum tube of 100, a box from 350 to 500 leaves 350 usable in front of it. A
        // box from -50 to 200 leaves too little, so with a free length of 1000 the jump is 200 and
        // 800 remains.
        if (near > min) {
            available = near;
        } else {
            jump = far;
            available = freeLength - far;
            if (available < 0.0) return false;
        }
    }
    // This also protects the division below: the minimum is positive and fits at least once, so
    // steps is at least 1.
    if (min <= 0.0 || available < min) return false;
    steps = std::min(kLegMostSteps, static_cast<int>(available / min));
    // An available length of 350 with a minimum of 100 gives 3 steps of about 116.7; 5000 is held
    // to 10 steps of 500.
    step = available / steps;
    return true;
}

// Called after the component has moved towards end; it mends the side it moved away from. Fitting
// inserted components are carried along first, then the joint to the first member left standing is
// made again from both sides. stop is never carried along.
void RR_PipingComponent::shiftInsertedNeighbours(int end, double distance, RR_PipingComponent* stop) {
    const int away = end == 0 ? 1 : 0;
    RR_PipingComponent* current = this;
    // The router's connection components that the component fits are its
    // own joint and go along with it; left behind, a gasket would face bare
    // tube. A component that fits nothing there remakes its joint instead.
    if (rr_getConnectionFit(*this, away) == 1) {
        current = RR_Branch::neighbourComponent(this, away);
        const DB_Noun* moved_type = nullptr;
        // Two neighbours of the same type in a row end the walk, so the second of them stays where
        // it is. The type starts as null, which lets the first one pass.
        while (current != nullptr && current != stop && current->isInsertedByRouter() &&
               current->type() != moved_type) {
            current->moveBy(distance, end);
            moved_type = current->type();
            current = RR_Branch::neighbourComponent(current, away);
        }
    }
    if (current != nullptr) {
        if (current != this) {
            RR_PipingComponent* outermost = nullptr;
            // The standing member is refitted towards the moved group first. What lies beyond its
            // outermost new component is then refitted back towards it.
            current->connectionComponentsForFixed(end, outermost, nullptr);
            if (outermost != nullptr) current = RR_Branch::neighbourComponent(outermost, end);
        }
        if (current != nullptr) {
            RR_PipingComponent* outermost = nullptr;
            current->connectionComponentsForFixed(away, outermost, nullptr);
        }
        return;
    }
    // Off the branch end: a temporary elbow stands in for the end so that
    // the component is stacked against it, and goes again.
    RR_Branch* branch = krv::owning_branch(*this);
    RR_BendOrElbow* elbow = rr_createBendOrElbow(end, *this);
    if (elbow == nullptr || branch == nullptr) {
        // The elbow may exist while the branch is missing, so it is released here; deleting null
        // does nothing.
        delete elbow;
        return;
    }
    if (end == 0) {
        branch->insertMemberFirst(elbow);
        elbow->stackToHead();
    } else {
        branch->appendMember(elbow);
        elbow->stackToTail();
    }
    elbow->deleteElement();
    delete elbow;
}

// The first failing check gives the status, so the table order decides which correction
// moveAlongLeg tries. The rule named by ruleCode is left out, and kRulesOnly stops after the
// orientation, before clashes and the neighbour are looked at.
int RR_PipingComponent::getPlacementStatus(int ruleCode, RR_PipingComponent* neighbour, int side) {
    struct Check {
        int rule;
        int status;
    };
    static constexpr Check kChecks[] = {{pl::kMajorOrientationRule, pl::kMajorOrientationFails},
                                        {pl::kElevationRule, pl::kElevationFails},
                                        {pl::kLocationRule, pl::kLocationFails},
                                        {pl::kDownstreamDistanceRule, pl::kDownstreamDistanceFails},
                                        {pl::kUpstreamDistanceRule, pl::kUpstreamDistanceFails}};
    for (const Check& check : kChecks)
        if (check.rule != ruleCode && !testRule(check.rule)) return check.status;
    if (const int oriented = orient(side); oriented != 0) return oriented;
    if (ruleCode == pl::kRulesOnly) return pl::kPlaced;
    for (RR_PipingComponent* at = RR_Branch::neighbourComponent(this, side); at != nullptr && at->isInsertedByRouter();
         at = RR_Branch::neighbourComponent(at, side))
        if ((at->checkClash() & pl::kClashSelf) != 0) return pl::kClashes;
    if (neighbour == nullptr) return pl::kPlaced;
    // The neighbour is asked without a neighbour of its own, so the recursion ends after one
    // level. Only its two distance failures count here; its other failures do not hold this
    // component back.
    const int theirs = neighbour->getPlacementStatus(0, nullptr, side);
    if (theirs == pl::kUpstreamDistanceFails && ruleCode != pl::kDownstreamDistanceRule)
        return pl::kPreviousUpstreamDistanceFails;
    if (theirs == pl::kDownstreamDistanceFails && ruleCode != pl::kUpstreamDistanceRule)
        return pl::kNextDownstreamDistanceFails;
    return pl::kPlaced;
}

namespace {

// The free length the final position leaves is either none or a tube the
// branch can take.
bool leg_final_gap_fits(RR_PipingComponent& component, RR_PipingComponent* out, int end, double freeLength) {
    // The gap matters only for a plain straight component with a known free length; all others
    // pass.
    if (!component.isStraight() || component.isReducing() || component.isAttachmentPoint() || freeLength <= 0.0)
        return true;
    const double gap = (out != nullptr ? out : &component)->getGapToPositioned(end);
    if (gap < kLegOverlap) return false;
    // With a minimum tube of 100 the limit is 99.91: a gap of 99.95 passes and one of 50 fails,
    // while a gap within the tolerance counts as closed.
    return !(gap > rr_getTolerance() && gap < kLegMinTubeShare * component.getLeaveMinTubeLength());
}

}  // namespace

// end is the direction of travel, and neighbour is the component on the side left behind. A
// failure of the component's own rules gets one step, while a neighbour's distance or a clash may
// take several. last receives the outermost connection component at end, or this component.
int RR_PipingComponent::moveAlongLeg(RR_PipingComponent* near, RR_PipingComponent* neighbour, int end,
                                     RR_PipingComponent*& last, double freeLength) {
    last = this;
    const int away = end == 0 ? 1 : 0;
    int status = getPlacementStatus(0, neighbour, away);
    D3_Vector along;
    // The end's own direction reversed serves as forward, against which the rule steps are
    // measured.
    if (end == 0 ? getArriveDirection(along) : getLeaveDirection(along)) along = -along;
    const D3_Vector forward = along;
    // For each end one of the two neighbour failures counts as placed. The previous-upstream case
    // below is therefore reached only for end 1, and the next-downstream case only for end 0.
    if (end == 0 && status == pl::kPreviousUpstreamDistanceFails) status = pl::kPlaced;
    if (end == 1 && status == pl::kNextDownstreamDistanceFails) status = pl::kPlaced;
    const D3_Point saved = getPosition();
    int steps = 1;
    double step = 0.0;
    int rule = 0;
    bool from_loop = false;
    switch (status) {
        case pl::kPlaced:
            steps = 0;
            break;
        case pl::kElevationFails:
            if (!tryElevationRule(forward, freeLength, step)) return status;
            rule = pl::kElevationRule;
            break;
        case pl::kLocationFails:
            if (!tryLocationRule(forward, freeLength, step)) return status;
            rule = pl::kLocationRule;
            break;
        case pl::kUpstreamDistanceFails:
            if (end == 1 || !tryUpstreamRule(forward, freeLength, step, steps)) return status;
            rule = pl::kUpstreamDistanceRule;
            break;
        case pl::kDownstreamDistanceFails:
            if (end == 0 || !tryDownstreamRule(forward, freeLength, step, steps)) return status;
            rule = pl::kDownstreamDistanceRule;
            break;
        case pl::kPreviousUpstreamDistanceFails:
            // The neighbour stays where it is: the step its rule would take the opposite way is
            // made by this component instead, hence the reversed direction.
            if (neighbour == nullptr || !neighbour->tryUpstreamRule(-forward, freeLength, step, steps)) return status;
            break;
        case pl::kNextDownstreamDistanceFails:
            if (neighbour == nullptr || !neighbour->tryDownstreamRule(-forward, freeLength, step, steps))
                return status;
            break;
        case pl::kClashes: {
            double jump = 0.0;
            // Unlike the rule corrections, a clash needs a known free length, because the steps
            // are cut from it.
            if (freeLength <= 0.0 || !findClashFreeSteps(end, freeLength, jump, step, steps)) return status;
            if (jump > 0.0) {
                double lengths = 0.0;
                RR_PipingComponent* stop = RR_Branch::neighbourComponent(this, away);
                // The inserted components trailing behind need room past the box too, so their
                // lengths are added up. The walk ends at the first member not inserted by the
                // router, or at the last one on that side.
                while (stop != nullptr && stop->isInsertedByRouter() &&
                       RR_Branch::neighbourComponent(stop, away) != nullptr) {
                    lengths += stop->getLength();
                    stop = RR_Branch::neighbourComponent(stop, away);
                }
                // One step is taken off because the loop below makes it again. With jump 200, step
                // 100 and trailing lengths of 20, the move is 120.1, and the first loop step
                // brings it to 220.1, just past the box.
                const double distance = jump - step + kLegClearOfBox + lengths;
                moveBy(distance, end);
                shiftInsertedNeighbours(end, distance, stop);
            }
            break;
        }
        default:
            return status;
    }
    const bool correcting_neighbour = status == pl::kPreviousUpstreamDistanceFails ||
                                      status == pl::kNextDownstreamDistanceFails || status == pl::kClashes;
    bool placed = status == pl::kPlaced;
    for (; !placed && steps > 0; --steps) {
        moveBy(step, end);
        krv::rr_reportInfo(kLegMovedAlongLeg, "Moved along leg", element(), DB_Element());
        // The step was only the forward part of the rule's move, so the rule is tested again at
        // the new position.
        if (rule != 0 && !testRule(rule)) {
            setPosition(saved);
            return status;
        }
        // The joint has to follow before the status is asked, because that check looks for clashes
        // of the inserted components.
        shiftInsertedNeighbours(end, step, near);
        const int now = getPlacementStatus(0, neighbour, away);
        if (now == pl::kPlaced) {
            placed = true;
            from_loop = true;
            break;
        }
        if (!correcting_neighbour) {
            // A move that leaves the position worse off is no correction.
            if (now > status) {
                setPosition(saved);
                return status;
            }
            // A different failure that ranks no worse is handed back with the component left at
            // its new position.
            return now;
        }
    }
    if (!placed) {
        setPosition(saved);
        return status;
    }
    connectionComponentsForFixed(end, last, nullptr);
    if (last == nullptr) last = this;
    // When the gap does not fit, a corrected position reports the failure it started with, and one
    // that needed no correction reports that there is no room.
    if (!leg_final_gap_fits(*this, last, end, freeLength)) return from_loop ? status : pl::kNoRoom;
    return pl::kPlaced;
}
