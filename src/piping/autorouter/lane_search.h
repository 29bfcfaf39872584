#pragma once
// The search for a free lane across a routing plane, over the plane's
// occupied intervals (offsets from its lane base). Gaps narrower than the
// lane are filled as they are met, so a later search passes them at once;
// the caller's neighbour check may reserve stretches of its own. The plane
// constraint runs it for its pipe; it takes nothing else of the plane, so a
// whole plane can be packed with it alone.
// Implemented in lane_search.cpp.
#include <cmath>
#include <cstddef>

#include "piping/autorouter/interval_set.h"

// Which free gap a search takes next.
enum class RR_GapOrder {
    lowest,     // the lowest gap, the lane at its foot
    highest,    // the highest gap, the lane at its head
    centre,     // the gap at or nearest the middle of the lane range
    outermost,  // the lowest or the highest, whichever lies nearer its edge
};

// The gap's ends: minus (plus) infinity for an unbounded side.
double rr_gapFloor(const RR_Interval& lower);
double rr_gapCeiling(const RR_Interval& upper);

// A gap of exactly 2 h fits.
inline bool rr_gapFits(const RR_Interval& lower, const RR_Interval& upper, double half_width) {
    return rr_gapCeiling(upper) - rr_gapFloor(lower) >= 2.0 * half_width;
}

// The next gap in the order over a lane range of width w: from_below when
// the lane is laid against the gap's foot, centred when the middle of the
// range is free; false when the space is taken.
bool rr_nextLaneGap(const RR_IntervalSet& occupancy, RR_GapOrder order, double width, RR_Interval& lower,
                    RR_Interval& upper, bool& from_below, bool& centred);

// The lane's low edge in the gap (its centre is edge + h).
double rr_laneEdgeInGap(const RR_Interval& lower, const RR_Interval& upper, double width, double half_width,
                        bool from_below, bool centred);

struct RR_LaneChoice {
    double edge = 0.0;       // the lane's low edge
    bool fromBelow = true;   // laid against the gap's foot
    double limit = 0.0;      // the gap's far end, for the rounding of the lane
};

// The lane search: true with the lane chosen; false when no gap is free.
// reserves(edge, h) answers true when it has occupied a stretch that rules
// the candidate out; the search then goes on. A check that reserves nothing
// new ends the search, so it cannot turn round for ever.
template <typename NeighbourCheck>
bool rr_searchLane(RR_IntervalSet& occupancy, RR_GapOrder order, double width, double half_width,
                   NeighbourCheck&& reserves, RR_LaneChoice& choice) {
    for (;;) {
        RR_Interval lower;
        RR_Interval upper;
        bool from_below = true;
        bool centred = false;
        if (!rr_nextLaneGap(occupancy, order, width, lower, upper, from_below, centred)) return false;
        const std::size_t held = occupancy.size();
        if (!rr_gapFits(lower, upper, half_width)) {
            occupancy.insert(RR_Interval(rr_gapFloor(lower), rr_gapCeiling(upper)));
            if (occupancy.size() == held) return false;
            continue;
        }
        const double edge = rr_laneEdgeInGap(lower, upper, width, half_width, from_below, centred);
        // An unbounded gap on the side the lane is laid against gives no
        // place to measure from.
        if (!std::isfinite(edge)) return false;
        if (reserves(edge, half_width)) {
            if (occupancy.size() == held) return false;
            continue;
        }
        choice.edge = edge;
        choice.fromBelow = from_below;
        choice.limit = from_below ? rr_gapCeiling(upper) : rr_gapFloor(lower);
        return true;
    }
}
