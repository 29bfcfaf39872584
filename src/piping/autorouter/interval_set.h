#pragma once
// The stretches across a routing plane that placed pipes already take up,
// and the search for the free gaps between them. The gap searches merge
// runs of touching or overlapping intervals and stop at one that reaches
// an infinite end. A plane constraint holds one, filled with everything
// its slot meets before the first search: the set takes the stretches as
// they come and puts them in order once, when it is next asked.
// Implemented in interval_set.cpp.
#include <cstddef>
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
    RR_IntervalSet(const RR_IntervalSet&) = delete;
    RR_IntervalSet& operator=(const RR_IntervalSet&) = delete;

    // An interval with the ends of one already held is not added again;
    // the empty interval and one with an end that is not a number are
    // refused.
    void insert(const RR_Interval& interval);
    void clear();
    bool empty() const { return size() == 0; }
    std::size_t size() const;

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
    // An interval held: its ends, and where the interval itself is kept.
    // The orders move these small records, never the intervals.
    struct Ends {
        double low;
        double high;
        std::size_t item;
    };
    struct ByLow {
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.low < b.low || (a.low == b.low && a.high < b.high);
        }
    };
    struct ByHigh {
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return a.high > b.high || (a.high == b.high && a.low > b.low);
        }
    };

    // The runs of touching or overlapping intervals, by their lowest end:
    // the gap searches step over a run at once where a walk of the orders
    // would visit each of its intervals. A run keeps its highest end, the
    // first interval by low reaching it, and the interval reaching highest
    // among those starting at the lowest end: where the walks stop.
    struct Run {
        double bottom;
        double reach;
        Ends topmost;
        Ends bottommost;
    };

    // What the set holds, in order, made from what was inserted since it
    // was last asked. The order by high, and the running extremes that let
    // the finds bisect it, are made only when a question needs them.
    struct Orders {
        std::vector<RR_Interval> items;
        std::vector<Ends> by_low;
        std::vector<Run> runs;
        std::vector<Ends> by_high;
        bool by_high_current = false;
        // The running maximum of high along by_low and minimum of low along
        // by_high: the finds' walks stop where it first passes v.
        std::vector<double> highest_high;
        std::vector<double> lowest_low;
        bool extremes_current = false;
    };
    const Orders& orders() const;
    const std::vector<Ends>& byHigh() const;
    const Orders& extremes() const;
    RR_Interval held(const Ends& ends) const { return orders_.items[ends.item]; }
    void takePending() const;
    void addOne(const Ends& ends) const;
    void remakeRuns() const;
    // The run holding v or lying below it nearest (above it nearest); null
    // when none.
    const Run* runAtOrBelow(double v) const;
    const Run* runAtOrAbove(double v) const;

    // Inserted and not yet put in order: their places in the items.
    mutable std::size_t pending_from_ = 0;
    mutable Orders orders_;
};
