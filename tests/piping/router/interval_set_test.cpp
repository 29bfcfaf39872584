// The occupied stretches across a routing plane: the two orders and their
// steps, the finds from either side, and the gap searches, which merge
// touching and overlapping stretches and stop at one reaching infinity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "piping/autorouter/interval_set.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string text(const RR_Interval& i) {
    if (!i.valid) return "empty";
    const auto number = [](double v) {
        if (std::isinf(v)) return std::string(v > 0 ? "inf" : "-inf");
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "[" + number(i.low) + "," + number(i.high) + "]";
}

void fill(RR_IntervalSet& set, const std::vector<std::pair<double, double>>& ends) {
    for (const auto& [a, b] : ends) set.insert(RR_Interval(a, b));
}

std::string gap_above(const RR_IntervalSet& set, double v) {
    RR_Interval below(1, 2);
    RR_Interval above(3, 4);
    const bool found = set.gapAbove(v, below, above);
    return std::string(found ? "gap " : "none ") + text(below) + " " + text(above);
}

std::string gap_below(const RR_IntervalSet& set, double v) {
    RR_Interval below(1, 2);
    RR_Interval above(3, 4);
    const bool found = set.gapBelow(v, below, above);
    return std::string(found ? "gap " : "none ") + text(below) + " " + text(above);
}

// What the set holds after the insert: each pair of ends once.
void hold(std::vector<RR_Interval>& held, const RR_Interval& interval) {
    if (std::none_of(held.begin(), held.end(),
                     [&](const RR_Interval& h) { return h.low == interval.low && h.high == interval.high; }))
        held.push_back(interval);
}

TEST(IntervalSet, HoldsEachPairOfEndsOnceInBothOrders) {
    RR_IntervalSet set;
    // Ends given either way round; a second element with the same ends is
    // not another interval; the empty interval and a missing number are
    // not taken.
    set.insert(RR_Interval(20, 10));
    set.insert(RR_Interval(10, 20));
    set.insert(RR_Interval(5, 30));
    set.insert(RR_Interval(5, 8));
    set.insert(RR_Interval(12, 30));
    set.insert(RR_Interval());
    set.insert(RR_Interval(std::nan(""), 3));
    EXPECT_EQ(set.size(), 4U);

    std::string by_low;
    for (RR_Interval i = set.firstByLow(); i.valid; i = set.nextByLow(i)) by_low += text(i);
    EXPECT_EQ(by_low, "[5,8][5,30][10,20][12,30]");
    std::string by_high;
    for (RR_Interval i = set.firstByHigh(); i.valid; i = set.nextByHigh(i)) by_high += text(i);
    EXPECT_EQ(by_high, "[12,30][5,30][10,20][5,8]");

    // Stepping from an interval that is not held, or out of order, looks
    // it up afresh.
    EXPECT_EQ(text(set.nextByLow(RR_Interval(10, 21))), "empty");
    EXPECT_EQ(text(set.nextByLow(RR_Interval(5, 8))), "[5,30]");
    EXPECT_EQ(text(set.nextByHigh(RR_Interval(5, 30))), "[10,20]");
    EXPECT_EQ(text(set.nextByLow(RR_Interval())), "empty");

    set.clear();
    EXPECT_EQ(text(set.firstByLow()), "empty");
    EXPECT_EQ(text(set.firstByHigh()), "empty");
    EXPECT_EQ(text(set.nextByLow(RR_Interval(5, 8))), "empty");
}

TEST(IntervalSet, ExtendingStepsPassNestedIntervals) {
    RR_IntervalSet set;
    fill(set, {{0, 100}, {10, 20}, {30, 100}, {50, 150}, {-40, 60}});
    EXPECT_EQ(text(set.nextExtendingUp(RR_Interval(0, 100))), "[50,150]");
    EXPECT_EQ(text(set.nextExtendingUp(RR_Interval(50, 150))), "empty");
    EXPECT_EQ(text(set.nextExtendingUp(RR_Interval())), "[-40,60]");
    EXPECT_EQ(text(set.nextExtendingDown(RR_Interval(30, 100))), "[0,100]");
    EXPECT_EQ(text(set.nextExtendingDown(RR_Interval(0, 100))), "[-40,60]");
    EXPECT_EQ(text(set.nextExtendingDown(RR_Interval())), "[50,150]");
    EXPECT_EQ(text(set.nextExtendingUp(RR_Interval(1, 2))), "empty");
}

TEST(IntervalSet, GapSearchesMergeTouchingIntervalsAndStopAtInfinity) {
    RR_IntervalSet empty;
    EXPECT_EQ(gap_above(empty, 5), "gap empty empty");
    EXPECT_EQ(gap_below(empty, 5), "gap empty empty");

    RR_IntervalSet set;
    // As the lane packing leaves it: the space outside the lane taken up to
    // either infinity, and pipes in it, two of them touching.
    fill(set, {{-kInf, -50}, {0, 100}, {100, 200}, {150, 180}, {300, 400}, {1050, kInf}});
    struct Case {
        double v;
        const char* above;
        const char* below;
    };
    for (const Case& c : std::vector<Case>{
             // Inside the touching pair: no gap until past both.
             {50, "gap [100,200] [300,400]", "gap [-inf,-50] [0,100]"},
             {250, "gap [100,200] [300,400]", "gap [100,200] [300,400]"},
             {-20, "gap [-inf,-50] [0,100]", "gap [-inf,-50] [0,100]"},
             {1000, "gap [300,400] [1050,inf]", "gap [300,400] [1050,inf]"},
             // Inside a stretch reaching an infinite end.
             {2000, "none", "gap [300,400] [1050,inf]"},
             {-1000, "gap [-inf,-50] [0,100]", "none"},
         }) {
        const std::string above = gap_above(set, c.v);
        const std::string below = gap_below(set, c.v);
        EXPECT_EQ(above.substr(0, std::string(c.above).size()), c.above) << c.v;
        EXPECT_EQ(below.substr(0, std::string(c.below).size()), c.below) << c.v;
    }
    RR_Interval below;
    RR_Interval above;
    EXPECT_TRUE(set.lowestGap(below, above));
    EXPECT_EQ(text(below) + text(above), "[-inf,-50][0,100]");
    EXPECT_TRUE(set.highestGap(below, above));
    EXPECT_EQ(text(below) + text(above), "[300,400][1050,inf]");

    // Overlaps chained from the lane's edge up to infinity leave nothing.
    RR_IntervalSet full;
    fill(full, {{-kInf, 0}, {0, 10}, {5, 40}, {40, kInf}});
    EXPECT_EQ(gap_above(full, 20).substr(0, 4), "none");
    EXPECT_EQ(gap_below(full, 20).substr(0, 4), "none");
    EXPECT_FALSE(full.lowestGap(below, above));
    EXPECT_FALSE(full.highestGap(below, above));

    // Nothing below v: the gap runs up from minus infinity.
    RR_IntervalSet one;
    fill(one, {{10, 20}});
    EXPECT_EQ(gap_above(one, 0), "gap empty [10,20]");
    EXPECT_EQ(gap_below(one, 30), "gap [10,20] empty");
    EXPECT_EQ(gap_above(one, 20), "gap [10,20] empty");
}

// The finds as they are described: a walk of the order from its first
// interval. The set's answers must agree with it whatever it holds.
RR_Interval walked_from_above(std::vector<RR_Interval> all, double v) {
    std::sort(all.begin(), all.end(), [](const RR_Interval& a, const RR_Interval& b) {
        return a.high > b.high || (a.high == b.high && a.low > b.low);
    });
    for (const RR_Interval& i : all)
        if (i.contains(v) || i.high < v) return i;
    return RR_Interval();
}

RR_Interval walked_from_below(std::vector<RR_Interval> all, double v) {
    std::sort(all.begin(), all.end(), [](const RR_Interval& a, const RR_Interval& b) {
        return a.low < b.low || (a.low == b.low && a.high < b.high);
    });
    for (const RR_Interval& i : all)
        if (i.contains(v) || i.low > v) return i;
    return RR_Interval();
}

TEST(IntervalSet, FindsAgreeWithAWalkOfEachOrderAcrossInserts) {
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> at(0, 60);
    std::uniform_int_distribution<int> width(0, 12);
    for (int round = 0; round < 20; ++round) {
        RR_IntervalSet set;
        std::vector<RR_Interval> held;
        for (int n = 0; n < 25; ++n) {
            const double low = at(random);
            const RR_Interval interval(low, low + width(random));
            set.insert(interval);
            hold(held, interval);
            // Queries between inserts: what the set answers must follow
            // what it holds now.
            for (double v = -1.5; v <= 75; v += 2.5) {
                ASSERT_EQ(text(set.findFromAbove(v)), text(walked_from_above(held, v))) << round << " " << v;
                ASSERT_EQ(text(set.findFromBelow(v)), text(walked_from_below(held, v))) << round << " " << v;
            }
        }
    }
}

// The gap searches as they are described: from the find, a walk of the
// steps to each interval reaching further, until one starts past the reach.
std::string walked_gap_above(std::vector<RR_Interval> all, double v) {
    std::sort(all.begin(), all.end(), [](const RR_Interval& a, const RR_Interval& b) {
        return a.low < b.low || (a.low == b.low && a.high < b.high);
    });
    RR_Interval below = walked_from_above(all, v);
    if (!below.valid) return "gap empty " + text(all.empty() ? RR_Interval() : all.front());
    if (below.high == kInf) return "none";
    for (;;) {
        auto at = std::find(all.begin(), all.end(), below);
        RR_Interval c;
        for (++at; at != all.end(); ++at)
            if (at->high > below.high) {
                c = *at;
                break;
            }
        if (!c.valid) return "gap " + text(below) + " empty";
        if (c.low > below.high) return "gap " + text(below) + " " + text(c);
        if (c.high == kInf) return "none";
        below = c;
    }
}

std::string walked_gap_below(std::vector<RR_Interval> all, double v) {
    std::sort(all.begin(), all.end(), [](const RR_Interval& a, const RR_Interval& b) {
        return a.high > b.high || (a.high == b.high && a.low > b.low);
    });
    RR_Interval above = walked_from_below(all, v);
    if (!above.valid) return "gap " + text(all.empty() ? RR_Interval() : all.front()) + " empty";
    if (above.low == -kInf) return "none";
    for (;;) {
        auto at = std::find(all.begin(), all.end(), above);
        RR_Interval c;
        for (++at; at != all.end(); ++at)
            if (at->low < above.low) {
                c = *at;
                break;
            }
        if (!c.valid) return "gap empty " + text(above);
        if (c.high < above.low) return "gap " + text(c) + " " + text(above);
        if (c.low == -kInf) return "none";
        above = c;
    }
}

// The searches step over whole runs of touching and overlapping intervals;
// they must stop on the very intervals the walk stops on.
TEST(IntervalSet, GapSearchesAgreeWithTheWalkAcrossInserts) {
    std::mt19937 random(31113);
    std::uniform_int_distribution<int> at(0, 80);
    std::uniform_int_distribution<int> width(0, 9);
    std::uniform_int_distribution<int> kind(0, 19);
    for (int round = 0; round < 30; ++round) {
        RR_IntervalSet set;
        std::vector<RR_Interval> held;
        for (int n = 0; n < 30; ++n) {
            const double low = at(random);
            const int k = kind(random);
            // Now and then a stretch out to either infinity.
            const RR_Interval interval =
                k == 0 ? RR_Interval(-kInf, low) : k == 1 ? RR_Interval(low, kInf) : RR_Interval(low, low + width(random));
            set.insert(interval);
            hold(held, interval);
            for (double v = -2.0; v <= 92.0; v += 1.5) {
                const std::string above = walked_gap_above(held, v);
                const std::string below = walked_gap_below(held, v);
                ASSERT_EQ(gap_above(set, v).substr(0, above.size()), above) << round << " " << v;
                ASSERT_EQ(gap_below(set, v).substr(0, below.size()), below) << round << " " << v;
            }
        }
    }
}

// A plane's set is filled before it is first asked, then grows by a few
// stretches at a time or by many: whichever way the stretches came in, the
// answers are those of the walk over what is held.
TEST(IntervalSet, AnswersAlikeWhetherFilledInOneGoOrInsertedBetweenQuestions) {
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> at(0, 80);
    std::uniform_int_distribution<int> width(0, 9);
    std::uniform_int_distribution<int> kind(0, 19);
    for (int round = 0; round < 30; ++round) {
        RR_IntervalSet set;
        std::vector<RR_Interval> held;
        // A first fill of many, then batches of one, three, four, five and
        // twenty: some go into place one by one, others are sorted in.
        for (const int batch : {40, 1, 3, 4, 5, 20}) {
            for (int n = 0; n < batch; ++n) {
                const double low = at(random);
                const int k = kind(random);
                const RR_Interval interval = k == 0   ? RR_Interval(-kInf, low)
                                             : k == 1 ? RR_Interval(low, kInf)
                                                      : RR_Interval(low, low + width(random));
                set.insert(interval);
                // Now and then the same ends twice in one batch.
                if (k == 2) set.insert(interval);
                hold(held, interval);
            }
            ASSERT_EQ(set.size(), held.size()) << round << " " << batch;
            std::vector<RR_Interval> by_low = held;
            std::sort(by_low.begin(), by_low.end(), [](const RR_Interval& a, const RR_Interval& b) {
                return a.low < b.low || (a.low == b.low && a.high < b.high);
            });
            std::string walked;
            for (const RR_Interval& i : by_low) walked += text(i);
            std::string stepped;
            for (RR_Interval i = set.firstByLow(); i.valid; i = set.nextByLow(i)) stepped += text(i);
            ASSERT_EQ(stepped, walked) << round << " " << batch;
            for (double v = -2.0; v <= 92.0; v += 1.5) {
                const std::string above = walked_gap_above(held, v);
                const std::string below = walked_gap_below(held, v);
                ASSERT_EQ(gap_above(set, v).substr(0, above.size()), above) << round << " " << v;
                ASSERT_EQ(gap_below(set, v).substr(0, below.size()), below) << round << " " << v;
                ASSERT_EQ(text(set.findFromAbove(v)), text(walked_from_above(held, v))) << round << " " << v;
                ASSERT_EQ(text(set.findFromBelow(v)), text(walked_from_below(held, v))) << round << " " << v;
            }
            RR_Interval lower;
            RR_Interval upper;
            const std::string lowest = walked_gap_above(held, -kInf);
            ASSERT_EQ((set.lowestGap(lower, upper) ? "gap " + text(lower) + " " + text(upper) : std::string("none"))
                          .substr(0, lowest.size()),
                      lowest)
                << round << " " << batch;
        }
    }
}

}  // namespace
