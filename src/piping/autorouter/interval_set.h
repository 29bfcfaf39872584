#pragma once
// The stretches across a routing plane that placed pipes already take up,
// and the search for the free gaps between them. The gap searches merge
// runs of touching or overlapping intervals and stop at one that reaches
// an infinite end. A plane constraint holds one.
// Implemented in interval_set.cpp.
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "database/objects/db_element.h"

// One occupied stretch: low <= high, with the element that takes it up
// (the null element for stretches the lane packing reserves). The default
// value is the empty interval, which no set holds.
struct RR_Interval {
    RR_Interval() = default;
    // The smaller end becomes low.
    RR_Interval(double a, double b, const DB_Element& occupant = DB_Element());

    bool contains(double v) const { return low <= v && v <= high; }
    bool overlaps(const RR_Interval& other) const {
        return contains(other.low) || contains(other.high) || other.contains(low) || other.contains(high);
    }
    // Identical: same ends, element and validity.
    friend bool operator==(const RR_Interval& a, const RR_Interval& b) {
        return a.low == b.low && a.high == b.high && a.element == b.element && a.valid == b.valid;
    }

    double low = 100.0;
    double high = -100.0;
    DB_Element element;
    bool valid = false;
};

class RR_IntervalSet {
public:
    RR_IntervalSet() = default;
    // The cursors point into the set's own orders.
    RR_IntervalSet(const RR_IntervalSet&) = delete;
    RR_IntervalSet& operator=(const RR_IntervalSet&) = delete;

    // An interval with the ends of one already held is not added again;
    // the empty interval and one with an end that is not a number are
    // refused.
    void insert(const RR_Interval& interval);
    void clear();
    bool empty() const { return by_low_.empty(); }
    std::size_t size() const { return by_low_.size(); }

    // By low ascending (then high ascending), and by high descending (then
    // low descending); the empty interval when there is none.
    RR_Interval firstByLow() const;
    RR_Interval firstByHigh() const;
    // The interval after the given one in that order; the empty interval
    // when the given one is not held or is the last.
    RR_Interval nextByLow(const RR_Interval& interval);
    RR_Interval nextByHigh(const RR_Interval& interval);
    // The next interval by low reaching higher than the given one (nested
    // ones passed); for the empty interval the first by low.
    RR_Interval nextExtendingUp(const RR_Interval& interval) const;
    // The next interval by high reaching lower than the given one; for the
    // empty interval the first by high.
    RR_Interval nextExtendingDown(const RR_Interval& interval) const;
    // The first interval by high that holds v or lies wholly below it.
    RR_Interval findFromAbove(double v) const;
    // The first interval by low that holds v or lies wholly above it.
    RR_Interval findFromBelow(double v) const;
    // The lowest free gap at or above v (the highest at or below v): true
    // with the gap running from below's high to above's low, an empty
    // output meaning that side is unbounded; false when the space is taken
    // up to an infinite end.
    bool gapAbove(double v, RR_Interval& below, RR_Interval& above) const;
    bool gapBelow(double v, RR_Interval& below, RR_Interval& above) const;
    bool lowestGap(RR_Interval& below, RR_Interval& above) const;
    bool highestGap(RR_Interval& below, RR_Interval& above) const;

private:
    struct ByLow {
        bool operator()(const RR_Interval& a, const RR_Interval& b) const {
            return a.low < b.low || (a.low == b.low && a.high < b.high);
        }
    };
    struct ByHigh {
        bool operator()(const RR_Interval& a, const RR_Interval& b) const {
            return a.high > b.high || (a.high == b.high && a.low > b.low);
        }
    };
    using LowOrder = std::set<RR_Interval, ByLow>;
    using HighOrder = std::set<RR_Interval, ByHigh>;

    // The two finds walk their order from the first interval to the first
    // that qualifies. The walk's answer is the first whose running minimum
    // of low (by high) or maximum of high (by low) passes v, which the
    // index finds by bisection; it is made again after an insert.
    struct SearchIndex {
        std::vector<LowOrder::const_iterator> by_low;
        std::vector<double> highest_high;
        std::vector<HighOrder::const_iterator> by_high;
        std::vector<double> lowest_low;
        bool current = false;
    };
    const SearchIndex& searchIndex() const;

    // The runs of touching or overlapping intervals, by their lowest end:
    // the gap searches step over a run at once where a walk of the orders
    // would visit each of its intervals. A run keeps its highest end, the
    // first interval by low reaching it, and the interval reaching highest
    // among those starting at the lowest end: where the walks stop.
    struct Run {
        double reach;
        RR_Interval topmost;
        RR_Interval bottommost;
    };
    void addToRuns(const RR_Interval& interval);
    // The run holding v or lying below it nearest (above it nearest); null
    // when none.
    const std::pair<const double, Run>* runAtOrBelow(double v) const;
    const std::pair<const double, Run>* runAtOrAbove(double v) const;

    LowOrder by_low_;
    HighOrder by_high_;
    LowOrder::const_iterator cursor_by_low_ = by_low_.end();
    HighOrder::const_iterator cursor_by_high_ = by_high_.end();
    mutable SearchIndex index_;
    std::map<double, Run> runs_;
};
