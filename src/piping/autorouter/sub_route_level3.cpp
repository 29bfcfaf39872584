// Level 3: the first blocked leg of a level-1 route is replaced by a detour
// of three legs, out, along and back, far enough to pass its clash limit.
// The general box has two candidate moves per blocked leg, the straight
// case four axis directions, the flat box four across the leg and two out
// of its plane.
#include <array>
#include <cmath>

#include "piping/autorouter/route_constraint.h"
#include "piping/autorouter/route_geometry.h"
#include "piping/autorouter/sub_route.h"
#include "piping/autorouter/sub_route_debug.h"
#include "piping/autorouter/vector_helpers.h"
#include "piping/router/services/rule_services.h"

using krv::rr_vectorsEqual;
using krv::sub_route_fault;
using krv::sub_route_line;
using krv::sub_route_trace;

namespace {

// Slack that lets a detour of two bends, give or take rounding, count as exactly two bends.
constexpr double kBendsEqual = 0.00001;
// Eight level-1 routes of up to seven cases each, with room.
constexpr int kLevel3Steps = 9 * 8;

// Four axis directions square to u.
std::array<D3_Vector, 4> across(const D3_Vector& u) {
    // Leaves out the axis u runs along, in both senses. A direction parallel to neither X nor Y is
    // taken to run along Z.
    if (krv::rr_isZeroVector(u.cross(D3_XAxis))) return {D3_YAxis, D3_MinusYAxis, D3_ZAxis, D3_MinusZAxis};
    if (krv::rr_isZeroVector(u.cross(D3_YAxis))) return {D3_XAxis, D3_MinusXAxis, D3_ZAxis, D3_MinusZAxis};
    return {D3_XAxis, D3_MinusXAxis, D3_YAxis, D3_MinusYAxis};
}

}  // namespace

// ---- Set-up and cases ---------------------------------------------------------------------

void RR_SubRoute::setupLevel3Route() {
    sub_route_trace("in RR_SubRoute::setupLevel2Route(): current_level_2_route_ is: ", current_level_2_route_);
    // Only routes 0 to 5 have two middle corners; for other numbers the slots keep what they held.
    // Route 3 puts corner 4 in slot 13 and corner 6 in slot 14. These are the slots level 2 uses
    // too, so its assignment is overwritten.
    static constexpr int32_t kRouteCorners[6][2] = {{1, 2}, {1, 3}, {4, 2}, {4, 6}, {5, 6}, {5, 3}};
    if (current_level_1_route_ < 0 || current_level_1_route_ > 5) {
        sub_route_fault("RR_SubRoute::setupLevel3Route (): got default case");
        return;
    }
    further_corners_[slotIndex(13)] = corners_[kRouteCorners[current_level_1_route_][0]];
    further_corners_[slotIndex(14)] = corners_[kRouteCorners[current_level_1_route_][1]];
}

void RR_SubRoute::firstLevel3Case() { level_3_case_ = 0; }

// The general box has cases 0 and 1, the straight case 0 to 3 and the flat box 0 to 5. After its
// last case the counter goes to -1 with false, and a call from -1 starts again at 0.
bool RR_SubRoute::incrementLevel3Case() {
    const auto next = [this](bool more, int32_t value) {
        level_3_case_ = more ? value : -1;
        return more;
    };
    switch (level_3_case_) {
    case 0: return next(true, 1);
    case 1: return next(straightCase() || singleFlatAxis(), 2);
    case 2: return next(true, 3);
    case 3: return next(singleFlatAxis(), 4);
    case 4: return next(singleFlatAxis(), 5);
    case 5: return next(false, -1);
    case -1: return next(true, 0);
    default: sub_route_fault("RR_SubRoute::incrementLevel3Case (): shouldn't get default case"); return false;
    }
}

bool RR_SubRoute::getNextLevel3Route() {
    if (straightCase()) return getLevel3RouteSmallBox();
    if (singleFlatAxis()) return getLevel3RouteFlatBox();
    return getLevel3RouteBigBox();
}

// Moves to the next candidate and rebuilds its plain level-1 route, because the last detour
// changed the array. When the cases run out it takes the next level-1 route from case 0, except
// for a straight route, which has no other. Whether the end legs are allowed is left to the
// callers.
bool RR_SubRoute::stepLevel3(bool straight) {
    if (first_level_3_ != 0) {
        setupLevel3();
        first_level_3_ = 0;
    } else if (!incrementLevel3Case()) {
        if (straight || !incrementLevel1RouteForLevel3()) return false;
        firstLevel3Case();
    }
    point_array_.clear();
    getLevel1Route(current_level_1_route_);
    return true;
}

// ---- Rounding ----------------------------------------------------------------------------------

// A detour shorter than two bends is two bends long; one that leaves less
// than the minimum tube between its bends gets the tube.
double RR_SubRoute::roundLevel3Move(double d) const {
    // With a bend of 100 and a tube of 50, 150 becomes 200, 220 becomes 250 and 300 stays. A move
    // within the tolerance above 200 also stays, as it counts as two bends.
    const double bends = 2.0 * bend_length_;
    if (d < bends) return bends;
    if (d > bends + rr_getTolerance() && d < bends + startMinTubeLength()) return bends + startMinTubeLength();
    return d;
}

// ---- General box --------------------------------------------------------------------------------

bool RR_SubRoute::getLevel3RouteBigBox() {
    // Looks at the three legs in order from the start and works on the first blocked one, so a
    // later clash waits until the earlier leg is clear. The two candidate moves are square to that
    // leg and lead away from the rest of the route: on with a leg that comes before it, or
    // opposite to one that follows.
    const double od = startOutsideDiameter();
    const double tube = startMinTubeLength();
    const double bends = 2.0 * bend_length_;
    for (int step = 0; step < kLevel3Steps; ++step) {
        if (!stepLevel3(false)) return false;
        sub_route_line("in getLevel3RouteBigBox ()");
        if (!firstLegDirectionAllowed() || !lastLegDirectionAllowed()) continue;
        const PointRecord& r13 = further_corners_[slotIndex(13)];
        const PointRecord& r14 = further_corners_[slotIndex(14)];
        const D3_Point p0 = corners_[kStartCorner].point;
        const D3_Point p7 = corners_[kEndCorner].point;
        const int32_t c13 = r13.corner;
        const int32_t c14 = r14.corner;
        D3_Vector d1;
        D3_Vector d2;
        PointRecord from;
        int32_t x = 0;
        int32_t y = 0;
        int32_t leg = kNoLeg;
        if (!legIsClear(getRouteLegID(kStartCorner, c13))) {
            d1 = (r13.point - r14.point).unit();
            d2 = (r14.point - p7).unit();
            from = r13;
            x = kStartCorner, y = c13, leg = 33;
        } else if (!legIsClear(getRouteLegID(c13, c14))) {
            d1 = (r13.point - p0).unit();
            d2 = (r14.point - p7).unit();
            from = r14;
            x = c13, y = c14, leg = 24;
        } else if (!legIsClear(getRouteLegID(c14, kEndCorner))) {
            d1 = (r14.point - r13.point).unit();
            d2 = (r13.point - p0).unit();
            from = r14;
            x = c14, y = kEndCorner, leg = 23;
        } else {
            // Nothing to go round on this route: the next candidate.
            sub_route_fault("RR_SubRoute::getLevel3Route (): got three case legs");
            continue;
        }
        const double a = getMinSideClearance(from, d1, x, y);
        const double b = getMinSideClearance(from, d2, x, y);
        // Case 0 takes the shorter move and case 1 the longer: with a at 200 and b at 350, case 0
        // goes 200 along d1 and case 1 goes 350 along d2.
        const bool first = level_3_case_ == 0 ? a < b : a > b;
        const D3_Vector direction = first ? d1 : d2;
        double d = (first ? a : b) + od / 2.0;
        // A detour on the first leg must not set off against the start direction, nor one on the
        // last leg against the end direction; the pipe would turn straight back on itself.
        if ((leg == 33 && rr_vectorsEqual(direction, -start_direction_)) ||
            (leg == 23 && rr_vectorsEqual(direction, -end_direction_)))
            continue;
        const bool along_end = (leg == 33 && rr_vectorsEqual(direction, start_direction_)) ||
                               (leg == 23 && rr_vectorsEqual(direction, end_direction_));
        // With a bend of 100 and a tube of 50, a move of 150 becomes 200, 230 becomes 250 and 400
        // stays. If the move runs along the start or end direction and the bend is no longer than
        // the tube, even a short one gets the tube: with a tube of 120, 150 becomes 320 instead of
        // 200.
        if (along_end && !(d > bends + kBendsEqual || bend_length_ <= tube)) {
            d = bends;
        } else if (!along_end && d <= bends + kBendsEqual) {
            d = bends;
        } else if (d < bends + tube) {
            d = bends + tube;
        }
        adjustRouteForLevel3(leg, direction * d);
        return true;
    }
    return false;
}

// ---- Straight case -------------------------------------------------------------------------------

bool RR_SubRoute::getLevel3RouteSmallBox() {
    // Tries the four axis directions across the single leg, one for each level-3 case, until one
    // does not run against the start or end direction. A route with fewer than two points has no
    // leg and is passed over.
    D3_Vector direction;
    double d = 0.0;
    bool chosen = false;
    for (int step = 0; step < kLevel3Steps && !chosen; ++step) {
        if (!stepLevel3(true)) return false;
        sub_route_line("in getLevel3RouteSmallBox ()");
        if (point_array_.size() < 2) continue;
        const PointRecord p1 = point_array_[0];
        const D3_Vector u = (point_array_[1].point - p1.point).unit();
        std::array<D3_Vector, 4> moves = across(u);
        // Each direction is scaled by the move it needs, so one vector carries both. Sorting by
        // length then lets the case number pick by rank, and length() and unit() take the two
        // apart again.
        for (D3_Vector& w : moves) w = w * getMinSideClearance(p1, w, kStartCorner, kEndCorner);
        krv::sortByLength(moves);
        D3_Vector v;
        if (level_3_case_ >= 0 && level_3_case_ <= 3)
            v = moves[static_cast<size_t>(level_3_case_)];
        else
            sub_route_fault("in getLevel3RouteSmallBox () shouldn't get this case");
        d = v.length() + startOutsideDiameter() / 2.0;
        direction = v.unit();
        chosen = !rr_vectorsEqual(direction, -end_direction_) && !rr_vectorsEqual(direction, -start_direction_);
    }
    if (!chosen) return false;
    adjustRouteForLevel3(kStraightLeg, direction * roundLevel3Move(d));
    return true;
}

// ---- Flat box ------------------------------------------------------------------------------------

int32_t RR_SubRoute::getLevel3LegForFlatRoute(int32_t a, int32_t b) {
    // Legs 0 and 18 together, or 17 and 9, make up a flat route through one middle corner. They
    // map to 19 and 20, which adjustRouteForLevel3() takes as a lift of the whole route.
    if (a == 0 && b == 18) return 19;
    if (a == 17 && b == 9) return 20;
    return kNoLeg;
}

// Cases 0 to 3 detour round the first blocked leg alone, and cases 4 and 5 lift both legs out of
// the plane. Needs three points, because the plane comes from the two legs at the middle corner.
bool RR_SubRoute::getLevel3RouteFlatBox() {
    for (int step = 0; step < kLevel3Steps; ++step) {
        if (!stepLevel3(false)) return false;
        sub_route_line("in getLevel3RouteFlatBox ()");
        if (!firstLegDirectionAllowed() || !lastLegDirectionAllowed()) continue;
        if (point_array_.size() < 3) continue;
        const PointRecord p0 = point_array_[0];
        const PointRecord p1 = point_array_[1];
        const PointRecord p2 = point_array_[2];
        const int32_t a = getRouteLegID(p0.corner, p1.corner);
        const int32_t b = getRouteLegID(p1.corner, p2.corner);
        const D3_Vector u1 = (p0.point - p1.point).unit();
        const D3_Vector u2 = (p2.point - p1.point).unit();
        // Square to both legs, so n and -n are the two ways out of the plane of the route.
        const D3_Vector n = u1.cross(u2);
        PointRecord c;
        PointRecord e;
        D3_Vector other;
        int32_t leg = kNoLeg;
        bool first_leg = false;
        if (!legIsClear(a)) {
            // other points from the middle corner along the leg that is not being moved. A detour
            // in that direction would run over that leg and double back on it, so it is refused
            // below.
            c = p0, e = p1, leg = a, other = u2, first_leg = true;
        } else if (!legIsClear(b)) {
            c = p1, e = p2, leg = b, other = u1;
        } else {
            // Every move would be none: the next candidate.
            sub_route_fault("RR_SubRoute::getLevel3RouteFlatBox (): both level one legs clear");
            continue;
        }
        const D3_Vector v = (e.point - c.point).unit();
        std::array<D3_Vector, 4> moves = across(v);
        std::array<D3_Vector, 2> lifts = {n, -n};
        for (D3_Vector& w : moves) w = w * getMinSideClearance(c, w, c.corner, e.corner);
        // The lift distance also comes from the blocked leg alone, although the other leg is
        // lifted with it.
        for (D3_Vector& w : lifts) w = w * getMinSideClearance(c, w, c.corner, e.corner);
        krv::sortByLength(moves);
        krv::sortByLength(lifts);
        D3_Vector chosen;
        if (level_3_case_ >= 0 && level_3_case_ <= 3) {
            chosen = moves[static_cast<size_t>(level_3_case_)];
        } else if (level_3_case_ == 4 || level_3_case_ == 5) {
            chosen = lifts[static_cast<size_t>(level_3_case_ - 4)];
            leg = getLevel3LegForFlatRoute(a, b);
        } else {
            sub_route_fault("in getLevel3RouteSmallBox () shouldn't get this case");
        }
        const double d = chosen.length() + startOutsideDiameter() / 2.0;
        const D3_Vector direction = chosen.unit();
        // A zero move has no direction and goes round nothing, so it is passed over together with
        // those that would turn the pipe back.
        if (krv::rr_isZeroVector(chosen) || rr_vectorsEqual(direction, other) ||
            (first_leg && rr_vectorsEqual(direction, -start_direction_)) ||
            (!first_leg && rr_vectorsEqual(direction, -end_direction_)))
            continue;
        adjustRouteForLevel3(leg, direction * roundLevel3Move(d));
        return true;
    }
    return false;
}

// ---- Moving the route ----------------------------------------------------------------------------

void RR_SubRoute::adjustRouteForLevel3(int32_t leg, const D3_Vector& move) {
    // Puts the detour into point_array_ by walking it once, each point taking the first branch
    // that matches. With corners 4 and 6 in slots 13 and 14, leg 24 turns 0, 4, 6, 7 into 0, 4,
    // 20, 21, 6, 7. An unlisted leg leaves the route as it was.
    const int32_t c13 = further_corners_[slotIndex(13)].corner;
    const int32_t c14 = further_corners_[slotIndex(14)].corner;
    // The leg's first corner keeps a copy and moves; its last gets a moved
    // copy before it. Identifiers of the two new corners by leg:
    int32_t from = kNoCorner;
    int32_t to = kNoCorner;
    // Detours on legs 23, 24 and 33 of the general box use 20 and 21 in place of these, which
    // gives their new legs identifiers of their own.
    int32_t out = 15;
    int32_t back = 16;
    bool whole_route = false;
    switch (leg) {
    case 0:
    case 17: from = kStartCorner, to = -1; break;  // to: corner 1 or 2
    case 9:
    case 18: from = -1, to = kEndCorner; break;  // from: corner 1 or 2
    case 16: from = kStartCorner, to = kEndCorner; break;
    case 19:
    case 20: from = kStartCorner, to = kEndCorner, whole_route = true; break;
    case 23: from = c14, to = kEndCorner, out = 20, back = 21; break;
    case 24: from = c13, to = c14, out = 20, back = 21; break;
    case 33: from = kStartCorner, to = c13, out = 20, back = 21; break;
    default:
        for (size_t i = 0; i < point_array_.size(); ++i)
            sub_route_fault("shouldn't be here in RR_SubRoute::adjustRouteForLevel3()");
        return;
    }
    // -1 stands for whichever of corners 1 and 2 the flat route passes through, so one entry
    // serves both routes.
    const auto matches = [](int32_t corner, int32_t wanted) {
        return wanted == -1 ? corner == 1 || corner == 2 : corner == wanted;
    };
    PointList moved;
    for (const PointRecord& point : point_array_) {
        if (matches(point.corner, from)) {
            moved.push_back(point);
            // A lift of the whole route turns 0, 1, 7 into 0, 15, 1, 16, 7, with the middle corner
            // shifted under its old number.
            moved.push_back({point.point + move, out});
        } else if (whole_route && (point.corner == 1 || point.corner == 2)) {
            moved.push_back({point.point + move, point.corner});
        } else if (matches(point.corner, to)) {
            moved.push_back({point.point + move, back});
            moved.push_back(point);
        } else {
            moved.push_back(point);
        }
    }
    point_array_ = std::move(moved);
    debugPoints("point_array after adjusting for level two case two:");
}

// ---- Comparing level-3 routes ----------------------------------------------------------------------

bool RR_SubRoute::tryAnotherLevel3Route() {
    // Tells whether a further level-3 route is worth fetching for comparison. Setting case 5 makes
    // the next increment fail, so stepLevel3() goes to the next level-1 route instead of the
    // remaining cases of this one. A straight route has no other level-1 route and simply carries
    // on with its cases. A flat box already at a lift gets false.
    if (state_ != kLevel3 || current_level_1_route_ == kEndOfLevel1Routes) return false;
    if (straightCase()) return true;
    if (level_3_case_ == 4 || level_3_case_ == 5) return false;
    level_3_case_ = 5;
    return true;
}
