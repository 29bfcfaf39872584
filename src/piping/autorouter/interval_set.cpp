#include "piping/autorouter/interval_set.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
    addToRuns(interval);
}

void RR_IntervalSet::addToRuns(const RR_Interval& interval) {
    double low = interval.low;
    double reach = interval.high;
    RR_Interval topmost = interval;
    RR_Interval bottommost = interval;
    // The runs it touches or overlaps start at or below its high and reach
    // its low; they lie together just below the first run starting above.
    for (auto at = runs_.upper_bound(reach); at != runs_.begin();) {
        const auto run = std::prev(at);
        if (run->second.reach < low) break;
        const Run& merged = run->second;
        if (merged.reach > reach || (merged.reach == reach && merged.topmost.low < topmost.low)) {
            reach = merged.reach;
            topmost = merged.topmost;
        }
        if (run->first < low || (run->first == low && merged.bottommost.high > bottommost.high)) {
            low = run->first;
            bottommost = merged.bottommost;
        }
        at = runs_.erase(run);
    }
    runs_.emplace(low, Run{reach, topmost, bottommost});
}

const std::pair<const double, RR_IntervalSet::Run>* RR_IntervalSet::runAtOrBelow(double v) const {
    const auto above = runs_.upper_bound(v);
    return above == runs_.begin() ? nullptr : &*std::prev(above);
}

const std::pair<const double, RR_IntervalSet::Run>* RR_IntervalSet::runAtOrAbove(double v) const {
    const auto above = runs_.upper_bound(v);
    if (above != runs_.begin() && std::prev(above)->second.reach >= v) return &*std::prev(above);
    return above == runs_.end() ? nullptr : &*above;
}

void RR_IntervalSet::clear() {
    by_low_.clear();
    by_high_.clear();
    cursor_by_low_ = by_low_.end();
    cursor_by_high_ = by_high_.end();
    index_ = SearchIndex();
    runs_.clear();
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

// The walk of the gap search starts from the interval findFromAbove gives
// and steps by low to each interval reaching higher, until one starts past
// the reach so far. It crosses exactly the run that holds its start, and
// stops on the first interval by low reaching the run's top; or, when an
// interval starting at or below v reaches the top, on the one it started
// from: the last of those by high.
bool RR_IntervalSet::gapAbove(double v, RR_Interval& below, RR_Interval& above) const {
    below = RR_Interval();
    above = RR_Interval();
    const auto* run = runAtOrBelow(v);
    if (run == nullptr) {
        above = firstByLow();
        return true;
    }
    const double reach = run->second.reach;
    // Taken up to plus infinity: there is nothing above.
    if (reach == kInfiniteEnd) return false;
    RR_Interval start;
    start.low = v;
    start.high = reach;
    start.valid = true;
    const auto from = by_high_.lower_bound(start);
    below = from != by_high_.end() && from->high == reach ? *from : run->second.topmost;
    RR_Interval past;
    past.low = reach;
    past.high = kInfiniteEnd;
    past.valid = true;
    const auto next = by_low_.upper_bound(past);
    if (next != by_low_.end()) above = *next;
    return true;
}

bool RR_IntervalSet::gapBelow(double v, RR_Interval& below, RR_Interval& above) const {
    below = RR_Interval();
    above = RR_Interval();
    const auto* run = runAtOrAbove(v);
    if (run == nullptr) {
        below = firstByHigh();
        return true;
    }
    const double bottom = run->first;
    if (bottom == -kInfiniteEnd) return false;
    RR_Interval start;
    start.low = bottom;
    start.high = v;
    start.valid = true;
    const auto from = by_low_.lower_bound(start);
    above = from != by_low_.end() && from->low == bottom ? *from : run->second.bottommost;
    RR_Interval past;
    past.low = -kInfiniteEnd;
    past.high = bottom;
    past.valid = true;
    const auto next = by_high_.upper_bound(past);
    if (next != by_high_.end()) below = *next;
    return true;
}

bool RR_IntervalSet::lowestGap(RR_Interval& below, RR_Interval& above) const {
    return gapAbove(-kInfiniteEnd, below, above);
}

bool RR_IntervalSet::highestGap(RR_Interval& below, RR_Interval& above) const {
    return gapBelow(kInfiniteEnd, below, above);
}
