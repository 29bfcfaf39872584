// The lane search across a routing plane over its occupied intervals: the
// gap each packing order takes, the lane's edge in it, gaps too narrow for
// the lane filled as they are met, and a neighbour check that reserves.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "piping/autorouter/interval_set.h"
#include "piping/autorouter/lane_search.h"

namespace {

constexpr double kLaneInf = std::numeric_limits<double>::infinity();
constexpr double kLaneRange = 1000.0;
constexpr double kLaneHalf = 50.0;

// A lane range 0..1000 for a lane of half width 50, as the packing leaves
// it before it looks at the plane's occupants.
void lane_range_only(RR_IntervalSet& set) {
    set.insert(RR_Interval(-kLaneInf, -kLaneHalf));
    set.insert(RR_Interval(kLaneRange + kLaneHalf, kLaneInf));
}

const auto kNoNeighbour = [](double, double) { return false; };

TEST(LaneSearch, EachOrderPlacesTheLaneOnAnEmptyPlane) {
    struct Case {
        RR_GapOrder order;
        double centre;
        bool from_below;
    };
    // Lowest: the lane's centre on the lane base; highest: on the limit;
    // centre: in the middle; outermost: the bottom, nearer than the top.
    for (const Case& c : std::vector<Case>{{RR_GapOrder::lowest, 0.0, true},
                                           {RR_GapOrder::highest, kLaneRange, false},
                                           {RR_GapOrder::centre, kLaneRange / 2.0, true},
                                           {RR_GapOrder::outermost, 0.0, true}}) {
        RR_IntervalSet set;
        lane_range_only(set);
        RR_LaneChoice choice;
        ASSERT_TRUE(rr_searchLane(set, c.order, kLaneRange, kLaneHalf, kNoNeighbour, choice)) << static_cast<int>(c.order);
        EXPECT_DOUBLE_EQ(choice.edge + kLaneHalf, c.centre) << static_cast<int>(c.order);
        EXPECT_EQ(choice.fromBelow, c.from_below) << static_cast<int>(c.order);
        // The rounding may go as far as the gap's other end.
        EXPECT_DOUBLE_EQ(choice.limit, c.from_below ? kLaneRange + kLaneHalf : -kLaneHalf) << static_cast<int>(c.order);
    }
}

TEST(LaneSearch, AGapOfExactlyTheLaneFitsAndANarrowerOneIsFilledAndPassed) {
    for (const double gap : {2.0 * kLaneHalf, 2.0 * kLaneHalf - 0.001}) {
        RR_IntervalSet set;
        lane_range_only(set);
        set.insert(RR_Interval(-kLaneHalf, 200.0));
        set.insert(RR_Interval(200.0 + gap, 600.0));
        RR_LaneChoice choice;
        ASSERT_TRUE(rr_searchLane(set, RR_GapOrder::lowest, kLaneRange, kLaneHalf, kNoNeighbour, choice));
        const bool fits = gap >= 2.0 * kLaneHalf;
        EXPECT_DOUBLE_EQ(choice.edge, fits ? 200.0 : 600.0) << gap;
        // The narrow gap stays filled for the searches after this one.
        RR_Interval below;
        RR_Interval above;
        ASSERT_TRUE(set.gapAbove(100.0, below, above));
        EXPECT_DOUBLE_EQ(rr_gapFloor(below), fits ? 200.0 : 600.0) << gap;
    }
}

TEST(LaneSearch, TheCentreOrderTakesTheNearerGapWhenTheMiddleIsTaken) {
    struct Case {
        double low;
        double high;
        double edge;
        bool from_below;
    };
    // The middle (500) taken by 420..560: the gap below ends 80 short of
    // it, the gap above starts 60 past it; and the other way round.
    for (const Case& c : std::vector<Case>{{420.0, 560.0, 560.0, true}, {440.0, 580.0, 340.0, false}}) {
        RR_IntervalSet set;
        lane_range_only(set);
        set.insert(RR_Interval(c.low, c.high));
        RR_LaneChoice choice;
        ASSERT_TRUE(rr_searchLane(set, RR_GapOrder::centre, kLaneRange, kLaneHalf, kNoNeighbour, choice));
        EXPECT_DOUBLE_EQ(choice.edge, c.edge) << c.low;
        EXPECT_EQ(choice.fromBelow, c.from_below) << c.low;
    }
    // The middle free but too close to an occupant for a centred lane: the
    // lane moves off the middle, against it.
    RR_IntervalSet set;
    lane_range_only(set);
    set.insert(RR_Interval(300.0, 480.0));
    RR_LaneChoice choice;
    ASSERT_TRUE(rr_searchLane(set, RR_GapOrder::centre, kLaneRange, kLaneHalf, kNoNeighbour, choice));
    EXPECT_DOUBLE_EQ(choice.edge, 480.0);
}

TEST(LaneSearch, AFullPlaneHasNoLaneAndAReservingNeighbourMovesIt) {
    RR_IntervalSet full;
    lane_range_only(full);
    full.insert(RR_Interval(-kLaneHalf, 700.0));
    full.insert(RR_Interval(760.0, kLaneRange + kLaneHalf));
    RR_LaneChoice choice;
    EXPECT_FALSE(rr_searchLane(full, RR_GapOrder::lowest, kLaneRange, kLaneHalf, kNoNeighbour, choice));
    EXPECT_FALSE(rr_searchLane(full, RR_GapOrder::centre, kLaneRange, kLaneHalf, kNoNeighbour, choice));

    // The neighbour reserves the stretch up to 250 once: the lane goes past it.
    RR_IntervalSet set;
    lane_range_only(set);
    int asked = 0;
    const auto neighbour = [&](double edge, double) {
        ++asked;
        if (edge >= 250.0) return false;
        set.insert(RR_Interval(edge, 250.0));
        return true;
    };
    ASSERT_TRUE(rr_searchLane(set, RR_GapOrder::lowest, kLaneRange, kLaneHalf, neighbour, choice));
    EXPECT_DOUBLE_EQ(choice.edge, 250.0);
    EXPECT_EQ(asked, 2);

    // A check that rules every lane out but reserves nothing new ends the
    // search instead of asking for ever.
    RR_IntervalSet stuck;
    lane_range_only(stuck);
    EXPECT_FALSE(rr_searchLane(stuck, RR_GapOrder::lowest, kLaneRange, kLaneHalf, [](double, double) { return true; }, choice));
}

}  // namespace
