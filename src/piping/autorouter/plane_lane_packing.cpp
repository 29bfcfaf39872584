// The lane of a pipe across its routing plane: what already takes up the
// plane along the slot, the free gaps by the plane's packing method, and
// the stretches the neighbouring constraints need for their bends.
#include <cmath>
#include <limits>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/lane_search.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/router/objects/router_components.h"
#include "piping/router/services/database_services.h"
#include "piping/router/services/rule_services.h"
#include "piping/router/services/trial_component.h"
#include "system/text/name_codes.h"

namespace {

namespace codes = routing_plane_codes;

constexpr double kOpenEnd = std::numeric_limits<double>::infinity();
constexpr int kNoLaneFree = 750;
constexpr int kWeightedOnSlopingPlane = 810;
constexpr int kWeightedOnEntryOrExit = 811;
constexpr int kFixedSlotClashes = 841;
// The weighted packing's rule: centre the pipe across the plane.
constexpr int kCentreRule = codes::kWeightedPacking;
constexpr int32_t kBranchOwnerNoun = krv::name_code("BRAN");
constexpr int32_t kBendNoun = krv::name_code("BEND");
constexpr int32_t kTubeNoun = krv::name_code("TUBI");
constexpr int32_t kElbowNoun = krv::name_code("ELBO");
const D3_Vector kLaneUp(0.0, 0.0, 1.0);

D3_Vector along_axis(const D3_Point& p) { return p.asVector(); }

bool member_of_a_branch(const DB_Element& element) {
    const DB_Element owner = element->owner();
    // The owner is checked with isOK before its type is read, so an element without a valid owner
    // counts as standing outside a branch.
    return owner.isOK() && owner->hashValue() == kBranchOwnerNoun;
}

// The element, or its owner, is the branch being routed.
bool is_routed_branchs(const RR_Obstruction& obstruction, const DB_Element& branch) {
    if (obstruction.element == branch) return true;
    const DB_Element owner = obstruction.element->owner();
    return owner.isOK() && owner == branch;
}

// The stretch a box takes up along a direction: the whole extent, whatever
// the direction's sign.
void box_extent_along(const D3_Limits& box, const D3_Vector& n, double& low, double& high) {
    const D3_Vector size = box.size();
    const double centre = box.centre().asVector().dot(n);
    // Each side adds its size times the absolute part of n along it: a box 200 by 100 seen along
    // (0.6, 0.8, 0) spans 120 + 80 = 200, so half is 100. This needs n to be a unit vector.
    const double half = (std::fabs(size.x() * n.x()) + std::fabs(size.y() * n.y()) + std::fabs(size.z() * n.z())) / 2.0;
    low = centre - half;
    high = centre + half;
}

// The element whose rules size the lane: the slot start bend, else the
// component the plane follows, else the branch.
DB_Element rule_element(RR_PipingComponent* start_bend, RR_PipingComponent* after, RR_Branch* branch) {
    if (start_bend != nullptr) return start_bend->element();
    if (after != nullptr) return after->element();
    return branch != nullptr ? branch->element() : DB_Element();
}

}  // namespace

double RR_PlaneConstraint::getLaneHalfWidth() {
    const DB_Element rules = rule_element(slot_start_bend_ptr_, afterComponent, branchPtr);
    const double gap = rr_getPipeGap();
    // A gap of zero or less is replaced by 1.0, which keeps the lane wider than the pipe: an
    // outside diameter of 100 gives 51 without a gap and 75 with a gap of 25, before the flange
    // and bend amounts are added.
    double half = getLeaveOutsideDiameter() / 2.0 + (gap > 0.0 ? gap : 1.0);
    if (routingPlane->getFlangeAllowanceMode() != codes::kFlangeNone) half += rr_getFlangeWidth(rules);
    return half + rr_getBendRuleValue(rules);
}

double RR_PlaneConstraint::getLaneWidth() const { return (laneLimit - laneBase).length(); }

// Weighted packing takes effect only on a plane that is neither entry nor exit and whose travel
// direction has no vertical part. Code that packs must ask here and not read the plane's own
// setting, which may still say weighted.
int RR_PlaneConstraint::getEffectivePackingMethod() const {
    const int method = routingPlane->getPackingMethod();
    if (method != codes::kWeightedPacking) return codes::kDefaultPacking;
    if (isEntryPlane() || isExitPlane()) return codes::kDefaultPacking;
    if (!krv::rr_isZero(routingPlane->getTravelDirectionWrtWorld().dot(kLaneUp))) return codes::kDefaultPacking;
    return codes::kWeightedPacking;
}

// The first component present, in the order start bend, end bend, followed component, answers
// alone; the ones after it are not asked, even when the answer is false.
bool RR_PlaneConstraint::getCentreRule() {
    for (RR_PipingComponent* asked : {slot_start_bend_ptr_, slot_end_bend_ptr_, afterComponent})
        if (asked != nullptr) return asked->testRule(kCentreRule);
    if (branchPtr == nullptr) return true;
    // Nothing of the branch stands on the plane yet: ask the rule of the
    // elbow the branch would make.
    const RR_TrialComponent<RR_BendOrElbow> trial(rr_createBendOrElbow(0, *branchPtr));
    // Without a trial elbow there is nothing to ask, and the answer falls back to true, as it does
    // without a branch.
    return !trial || trial->testRule(kCentreRule);
}

namespace {

// The gap order the plane's effective packing method asks for.
RR_GapOrder gap_order(RR_PlaneConstraint& plane) {
    if (plane.getEffectivePackingMethod() != codes::kWeightedPacking) return RR_GapOrder::lowest;
    const bool centre = plane.getCentreRule();
    // A perpendicular with a vertical part means the plane is not vertical, so there is no top or
    // bottom to aim for and the rule chooses between the middle and the outside.
    if (!krv::rr_isZero(plane.getRoutingPlane()->getPerpDirWrtWorld().dot(kLaneUp)))
        return centre ? RR_GapOrder::centre : RR_GapOrder::outermost;
    // A vertical plane: the lane goes to the top or the bottom.
    const double rise = plane.getAcrossDirection().dot(kLaneUp);
    // Offsets grow along the across direction, so its sign decides which end is the top. With the
    // centre rule the lane goes to the top: rise 1 gives highest, rise -1 gives lowest, which is
    // again the top. Without the rule both cases turn round and the lane goes to the bottom.
    if ((!centre && rise <= 0.0) || (centre && rise >= 0.0)) return RR_GapOrder::highest;
    return RR_GapOrder::lowest;
}

}  // namespace

// Reads the plane's own setting, because the effective method has already fallen back to the
// default in just the cases reported here. The two conditions must stay in step with
// getEffectivePackingMethod.
void RR_PlaneConstraint::warnPackingMethod() {
    if (routingPlane->getPackingMethod() != codes::kWeightedPacking) return;
    if (isEntryPlane() || isExitPlane()) {
        krv::rr_reportMessage(kWeightedOnEntryOrExit, "Weighted packing method on Entry / Exit plane",
                              routingPlane->element());
    } else if (!krv::rr_isZero(routingPlane->getTravelDirectionWrtWorld().dot(kLaneUp))) {
        krv::rr_reportMessage(kWeightedOnSlopingPlane, "Weighted packing method on plane with vertical travel dir",
                              routingPlane->element());
    }
}

bool RR_PlaneConstraint::nextGap(RR_Interval& lower, RR_Interval& upper, bool& from_below, bool& centred) {
    return rr_nextLaneGap(occupancy, gap_order(*this), getLaneWidth(), lower, upper, from_below, centred);
}

bool RR_PlaneConstraint::gapFits(const RR_Interval& lower, const RR_Interval& upper) {
    return rr_gapFits(lower, upper, getLaneHalfWidth());
}

// Both bounds are offsets from laneBase along acrossDirection, not co-ordinates in the branch; a
// co-ordinate must have the base taken off first.
void RR_PlaneConstraint::occupy(double low, double high) { occupancy.insert(RR_Interval(low, high)); }

void RR_PlaneConstraint::reserveFixedComponentLane(RR_PipingComponent* component) {
    const double h = getLaneHalfWidth();
    const D3_Vector& n = acrossDirection;
    const D3_Point position = component->getPosition();
    const double at = n.dot(position - laneBase);
    // Everything but one lane is blocked: a component at offset 300 with a half width of 75 blocks
    // up to 225 and from 375, which leaves exactly the 150 this pipe needs.
    occupancy.insert(RR_Interval(-kOpenEnd, at - h));
    occupancy.insert(RR_Interval(at + h, kOpenEnd));

    const double across = n.dot(position.asVector());
    // Each corner is a sum of parts along different axes: the level along the normal, the lane
    // across, the slot end along travel. Adding a part that carried a second co-ordinate would
    // shift the box.
    const D3_Point first = D3_Point() + along_axis(levelPoint) + n * (across - h) + along_axis(placedSlotStart);
    const D3_Point second =
        D3_Point() + along_axis(levelPoint) + getFarSideOffset() + n * (across + h) + along_axis(placedSlotEnd);
    obstructions = rr_getObstructions(branchPtr->getWorldTransform().applyToLimits(D3_Limits(first, second)));
    const DB_Element branch = branchPtr->element();
    // A clash is only reported here. The lane stays reserved, since the component is fixed and the
    // pipe has to run through it.
    for (const RR_Obstruction& obstruction : obstructions) {
        if (is_routed_branchs(obstruction, branch)) continue;
        krv::rr_reportMessage(kFixedSlotClashes, "Slot for a fixed component clashes", component->element());
    }
}

// Fills occupancy with offsets from laneBase, so the lane range and the placed slot ends must be
// set before the call. A fixed component short-cuts the work: it leaves a single lane open and may
// also move the slot's ends.
void RR_PlaneConstraint::buildOccupancy() {
    const D3_Vector& t = travelDirection;

    // Components fixed on a travel plane hold the lane and the slot's ends.
    if (auto* travel = dynamic_cast<RR_TravelPlaneConstraint*>(this);
        travel != nullptr && travel->getFirstFixedComponent() != nullptr) {
        RR_PipingComponent* first = travel->getFirstFixedComponent();
        reserveFixedComponentLane(first);
        D3_Vector direction;
        // Only a bend that leaves along the travel can begin the slot. Other fixed components
        // still hold the lane but leave the slot start where it was.
        if (first->isBendOrElbow() && first->getLeaveDirection(direction) && krv::rr_vectorsEqual(direction, t)) {
            const D3_Point old_start = slotStart;
            slot_start_bend_ptr_ = first;
            // The slot start carries the travel co-ordinate alone, so the bend's position is
            // projected on the travel line and not copied whole.
            slotStart = D3_Point() + t * first->getPosition().asVector().dot(t);
            auto* entry = dynamic_cast<RR_PlaneConstraint*>(getPrevious());
            // The entry plane's lane moves by the same vector as the slot start, which keeps the
            // two in line with each other.
            if (entry != nullptr && entry->isEntryPlane()) entry->lanePoint += slotStart - old_start;
        }
        RR_PipingComponent* last = travel->getLastFixedComponent();
        // The arrive direction is compared with -t because it points back against the travel,
        // while the leave direction above points along it.
        if (last != nullptr && last->isBendOrElbow() && last->getArriveDirection(direction) &&
            krv::rr_vectorsEqual(direction, -t)) {
            slot_end_bend_ptr_ = last;
            slotEnd = D3_Point() + t * last->getPosition().asVector().dot(t);
        }
        // The packing below would block this lane with whatever stands in it, so a fixed component
        // ends the work here.
        return;
    }

    // The half width tries a flange and an elbow on the model, so it is
    // only worked out where the free lane is packed.
    const double h = getLaneHalfWidth();
    const D3_Vector& n = acrossDirection;
    const DB_Element branch = branchPtr->element();
    const D3_Transform to_world = branchPtr->getWorldTransform();
    const D3_Transform to_branch = to_world.inverse();

    // The lane range limits the pipe's centre line, so the box asked about is wider by one half
    // width on either side; otherwise something touching only the pipe's outer edge would be
    // missed.
    const D3_Point first_corner =
        D3_Point() + along_axis(levelPoint) + along_axis(laneBase) - n * h + along_axis(placedSlotStart);
    const D3_Point second_corner =
        D3_Point() + along_axis(levelPoint) + along_axis(laneLimit) + n * h + along_axis(placedSlotEnd) + getFarSideOffset();
    // The plane's own slot bends stand aside, or the query would find them.
    if (slot_start_bend_ptr_ != nullptr) {
        slot_start_bend_ptr_->setCreatedByRouter();
        slot_start_bend_ptr_->setPosition(first_corner - n * (10.0 * h));
    }
    if (slot_end_bend_ptr_ != nullptr) {
        slot_end_bend_ptr_->setCreatedByRouter();
        slot_end_bend_ptr_->setPosition(second_corner + n * (10.0 * h));
    }
    obstructions = rr_getObstructions(to_world.applyToLimits(D3_Limits(first_corner, second_corner)));

    const double width = getLaneWidth();
    // The open stretch runs from -h to width + h, so that a centre line may lie anywhere from 0 to
    // width. With a width of 1000 and a half width of 75 it is -75 to 1075.
    occupancy.insert(RR_Interval(-kOpenEnd, -h));
    occupancy.insert(RR_Interval(width + h, kOpenEnd));
    const DB_Element rules = rule_element(slot_start_bend_ptr_, afterComponent, branchPtr);
    const double base = n.dot(laneBase.asVector());
    for (const RR_Obstruction& obstruction : obstructions) {
        if (is_routed_branchs(obstruction, branch)) continue;
        const int type = obstruction.element->hashValue();
        const bool on_branch = member_of_a_branch(obstruction.element);
        // Of the pieces that belong to a branch only bends, elbows and tube take up the lane;
        // others are passed over. Elements outside a branch count whatever their type.
        if (on_branch && type != kBendNoun && type != kTubeNoun && type != kElbowNoun) continue;
        // Pipework gets a spacing allowance on both sides, worked out from the pair of elements;
        // other elements are taken at their bare box.
        const double allowance =
            on_branch || type == kTubeNoun ? routingPlane->getSpacingAllowance(rules, obstruction.element) : 0.0;
        double low = 0.0;
        double high = 0.0;
        // The query is made in world co-ordinates but the lane axes are in the branch's, so each
        // box is brought back before it is measured along n.
        box_extent_along(to_branch.applyToLimits(obstruction.box), n, low, high);
        // With a base of 200, a box from 500 to 600 and an allowance of 20, the stretch taken is
        // 280 to 420.
        occupancy.insert(RR_Interval(low - base - allowance, high - base + allowance, obstruction.element));
    }

    // The riser from the entry plane down (or up) to this one: what stands
    // in it narrows the lanes, unless it spans a tenth of the range or more.
    auto* entry = dynamic_cast<RR_PlaneConstraint*>(getPrevious());
    // Only a travel plane directly after an entry plane has this riser, so the others are finished
    // here.
    if (!isTravelPlane() || entry == nullptr || !entry->isEntryPlane()) return;
    const double span = std::fabs(n.dot(laneLimit - laneBase));
    // The riser box reaches from this plane's level to the entry plane's, over the whole lane
    // range, and one half width before and after the slot start along travel.
    const D3_Point riser_low =
        D3_Point() + along_axis(levelPoint) + along_axis(laneBase) - n * h + along_axis(placedSlotStart) - t * h;
    const D3_Point riser_high =
        D3_Point() + along_axis(entry->levelPoint) + along_axis(laneLimit) + n * h + along_axis(placedSlotStart) + t * h;
    obstructions = rr_getObstructions(to_world.applyToLimits(D3_Limits(riser_low, riser_high)));
    for (const RR_Obstruction& obstruction : obstructions) {
        if (is_routed_branchs(obstruction, branch)) continue;
        double low = 0.0;
        double high = 0.0;
        box_extent_along(to_branch.applyToLimits(obstruction.box), n, low, high);
        // With a span of 1000 a piece 80 wide is blocked out, while one 100 wide is passed over.
        // No spacing allowance is added here.
        if (10.0 * (high - low) < span) occupancy.insert(RR_Interval(low - base, high - base, obstruction.element));
    }
}

// The offset is cleared first, so a failed search hands back a zero vector together with false.
// The occupancy must be filled before this is called.
bool RR_PlaneConstraint::findLaneOffset(D3_Vector& offset) {
    warnPackingMethod();
    offset = D3_Vector();
    const double h = getLaneHalfWidth();
    RR_LaneChoice choice;
    if (!rr_searchLane(
            occupancy, gap_order(*this), getLaneWidth(), h,
            [this](double edge, double half_width) { return checkLaneAgainstNeighbour(edge, half_width); }, choice))
        return false;
    offset = acrossDirection * roundGap(choice.edge, h, choice.fromBelow, choice.limit);
    return true;
}

// When no lane is free, lanePoint and the slot bends are left as they were; only success moves the
// lane, and the bends are then updated to follow it.
bool RR_PlaneConstraint::placeLane() {
    D3_Vector offset;
    if (!findLaneOffset(offset)) {
        krv::rr_reportMessage(kNoLaneFree, "unavoidable clash on routing plane", branchPtr->element());
        return false;
    }
    lanePoint = laneBase + offset;
    updateSlotBends();
    return true;
}

// Tests a candidate lane that starts at edge and, if it stands too near the neighbouring
// constraint for the bends or tube between them, blocks the stretch and returns true. False means
// that nothing was reserved.
bool RR_PlaneConstraint::checkLaneAgainstNeighbour(double edge, double half_width) {
    // Edge plus half width is the lane's centre line, so g is its distance from laneBase; the
    // checks below make sure the neighbour really stands at that base.
    const double g = std::fabs(edge + half_width);
    const double bend = getLeaveMinBendLength();
    const double tube = getLeaveMinTubeLength();
    const double tolerance = rr_getTolerance();
    auto reserve = [&](double up_to) {
        occupy(edge, up_to);
        return true;
    };
    // Square to the neighbour the pipe needs two bends, then a tube, to
    // turn across; a lane within that reach would crowd them.
    auto square = [&]() {
        // With a bend of 100, a half width of 75 and an edge at 25, g is 100, so 25 to 125 is
        // blocked; a lane starting at 125 has its centre at 200, just room for two bends.
        if (tolerance < g && g < 2.0 * bend - tolerance) return reserve(2.0 * bend - half_width);
        // This also lets through a lane in line with the neighbour (g near zero), which needs no
        // bends, and one at exactly two bend lengths, which needs no tube between them.
        if (g <= 2.0 * bend + tolerance) return false;
        // Beyond two bends there must be room for a whole tube: with a bend of 100 and a tube of
        // 50, a centre at 225 is pushed to 250.
        if (g < 2.0 * bend + tube - tolerance) return reserve(2.0 * bend + tube - half_width);
        return false;
    };
    const D3_Vector& n = acrossDirection;
    RR_RouteConstraint* previous = getPrevious();
    RR_RouteConstraint* next = getNext();
    if (previous != nullptr && previous->isPlaneConstraint()) {
        // After another plane, only an exit plane that leads to something other than a plane is
        // tested.
        if (!isExitPlane() || next == nullptr || next->isPlaneConstraint()) return false;
        // If the range does not start at the neighbour's own position, g is no distance to the
        // neighbour and the test says nothing.
        if (!krv::rr_vectorsEqual(laneBase.asVector(), next->getArriveForPlane(n).asVector())) return false;
        D3_Vector arrive;
        if (!next->getArriveDirection(arrive)) arrive = D3_Vector();
        const double v = n.dot(arrive);
        if (krv::rr_isZero(v)) return square();
        if (v >= 0.0) {
            if (g <= tolerance || g >= tube - tolerance) return false;
            // Here the neighbour's direction has a part along the across direction, so a tube's
            // length is the only room asked for.
            return reserve(tube - half_width);
        }
        if (g <= tolerance || g >= 2.0 * bend + tube - tolerance) return false;
        // Against the across direction both bends are needed again, first on their own and then
        // with a tube: with a bend of 100 and a tube of 50, a centre at 120 moves to 200 and one
        // at 225 to 250.
        return reserve(g < 2.0 * bend - tolerance ? 2.0 * bend - half_width : 2.0 * bend + tube - half_width);
    }
    if (previous == nullptr) return false;
    if (!krv::rr_vectorsEqual(laneBase.asVector(), previous->getLeaveForPlane(-n).asVector())) return false;
    D3_Vector leave;
    if (!previous->getLeaveDirection(leave)) leave = D3_Vector();
    const double v = n.dot(leave);
    if (krv::rr_isZero(v)) return square();
    if (g <= tolerance || g >= tube - tolerance) return false;
    return reserve(tube - half_width);
}

// Blocks the lanes from the base up to v, or further, and tells whether it did. Nothing is blocked
// when the lane already lies beyond v or when the range is too narrow for the blocked stretch.
bool RR_PlaneConstraint::reserveLaneRange(double v) {
    if ((lanePoint - laneBase).length() > v) return false;
    const double bend = getLeaveMinBendLength();
    const double tube = getLeaveMinTubeLength();
    double blocked = v;
    // With a bend of 100, a v of 150 grows to 200. With a tube of 250 as well, a v of 220 grows to
    // 450, while with a tube of 50 it stays at 220.
    if (v < 2.0 * bend) {
        blocked = 2.0 * bend;
    } else if (v < 2.0 * bend + tube && 2.0 * bend < tube) {
        blocked = 2.0 * bend + tube;
    }
    if (getLaneWidth() < blocked) return false;
    occupy(0.0, blocked);
    return true;
}

void RR_PlaneConstraint::restartLaneRangeAtLane() {
    // The range left is the longer side of the lane: for a range of 0 to 1000, a lane at 700 gives
    // 700 back to 0 and a lane at 300 gives 300 to 1000. The limit must be changed before the base
    // is overwritten.
    if ((lanePoint - laneBase).length() >= (lanePoint - laneLimit).length()) laneLimit = laneBase;
    laneBase = lanePoint;
    // The across direction has to point from base to limit, since lane offsets are measured along
    // it; in the case of 700 back to 0 it is reversed.
    if ((laneLimit - laneBase).dot(acrossDirection) <= 0.0) acrossDirection = -acrossDirection;
}
