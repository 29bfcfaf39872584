#include "piping/autorouter/interval_set.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfiniteEnd = std::numeric_limits<double>::infinity();

}  // namespace

RR_Interval::RR_Interval(double a, double b, const DB_Element& occupant)
    : low(std::min(a, b)), high(std::max(a, b)), element(occupant), valid(true) {}

void RR_IntervalSet::insert(const RR_Interval& interval) {
    // An end that is not a number has no place in either order.
    if (!interval.valid || std::isnan(interval.low) || std::isnan(interval.high) || interval.low > interval.high)
        return;
    if (!by_low_.insert(interval).second) return;
    by_high_.insert(interval);
    index_.current = false;
}

void RR_IntervalSet::clear() {
    by_low_.clear();
    by_high_.clear();
    cursor_by_low_ = by_low_.end();
    cursor_by_high_ = by_high_.end();
    index_ = SearchIndex();
}

RR_Interval RR_IntervalSet::firstByLow() const { return by_low_.empty() ? RR_Interval() : *by_low_.begin(); }

RR_Interval RR_IntervalSet::firstByHigh() const { return by_high_.empty() ? RR_Interval() : *by_high_.begin(); }

RR_Interval RR_IntervalSet::nextByLow(const RR_Interval& interval) {
    if (cursor_by_low_ == by_low_.end() || !(*cursor_by_low_ == interval)) {
        cursor_by_low_ = interval.valid ? by_low_.find(interval) : by_low_.end();
        if (cursor_by_low_ == by_low_.end()) return RR_Interval();
    }
    ++cursor_by_low_;
    return cursor_by_low_ == by_low_.end() ? RR_Interval() : *cursor_by_low_;
}

RR_Interval RR_IntervalSet::nextByHigh(const RR_Interval& interval) {
    if (cursor_by_high_ == by_high_.end() || !(*cursor_by_high_ == interval)) {
        cursor_by_high_ = interval.valid ? by_high_.find(interval) : by_high_.end();
        if (cursor_by_high_ == by_high_.end()) return RR_Interval();
    }
    ++cursor_by_high_;
    return cursor_by_high_ == by_high_.end() ? RR_Interval() : *cursor_by_high_;
}

RR_Interval RR_IntervalSet::nextExtendingUp(const RR_Interval& interval) const {
    if (!interval.valid) return firstByLow();
    auto at = by_low_.find(interval);
    if (at == by_low_.end()) return RR_Interval();
    for (++at; at != by_low_.end(); ++at)
        if (at->high > interval.high) return *at;
    return RR_Interval();
}

RR_Interval RR_IntervalSet::nextExtendingDown(const RR_Interval& interval) const {
    if (!interval.valid) return firstByHigh();
    auto at = by_high_.find(interval);
    if (at == by_high_.end()) return RR_Interval();
    for (++at; at != by_high_.end(); ++at)
        if (at->low < interval.low) return *at;
    return RR_Interval();
}

const RR_IntervalSet::SearchIndex& RR_IntervalSet::searchIndex() const {
    if (index_.current) return index_;
    index_ = SearchIndex();
    index_.by_low.reserve(by_low_.size());
    index_.highest_high.reserve(by_low_.size());
    double highest = -kInfiniteEnd;
    for (auto at = by_low_.begin(); at != by_low_.end(); ++at) {
        highest = std::max(highest, at->high);
        index_.by_low.push_back(at);
        index_.highest_high.push_back(highest);
    }
    index_.by_high.reserve(by_high_.size());
    index_.lowest_low.reserve(by_high_.size());
    double lowest = kInfiniteEnd;
    for (auto at = by_high_.begin(); at != by_high_.end(); ++at) {
        lowest = std::min(lowest, at->low);
        index_.by_high.push_back(at);
        index_.lowest_low.push_back(lowest);
    }
    index_.current = true;
    return index_;
}

// Walking by high, an interval holds v or lies below it exactly when its
// low is at most v (its high is then either at least v or below it).
RR_Interval RR_IntervalSet::findFromAbove(double v) const {
    const SearchIndex& index = searchIndex();
    const auto first = std::partition_point(index.lowest_low.begin(), index.lowest_low.end(),
                                            [v](double lowest) { return lowest > v; });
    if (first == index.lowest_low.end()) return RR_Interval();
    return *index.by_high[static_cast<std::size_t>(first - index.lowest_low.begin())];
}

// Walking by low, an interval holds v or lies above it exactly when its
// high is at least v.
RR_Interval RR_IntervalSet::findFromBelow(double v) const {
    const SearchIndex& index = searchIndex();
    const auto first = std::partition_point(index.highest_high.begin(), index.highest_high.end(),
                                            [v](double highest) { return highest < v; });
    if (first == index.highest_high.end()) return RR_Interval();
    return *index.by_low[static_cast<std::size_t>(first - index.highest_high.begin())];
}

bool RR_IntervalSet::gapAbove(double v, RR_Interval& below, RR_Interval& above) const {
    below = RR_Interval();
    above = RR_Interval();
    below = findFromAbove(v);
    if (!below.valid) {
        above = firstByLow();
        return true;
    }
    // Held by a stretch taken up to plus infinity: there is nothing above.
    if (below.high == kInfiniteEnd) return false;
    for (;;) {
        const RR_Interval c = nextExtendingUp(below);
        if (!c.valid) return true;
        if (c.low > below.high) {
            above = c;
            return true;
        }
        if (c.high == kInfiniteEnd) return false;
        below = c;
    }
}

bool RR_IntervalSet::gapBelow(double v, RR_Interval& below, RR_Interval& above) const {
    below = RR_Interval();
    above = RR_Interval();
    above = findFromBelow(v);
    if (!above.valid) {
        below = firstByHigh();
        return true;
    }
    if (above.low == -kInfiniteEnd) return false;
    for (;;) {
        const RR_Interval c = nextExtendingDown(above);
        if (!c.valid) return true;
        if (c.high < above.low) {
            below = c;
            return true;
        }
        if (c.low == -kInfiniteEnd) return false;
        above = c;
    }
}

bool RR_IntervalSet::lowestGap(RR_Interval& below, RR_Interval& above) const {
    return gapAbove(-kInfiniteEnd, below, above);
}

bool RR_IntervalSet::highestGap(RR_Interval& below, RR_Interval& above) const {
    return gapBelow(kInfiniteEnd, below, above);
}
