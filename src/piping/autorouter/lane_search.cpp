/*
 * Picks the next free gap across a plane in one of four orders, then works out where in that gap
 * the lane's low edge goes. A gap travels as the two intervals bounding it, and an invalid one
 * reads as an infinite end. The two flags set while choosing the gap must be handed on to the edge
 * calculation unchanged. Nothing is stored or reserved here, and whether the lane fits has to be
 * checked between the two steps.
 */
#include "piping/autorouter/lane_search.h"

#include <limits>

namespace {

constexpr double kOpenLaneEnd = std::numeric_limits<double>::infinity();

}  // namespace

double rr_gapFloor(const RR_Interval& lower) { return lower.valid ? lower.high : -kOpenLaneEnd; }

double rr_gapCeiling(const RR_Interval& upper) { return upper.valid ? upper.low : kOpenLaneEnd; }

bool rr_nextLaneGap(const RR_IntervalSet& occupancy, RR_GapOrder order, double width, RR_Interval& lower,
                    RR_Interval& upper, bool& from_below, bool& centred) {
    from_below = true;
    centred = false;
    switch (order) {
        case RR_GapOrder::lowest:
            return occupancy.lowestGap(lower, upper);
        case RR_GapOrder::highest:
            from_below = false;
            return occupancy.highestGap(lower, upper);
        case RR_GapOrder::centre: {
            const double middle = width / 2.0;
            if (!occupancy.gapAbove(middle, lower, upper)) return false;
            if (rr_gapFloor(lower) < middle) {
                centred = true;
                return true;
            }
            // The middle is taken: the nearer of the gaps either side.
            RR_Interval lower_below;
            RR_Interval upper_below;
            if (!occupancy.gapBelow(middle, lower_below, upper_below)) return false;
            // With width 1000 the middle is 500: a gap below ending at 450 is 50 away and beats
            // one above starting at 620, 120 away. A tie keeps the upper gap.
            if (middle - rr_gapCeiling(upper_below) < rr_gapFloor(lower) - middle) {
                lower = lower_below;
                upper = upper_below;
                from_below = false;
            }
            return true;
        }
        case RR_GapOrder::outermost: {
            if (!occupancy.lowestGap(lower, upper)) return false;
            RR_Interval lower_top;
            RR_Interval upper_top;
            if (!occupancy.highestGap(lower_top, upper_top)) return false;
            // Distances are measured from 0 and from width; a tie keeps the lowest gap.
            if (width - rr_gapCeiling(upper_top) < rr_gapFloor(lower)) {
                lower = lower_top;
                upper = upper_top;
                from_below = false;
            }
            return true;
        }
    }
    return false;
}

double rr_laneEdgeInGap(const RR_Interval& lower, const RR_Interval& upper, double width, double half_width,
                        bool from_below, bool centred) {
    const double floor = rr_gapFloor(lower);
    const double ceiling = rr_gapCeiling(upper);
    if (centred) {
        const double edge = width / 2.0 - half_width;
        // The lane is shifted just enough to clear the bound it would cross. With width 1000 and
        // half width 50 the edge is 450; a floor of 480 makes it 480, a ceiling of 520 makes it
        // 420. This relies on the gap being at least 2 h wide.
        if (floor > edge) return floor;
        if (ceiling < edge + 2.0 * half_width) return ceiling - 2.0 * half_width;
        return edge;
    }
    return from_below ? floor : ceiling - 2.0 * half_width;
}
