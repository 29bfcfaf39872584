// 300 pipes of random outside diameters (fixed seed) packed one after the
// other onto one travel plane that 50 obstruction boxes already cross, each
// in the lowest gap wide enough for it (the default packing method): for
// each pipe the plane constraint's occupied-interval set, filled with the
// boxes and the pipes before it, and its lane search, which fills the gaps
// too narrow for the pipe as it meets them; against a plain greedy first
// fit over one vector of occupied stretches sorted by low and scanned from
// its start for every pipe, and the same first fit with the vector gathered
// and sorted afresh for each pipe, as each pipe's plane gathers its
// occupants. All lay every pipe at the same lane edge. Goal: the lane
// search at least 10 times faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "piping/autorouter/interval_set.h"
#include "piping/autorouter/lane_search.h"

namespace {

constexpr int kPipes = 300;
constexpr int kObstructions = 50;
constexpr double kLaneWidth = 120000.0;
constexpr double kPipeGap = 25.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoLane = std::numeric_limits<double>::quiet_NaN();

struct Stretch {
    double low;
    double high;
};

struct Scene {
    std::vector<Stretch> obstructions;
    std::vector<double> half_widths;
};

const Scene& scene() {
    static const Scene made = [] {
        Scene s;
        std::mt19937_64 random(31123);
        std::uniform_real_distribution<double> at(0.0, kLaneWidth);
        std::uniform_real_distribution<double> box(100.0, 900.0);
        // Outside diameters of DN 20 to DN 300 pipes.
        std::uniform_real_distribution<double> diameter(26.7, 323.9);
        for (int n = 0; n < kObstructions; ++n) {
            const double low = at(random);
            s.obstructions.push_back({low, low + box(random)});
        }
        for (int n = 0; n < kPipes; ++n) s.half_widths.push_back(diameter(random) / 2.0 + kPipeGap);
        return s;
    }();
    return made;
}

// The lane edges by the plane's lane search; NaN where no lane is free.
// Each pipe is a plane constraint of its own branch: its occupancy holds
// the boxes and the pipes laid before it, and the gaps too narrow for it
// that its search fills are its own.
std::vector<double> pack_by_lane_search() {
    std::vector<Stretch> laid;
    laid.reserve(kPipes);
    std::vector<double> edges;
    edges.reserve(kPipes);
    const auto no_neighbour = [](double, double) { return false; };
    for (const double h : scene().half_widths) {
        RR_IntervalSet occupancy;
        occupancy.insert(RR_Interval(-kInfinity, 0.0));
        occupancy.insert(RR_Interval(kLaneWidth, kInfinity));
        for (const Stretch& s : scene().obstructions) occupancy.insert(RR_Interval(s.low, s.high));
        for (const Stretch& s : laid) occupancy.insert(RR_Interval(s.low, s.high));
        RR_LaneChoice choice;
        if (!rr_searchLane(occupancy, RR_GapOrder::lowest, kLaneWidth, h, no_neighbour, choice)) {
            edges.push_back(kNoLane);
            continue;
        }
        edges.push_back(choice.edge);
        laid.push_back({choice.edge, choice.edge + 2.0 * h});
    }
    return edges;
}

// The plain way: the stretches by low, scanned from the start for each pipe.
std::vector<double> pack_by_first_fit() {
    std::vector<Stretch> by_low{{-kInfinity, 0.0}, {kLaneWidth, kInfinity}};
    for (const Stretch& s : scene().obstructions) by_low.push_back(s);
    const auto before = [](const Stretch& a, const Stretch& b) {
        return a.low < b.low || (a.low == b.low && a.high < b.high);
    };
    std::sort(by_low.begin(), by_low.end(), before);
    std::vector<double> edges;
    edges.reserve(kPipes);
    for (const double h : scene().half_widths) {
        double reach = -kInfinity;
        double edge = kNoLane;
        for (const Stretch& s : by_low) {
            if (s.low > reach && s.low - reach >= 2.0 * h) {
                edge = reach;
                break;
            }
            reach = std::max(reach, s.high);
            if (reach == kInfinity) break;
        }
        edges.push_back(edge);
        if (edge != edge) continue;
        const Stretch lane{edge, edge + 2.0 * h};
        by_low.insert(std::upper_bound(by_low.begin(), by_low.end(), lane, before), lane);
    }
    return edges;
}

// The plain way as each pipe's plane would do it: the boxes and the pipes
// before it gathered, sorted and scanned afresh.
std::vector<double> pack_by_rebuilt_first_fit() {
    const auto before = [](const Stretch& a, const Stretch& b) {
        return a.low < b.low || (a.low == b.low && a.high < b.high);
    };
    std::vector<Stretch> laid;
    std::vector<double> edges;
    edges.reserve(kPipes);
    for (const double h : scene().half_widths) {
        std::vector<Stretch> by_low{{-kInfinity, 0.0}, {kLaneWidth, kInfinity}};
        by_low.insert(by_low.end(), scene().obstructions.begin(), scene().obstructions.end());
        by_low.insert(by_low.end(), laid.begin(), laid.end());
        std::sort(by_low.begin(), by_low.end(), before);
        double reach = -kInfinity;
        double edge = kNoLane;
        for (const Stretch& s : by_low) {
            if (s.low > reach && s.low - reach >= 2.0 * h) {
                edge = reach;
                break;
            }
            reach = std::max(reach, s.high);
            if (reach == kInfinity) break;
        }
        edges.push_back(edge);
        if (edge == edge) laid.push_back({edge, edge + 2.0 * h});
    }
    return edges;
}

// All ways must lay every pipe alike before any is timed.
void check_agreement() {
    static const bool checked = [] {
        const std::vector<double> searched = pack_by_lane_search();
        const std::vector<double> fitted = pack_by_first_fit();
        const std::vector<double> rebuilt = pack_by_rebuilt_first_fit();
        int laid = 0;
        for (std::size_t i = 0; i < searched.size(); ++i) {
            const auto alike = [](double a, double b) { return a == b || (a != a && b != b); };
            const bool same = alike(searched[i], fitted[i]) && alike(rebuilt[i], fitted[i]);
            if (!same) {
                std::fprintf(stderr, "pipe %zu: lane edge %f by the lane search, %f by first fit\n", i, searched[i],
                             fitted[i]);
                std::exit(1);
            }
            if (searched[i] == searched[i]) ++laid;
        }
        std::fprintf(stderr, "%d of %d pipes laid on the plane\n", laid, kPipes);
        return true;
    }();
    (void)checked;
}

void LaneSearchPacking(benchmark::State& state) {
    check_agreement();
    for (auto _ : state) benchmark::DoNotOptimize(pack_by_lane_search());
    state.SetItemsProcessed(state.iterations() * kPipes);
}

void FirstFitPacking(benchmark::State& state) {
    check_agreement();
    for (auto _ : state) benchmark::DoNotOptimize(pack_by_first_fit());
    state.SetItemsProcessed(state.iterations() * kPipes);
}

void RebuiltFirstFitPacking(benchmark::State& state) {
    check_agreement();
    for (auto _ : state) benchmark::DoNotOptimize(pack_by_rebuilt_first_fit());
    state.SetItemsProcessed(state.iterations() * kPipes);
}

BENCHMARK(LaneSearchPacking)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstFitPacking)->Unit(benchmark::kMicrosecond);
BENCHMARK(RebuiltFirstFitPacking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
