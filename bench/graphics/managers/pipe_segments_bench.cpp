// 10,000 span tests (MUVO_PipeBranchSegment::satisfyConstraints) against a
// leg with 200 constraints, the first 200 DN50 valves of a generated branch
// on the sample project ABC, beside a plain check of the same spans against
// the occupied intervals sorted along the leg (std::lower_bound over their
// parameters). Goal: within 4 times the interval check.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace {

using namespace krv::bench::valve_branch;

// The build loop indexes branch.valves with this count unchecked, so it may not exceed the number
// of valves the branch generates.
constexpr int kConstraints = 200;
constexpr int kSpans = 10000;
constexpr double kTolerance = 0.5;

struct SegmentBench {
    std::unique_ptr<krv::MUVO_PipeBranchSegment> leg;
    // Occupied intervals along X, sorted.
    std::vector<std::pair<double, double>> occupied;
    std::vector<std::pair<double, double>> spans;
    double length = 0.0;
    bool ready = false;
};

// Built on the first call and shared by both benchmarks, so they test the same leg and spans and
// the set-up stays outside the timed loops. A failed build is kept too: ready stays false and
// later calls do not retry.
SegmentBench& bench() {
    static SegmentBench made = [] {
        SegmentBench b;
        Branch& branch = krv::bench::valve_branch::branch("krv-segments-bench-", "Bench-segments-1");
        if (!branch.ready) return b;
        const DB_Element element(DB_Ref(branch.branch[0], branch.branch[1]));
        const MUVO_HposElement head(element);
        const MUVO_TposElement tail(element);
        b.leg = std::make_unique<krv::MUVO_PipeBranchSegment>(&head, &tail, 0);
        b.length = b.leg->storedEnd().x();
        for (int i = 0; i < kConstraints; ++i) {
            const MUVO_PipeElement valve(DB_Element(DB_Ref(branch.valves[i][0], branch.valves[i][1])));
            auto* constraint = new krv::MUVO_PipeBranchConstraintSegment(&valve, &valve);
            // interval_check needs the lower x first, and here the stored end supplies it.
            b.occupied.emplace_back(constraint->storedEnd().x(), constraint->storedStart().x());
            b.leg->addConstraint(constraint);
        }
        std::sort(b.occupied.begin(), b.occupied.end());
        // A fixed seed repeats the same spans from run to run, which keeps timings and free counts
        // comparable.
        std::mt19937 random(7);
        // Spans start no further than one kTube past the last interval, so they fall among the
        // constraints and not on a bare rest of the leg.
        const double covered = b.occupied.back().second + kTube;
        std::uniform_real_distribution<double> at(0.0, covered);
        std::uniform_real_distribution<double> span(20.0, 400.0);
        for (int i = 0; i < kSpans; ++i) {
            const double q = at(random);
            b.spans.emplace_back(q, q + span(random));
        }
        b.ready = true;
        return b;
    }();
    return made;
}

// The span [q, r] keeps clear of every interval by more than the tolerance.
bool interval_check(const std::vector<std::pair<double, double>>& occupied, double length, double q, double r) {
    if (q < -kTolerance || r > length + kTolerance) return false;
    // The pair (q, q) finds the first interval starting at or after q. With intervals 100-150 and
    // 300-350, the span 160-299 passes: 300 is above 299.5 here, and 150 is below 159.5 in the
    // last test. Ending at 299.6 it fails, as 300 is within 300.1.
    const auto next = std::lower_bound(occupied.begin(), occupied.end(), std::make_pair(q, q));
    if (next != occupied.end() && next->first <= r + kTolerance) return false;
    // Checking one earlier neighbour is enough only while the intervals do not overlap. The
    // begin() test comes first because std::prev has nothing to step back to there.
    return next == occupied.begin() || std::prev(next)->second < q - kTolerance;
}

void BM_IntervalCheck(benchmark::State& state) {
    SegmentBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    int free = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass over the spans, whatever the
        // iteration count.
        free = 0;
        for (const auto& [q, r] : b.spans) free += interval_check(b.occupied, b.length, q, r) ? 1 : 0;
        benchmark::DoNotOptimize(free);
    }
    state.SetItemsProcessed(state.iterations() * kSpans);
    state.counters["free"] = free;
}
BENCHMARK(BM_IntervalCheck)->Unit(benchmark::kMillisecond);

void BM_SatisfyConstraints(benchmark::State& state) {
    SegmentBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    int free = 0;
    for (auto _ : state) {
        free = 0;
        for (const auto& [q, r] : b.spans) {
            // y and z are zero, so the spans lie on the leg only if it runs along the X axis.
            free += b.leg->satisfyConstraints(D3_Point(q, 0, 0), D3_Point(r, 0, 0)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(free);
    }
    state.SetItemsProcessed(state.iterations() * kSpans);
    state.counters["free"] = free;
}
BENCHMARK(BM_SatisfyConstraints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
