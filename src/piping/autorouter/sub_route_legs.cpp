// Corner and leg identifiers of a sub-route, the clash limit kept per leg,
// and the route's neighbours and length.
#include <array>
#include <sstream>

#include "piping/autorouter/sub_route.h"
#include "piping/autorouter/sub_route_debug.h"

using krv::sub_route_fault;
using krv::sub_route_trace;

namespace {

// Translates between corner numbers, leg numbers and clash boxes. Corners 12 to 14 and 17 to 19
// are slots whose real corner depends on the current level-2 route, and virtual legs are defined
// between such slots. Every read or write of a leg's clash limit first resolves the leg to a real
// one, so the same virtual number reaches another box once the route changes. The setBBox methods
// go the other way, from a point of the answered route through its neighbours in point_array_ to
// the leg that gets the box.
constexpr int32_t kNoLeg = RR_SubRoute::kNoLeg;
constexpr int kTableSize = 17;

// Leg of each ordered pair of corners 0 to 16; kNoLeg where the pair has none.
using LegTable = std::array<std::array<int32_t, kTableSize>, kTableSize>;

constexpr LegTable make_leg_table() {
    LegTable table{};
    for (auto& row : table)
        for (int32_t& leg : row) leg = kNoLeg;
    // Each pair is entered in one order only, so a lookup has to try both. The fill above is
    // needed because 0 is a valid leg, the one from corner 0 to corner 1.
    constexpr int32_t kPairs[][3] = {{0, 1, 0},   {0, 2, 17},  {0, 4, 1},   {0, 5, 2},   {0, 7, 16},  {0, 11, 35},
                                     {1, 2, 3},   {1, 3, 4},   {1, 7, 18},  {2, 7, 9},   {3, 7, 10},  {4, 2, 5},
                                     {4, 6, 6},   {5, 3, 8},   {5, 6, 7},   {6, 7, 11},  {8, 7, 32},  {9, 8, 15},
                                     {10, 8, 13}, {11, 9, 14}, {11, 10, 12}, {15, 16, 21}};
    for (const auto& pair : kPairs) table[pair[0]][pair[1]] = pair[2];
    return table;
}

constexpr LegTable kLegTable = make_leg_table();

// The corners of the virtual legs 22 to 25 and 30 to 35.
bool virtual_leg_corners(int32_t leg, int32_t& a, int32_t& b) {
    // Legs 24 and 34 name the same corners, as do 33 and 35, so each of these couples shares one
    // clash limit.
    switch (leg) {
    case 22: a = 13, b = 12; return true;
    case 23: a = 14, b = 7; return true;
    case 24: a = 13, b = 14; return true;
    case 25: a = 12, b = 7; return true;
    case 30: a = 17, b = 12; return true;
    case 31: a = 18, b = 14; return true;
    case 32: a = 19, b = 7; return true;
    case 33: a = 0, b = 13; return true;
    case 34: a = 13, b = 14; return true;
    case 35: a = 0, b = 13; return true;
    default: return false;
    }
}

std::string box_line(const D3_Limits& box) {
    std::ostringstream line;
    line << box.minX() << ", " << box.minY() << ", " << box.minZ() << ", " << box.maxX() << ", " << box.maxY()
         << ", " << box.maxZ();
    return line.str();
}

}  // namespace

// The result indexes both further_corners_ and the rows of kResolved, so a change of order here
// must be made in both. -1 marks a corner that is no slot.
int RR_SubRoute::slotIndex(int32_t corner) {
    switch (corner) {
    case 12: return 0;
    case 13: return 1;
    case 14: return 2;
    case 17: return 3;
    case 18: return 4;
    case 19: return 5;
    default: return -1;
    }
}

// Ordinary corners come back unchanged. A slot is looked up by route: corner 12 is 3 on route 0, 2
// on route 1 and 6 on route 2.
int32_t RR_SubRoute::getRealCornerID(int32_t corner) const {
    // Rows: corners 12, 13, 14, 17, 18, 19; columns: level-2 routes 0, 1, 2.
    static constexpr int32_t kResolved[6][3] = {{3, 2, 6}, {1, 4, 5}, {2, 6, 3}, {5, 1, 4}, {4, 5, 1}, {6, 3, 2}};
    const int slot = slotIndex(corner);
    if (slot < 0) return corner;
    // At level 3 the slots are read as on route 0, whatever current_level_2_route_ holds.
    const int32_t route = state_ == kLevel3 ? 0 : current_level_2_route_;
    if (route < 0 || route > 2) {
        if (corner == 18)
            sub_route_fault("RR_SubRoute::getRealCornerID (): shouldn't get default in case three");
        else if (corner == 19)
            sub_route_fault("RR_SubRoute::getRealCornerID (): shouldn't get default in case two");
        else
            sub_route_fault("RR_SubRoute::getRealCornerID (): shouldn't get default in case one");
        return kNoCorner;
    }
    return kResolved[slot][route];
}

int32_t RR_SubRoute::getRouteLegID(int32_t a, int32_t b) const {
    const int32_t ra = getRealCornerID(a);
    const int32_t rb = getRealCornerID(b);
    // Guards the table index. Slots have been resolved by now, so a corner of 17 or above that
    // still arrives here is not one the table knows.
    if (ra < 0 || rb < 0 || ra >= kTableSize || rb >= kTableSize) {
        sub_route_fault("RR_SubRoute::getRouteLegID (): was passed a corner out of range");
        return kNoLeg;
    }
    // The order of the two corners does not matter to the result: (4, 2) finds leg 5 at once,
    // while (2, 4) finds it in the reversed lookup, after a debug message.
    if (kLegTable[ra][rb] != kNoLeg) return kLegTable[ra][rb];
    sub_route_fault("RR_SubRoute::getRouteLegID (): got -1 before reversing (ignore this waring for now)");
    if (kLegTable[rb][ra] != kNoLeg) return kLegTable[rb][ra];
    sub_route_fault("RR_SubRoute::getRouteLegID (): got -1 after reversing");
    return kNoLeg;
}

// Leg 22 joins slots 13 and 12, which gives corners 1 and 3 and so leg 4 on route 0, corners 4 and
// 2 and leg 5 on route 1, and corners 5 and 6 and leg 7 on route 2. Other numbers pass through
// unchecked, kNoLeg included, so callers test the range themselves.
int32_t RR_SubRoute::getRealRouteLeg(int32_t leg) const {
    int32_t a = 0;
    int32_t b = 0;
    if (!virtual_leg_corners(leg, a, b)) return leg;
    // getRouteLegID resolves the slot corners; 0 and 7 stand for themselves.
    return getRouteLegID(a, b);
}

// Slot corners are read from their own records and are not resolved to a real corner first.
// Numbers outside 0 to 7 and the six slots give a default record.
RR_SubRoute::PointRecord RR_SubRoute::getCornerFromID(int32_t corner) const {
    if (corner >= 0 && corner <= 7) return corners_[corner];
    const int slot = slotIndex(corner);
    if (slot >= 0) return further_corners_[slot];
    return {};
}

int32_t RR_SubRoute::getCornerBefore(int32_t corner) const {
    for (size_t i = 0; i < point_array_.size(); ++i) {
        if (point_array_[i].corner != corner) continue;
        // The start is not looked for in the list, so it is supplied as the neighbour of the first
        // point.
        return i == 0 ? kStartCorner : point_array_[i - 1].corner;
    }
    sub_route_fault("RR_SubRoute::getCornerBefore (): argument not in point list");
    return kNoCorner;
}

int32_t RR_SubRoute::getCornerAfter(int32_t corner) const {
    for (size_t i = 0; i < point_array_.size(); ++i) {
        if (point_array_[i].corner != corner) continue;
        // The last point is followed by the end corner. The message is for debugging only, and the
        // result is still usable.
        if (i + 1 == point_array_.size()) {
            sub_route_fault("RR_SubRoute::getCornerAfter (): need corner after last in point list");
            return kEndCorner;
        }
        return point_array_[i + 1].corner;
    }
    sub_route_fault("RR_SubRoute::getCornerAfter (): argument not in point list");
    return kNoCorner;
}

// ---- Clash limits -----------------------------------------------------------------------------

void RR_SubRoute::setClashLimitForLeg(int32_t leg, const D3_Limits& box) {
    // The box is filed under the real leg, while the trace line below prints the number the caller
    // passed.
    const int32_t real = getRealRouteLeg(leg);
    if (real < 0 || real >= kRealLegs) return;
    if (real == 12) sub_route_trace("setting leg IR");
    sub_route_trace("setting clash limit for leg:", leg);
    D3_Limits& limit = clash_limits_[real];
    // The first box replaces the empty limit; later ones widen it, so the limit covers all clashes
    // reported for the leg since its last reset.
    if (limit.isEmpty())
        limit = box;
    else
        limit.add(box);
}

D3_Limits RR_SubRoute::getClashLimitForLeg(int32_t leg) const {
    const int32_t real = getRealRouteLeg(leg);
    if (real < 0 || real >= kRealLegs) return {};
    return clash_limits_[real];
}

void RR_SubRoute::resetClashLimitForLeg(int32_t leg) {
    const int32_t real = getRealRouteLeg(leg);
    if (real < 0 || real >= kRealLegs) {
        sub_route_fault("RR_SubRoute::resetClashLimitForLeg (): getRealRouteLeg returned routelegid_NO_LEG");
        return;
    }
    clash_limits_[real].setEmpty();
}

// Depends on the current route for virtual legs, like the limits it reads. kNoLeg is reported as a
// fault and counts as clear.
bool RR_SubRoute::legIsClear(int32_t leg) const {
    if (leg == kNoLeg) {
        sub_route_fault("RR_SubRoute::legIsClear () called with arg: routelegid_NO_LEG");
        return true;
    }
    return getClashLimitForLeg(leg).isEmpty();
}

// The boxes come in order of leg number but without the numbers, as legs without a clash are left
// out.
std::vector<D3_Limits> RR_SubRoute::getClashLimitList() const {
    std::vector<D3_Limits> list;
    for (const D3_Limits& box : clash_limits_)
        if (!box.isEmpty()) list.push_back(box);
    return list;
}

D3_Limits RR_SubRoute::getClashLimitsBox() const {
    D3_Limits all;
    for (const D3_Limits& box : clash_limits_) {
        if (box.isEmpty()) continue;
        if (all.isEmpty())
            all = box;
        else
            all.add(box);
    }
    return all;
}

// ---- Clashes of an answered route ----------------------------------------------------------------

bool RR_SubRoute::setBBoxBeforePoint(const PointRecord& point, const D3_Limits& box) {
    if (point.corner == kNoCorner || point.corner == kStartAdjustment || point.corner == kEndAdjustment) return false;
    sub_route_trace("In RR_SubRoute::setBBoxBeforePoint(): setting clash_limits_ to:\n", box_line(box));
    const int32_t before = getCornerBefore(point.corner);
    if (before != kNoCorner) setClashLimitForLeg(getRouteLegID(before, point.corner), box);
    return true;
}

bool RR_SubRoute::setBBoxAfterPoint(const PointRecord& point, const D3_Limits& box) {
    if (point.corner == kNoCorner || point.corner == kStartAdjustment || point.corner == kEndAdjustment) return false;
    sub_route_trace("In RR_SubRoute::setBBoxAfterPoint(): setting clash_limits_ to:\n", box_line(box));
    const int32_t after = getCornerAfter(point.corner);
    if (after != kNoCorner) setClashLimitForLeg(getRouteLegID(point.corner, after), box);
    return true;
}

bool RR_SubRoute::setBBoxForPoint(const PointRecord& point) {
    const D3_Limits box(point.point, D3_Vector(1.0, 1.0, 1.0));
    // The start and end corners are turned away because a leg is needed on both sides: a clash at
    // a point is charged to the leg before it and to the leg after it.
    if (point.corner == kStartCorner || point.corner == kEndCorner) return false;
    if (!setBBoxBeforePoint(point, box)) return false;
    return setBBoxAfterPoint(point, box);
}

void RR_SubRoute::setBBoxForLine(const D3_Limits& box) {
    sub_route_trace("In RR_SubRoute::setBBoxForLine (): setting clash_limits_ to:\n", box_line(box));
    setClashLimitForLeg(kStraightLeg, box);
}

// Adds up the straight distances from start to end through the points in list order. From (0, 0,
// 0) through (30, 0, 0) to (30, 40, 0) this gives 30 + 40 = 70. With an empty list it is the
// direct distance between the two ends.
double RR_SubRoute::getRouteLength() const {
    D3_Point previous = getStartPosition().point;
    double length = 0.0;
    for (const PointRecord& point : point_array_) {
        length += previous.distance(point.point);
        previous = point.point;
    }
    return length + previous.distance(getEndPosition().point);
}
