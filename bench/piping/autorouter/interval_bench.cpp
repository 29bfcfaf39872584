// The lowest free gap at or above a point across a routing plane, asked
// 100,000 times of 10,000 occupied stretches (fixed seed, some touching or
// overlapping, the space outside the lane taken up to either infinity):
// the occupied-interval set, which finds the stretch at the point by
// bisection and walks only the touching ones after it, against a vector
// sorted by low that is scanned from its start for every query. Both give
// the same gaps. Goal: the set at least 20 times faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "piping/autorouter/interval_set.h"

namespace {

constexpr int kIntervals = 10000;
constexpr int kQueries = 100000;
constexpr double kLane = 10000000.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Stretch {
    double low;
    double high;
};

struct Scene {
    std::vector<Stretch> stretches;
    std::vector<double> queries;
};

const Scene& scene() {
    static const Scene made = [] {
        Scene s;
        std::mt19937_64 random(125113);
        std::uniform_real_distribution<double> at(0.0, kLane);
        std::uniform_real_distribution<double> width(50.0, 1500.0);
        s.stretches.push_back({-kInfinity, 0.0});
        s.stretches.push_back({kLane, kInfinity});
        while (static_cast<int>(s.stretches.size()) < kIntervals) {
            const double low = at(random);
            s.stretches.push_back({low, low + width(random)});
        }
        for (int n = 0; n < kQueries; ++n) s.queries.push_back(at(random));
        return s;
    }();
    return made;
}

// The plain way: by low, then high, and scanned from the start each time.
class SortedVector {
public:
    explicit SortedVector(std::vector<Stretch> stretches) : by_low_(std::move(stretches)) {
        std::sort(by_low_.begin(), by_low_.end(), [](const Stretch& a, const Stretch& b) {
            return a.low < b.low || (a.low == b.low && a.high < b.high);
        });
    }

    // The gap's two ends, NaN for an unbounded side; false when none.
    bool gapAbove(double v, double& from, double& to) const {
        const double none = std::numeric_limits<double>::quiet_NaN();
        from = none;
        to = none;
        // The stretch at or below v reaching highest.
        std::size_t below = by_low_.size();
        for (std::size_t i = 0; i < by_low_.size() && by_low_[i].low <= v; ++i)
            if (below == by_low_.size() || by_low_[i].high >= by_low_[below].high) below = i;
        if (below == by_low_.size()) {
            if (!by_low_.empty()) to = by_low_.front().low;
            return true;
        }
        double reach = by_low_[below].high;
        if (reach == kInfinity) return false;
        for (std::size_t i = below + 1; i < by_low_.size(); ++i) {
            if (by_low_[i].high <= reach) continue;
            if (by_low_[i].low > reach) {
                from = reach;
                to = by_low_[i].low;
                return true;
            }
            if (by_low_[i].high == kInfinity) return false;
            reach = by_low_[i].high;
        }
        from = reach;
        return true;
    }

private:
    std::vector<Stretch> by_low_;
};

RR_IntervalSet& occupied() {
    static RR_IntervalSet set;
    static const bool filled = [] {
        for (const Stretch& s : scene().stretches) set.insert(RR_Interval(s.low, s.high));
        return true;
    }();
    (void)filled;
    return set;
}

double gap_width(bool found, double from, double to) { return found ? to - from : -1.0; }

// Both ways must find the same gaps before either is timed.
void check_agreement() {
    static const bool checked = [] {
        const SortedVector plain(scene().stretches);
        const RR_IntervalSet& set = occupied();
        for (int n = 0; n < 2000; ++n) {
            const double v = scene().queries[static_cast<std::size_t>(n)];
            RR_Interval below;
            RR_Interval above;
            const bool found = set.gapAbove(v, below, above);
            const double from = below.valid ? below.high : std::numeric_limits<double>::quiet_NaN();
            const double to = above.valid ? above.low : std::numeric_limits<double>::quiet_NaN();
            double plain_from = 0.0;
            double plain_to = 0.0;
            const bool plain_found = plain.gapAbove(v, plain_from, plain_to);
            const auto same = [](double a, double b) { return a == b || (a != a && b != b); };
            if (found != plain_found || (found && (!same(from, plain_from) || !same(to, plain_to)))) {
                std::fprintf(stderr, "the two gap searches differ at %f\n", v);
                std::exit(1);
            }
        }
        return true;
    }();
    (void)checked;
}

void IntervalSetGapAbove(benchmark::State& state) {
    check_agreement();
    const RR_IntervalSet& set = occupied();
    for (auto _ : state) {
        double total = 0.0;
        for (const double v : scene().queries) {
            RR_Interval below;
            RR_Interval above;
            const bool found = set.gapAbove(v, below, above);
            total += gap_width(found && below.valid && above.valid, below.high, above.low);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}

void SortedVectorGapAbove(benchmark::State& state) {
    check_agreement();
    const SortedVector plain(scene().stretches);
    for (auto _ : state) {
        double total = 0.0;
        for (const double v : scene().queries) {
            double from = 0.0;
            double to = 0.0;
            const bool found = plain.gapAbove(v, from, to);
            total += gap_width(found && from == from && to == to, from, to);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
}

BENCHMARK(IntervalSetGapAbove)->Unit(benchmark::kMillisecond);
BENCHMARK(SortedVectorGapAbove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
