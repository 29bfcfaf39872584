// Building a level-1 route into the point array, cleaning a finished route,
// the clearances of legs against their clash limits, and level 2: a leg or
// the start of a level-1 route moved sideways between the least distance
// that passes the limits and the greatest that the other limits, the bends
// and the minimum tube allow.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "piping/autorouter/branch.h"
#include "piping/autorouter/report_output.h"
#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/sub_route.h"
#include "piping/autorouter/sub_route_debug.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/services/rule_services.h"

using krv::isParallel;
using krv::rr_vectorsEqual;
using krv::sub_route_fault;
using krv::sub_route_line;
using krv::sub_route_trace;

namespace {

// Message number passed to rr_reportInfo() whenever dmin_ or dmax_ is shifted to leave room for
// the minimum tube.
constexpr int kMinimumTubeMessage = 770;
// Slack for asking whether dmax_ is exactly the length less two bends, the one value that leaves
// two bends back to back with no tube between them.
constexpr double kDistanceEqual = 0.00001;
// Read by debugLevel2Limits() alone: a greater dmax_ gives a warning in the trace, and the move is
// made all the same.
constexpr double kLargeMove = 100000.0;
// Routes times cases times interactions times level-1 routes, with room.
constexpr int kLevel2Steps = 3 * 3 * 11 * 20;

}  // namespace

// ---- Level-1 routes --------------------------------------------------------------------------

bool RR_SubRoute::getNextLevel1Route() {
    // While first_level_1_ is set the current route is tried as it stands; after that each pass
    // steps on first. A box short or flat on all its axes has a single candidate, so its second
    // pass ends the search. The step count bounds the loop should the candidates keep being turned
    // down.
    for (int step = 0; step < 2 * 9 + 1; ++step) {
        point_array_.clear();
        if (first_level_1_ != 0)
            first_level_1_ = 0;
        else if (allAxesShort() || allAxesFlat() || !incrementLevel1Route())
            return false;
        if (getLevel1Route(current_level_1_route_)) return true;
    }
    return false;
}

// Fills point_array_ with the corners of one route and tells whether its end legs may run as they
// do. True can come with an empty array, when the ends need no corner between them. False leaves
// the corners in place, and the level-2 and level-3 callers rely on that: they ignore the answer,
// change the array and test the legs themselves.
bool RR_SubRoute::getLevel1Route(int32_t route) {
    point_array_.clear();
    if (endsClose() || (collinearFacing() && allAxesShort() && !allAxesFlat() && !straightCase())) return true;
    if (straightCase()) {
        point_array_ = {corners_[kStartCorner], corners_[kEndCorner]};
    } else if (allAxesFlat()) {
        if (startIsTravelToExit() || startIsEntryToTravel()) return true;
        point_array_ = {corners_[kStartCorner]};
    } else {
        // Middle corners by route, with -1 for none: route 3 gives start, 4, 6, end and route 6
        // gives start, 1, end. The first six rows must agree with the table in setupLevel3Route(),
        // which names the same corners for the detours.
        static constexpr int32_t kRouteCorners[8][2] = {{1, 2}, {1, 3}, {4, 2}, {4, 6},
                                                        {5, 6}, {5, 3}, {1, -1}, {2, -1}};
        point_array_.push_back(corners_[kStartCorner]);
        if (route >= 0 && route <= 7) {
            for (int32_t corner : kRouteCorners[route])
                if (corner >= 0) point_array_.push_back(getCornerFromID(corner));
        } else {
            sub_route_fault("RR_SubRoute::getLevel1Route (): shouldn't get this case (second switch)");
        }
        point_array_.push_back(corners_[kEndCorner]);
    }
    debugPoints("point_array:");
    // With multiport_retry_ zero this turns down a route whose multiport corner fits, and with it
    // set one whose corner does not, so the two settings accept separate sets of routes. It
    // returns before the direction tests, so such a route puts no limit on its end legs.
    if (state_ == kLevel1 && multiport_corner_ != kNoCorner && multiPortCornerFits() != (multiport_retry_ != 0))
        return false;
    // One end is limited per call. If both legs are refused it is the first that gets the limit,
    // and the last waits until a route passes the first test.
    const bool first_ok = firstLegDirectionAllowed();
    if (first_ok && lastLegDirectionAllowed()) return true;
    if (first_ok)
        limitLastLeg();
    else
        limitFirstLeg();
    return false;
}

// ---- Cleaning --------------------------------------------------------------------------------

void RR_SubRoute::removeIdenticalAndLinearPoints() {
    if (point_array_.empty()) return;
    const double tol = rr_getTolerance();
    // Near-duplicates go before the angle test, because two points in the same place give no
    // direction to measure. Each point is compared with the last one kept, not with its neighbour
    // in the old array.
    PointList kept{point_array_.front()};
    for (size_t i = 1; i < point_array_.size(); ++i) {
        if (point_array_[i].point.distance(kept.back().point) < tol) {
            sub_route_trace("removing: ", point_array_[i]);
            continue;
        }
        kept.push_back(point_array_[i]);
    }
    // The first point turns against the start and the last against the
    // end, so one or two points read nothing beyond the array.
    PointList cleaned;
    D3_Point previous = getStartPosition().point;
    const D3_Point end = getEndPosition().point;
    for (size_t i = 0; i < kept.size(); ++i) {
        const D3_Point& here = kept[i].point;
        const D3_Point& next = i + 1 < kept.size() ? kept[i + 1].point : end;
        // The turn made at this point. From (0,0,0) through (100,0,0) to (200,0,0) it is 0 and the
        // point goes; on to (100,100,0) it is 90 degrees and the point stays. After a removal,
        // previous remains at the last kept corner, so the next turn is measured along the joined
        // leg.
        const double angle = (here - previous).angle(next - here);
        sub_route_trace("checking angle angle: ", angle);
        if (angle < std::numbers::pi / 180.0) {
            sub_route_trace("removing: ", kept[i]);
            continue;
        }
        cleaned.push_back(kept[i]);
        previous = here;
    }
    point_array_ = std::move(cleaned);
    debugPoints("point_array after removing identical and/or linear points:");
}

// ---- Clearances ------------------------------------------------------------------------------

double RR_SubRoute::getClearLengthAlongLeg(const PointRecord& p, const PointRecord& q) const {
    const int32_t leg = getRouteLegID(p.corner, q.corner);
    // With no clash limit the whole leg is free; otherwise the answer is the distance from p to
    // the near face of the box. For a leg along X with the box centre 500 away and 200 long that
    // is 500 - 100 = 400. It goes negative when p lies within the extent of the box.
    if (legIsClear(leg)) return (q.point - p.point).length();
    const D3_Limits box = getClashLimitForLeg(leg);
    const D3_Vector u = (q.point - p.point).unit();
    return std::fabs(u.dot(box.centre() - p.point)) - std::fabs(u.dot(box.size())) / 2.0;
}

// Counterpart of getClearLengthAlongLeg(), giving the distance from p to the far face: centre 500
// away and 200 long gives 600. A clear leg gives 0, so it never raises a maximum taken over
// several depths.
double RR_SubRoute::getClashDepthAlongLeg(const PointRecord& p, const PointRecord& q) const {
    const int32_t leg = getRouteLegID(p.corner, q.corner);
    if (legIsClear(leg)) return 0.0;
    const D3_Limits box = getClashLimitForLeg(leg);
    const D3_Vector u = (q.point - p.point).unit();
    return std::fabs(u.dot(box.centre() - p.point)) + std::fabs(u.dot(box.size())) / 2.0;
}

// How far p can move along d towards q before the line meets the near face of the box on leg a-b.
// Without a box the limit is the distance from p to q. No pipe radius is taken off here, so the
// callers subtract half the outside diameter.
double RR_SubRoute::getMaxSideClearance(const PointRecord& p, const PointRecord& q, const D3_Vector& d, int32_t a,
                                        int32_t b) const {
    const int32_t leg = getRouteLegID(a, b);
    if (legIsClear(leg)) return (p.point - q.point).length();
    const D3_Limits box = getClashLimitForLeg(leg);
    const double clearance = std::fabs(d.dot(box.centre() - p.point)) - std::fabs(d.dot(box.size())) / 2.0;
    // Zero rather than a negative distance; once the caller has taken off half the diameter, the
    // result falls below dmin_ and the case is given up.
    if (clearance < 0.0) {
        sub_route_fault("RR_SubRoute::getMaxSideClearance () return_value < 0");
        return 0.0;
    }
    return clearance;
}

// Least move along d that carries a pipe at p past the far face of the box on leg a-b, half the
// outside diameter included. A clear leg needs none and gives 0.
double RR_SubRoute::getMinSideClearance(const PointRecord& p, const D3_Vector& d, int32_t a, int32_t b) const {
    const int32_t leg = getRouteLegID(a, b);
    if (legIsClear(leg)) return 0.0;
    const D3_Limits box = getClashLimitForLeg(leg);
    // The offset to the centre keeps its sign, so opposite directions give different moves. With
    // the centre 50 along d, a box 200 wide and a diameter of 100, moving along d takes 50 + 100 +
    // 50 = 200 and moving against it -50 + 100 + 50 = 100.
    const double move =
        d.dot(box.centre() - p.point) + std::fabs(d.dot(box.size())) / 2.0 + startOutsideDiameter() / 2.0;
    // A box wholly behind the point needs no move: never a move backwards.
    if (move < 0.0) {
        sub_route_fault("RR_SubRoute::getMinSideClearance () return_value < 0");
        return 0.0;
    }
    return move;
}

// ---- Level-2 routes, cases and interactions ----------------------------------------------------

void RR_SubRoute::setupLevel2Route() {
    sub_route_trace("in RR_SubRoute::setupLevel2Route(): current_level_2_route_ is: ", current_level_2_route_);
    // Route 3 is the used-up mark left by incrementLevel2Route(). It has no column in the table
    // below, so the slots are left as they were.
    if (current_level_2_route_ < 0 || current_level_2_route_ > 2) {
        sub_route_fault("RR_SubRoute::setupLevel2Route (): got default case");
        return;
    }
    // The same assignment as the corner resolution, whatever the state.
    static constexpr int32_t kSlots[6] = {12, 13, 14, 17, 18, 19};
    // Rows are slots and columns are level-2 routes. Route 1 puts corners 2, 4, 6, 1, 5, 3 in
    // slots 12, 13, 14, 17, 18, 19. Every column holds corners 1 to 6 once each, which lets the
    // distance and move code work by slot for all three routes.
    static constexpr int32_t kBoxCorner[6][3] = {{3, 2, 6}, {1, 4, 5}, {2, 6, 3}, {5, 1, 4}, {4, 5, 1}, {6, 3, 2}};
    for (int i = 0; i < 6; ++i)
        further_corners_[slotIndex(kSlots[i])] = corners_[kBoxCorner[i][current_level_2_route_]];
}

void RR_SubRoute::firstLevel2Route() {
    current_level_2_route_ = 0;
    setupLevel2Route();
}

// Runs 0, 1, 2 and then 3, where it answers false. A further call starts again at 0, so the false
// answer is what ends a round.
bool RR_SubRoute::incrementLevel2Route() {
    switch (current_level_2_route_) {
    case 0:
    case 1:
        ++current_level_2_route_;
        setupLevel2Route();
        return true;
    case 2: current_level_2_route_ = 3; return false;
    case 3:
        current_level_2_route_ = 0;
        setupLevel2Route();
        return true;
    default: sub_route_fault("RR_SubRoute::incrementLevel2Route (): shouldn't get default case"); return false;
    }
}

// Case one keeps the leg from the start to slot 13 and bends after it, which is no use if that leg
// is blocked. Such a route begins at case two, which moves the start of the route instead. A box
// with one flat axis begins at case one regardless.
void RR_SubRoute::chooseLevel2Case() {
    const bool clear = legIsClear(getRouteLegID(corners_[kStartCorner].corner, 13));
    level_2_case_ = clear || singleFlatAxis() ? kLevel2CaseOne : kLevel2CaseTwo;
}

// Clash limits on the legs listed are reset as their case ends, so that they do not restrict the
// routes tried next. The used-up state answers false once and then turns back to case one.
bool RR_SubRoute::incrementLevel2Case() {
    switch (level_2_case_) {
    case kLevel2CaseOne:
        resetClashLimitForLeg(21);
        level_2_case_ = kLevel2CaseTwo;
        return true;
    case kLevel2CaseTwo:
        for (int32_t leg : {12, 13, 14, 15}) resetClashLimitForLeg(leg);
        level_2_case_ = kLevel2CasesUsed;
        return false;
    case kLevel2CasesUsed: level_2_case_ = kLevel2CaseOne; return true;
    default: return false;
    }
}

void RR_SubRoute::firstLevel2Interaction() { level_2_interaction_ = 1; }

// Counts from 1 to kMaxLevel2Interactions, then falls back to 0 with false. Setting the counter to
// the maximum is therefore how the callers make the next step leave the current case.
bool RR_SubRoute::incrementLevel2Interaction() {
    ++level_2_interaction_;
    if (level_2_interaction_ <= kMaxLevel2Interactions) return true;
    level_2_interaction_ = 0;
    return false;
}

// ---- Distances -----------------------------------------------------------------------------------

void RR_SubRoute::getLevel2CaseOneDistances() {
    // Case one slides the leg between slots 13 and 12 towards slot 14. The distance is measured
    // from slot 13 along d, and both the part moved and the part left over have to hold two bends.
    const PointRecord& c13 = further_corners_[slotIndex(13)];
    const PointRecord& c14 = further_corners_[slotIndex(14)];
    const PointRecord& c12 = further_corners_[slotIndex(12)];
    const D3_Vector d = (c14.point - c13.point).unit();
    const double length = (c14.point - c13.point).length();
    const double od = startOutsideDiameter();
    const double tube = startMinTubeLength();
    const double bends = 2.0 * bend_length_;
    sub_route_line("level2case_ONE");
    if (level_2_interaction_ == 1) {
        sub_route_line("first time through level2case_ONE of RR_SubRoute::getLevel2Route()");
        dmax_ = std::min({getClearLengthAlongLeg(c13, c14) - od / 2.0,
                          getMaxSideClearance(c13, c14, d, 14, kEndCorner) - od / 2.0, length - bends});
        // Exactly two bends left over is allowed, but a gap too short for a tube is not. With
        // length 1000, bends 200 and tube 50, a dmax_ of 800 stays, while 780 would leave 20 of
        // tube and is cut to 750.
        if (std::fabs(dmax_ - (length - bends)) > kDistanceEqual && length - (bends + tube) < dmax_) {
            krv::rr_reportInfo(kMinimumTubeMessage, "Attempting to avoid minimum tube problem in branch",
                               branch_ != nullptr ? branch_->element() : DB_Element(), DB_Element());
            dmax_ = length - (bends + tube);
        }
        // The move has to clear the box on leg 13-12 and also pass the far face of the one on the
        // leg from 12 to the end, because that stretch is given up when corner 12 moves.
        dmin_ = std::max(getMinSideClearance(c13, d, 13, 12), getClashDepthAlongLeg(c12, corners_[kEndCorner]));
        if (dmin_ < bends + tube) {
            krv::rr_reportInfo(kMinimumTubeMessage, "Attempting to avoid minimum tube problem in branch",
                               branch_ != nullptr ? branch_->element() : DB_Element(), DB_Element());
            dmin_ = bends + tube;
        }
    } else {
        sub_route_trace("iteration ", level_2_interaction_, " of level2case_ONE of RR_SubRoute::getLevel2Route()");
        // Later rounds take the limit from the moved leg 15-16 alone. dmin_ is not set here and
        // keeps its value from interaction 1, which must therefore run first.
        dmax_ = getMaxSideClearance(c13, c14, d, 15, 16) - od / 2.0;
    }
}

// Case two shifts the start of the route along the edge from the start to slot 13. As in case one,
// the first interaction works from the unmoved legs and sets both distances, and later ones bring
// down dmax_ from the moved legs.
void RR_SubRoute::getLevel2CaseTwoDistances() {
    const PointRecord& c0 = corners_[kStartCorner];
    const PointRecord& c13 = further_corners_[slotIndex(13)];
    const D3_Vector d = (c13.point - c0.point).unit();
    const double length = (c13.point - c0.point).length();
    const double od = startOutsideDiameter();
    const double tube = startMinTubeLength();
    const double bends = 2.0 * bend_length_;
    const auto m = [&](int32_t a, int32_t b) { return getMaxSideClearance(c0, c13, d, a, b); };
    const auto n = [&](int32_t a, int32_t b) { return getMinSideClearance(c0, d, a, b); };
    sub_route_line("level2case_TWO");
    if (level_2_interaction_ == 1) {
        sub_route_line("first time through level2case_TWO of RR_SubRoute::getLevel2Route()");
        // The end can be reached through slot 12 or slot 14, and one open way is enough: the
        // tighter leg limits each way and the better way counts. Limits of 400 and 300 one way and
        // 600 and 500 the other give 500.
        const double far = std::max(std::min(m(12, 7), m(13, 12)), std::min(m(14, 7), m(13, 14)));
        dmax_ = std::min({getClearLengthAlongLeg(c0, c13) - od / 2.0, far - od / 2.0, length - bends});
        // Unlike case one, a remainder of exactly two bends is also cut back when the bend is no
        // longer than the tube. With length 1000, bend 100 and tube 150, 800 becomes 650.
        if ((std::fabs(dmax_ - (length - bends)) > kDistanceEqual || bend_length_ <= tube) &&
            length - (bends + tube) < dmax_) {
            krv::rr_reportInfo(kMinimumTubeMessage, "Attempting to avoid minimum tube problem in branch",
                               branch_ != nullptr ? branch_->element() : DB_Element(), DB_Element());
            dmax_ = length - tube - bends;
        }
        // The mirror of far: each way needs the larger of its two moves, and the cheaper way is
        // taken. Needs of 100 and 300 against 150 and 200 give 200.
        const double near = std::min(std::max(n(17, 19), n(0, 17)), std::max(n(18, 19), n(0, 18)));
        dmin_ = std::max(near, bends + tube);
    } else {
        sub_route_trace("iteration: ", level_2_interaction_, " level2case_TWO of RR_SubRoute::getLevel2Route()");
        // One distance for each way through the moved corners 11, 10, 9 and 8, left at 0 while a
        // leg that way needs is blocked. If all three stay 0, dmax_ ends at minus half the
        // diameter and the case is dropped.
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (legIsClear(30) && legIsClear(25)) x = m(11, 10);
        if (legIsClear(32)) y = std::max(std::min(m(11, 10), m(10, 8)), std::min(m(11, 9), m(9, 8)));
        if (legIsClear(31) && legIsClear(23)) z = m(11, 9);
        dmax_ = std::max({x, y, z, 0.0}) - od / 2.0;
    }
}

// ---- Moving the corners --------------------------------------------------------------------------

void RR_SubRoute::adjustForLevel2CaseOne() {
    const PointRecord& c13 = further_corners_[slotIndex(13)];
    // The move is the greatest allowed, not the least. On level-2 route 0 the corners 0, 1, 3, 7
    // become 0, 1, 15, 16, 7: slot 13 keeps its corner and gains 15, while slot 12 is shifted and
    // becomes 16.
    const D3_Vector move = (further_corners_[slotIndex(14)].point - c13.point).unit() * dmax_;
    const int32_t id13 = getRealCornerID(13);
    const int32_t id12 = getRealCornerID(12);
    PointList moved;
    for (const PointRecord& point : point_array_) {
        if (point.corner == id13) {
            moved.push_back(point);
            moved.push_back({point.point + move, 15});
        } else if (point.corner == id12) {
            moved.push_back({point.point + move, 16});
        } else {
            moved.push_back(point);
        }
    }
    point_array_ = std::move(moved);
    debugPoints("point_array after adjusting for level two case one:");
}

// The start stays and gains corner 11, and the corners in slots 17, 18 and 19 shift with it as 10,
// 9 and 8. On level-2 route 0 the corners 0, 4, 6, 7 become 0, 11, 9, 8, 7.
void RR_SubRoute::adjustForLevel2CaseTwo() {
    const D3_Vector move =
        (further_corners_[slotIndex(13)].point - corners_[kStartCorner].point).unit() * dmax_;
    PointList moved;
    for (const PointRecord& point : point_array_) {
        if (point.corner == kStartCorner) {
            moved.push_back(point);
            moved.push_back({point.point + move, 11});
            continue;
        }
        PointRecord changed = point;
        if (point.corner == further_corners_[slotIndex(17)].corner) {
            changed = {point.point + move, 10};
        } else if (point.corner == further_corners_[slotIndex(19)].corner) {
            changed = {point.point + move, 8};
        } else if (point.corner == further_corners_[slotIndex(18)].corner) {
            changed = {point.point + move, 9};
        } else {
            // Corners in slots 12 to 14 stay where they are but take the slot number as
            // identifier, so that the legs beside them have the same identifiers on all three
            // level-2 routes.
            for (int32_t slot : {12, 13, 14})
                if (point.corner == further_corners_[slotIndex(slot)].corner) {
                    changed.corner = slot;
                    break;
                }
        }
        moved.push_back(changed);
    }
    point_array_ = std::move(moved);
    debugPoints("point_array after adjusting for level two case two:");
}

// Writes nothing unless tracing is on. With onlyWhenLarge the limits are written just for a dmax_
// above kLargeMove, and then for empty legs too.
void RR_SubRoute::debugLevel2Limits(bool onlyWhenLarge) const {
    if (!krv::sub_route_tracing()) return;
    if (dmax_ > kLargeMove) sub_route_line("warning: dmax too large");
    if (onlyWhenLarge && dmax_ <= kLargeMove) return;
    if (!onlyWhenLarge) sub_route_trace("dmax ", dmax_);
    sub_route_trace("start pos: ", getStartPosition());
    sub_route_trace("end pos: ", getEndPosition());
    if (start_constraint_->isPlaneConstraint()) sub_route_line("start is a plane");
    if (end_constraint_->isPlaneConstraint()) sub_route_line("end is a plane");
    for (int leg = 0; leg < kRealLegs; ++leg) {
        if (clash_limits_[leg].isEmpty() && !onlyWhenLarge)
            sub_route_trace("leg ", leg, " clash limit unset ");
        else
            sub_route_trace("leg ", leg, " clash limit: \n", clash_limits_[leg]);
    }
}

// Steps like an odometer: level-1 routes turn fastest, then interactions, cases and level-2
// routes, each restarting those inside it. The first step clears first_level_2_ and uses the
// settings as they stand, so route, case and interaction must be set before the first call.
bool RR_SubRoute::getLevel2Route() {
    for (int step = 0; step < kLevel2Steps; ++step) {
        if (first_level_2_ != 0) {
            first_level_2_ = 0;
        } else if (dmax_ >= dmin_ && incrementLevel1RouteForLevel2()) {
        } else if (incrementLevel2Interaction()) {
            firstLevel1Route();
        } else if (incrementLevel2Case()) {
            firstLevel2Interaction();
            firstLevel1Route();
        } else if (incrementLevel2Route()) {
            chooseLevel2Case();
            firstLevel2Interaction();
            firstLevel1Route();
        } else {
            return false;
        }
        if (level_2_case_ == kLevel2CaseOne)
            getLevel2CaseOneDistances();
        else
            getLevel2CaseTwoDistances();
        // No distance satisfies both ends of the range. dmax_ stays below dmin_, which also stops
        // the next step from trying further level-1 routes at this distance.
        if (dmax_ < dmin_ || level_2_interaction_ > kMaxLevel2Interactions) {
            // The case is done: the next step moves on to the next one.
            level_2_interaction_ = kMaxLevel2Interactions;
            firstLevel1Route();
            continue;
        }
        // The unmoved route is built again for each attempt, as the adjustment below replaces its
        // corners. Its answer is not used, because the added corners can change the direction of
        // the end legs; they are tested after the move.
        getLevel1Route(current_level_1_route_);
        debugLevel2Limits(false);
        if (level_2_case_ == kLevel2CaseOne)
            adjustForLevel2CaseOne();
        else
            adjustForLevel2CaseTwo();
        if (firstLegDirectionAllowed() && lastLegDirectionAllowed()) return true;
    }
    return false;
}

// ---- Level 2 of a flat box -------------------------------------------------------------------------

D3_Vector RR_SubRoute::getFlatAxis() const {
    // X is tested before Y, and Z is returned untested, so the result means something only for a
    // box that has a flat axis.
    if (alongFlatAxis(D3_XAxis)) return D3_XAxis;
    if (alongFlatAxis(D3_YAxis)) return D3_YAxis;
    return D3_ZAxis;
}

namespace {

void in_plane_axes(const D3_Vector& flat, D3_Vector& p, D3_Vector& q) {
    if (rr_vectorsEqual(flat, D3_XAxis)) {
        p = D3_YAxis;
        q = D3_ZAxis;
    } else if (rr_vectorsEqual(flat, D3_YAxis)) {
        p = D3_ZAxis;
        q = D3_XAxis;
    } else {
        p = D3_XAxis;
        q = D3_YAxis;
    }
}

}  // namespace

// Case one direction: the in-plane axis along the edge from the start to corner 1, signed to run
// from the start position towards the end. d is set whatever the answer; false means that it runs
// against that edge or equals the end direction.
bool RR_SubRoute::getFlatCaseDirectionOne(D3_Vector& d) const {
    D3_Vector p;
    D3_Vector q;
    in_plane_axes(getFlatAxis(), p, q);
    const D3_Vector u = (corners_[1].point - corners_[kStartCorner].point).unit();
    d = isParallel(u, p) ? p : q;
    d = krv::rr_alignSigns(d, (getEndPosition().point - getStartPosition().point).unit());
    if (rr_vectorsEqual(d, -u)) return false;
    return !rr_vectorsEqual(d, getEndDirection());
}

// Case two direction: the other in-plane axis, signed to run from the end position back towards
// the start, since this case shifts the end of the route.
bool RR_SubRoute::getFlatCaseDirectionTwo(D3_Vector& d) const {
    D3_Vector p;
    D3_Vector q;
    in_plane_axes(getFlatAxis(), p, q);
    const D3_Vector u = (corners_[1].point - corners_[kStartCorner].point).unit();
    d = isParallel(u, p) ? q : p;
    d = krv::rr_alignSigns(d, (getStartPosition().point - getEndPosition().point).unit());
    if (rr_vectorsEqual(d, u)) return false;
    return !rr_vectorsEqual(d, -getEndDirection());
}

// One calculation serves both cases: r is the end the move is made from and s the opposite one, so
// case two is case one with the ends exchanged. Both distances are worked out afresh on each
// interaction.
void RR_SubRoute::getLevel2FlatBoxDistances(const D3_Vector& d) {
    const bool two = level_2_case_ == kLevel2CaseTwo;
    const PointRecord& r = two ? corners_[kEndCorner] : corners_[kStartCorner];
    const PointRecord& s = two ? corners_[kStartCorner] : corners_[kEndCorner];
    const int32_t rid = two ? kEndCorner : kStartCorner;
    const int32_t sid = two ? kStartCorner : kEndCorner;
    const double od = startOutsideDiameter();
    const double bends = 2.0 * bend_length_;
    sub_route_line("level2case_TWO - flat box");
    dmin_ = std::max({getClashDepthAlongLeg(corners_[2], s) + od / 2.0,
                      getMinSideClearance(r, d, rid, 2) + od / 2.0, bends, 0.0});
    dmax_ = std::min({getClearLengthAlongLeg(r, corners_[1]) - od / 2.0,
                      getMaxSideClearance(r, corners_[1], d, 1, sid) - od / 2.0,
                      (corners_[1].point - r.point).length() - bends});
    // Once the shifted leg 15-16 has a clash limit of its own, it can only shorten the move. If
    // the near face is 600 away and the diameter is 100, dmax_ comes down to at most 550.
    if (!legIsClear(getRouteLegID(15, 16)))
        dmax_ = std::min(dmax_, getMaxSideClearance(r, corners_[1], d, 15, 16) - od / 2.0);
}

// On a route through corner 2, case one turns 0, 2, 7 into 0, 15, 16, 7 and case two turns it into
// 0, 16, 15, 7.
void RR_SubRoute::adjustForLevel2FlatCase(const D3_Vector& d) {
    const bool two = level_2_case_ == kLevel2CaseTwo;
    const int32_t end = two ? kEndCorner : kStartCorner;
    const D3_Vector move = d * dmax_;
    PointList moved;
    for (const PointRecord& point : point_array_) {
        if (point.corner == end) {
            // Corner 0 stays first and corner 7 last.
            if (!two) moved.push_back(point);
            moved.push_back({point.point + move, 15});
            if (two) moved.push_back(point);
        } else if (point.corner == 2) {
            moved.push_back({point.point + move, 16});
        } else {
            moved.push_back(point);
        }
    }
    point_array_ = std::move(moved);
    debugPoints("point_array after adjusting for level two flat case:");
}

// Searches interactions and cases for a usable distance and leaves the level-1 route as it is.
// point_array_ is not touched until one is found, so a false answer keeps the previous corners.
bool RR_SubRoute::getLevel2RouteFlatBox() {
    D3_Vector d;
    bool usable = false;
    for (int step = 0; step < kLevel2Steps; ++step) {
        if (first_level_2_ != 0) {
            first_level_2_ = 0;
        } else if (!incrementLevel2Interaction()) {
            if (!incrementLevel2Case()) return false;
            firstLevel2Interaction();
        }
        d = {};
        if (level_2_case_ == kLevel2CaseOne)
            getFlatCaseDirectionOne(d);
        else if (level_2_case_ == kLevel2CaseTwo)
            getFlatCaseDirectionTwo(d);
        else
            return false;
        getLevel2FlatBoxDistances(d);
        if (dmax_ >= dmin_ && level_2_interaction_ <= kMaxLevel2Interactions) {
            usable = true;
            break;
        }
        level_2_interaction_ = kMaxLevel2Interactions;
    }
    if (!usable) return false;
    point_array_.clear();
    getLevel1Route(current_level_1_route_);
    debugLevel2Limits(true);
    adjustForLevel2FlatCase(d);
    return true;
}

// A straight route has no corner to slide, so level 2 has nothing to offer it. The flat box needs
// its own method because its route lies in one plane.
bool RR_SubRoute::getNextLevel2Route() {
    if (straightCase()) return false;
    if (singleFlatAxis()) return getLevel2RouteFlatBox();
    return getLevel2Route();
}
