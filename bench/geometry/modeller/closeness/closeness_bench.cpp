// closeTo of two spheres of radius 50 faceted at tolerance 0.1 (1,352
// facets each), once 1.8 apart (found within a clearance of 5) and once 13.1
// apart with overlapping boxes (nothing found), beside a search of every
// vertex, edge and facet pair with the same predicates. The boxes found are
// checked to be the same before anything is timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "tests/geometry/modeller/closeness_brute_force.h"

namespace {

constexpr double kRadius = 50.0;
constexpr double kFacetTolerance = 0.1;
constexpr int32_t kSphereFacets = 1352;
constexpr double kClearance = 5.0;

GM_Facets faceted_sphere(const D3_Vector& centre) {
    GM_Sphere sphere(kRadius, kFacetTolerance);
    std::unique_ptr<GM_Facets> facets = sphere.makeFacets(GM_FacetRequest{});
    if (facets == nullptr || facets->numberOfFacets() != kSphereFacets) {
        std::cerr << "the sphere is not faceted as expected\n";
        std::abort();
    }
    facets->transform(D3_Transform(D3_Matrix(), centre));
    return std::move(*facets);
}

struct Pair {
    GM_Facets a;
    GM_Facets b;
};

Pair spheres_apart(double dx, double dy) {
    return {faceted_sphere(D3_Vector(0, 0, 0)), faceted_sphere(D3_Vector(dx, dy, 0))};
}

bool same_box(const D3_Limits& p, const D3_Limits& q) {
    if (p.isEmpty() || q.isEmpty()) return p.isEmpty() == q.isEmpty();
    return p.minCorner() == q.minCorner() && p.maxCorner() == q.maxCorner();
}

// Both searches must agree, and the near pair must be found, before any
// figure means anything.
void check(Pair& pair, bool found) {
    const D3_Limits indexed = pair.a.closeTo(pair.b, kClearance, false);
    const D3_Limits every = gm_testing::brute_force_surface_close(pair.a, pair.b, kClearance);
    if (!same_box(indexed, every) || indexed.isEmpty() == found) {
        std::cerr << "closeness searches disagree: " << indexed << " and " << every << "\n";
        std::abort();
    }
}

// Times search on the pair whose centres are state.range(0) apart in x and
// in y.
template <class Search>
void time_search(benchmark::State& state, Search search) {
    const double offset = static_cast<double>(state.range(0));
    Pair pair = spheres_apart(offset, offset);
    check(pair, offset < 75);
    for (auto _ : state) benchmark::DoNotOptimize(search(pair));
    state.SetItemsProcessed(state.iterations());
}

void BM_CloseTo(benchmark::State& state) {
    time_search(state, [](Pair& p) { return p.a.closeTo(p.b, kClearance, false); });
}

void BM_SurfaceCloseTo(benchmark::State& state) {
    time_search(state, [](Pair& p) { return p.a.surfaceCloseTo(p.b, kClearance, false); });
}

void BM_EveryPair(benchmark::State& state) {
    time_search(state, [](Pair& p) { return gm_testing::brute_force_surface_close(p.a, p.b, kClearance); });
}

}  // namespace

BENCHMARK(BM_CloseTo)->Arg(72)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfaceCloseTo)->Arg(72)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPair)->Arg(72)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
