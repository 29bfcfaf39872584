#include "piping/autorouter/interval_set.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr double kInfiniteEnd = std::numeric_limits<double>::infinity();

// Up to this many intervals inserted since the set was last asked go into
// place one by one; more are sorted in with everything held.
constexpr std::size_t kFewPending = 4;

RR_Interval with_ends(double low, double high) {
    RR_Interval ends;
    ends.low = low;
    ends.high = high;
    ends.valid = true;
    return ends;
}

}  // namespace

RR_Interval::RR_Interval(double a, double b, const DB_Element& occupant)
    : low(std::min(a, b)), high(std::max(a, b)), element(occupant), valid(true) {}

void RR_IntervalSet::insert(const RR_Interval& interval) {
    // An end that is not a number has no place in either order.
    if (!interval.valid || std::isnan(interval.low) || std::isnan(interval.high) || interval.low > interval.high)
        return;
    orders_.items.push_back(interval);
}

std::size_t RR_IntervalSet::size() const { return orders().by_low.size(); }

const RR_IntervalSet::Orders& RR_IntervalSet::orders() const {
    if (pending_from_ != orders_.items.size()) takePending();
    return orders_;
}

void RR_IntervalSet::takePending() const {
    std::vector<Ends>& by_low = orders_.by_low;
    const std::size_t first = pending_from_;
    const std::size_t end = orders_.items.size();
    pending_from_ = end;
    if (end - first <= kFewPending && !by_low.empty()) {
        for (std::size_t item = first; item < end; ++item) {
            addOne(Ends{orders_.items[item].low, orders_.items[item].high, item});
        }
        return;
    }
    // Of intervals with the same ends the first inserted stays: those held
    // come first, then the new ones in the order they came.
    for (std::size_t item = first; item < end; ++item) {
        by_low.push_back(Ends{orders_.items[item].low, orders_.items[item].high, item});
    }
    std::stable_sort(by_low.begin(), by_low.end(), ByLow());
    const auto same_ends = [](const Ends& a, const Ends& b) { return a.low == b.low && a.high == b.high; };
    by_low.erase(std::unique(by_low.begin(), by_low.end(), same_ends), by_low.end());
    orders_.by_high_current = false;
    orders_.extremes_current = false;
    remakeRuns();
}

void RR_IntervalSet::addOne(const Ends& ends) const {
    std::vector<Ends>& by_low = orders_.by_low;
    const auto at = std::lower_bound(by_low.begin(), by_low.end(), ends, ByLow());
    if (at != by_low.end() && !ByLow()(ends, *at)) return;
    by_low.insert(at, ends);
    if (orders_.by_high_current) {
        std::vector<Ends>& by_high = orders_.by_high;
        by_high.insert(std::lower_bound(by_high.begin(), by_high.end(), ends, ByHigh()), ends);
    }
    orders_.extremes_current = false;

    // The runs it touches or overlaps start at or below its high and reach
    // its low; they lie together just below the first run starting above.
    std::vector<Run>& runs = orders_.runs;
    double low = ends.low;
    double reach = ends.high;
    Ends topmost = ends;
    Ends bottommost = ends;
    auto next = std::upper_bound(runs.begin(), runs.end(), reach,
                                 [](double value, const Run& run) { return value < run.bottom; });
    while (next != runs.begin()) {
        const auto run = std::prev(next);
        if (run->reach < low) break;
        if (run->reach > reach || (run->reach == reach && run->topmost.low < topmost.low)) {
            reach = run->reach;
            topmost = run->topmost;
        }
        if (run->bottom < low || (run->bottom == low && run->bottommost.high > bottommost.high)) {
            low = run->bottom;
            bottommost = run->bottommost;
        }
        next = runs.erase(run);
    }
    runs.insert(next, Run{low, reach, topmost, bottommost});
}

// One sweep by low: an interval that starts at or below the reach so far
// belongs to the run. The first to reach a run's top is its topmost; of
// those starting at its bottom the last by low reaches highest.
void RR_IntervalSet::remakeRuns() const {
    std::vector<Run>& runs = orders_.runs;
    runs.clear();
    for (const Ends& ends : orders_.by_low) {
        if (runs.empty() || runs.back().reach < ends.low) {
            runs.push_back(Run{ends.low, ends.high, ends, ends});
            continue;
        }
        Run& run = runs.back();
        if (ends.high > run.reach) {
            run.reach = ends.high;
            run.topmost = ends;
        }
        if (ends.low == run.bottom) run.bottommost = ends;
    }
}

const std::vector<RR_IntervalSet::Ends>& RR_IntervalSet::byHigh() const {
    const Orders& now = orders();
    if (!now.by_high_current) {
        orders_.by_high = now.by_low;
        std::sort(orders_.by_high.begin(), orders_.by_high.end(), ByHigh());
        orders_.by_high_current = true;
    }
    return orders_.by_high;
}

const RR_IntervalSet::Orders& RR_IntervalSet::extremes() const {
    byHigh();
    if (!orders_.extremes_current) {
        orders_.highest_high.clear();
        double highest = -kInfiniteEnd;
        for (const Ends& ends : orders_.by_low) {
            highest = std::max(highest, ends.high);
            orders_.highest_high.push_back(highest);
        }
        orders_.lowest_low.clear();
        double lowest = kInfiniteEnd;
        for (const Ends& ends : orders_.by_high) {
            lowest = std::min(lowest, ends.low);
            orders_.lowest_low.push_back(lowest);
        }
        orders_.extremes_current = true;
    }
    return orders_;
}

const RR_IntervalSet::Run* RR_IntervalSet::runAtOrBelow(double v) const {
    const std::vector<Run>& runs = orders().runs;
    const auto above =
        std::upper_bound(runs.begin(), runs.end(), v, [](double value, const Run& run) { return value < run.bottom; });
    return above == runs.begin() ? nullptr : &*std::prev(above);
}

const RR_IntervalSet::Run* RR_IntervalSet::runAtOrAbove(double v) const {
    const std::vector<Run>& runs = orders().runs;
    const auto above =
        std::upper_bound(runs.begin(), runs.end(), v, [](double value, const Run& run) { return value < run.bottom; });
    if (above != runs.begin() && std::prev(above)->reach >= v) return &*std::prev(above);
    return above == runs.end() ? nullptr : &*above;
}

void RR_IntervalSet::clear() {
    pending_from_ = 0;
    orders_ = Orders();
}

RR_Interval RR_IntervalSet::firstByLow() const {
    const std::vector<Ends>& by_low = orders().by_low;
    return by_low.empty() ? RR_Interval() : held(by_low.front());
}

RR_Interval RR_IntervalSet::firstByHigh() const {
    const std::vector<Ends>& by_high = byHigh();
    return by_high.empty() ? RR_Interval() : held(by_high.front());
}

// Intervals are held by their ends: the one given is looked up by them.
RR_Interval RR_IntervalSet::nextByLow(const RR_Interval& interval) {
    if (!interval.valid) return RR_Interval();
    const std::vector<Ends>& by_low = orders().by_low;
    auto at = std::lower_bound(by_low.begin(), by_low.end(), interval, ByLow());
    if (at == by_low.end() || ByLow()(interval, *at)) return RR_Interval();
    ++at;
    return at == by_low.end() ? RR_Interval() : held(*at);
}

RR_Interval RR_IntervalSet::nextByHigh(const RR_Interval& interval) {
    if (!interval.valid) return RR_Interval();
    const std::vector<Ends>& by_high = byHigh();
    auto at = std::lower_bound(by_high.begin(), by_high.end(), interval, ByHigh());
    if (at == by_high.end() || ByHigh()(interval, *at)) return RR_Interval();
    ++at;
    return at == by_high.end() ? RR_Interval() : held(*at);
}

RR_Interval RR_IntervalSet::nextExtendingUp(const RR_Interval& interval) const {
    if (!interval.valid) return firstByLow();
    const std::vector<Ends>& by_low = orders().by_low;
    auto at = std::lower_bound(by_low.begin(), by_low.end(), interval, ByLow());
    if (at == by_low.end() || ByLow()(interval, *at)) return RR_Interval();
    for (++at; at != by_low.end(); ++at)
        if (at->high > interval.high) return held(*at);
    return RR_Interval();
}

RR_Interval RR_IntervalSet::nextExtendingDown(const RR_Interval& interval) const {
    if (!interval.valid) return firstByHigh();
    const std::vector<Ends>& by_high = byHigh();
    auto at = std::lower_bound(by_high.begin(), by_high.end(), interval, ByHigh());
    if (at == by_high.end() || ByHigh()(interval, *at)) return RR_Interval();
    for (++at; at != by_high.end(); ++at)
        if (at->low < interval.low) return held(*at);
    return RR_Interval();
}

// Walking by high, an interval holds v or lies below it exactly when its
// low is at most v (its high is then either at least v or below it).
RR_Interval RR_IntervalSet::findFromAbove(double v) const {
    const Orders& now = extremes();
    const auto first = std::partition_point(now.lowest_low.begin(), now.lowest_low.end(),
                                            [v](double lowest) { return lowest > v; });
    if (first == now.lowest_low.end()) return RR_Interval();
    return held(now.by_high[static_cast<std::size_t>(first - now.lowest_low.begin())]);
}

// Walking by low, an interval holds v or lies above it exactly when its
// high is at least v.
RR_Interval RR_IntervalSet::findFromBelow(double v) const {
    const Orders& now = extremes();
    const auto first = std::partition_point(now.highest_high.begin(), now.highest_high.end(),
                                            [v](double highest) { return highest < v; });
    if (first == now.highest_high.end()) return RR_Interval();
    return held(now.by_low[static_cast<std::size_t>(first - now.highest_high.begin())]);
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
    const Run* run = runAtOrBelow(v);
    if (run == nullptr) {
        above = firstByLow();
        return true;
    }
    const double reach = run->reach;
    // Taken up to plus infinity: there is nothing above.
    if (reach == kInfiniteEnd) return false;
    const std::vector<Ends>& by_low = orders().by_low;
    if (v == run->bottom) {
        // Only an interval from the run's bottom to its top can start the
        // walk there: no other starts at or below v.
        const RR_Interval start = with_ends(v, reach);
        const auto from = std::lower_bound(by_low.begin(), by_low.end(), start, ByLow());
        below = held(from != by_low.end() && from->low == v && from->high == reach ? *from : run->topmost);
    } else {
        const std::vector<Ends>& by_high = byHigh();
        const auto from = std::lower_bound(by_high.begin(), by_high.end(), with_ends(v, reach), ByHigh());
        below = held(from != by_high.end() && from->high == reach ? *from : run->topmost);
    }
    const auto next = std::upper_bound(by_low.begin(), by_low.end(), with_ends(reach, kInfiniteEnd), ByLow());
    if (next != by_low.end()) above = held(*next);
    return true;
}

bool RR_IntervalSet::gapBelow(double v, RR_Interval& below, RR_Interval& above) const {
    below = RR_Interval();
    above = RR_Interval();
    const Run* run = runAtOrAbove(v);
    if (run == nullptr) {
        below = firstByHigh();
        return true;
    }
    const double bottom = run->bottom;
    if (bottom == -kInfiniteEnd) return false;
    const std::vector<Ends>& by_low = orders().by_low;
    const auto from = std::lower_bound(by_low.begin(), by_low.end(), with_ends(bottom, v), ByLow());
    above = held(from != by_low.end() && from->low == bottom ? *from : run->bottommost);
    const std::vector<Ends>& by_high = byHigh();
    const auto next = std::upper_bound(by_high.begin(), by_high.end(), with_ends(-kInfiniteEnd, bottom), ByHigh());
    if (next != by_high.end()) below = held(*next);
    return true;
}

bool RR_IntervalSet::lowestGap(RR_Interval& below, RR_Interval& above) const {
    return gapAbove(-kInfiniteEnd, below, above);
}

bool RR_IntervalSet::highestGap(RR_Interval& below, RR_Interval& above) const {
    return gapBelow(kInfiniteEnd, below, above);
}
