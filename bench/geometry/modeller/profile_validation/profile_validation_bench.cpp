// Validating a closed profile of one arc span (a half circle on a chord of
// the given length, closed by the chord) at facet tolerance 1e-6, which
// facets the arc finely and tests the outline for self-intersection. The
// chords run from 1,000 to the length whose outline has as many points as
// the facet budget allows facets. Beside it, the self-intersection search
// alone on the same outline, and the test of every segment pair (the search
// as it was) at the sizes where that finishes in seconds; the answers are
// checked to agree first.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/values/d2_polygon.h"
#include "tests/geometry/modeller/budget_half_circle.h"
#include "tests/geometry/values/poly_line_pairwise.h"

namespace {

constexpr double kTolerance = 1e-6;

int64_t budget_chord() { return gm_testing::budget_half_circle_chord(kTolerance); }

GM_Profile& half_circle(const benchmark::State& state) {
    auto* profile = gm_make<GM_Profile>(D2_Point(0, 0), 1, kTolerance);
    profile->addSpan(1.0, D2_Point(static_cast<double>(state.range(0)), 0));
    profile->close(0.0);
    return *profile;
}

D2_PolyLine outline_of(GM_Profile& profile) {
    D2_Polygon polygon;
    std::vector<int32_t> marks;
    profile.polygon(polygon, marks);
    D2_PolyLine line(polygon.numberOfSides() + 1);
    for (int i = 0; i <= polygon.numberOfSides(); ++i) line.addPoint(std::make_unique<D2_Point>(polygon.vertex(i)));
    return line;
}

D2_PolyLine half_circle_outline(const benchmark::State& state) {
    GM_Profile& profile = half_circle(state);
    D2_PolyLine line = outline_of(profile);
    gm_destroy(&profile);
    return line;
}

void BM_Validate(benchmark::State& state) {
    GM_Profile& profile = half_circle(state);
    profile.validate();
    if (profile.stateWord() != GM_Profile::kStateClosed || outline_of(profile).numberOfPoints() < 1000) {
        std::cerr << "the half circle is not a closed profile outlined as finely as its tolerance asks\n";
        std::abort();
    }
    for (auto _ : state) {
        profile.validate();
        benchmark::DoNotOptimize(profile.stateWord());
    }
    state.counters["points"] = outline_of(profile).numberOfPoints();
    gm_destroy(&profile);
}

void BM_Search(benchmark::State& state) {
    const D2_PolyLine line = half_circle_outline(state);
    for (auto _ : state) benchmark::DoNotOptimize(line.selfIntersects());
    state.counters["points"] = line.numberOfPoints();
}

void BM_EveryPair(benchmark::State& state) {
    const D2_PolyLine line = half_circle_outline(state);
    if (gm_testing::pairwise_self_intersects(line) || line.selfIntersects()) {
        std::cerr << "the half circle's outline is taken to meet itself\n";
        std::abort();
    }
    for (auto _ : state) benchmark::DoNotOptimize(gm_testing::pairwise_self_intersects(line));
    state.counters["points"] = line.numberOfPoints();
}

}  // namespace

BENCHMARK(BM_Validate)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Arg(budget_chord())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search)->Arg(100'000)->Arg(budget_chord())->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPair)->Arg(1'000)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
