// The sub-route's ends, its box corners and axis tests, the order of the
// level-1 routes and the state machine from level 1 to level 3.
#include "piping/autorouter/sub_route.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/multiport_constraint.h"
#include "piping/autorouter/plane_constraint.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/sub_route_debug.h"
#include "piping/router/services/rule_services.h"
#include "runtime/console/console.h"

using krv::rr_vectorsEqual;
using krv::sub_route_fault;
using krv::sub_route_trace;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A level-1 pass visits at most the eight routes and the end marker; a
// multiport corner allows a second pass.
constexpr int kLevel1Steps = 2 * 9;

// The order matches the indices of axis_short_, axis_flat_ and the vector subscript, so one axis
// number serves all of them.
const D3_Vector kAxes[3] = {D3_XAxis, D3_YAxis, D3_ZAxis};

// The cross product vanishes for either sense, so -X counts as parallel to X. A zero vector is
// parallel to all three axes.
bool parallel_to_axis(const D3_Vector& v, int axis) { return krv::rr_isZeroVector(v.cross(kAxes[axis])); }

// Null stands for both no constraint and a constraint of another kind, so callers test the end's
// presence and its kind in one step.
RR_PlaneConstraint* as_plane(RR_RouteConstraint* constraint) {
    return constraint != nullptr && constraint->isPlaneConstraint() ? dynamic_cast<RR_PlaneConstraint*>(constraint)
                                                                    : nullptr;
}

bool is_bend(RR_PipingComponent* component) { return component != nullptr && component->isBendOrElbow(); }

}  // namespace

// The one bore of the sub-route comes from the arrive side or the leave side as boreFromEnd says,
// and both bend lengths follow from it. With a null end the bore stays 0. reset() must come last,
// since it works from the constraints, the branch and these lengths.
RR_SubRoute::RR_SubRoute(RR_Branch* branch, RR_RouteConstraint* from, RR_RouteConstraint* to,
                         RR_MultiPortConstraint* multiPort, bool boreFromEnd)
    : start_constraint_(from), end_constraint_(to), multiport_constraint_(multiPort), branch_(branch),
      bore_from_end_(boreFromEnd ? 1 : 0) {
    // reset() returns early when an end cannot be had, so the identifiers need a defined value
    // before it runs.
    for (int32_t i = 0; i < 8; ++i) corners_[i].corner = kNoCorner;
    if (from != nullptr && to != nullptr) bore_ = boreFromEnd ? to->getArriveBore() : from->getLeaveBore();
    if (branch_ != nullptr) {
        bend_length_ = branch_->getBendLength(bore_);
        double_bend_length_ = branch_->getDoubleBendLength(bore_);
    }
    reset();
}

// ---- Reset -------------------------------------------------------------------------------

void RR_SubRoute::reset() {
    // Starts the whole search again from the constraints' present sides. restart_count_ and
    // retried_ are deliberately left alone here: getNextRoute() relies on them to limit its own
    // retry to one, and clearing retried_ would lift that limit.
    axis_short_ = {};
    axis_flat_ = {};
    route_failed_ = 0;
    start_excluded_direction_ = {};
    end_excluded_direction_ = {};
    start_adjustment_positions_.clear();
    end_adjustment_positions_.clear();
    for (D3_Limits& box : clash_limits_) box.setEmpty();

    D3_Point leave_position;
    D3_Point arrive_position;
    D3_Vector leave_direction;
    D3_Vector arrive_direction;
    if (start_constraint_ == nullptr || end_constraint_ == nullptr ||
        !start_constraint_->getLeavePosition(leave_position) || !end_constraint_->getArrivePosition(arrive_position) ||
        !start_constraint_->getLeaveDirection(leave_direction) ||
        !end_constraint_->getArriveDirection(arrive_direction)) {
        // Everything after this needs both ends, so the search is only marked as failed, and
        // getNextRoute() then answers false at once. A later reset() clears the mark and asks the
        // constraints again.
        route_failed_ = 1;
        return;
    }
    start_direction_ = leave_direction;
    end_direction_ = arrive_direction;

    // Each end turns through a bend of its own bore.
    double start_length = bend_length_;
    double end_length = bend_length_;
    if (branch_ != nullptr) {
        // bend_length_ already belongs to the end that gave the bore, so just the opposite end
        // needs its own lookup.
        if (bore_from_end_ != 0)
            start_length = branch_->getBendLength(start_constraint_->getLeaveBore());
        else
            end_length = branch_->getBendLength(end_constraint_->getArriveBore());
    }
    // The arrive direction points out of the end, against the flow, so both corners are found by
    // adding. With a bend length of 150, a leave at (0,0,0) along X gives corner 0 at (150,0,0),
    // and an arrive at (1000,500,0) with direction -X gives corner 7 at (850,500,0).
    corners_[kStartCorner] = {leave_position + leave_direction * start_length, kStartCorner};
    corners_[kEndCorner] = {arrive_position + arrive_direction * end_length, kEndCorner};

    computeAxisFlags();
    adjustStartAndEnd();
    // The adjustment may shift the end corners, and computeCorners() and the level setups branch
    // on the flags, so the flags are taken again before either runs.
    computeAxisFlags();
    computeCorners();

    // Must follow computeCorners(), because the multiport corner is picked by its distance from
    // the finished box corners.
    if (multiport_constraint_ != nullptr && findMultiPortCorner())
        multiport_constraint_->setMultiPortDirection(cornerPosition(multiport_corner_));

    // The state is set before the setups because firstLevel1Route() dispatches on it. With kLevel1
    // here, the setups of levels 2 and 3 only wind the level-1 route back to its first value; each
    // of those levels is set up again when the search enters it.
    state_ = kLevel1;
    setupLevel1();
    setupLevel2();
    setupLevel3();
    // Emptied once more after the setups, so that the first candidate is searched with no clash
    // box on any leg.
    for (D3_Limits& box : clash_limits_) box.setEmpty();

    parallel_ends_ = rr_vectorsEqual(start_direction_, end_direction_) ||
                     rr_vectorsEqual(start_direction_, -end_direction_);
}

void RR_SubRoute::setupLevel1() {
    // With exactly one flat axis the box is a rectangle and only routes 6 and 7, with one corner
    // between the ends, apply. Other boxes start at route 0.
    current_level_1_route_ = singleFlatAxis() ? 6 : 0;
    first_level_1_ = 1;
    multiport_retry_ = 1;
}

// The level-2 route and case are chosen before firstLevel1Route(), because at level 2 the choice
// of level-1 route depends on both.
void RR_SubRoute::setupLevel2() {
    firstLevel2Route();
    chooseLevel2Case();
    firstLevel2Interaction();
    firstLevel1Route();
    // On a rectangle this steps on from route 6 to route 7.
    if (singleFlatAxis()) incrementLevel1Route();
    first_level_2_ = 1;
    // The permitted sideways move starts unbounded in both senses.
    dmax_ = kInfinity;
    dmin_ = -kInfinity;
}

void RR_SubRoute::setupLevel3() {
    firstLevel3Case();
    firstLevel2Route();
    firstLevel1Route();
    // At level 3 firstLevel1Route() has already done this through incrementLevel1RouteForLevel3(),
    // but when reset() calls from level 1 it has not, so the call is needed here.
    setupLevel3Route();
    first_level_3_ = 1;
}

// ---- Axis flags and tests -------------------------------------------------------------------

void RR_SubRoute::computeAxisFlags() {
    const double tol = rr_getTolerance();
    const D3_Vector extent = corners_[kEndCorner].point - corners_[kStartCorner].point;
    for (int axis = 0; axis < 3; ++axis) {
        const double length = std::fabs(extent[axis]);
        axis_short_[axis] = 0;
        axis_flat_[axis] = 0;
        if (length < 2.0 * bend_length_ - tol) {
            axis_short_[axis] = 1;
            if (length < tol) axis_flat_[axis] = 1;
        }
    }
}

int RR_SubRoute::flatAxisCount() const { return axis_flat_[0] + axis_flat_[1] + axis_flat_[2]; }

bool RR_SubRoute::anyAxisShort() const { return axisShort(0) || axisShort(1) || axisShort(2); }
bool RR_SubRoute::allAxesShort() const { return axisShort(0) && axisShort(1) && axisShort(2); }
bool RR_SubRoute::allAxesFlat() const { return flatAxisCount() == 3; }
// Exactly one: the box is then a rectangle. Two flat axes make it a line, which this does not
// cover and which takes the general path in computeCorners().
bool RR_SubRoute::singleFlatAxis() const { return flatAxisCount() == 1; }

// Either sense of the axis counts. A slanted vector is parallel to no axis and so answers false,
// however short the box is.
bool RR_SubRoute::alongShortAxis(const D3_Vector& v) const {
    for (int axis = 0; axis < 3; ++axis)
        if (parallel_to_axis(v, axis) && axisShort(axis)) return true;
    return false;
}

bool RR_SubRoute::alongFlatAxis(const D3_Vector& v) const {
    for (int axis = 0; axis < 3; ++axis)
        if (parallel_to_axis(v, axis) && axisFlat(axis)) return true;
    return false;
}

double RR_SubRoute::extentX() const { return std::fabs(boxDiagonal().x()); }
double RR_SubRoute::extentY() const { return std::fabs(boxDiagonal().y()); }
double RR_SubRoute::extentZ() const { return std::fabs(boxDiagonal().z()); }

// Tells whether a box shrunk to a line can be run straight. It fails when the way from corner 0 to
// corner 7 runs against the leave direction, or along the end direction, which points out of the
// end; either would mean turning back. When true, incrementLevel1Route() offers route 0 and no
// other.
bool RR_SubRoute::straightCase() const {
    if (flatAxisCount() != 2) return false;
    const D3_Vector along = (corners_[kEndCorner].point - corners_[kStartCorner].point).unit();
    return !rr_vectorsEqual(along, -start_direction_) && !rr_vectorsEqual(along, end_direction_);
}

// Two ends that face each other on one line with no more than two bend lengths between them. With
// a bend length of 150, a leave at 0 along X and an arrive at 200 facing -X qualify. Their corners
// lie at 150 and 50, already past each other, so straightCase() is false for the same pair.
bool RR_SubRoute::collinearFacing() const {
    if (flatAxisCount() != 2) return false;
    // Stepping back one bend length from each corner recovers the points from which the adjusted
    // ends set out.
    const D3_Point leave = corners_[kStartCorner].point - start_direction_ * bend_length_;
    const D3_Point arrive = corners_[kEndCorner].point - end_direction_ * bend_length_;
    const D3_Vector between = arrive - leave;
    if (between.length() > 2.0 * bend_length_) return false;
    const D3_Vector along = between.unit();
    return rr_vectorsEqual(along, start_direction_) && rr_vectorsEqual(along, -end_direction_);
}

// Compares the gap between the ends axis by axis with one bend length and ignores where the ends
// point, unlike collinearFacing().
bool RR_SubRoute::endsClose() const {
    const double tol = rr_getTolerance();
    const D3_Point leave = corners_[kStartCorner].point - start_direction_ * bend_length_;
    const D3_Point arrive = corners_[kEndCorner].point - end_direction_ * bend_length_;
    const D3_Vector between = arrive - leave;
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(between[axis]) > bend_length_ - tol) return false;
    return true;
}

// ---- Box corners --------------------------------------------------------------------------------

void RR_SubRoute::computeCorners() {
    const D3_Point start = corners_[kStartCorner].point;
    const D3_Point end = corners_[kEndCorner].point;
    const D3_Vector d = end - start;
    if (!singleFlatAxis()) {
        D3_Vector q = end_direction_;
        // Parallel ends would give the same axis twice and leave the box without a second
        // direction, so an axis at right angles to the start is taken instead: Y for a start along
        // Z, otherwise Z.
        if (krv::rr_isZeroVector(start_direction_.cross(end_direction_)))
            q = parallel_to_axis(start_direction_, 2) ? D3_YAxis : D3_ZAxis;
        q = krv::rr_alignSigns(q, d);
        // With the start at the origin along X, the end at (10,20,30) and end direction -Y, c1 is
        // (10,0,0), c2 (10,0,30), c3 (10,20,0), c4 (0,0,30), c5 (0,20,0) and c6 (0,20,30).
        const D3_Point c1 = start + start_direction_ * d.dot(start_direction_);
        const D3_Point c2 = end - q * d.dot(q);
        const D3_Point c3 = c1 + (end - c2);
        const D3_Point c4 = start + (c2 - c1);
        const D3_Point c5 = start + (c3 - c1);
        const D3_Point c6 = c5 + (c4 - start);
        corners_[1].point = c1;
        corners_[2].point = c2;
        corners_[3] = {c3, 3};
        corners_[4] = {c4, 4};
        corners_[5] = {c5, 5};
        corners_[6] = {c6, 6};
    } else {
        const int flat = axisFlat(0) ? 0 : (axisFlat(1) ? 1 : 2);
        D3_Vector u = kAxes[flat == 0 ? 1 : 0];
        D3_Vector w = kAxes[flat == 2 ? 1 : 2];
        u = krv::rr_alignSigns(u, d);
        w = krv::rr_alignSigns(w, d);
        // Corner 1 should be the better turn, since route 6 goes through it and is tried before
        // route 7. The axes change places if the start already runs along w, if it points against
        // u, or if it stands across the rectangle and the end has to be reached along u. With Z
        // flat, d of (100,50,0) and a start along Y, corner 1 becomes (0,50,0) and corner 2
        // (100,0,0).
        if (rr_vectorsEqual(start_direction_, w) || rr_vectorsEqual(start_direction_, -u) ||
            (parallel_to_axis(start_direction_, flat) && rr_vectorsEqual(end_direction_, -u)))
            std::swap(u, w);
        corners_[1].point = start + u * d.dot(u);
        corners_[2].point = start + w * d.dot(w);
    }
    corners_[kStartCorner].corner = kStartCorner;
    corners_[1].corner = 1;
    corners_[2].corner = 2;
    corners_[kEndCorner].corner = kEndCorner;
}

// ---- Level-1 route order ------------------------------------------------------------------------

bool RR_SubRoute::cornerOnThisRoute(int32_t route, int32_t corner) {
    static constexpr int32_t kRouteCorners[8][2] = {{1, 2}, {1, 3}, {4, 2}, {4, 6}, {5, 6}, {5, 3}, {1, -1}, {2, -1}};
    if (route < 0 || route > 7) {
        sub_route_fault("RR_SubRoute::cornerOnThisRoute(): unknown route id");
        return false;
    }
    return kRouteCorners[route][0] == corner || kRouteCorners[route][1] == corner;
}

// Steps to the next level-1 route and answers false on the end marker, from which a further call
// starts over. The order is 0, 1, 2, 3, 4, 5 for ends that are not parallel and 0, 1, 3, 4, 2, 5
// for parallel ones, so that routes 3 and 4, whose last leg runs along the start's axis, come
// before 2. A rectangle has 6, then 7.
bool RR_SubRoute::incrementLevel1Route() {
    const bool parallel = parallel_ends_ != 0;
    for (int pass = 0; pass < 2; ++pass) {
        int32_t& route = current_level_1_route_;
        switch (route) {
        case kEndOfLevel1Routes: route = singleFlatAxis() ? 6 : 0; break;
        case 0: route = straightCase() ? kEndOfLevel1Routes : 1; break;
        case 1: route = parallel ? 3 : 2; break;
        case 2: route = parallel ? 5 : 3; break;
        case 3: route = 4; break;
        case 4: route = parallel ? 2 : 5; break;
        case 5: route = kEndOfLevel1Routes; break;
        case 6: route = 7; break;
        case 7: route = kEndOfLevel1Routes; break;
        case kNoLevel1Route:
            sub_route_fault("RR_SubRoute::incrementLevel1Route (): shouldn't get level1route_NO_ROUTE here");
            break;
        default: sub_route_fault("RR_SubRoute::incrementLevel1Route (): shouldn't get default case here"); break;
        }
        sub_route_trace("in RR_SubRoute::incrementLevel1Route (): ", "current_level_1_route_ now: ", route);
        if (route != kEndOfLevel1Routes) return true;
        // A multiport corner allows one more pass, for the routes that did
        // not suit it the first time.
        if (multiport_corner_ == kNoCorner || multiport_retry_ == 0) return false;
        // The route stands on the end marker here, so the second turn of the loop begins again at
        // the first route. setupLevel1() grants this extra pass again.
        multiport_retry_ = 0;
    }
    return false;
}

bool RR_SubRoute::firstLevel1Route() {
    // The increment functions treat the end marker as the place before the first route.
    current_level_1_route_ = kEndOfLevel1Routes;
    switch (state_) {
    case kLevel1: return incrementLevel1Route();
    case kLevel2: return incrementLevel1RouteForLevel2();
    case kLevel3: return incrementLevel1RouteForLevel3();
    default: sub_route_fault("RR_SubRoute::firstLevel1Route(): don't know what state I am in."); return false;
    }
}

bool RR_SubRoute::incrementLevel1RouteForLevel2() {
    int32_t& route = current_level_1_route_;
    if (route == kNoLevel1Route) {
        route = kEndOfLevel1Routes;
        if (state_ == kLevel2) return false;
    }
    if (state_ == kLevel2 && !singleFlatAxis() && level_2_case_ == kLevel2CaseOne) {
        // The middle leg moves: one level-1 shape per level-2 route.
        if (route != kEndOfLevel1Routes) {
            route = kEndOfLevel1Routes;
            return false;
        }
        // The shapes are picked for their middle legs, 1 to 3, 4 to 2 and 5 to 6, which run along
        // three different axes of the box.
        switch (current_level_2_route_) {
        case 0: route = 1; break;
        case 1: route = 2; break;
        case 2: route = 4; break;
        default:
            sub_route_fault("RR_SubRoute::incrementLevel1RouteForLevel2 (): shouldn't get this case (switch one)");
            route = kEndOfLevel1Routes;
            return false;
        }
        return true;
    }
    // The two routes whose first leg runs along the moved axis are passed over.
    for (int step = 0; step < kLevel1Steps; ++step) {
        if (!incrementLevel1Route()) return false;
        if (state_ != kLevel2) break;
        if (level_2_case_ == kLevel2CaseOne) {
            sub_route_fault("RR_SubRoute::incrementLevel1Route (): shouldn't get level2case_ONE here");
            break;
        }
        if (current_level_2_route_ < 0 || current_level_2_route_ > 2) {
            sub_route_fault("RR_SubRoute::incrementLevel1Route (): shouldn't get this case (switch one)");
            route = kEndOfLevel1Routes;
            break;
        }
        // Level-2 route 1 gives 2, so routes 2 and 3, both of which start towards corner 4, are
        // skipped.
        const int32_t excluded = 2 * current_level_2_route_;
        if (route != excluded && route != excluded + 1) break;
    }
    sub_route_trace("current_level_1_route_ now: ", route);
    return route != kEndOfLevel1Routes;
}

// The level-3 route depends on the level-1 route just chosen, so it is set up again after each
// step, including the one that reaches the end marker.
bool RR_SubRoute::incrementLevel1RouteForLevel3() {
    const bool more = incrementLevel1Route();
    setupLevel3Route();
    return more;
}

// ---- Multiport corner ------------------------------------------------------------------------------

bool RR_SubRoute::findMultiPortCorner() {
    // Cleared first, so each path that answers false leaves the sub-route without a multiport
    // corner.
    multiport_corner_ = kNoCorner;
    RR_MultiPort* tee = multiport_constraint_ != nullptr ? multiport_constraint_->getMultiPort() : nullptr;
    if (tee == nullptr) return false;
    D3_Point port;
    D3_Vector towards;
    unsigned char exact = 0;
    const int result = tee->resolveBranchPort(port, towards, exact);
    if (result == 1 || result == 2) return false;
    if (result == 7) {
        sub_route_fault("RR_SubRoute::findMultiPortCorner () connection error");
        return false;
    }
    if (result != 0) {
        sub_route_fault("RR_Branch::findMultiPortConstraints () shouldn't get this case");
        return false;
    }
    // The ends come first and the comparison below is strict, so a tie goes to an end. If the port
    // is 40 away from both corner 7 and corner 3, corner 7 wins.
    static constexpr int32_t kOrder[8] = {0, 7, 1, 2, 3, 4, 5, 6};
    double best = kInfinity;
    int32_t winner = kNoCorner;
    for (int32_t corner : kOrder) {
        const double distance = corners_[corner].point.distance(port);
        if (distance < best) {
            best = distance;
            winner = corner;
        }
    }
    if (winner == kNoCorner) {
        sub_route_fault("findMultiPortCorner() couldn't find closest corner");
        return false;
    }
    // An end corner lies on all routes and so gives nothing to choose between them.
    if (winner == kStartCorner || winner == kEndCorner) return false;
    multiport_corner_ = winner;
    sub_route_trace("RR_Branch::findMultiPortCorner() choosing corner: ", winner);
    return true;
}

// The multiport corner restricts level 1 alone; at other levels any route passes. The route must
// go through the corner, and its two legs there must suit the constraint. Both unit vectors point
// away from the corner, towards its neighbours.
bool RR_SubRoute::multiPortCornerFits() const {
    if (state_ != kLevel1 || multiport_corner_ == kNoCorner) return true;
    if (!cornerOnThisRoute(current_level_1_route_, multiport_corner_)) return false;
    const D3_Point at = cornerPosition(multiport_corner_);
    const D3_Vector to_before = (cornerPosition(getCornerBefore(multiport_corner_)) - at).unit();
    const D3_Vector to_after = (cornerPosition(getCornerAfter(multiport_corner_)) - at).unit();
    return multiport_constraint_->legDirectionsFit(to_before, to_after);
}

// ---- Leg directions at the ends -------------------------------------------------------------------

bool RR_SubRoute::firstLegDirectionAllowed() const {
    if (point_array_.size() < 2) return true;
    const D3_Vector first = (point_array_[1].point - point_array_[0].point).unit();
    return !rr_vectorsEqual(first, start_excluded_direction_);
}

bool RR_SubRoute::lastLegDirectionAllowed() const {
    const size_t n = point_array_.size();
    if (n < 2) return true;
    // Taken in the sense of travel, towards the end, so the excluded direction has to be given in
    // that sense too.
    const D3_Vector last = (point_array_[n - 1].point - point_array_[n - 2].point).unit();
    return !rr_vectorsEqual(last, end_excluded_direction_);
}

// Marks the whole first leg as blocked: its clash box is replaced by the span of the leg itself,
// which makes later candidates keep clear of it. The leg is looked up by corner identifiers, so
// the points must still carry theirs.
void RR_SubRoute::limitFirstLeg() {
    if (point_array_.size() < 2) return;
    const int32_t leg = getRouteLegID(point_array_[0].corner, point_array_[1].corner);
    resetClashLimitForLeg(leg);
    setClashLimitForLeg(leg, D3_Limits(point_array_[0].point, point_array_[1].point));
}

// The same for the last leg; on a two-point route it is the leg that limitFirstLeg() marks.
void RR_SubRoute::limitLastLeg() {
    const size_t n = point_array_.size();
    if (n < 2) return;
    const int32_t leg = getRouteLegID(point_array_[n - 2].corner, point_array_[n - 1].corner);
    resetClashLimitForLeg(leg);
    setClashLimitForLeg(leg, D3_Limits(point_array_[n - 2].point, point_array_[n - 1].point));
}

// ---- Travel and entry/exit planes ---------------------------------------------------------------

bool RR_SubRoute::startIsTravelToExit() const {
    return as_plane(start_constraint_) != nullptr && as_plane(end_constraint_) != nullptr &&
           start_constraint_->isTravelPlane() && end_constraint_->isExitPlane();
}

bool RR_SubRoute::startIsEntryToTravel() const {
    return as_plane(start_constraint_) != nullptr && as_plane(end_constraint_) != nullptr &&
           start_constraint_->isEntryPlane() && end_constraint_->isTravelPlane();
}

// The travel plane is asked for a 45 degree bend, with 0 when it is the start and 1 when it is the
// end. If it agrees, the corner list is emptied, because the bend takes the place of the corners.
bool RR_SubRoute::travelPlaneShortcut() {
    if (startIsTravelToExit()) {
        auto* travel = dynamic_cast<RR_TravelPlaneConstraint*>(start_constraint_);
        if (travel != nullptr && travel->try45DegreeBend(0)) {
            point_array_.clear();
            return true;
        }
    } else if (startIsEntryToTravel()) {
        auto* travel = dynamic_cast<RR_TravelPlaneConstraint*>(end_constraint_);
        if (travel != nullptr && travel->try45DegreeBend(1)) {
            point_array_.clear();
            return true;
        }
    }
    return false;
}

// ---- Next route ---------------------------------------------------------------------------------------

bool RR_SubRoute::getNextRoute() {
    // A search that fails after the start adjustment added one extra bend
    // along a short axis is reset once, so that bend turns the other way.
    // Once only: the reset need not raise the count again.
    bool found = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        point_array_.clear();
        if (route_failed_ != 0) return false;
        found = getNextRouteInternal();
        // The retry needs a failed search, a restart count of exactly 1 and no retry made earlier
        // in the life of this sub-route.
        if (found || retried_ != 0 || restart_count_ != 1) break;
        retried_ = 1;
        reset();
    }
    if (!found) return false;

    point_array_.insert(point_array_.begin(), start_adjustment_positions_.begin(), start_adjustment_positions_.end());
    // End adjustments are stored from the end inwards, so they are appended in reverse: positions
    // a, b follow the route as b, a.
    point_array_.insert(point_array_.end(), end_adjustment_positions_.rbegin(), end_adjustment_positions_.rend());
    // Joining the three lists can produce repeated points and points on a straight run, so the
    // clean-up has to wait until now.
    removeIdenticalAndLinearPoints();
    const bool has_end = std::any_of(point_array_.begin(), point_array_.end(),
                                     [](const PointRecord& p) { return p.corner == kEndCorner; });
    if (!has_end) {
        const auto adjusted = std::find_if(point_array_.begin(), point_array_.end(),
                                           [](const PointRecord& p) { return p.corner == kEndAdjustment; });
        // The clean-up can drop corner 7. The first end adjustment point then takes over its
        // identifier, so that the list still names an end corner.
        if (adjusted != point_array_.end()) adjusted->corner = kEndCorner;
    }
    // The answer stays true even when the shortcut empties the list, so a caller can receive
    // success with no points.
    travelPlaneShortcut();
    return true;
}

// The caller must have made sure that the chosen side is a plane, since the pointer is used
// without a test. A successful move is followed by preparing the other side and by reset(),
// because the box has to be built from the new positions before level 1 is tried.
bool RR_SubRoute::retryAfterPlaneMove(bool arriveSide) {
    RR_PlaneConstraint* plane = as_plane(arriveSide ? end_constraint_ : start_constraint_);
    const bool moved = arriveSide ? plane->moveArriveSideClear(*this) : plane->moveLeaveSideClear(*this);
    if (!moved) {
        if (arriveSide) {
            plane->restorePlacedSlotStart();
            plane->prepareArrive();
            start_constraint_->prepareLeave();
        } else {
            plane->restorePlacedSlotEnd();
            plane->prepareLeave();
        }
        // The plane is back in its former place, so the box is rebuilt to match. This also puts
        // the state back to level 1 although the answer is false.
        reset();
        return false;
    }
    if (arriveSide)
        start_constraint_->prepareLeave();
    else
        end_constraint_->prepareArrive();
    reset();
    if (getNextLevel1Route()) return true;
    sub_route_fault("RR_SubRoute::getNextRouteInternal (): getLevel1Route () failed after reset ()");
    // Between two planes the moved side stays; a single plane goes back.
    if (as_plane(start_constraint_) == nullptr)
        plane->restorePlacedSlotStart();
    else if (as_plane(end_constraint_) == nullptr)
        plane->restorePlacedSlotEnd();
    return false;
}

// Runs the current level and moves to the next when it has nothing more. Three passes are enough
// to go from level 1 through level 3 within one request.
bool RR_SubRoute::getNextRouteInternal() {
    const bool start_plane = as_plane(start_constraint_) != nullptr;
    const bool end_plane = as_plane(end_constraint_) != nullptr;
    // Each state falls through to the next at most once.
    for (int level = 0; level < 3; ++level) {
        switch (state_) {
        case kLevel1:
            if (getNextLevel1Route()) return true;
            if (allAxesShort()) return false;
            // Without any clash box there is nothing to keep clear of, so moving legs sideways
            // would not help.
            if (getClashLimitsBox().isEmpty()) return false;
            if (start_plane && end_plane) return retryAfterPlaneMove(true);
            // The state changes before the setup because firstLevel1Route() inside it dispatches
            // on the state.
            state_ = kLevel2;
            setupLevel2();
            break;
        case kLevel2:
            if (getNextLevel2Route()) return true;
            if (end_plane && !start_plane) {
                if (start_constraint_->isPointConstraint()) start_constraint_->maybeCreateDummyBend();
                return retryAfterPlaneMove(true);
            }
            // A single plane end is moved clear instead of trying level 3, so level 3 is reached
            // with no plane at either end.
            if (start_plane && !end_plane) return retryAfterPlaneMove(false);
            state_ = kLevel3;
            setupLevel3();
            break;
        case kLevel3:
            if (getNextLevel3Route()) return true;
            // This state lasts until reset(); further requests answer false.
            state_ = kExhausted;
            return false;
        default: sub_route_fault("RR_SubRoute::getNextRouteInternal (): shouldn't get this case"); return false;
        }
    }
    return false;
}

// ---- Minimum tube and end points ---------------------------------------------------------------------

bool RR_SubRoute::hasMinimumTubeProblem() const {
    if (state_ != kLevel1) return false;
    const double tol = rr_getTolerance();
    const double tube = start_constraint_->getLeaveMinTubeLength();
    const double two_bends = 2.0 * bend_length_;
    // A leg is bad when it is shorter than two bends plus the tube, with two exceptions: corners
    // that coincide, and bends that meet exactly. With a bend length of 150 and a tube of 100, a
    // distance of 350 is bad, while 0, 300 and 400 are accepted. zeroOnly counts just an exact 0
    // as coinciding instead of anything below the tolerance.
    const auto bad = [&](int32_t a, int32_t b, bool zeroOnly) {
        const double d = corners_[a].point.distance(corners_[b].point);
        const bool long_enough = zeroOnly ? d != 0.0 : !(d < tol);
        return two_bends + tube > d && long_enough && std::fabs(d - two_bends) > tol;
    };
    RR_RouteConstraint* to = end_constraint_;
    switch (current_level_1_route_) {
    case 7:
        if (bad(2, kEndCorner, true)) return true;
        break;
    case 0:
        if (to->isPointConstraint() || to->isTailConstraint() ||
            (to->isPlaneConstraint() && to->getSlotStartBendPtr() != nullptr))
            return false;
        return bad(2, kEndCorner, false) || bad(1, 2, false);
    case 1: return bad(1, 3, false);
    case 6: {
        if (to->isPointConstraint() || to->isTailConstraint() || to->isComponentConstraint()) return false;
        if (!to->isMultiPortConstraint() && to->getNext() != nullptr && to->getNext()->isPlaneConstraint())
            return false;
        if (bad(1, kEndCorner, false)) return true;
        if (!start_constraint_->isPointConstraint() && !start_constraint_->isHeadConstraint())
            return bad(kStartCorner, 1, false);
        return false;
    }
    default: break;
    }
    // Routes not answered above come here. On a box shrunk to a line the bare gap between the two
    // constraints is compared with the tube, leaving travel planes out.
    if (flatAxisCount() != 2 || start_constraint_->isTravelPlane() || to->isTravelPlane()) return false;
    return getStartPosition().point.distance(getEndPosition().point) < tube;
}

// Points are matched by corner identifier, not by position. The first point counts as near the
// head, and so does the second unless the head's last component is a bend. With fewer than two
// points any head constraint answers true.
bool RR_SubRoute::isHeadNozzlePoint(const PointRecord& point) const {
    if (start_constraint_ == nullptr || !start_constraint_->isHeadConstraint()) return false;
    if (point_array_.size() < 2) return true;
    const bool through_bend = is_bend(start_constraint_->getLastComponentPtr());
    const bool near = point.corner == point_array_[0].corner ||
                      (point.corner == point_array_[1].corner && !through_bend);
    return near && branch_ != nullptr && branch_->getHeadPtr() != nullptr && branch_->getHeadPtr()->isNozzle();
}

// Narrower than isHeadNozzlePoint(): only the first point qualifies, not after a bend, and the
// head need not be a nozzle.
bool RR_SubRoute::isHeadStartPoint(const PointRecord& point) const {
    if (start_constraint_ == nullptr || !start_constraint_->isHeadConstraint()) return false;
    if (point_array_.size() < 2) return true;
    return point.corner == point_array_[0].corner && !is_bend(start_constraint_->getLastComponentPtr());
}

// Mirrors the head test from the other end of the list, so the bend is looked for in the tail's
// first component.
bool RR_SubRoute::isTailNozzlePoint(const PointRecord& point) const {
    if (end_constraint_ == nullptr || !end_constraint_->isTailConstraint()) return false;
    const size_t n = point_array_.size();
    if (n < 2) return true;
    const bool through_bend = is_bend(end_constraint_->getFirstComponentPtr());
    const bool near = point.corner == point_array_[n - 1].corner ||
                      (point.corner == point_array_[n - 2].corner && !through_bend);
    return near && branch_ != nullptr && branch_->getTailPtr() != nullptr && branch_->getTailPtr()->isNozzle();
}

bool RR_SubRoute::isTailEndPoint(const PointRecord& point) const {
    if (end_constraint_ == nullptr || !end_constraint_->isTailConstraint()) return false;
    const size_t n = point_array_.size();
    if (n < 2) return true;
    return point.corner == point_array_[n - 1].corner && !is_bend(end_constraint_->getFirstComponentPtr());
}

// ---- The constraints' sides ---------------------------------------------------------------------------

RR_SubRoute::PointRecord RR_SubRoute::getStartPosition() const {
    PointRecord record;
    if (start_constraint_ != nullptr) start_constraint_->getLeavePosition(record.point);
    return record;
}

RR_SubRoute::PointRecord RR_SubRoute::getEndPosition() const {
    PointRecord record;
    if (end_constraint_ != nullptr) end_constraint_->getArrivePosition(record.point);
    return record;
}

// The constraint's direction at this moment; start_direction_ can differ after the start
// adjustment.
D3_Vector RR_SubRoute::getStartDirection() const {
    D3_Vector direction;
    if (start_constraint_ != nullptr) start_constraint_->getLeaveDirection(direction);
    return direction;
}

D3_Vector RR_SubRoute::getEndDirection() const {
    D3_Vector direction;
    if (end_constraint_ != nullptr) end_constraint_->getArriveDirection(direction);
    return direction;
}

// Unlike the getters above, these two need a start constraint to be present.
double RR_SubRoute::startOutsideDiameter() const { return start_constraint_->getLeaveOutsideDiameter(); }
double RR_SubRoute::startMinTubeLength() const { return start_constraint_->getLeaveMinTubeLength(); }

// ---- Debug output -------------------------------------------------------------------------------------

void RR_SubRoute::printState() const {
    std::ostringstream text;
    text << "State " << state_ << "\n"
         << "Level 1 route " << current_level_1_route_ << "Level 2 route " << current_level_2_route_ << "\n"
         << "Level 2 case " << level_2_case_ << "Level 3 case " << level_3_case_ << "\n"
         << "Level 2 interaction " << level_2_interaction_ << "\n";
    for (const PointRecord& point : point_array_) text << point << " ";
    text << "\n";
    krv::console_error_line(text.str());
}

void RR_SubRoute::printPointArray() const {
    for (const PointRecord& point : point_array_) {
        std::ostringstream line;
        line << point;
        krv::console_output_line(line.str());
    }
}

void RR_SubRoute::debugPoints(const char* title) const {
    // Leaves before any text is built, so the call costs little while tracing is off.
    if (!krv::sub_route_tracing()) return;
    krv::console_output_line(title);
    printPointArray();
}
