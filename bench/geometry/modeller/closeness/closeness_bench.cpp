// closeTo of two faceted spheres of radius 50 (52 segments round, 1,352
// facets each), once 1.8 apart (found within a clearance of 5) and once 13.1
// apart with overlapping boxes (nothing found), beside a search of every
// vertex, edge and facet pair with the same predicates. The boxes found are
// checked to be the same before anything is timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "geometry/modeller/gm_facets.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"
#include "tests/geometry/modeller/closeness_brute_force.h"

namespace {

constexpr double kRadius = 50.0;
constexpr int32_t kAround = 52;
constexpr int32_t kBands = 26;
constexpr double kClearance = 5.0;

// A sphere as the faceting of primitives lays it out: a ring of kAround
// vertices at each band boundary, one vertex at each pole, quadrilaterals
// between rings and triangles at the poles, loops anticlockwise seen from
// outside.
GM_Facets faceted_sphere(const D3_Vector& centre) {
    GM_Facets s;
    const int32_t rings = kBands - 1;
    const int32_t south = s.addVertex(centre.asPoint() + D3_Vector(0, 0, -kRadius));
    for (int32_t j = 1; j <= rings; ++j) {
        const double theta = std::numbers::pi * j / kBands;
        for (int32_t k = 0; k < kAround; ++k) {
            const double phi = 2.0 * std::numbers::pi * k / kAround;
            s.addVertex(centre.asPoint() + D3_Vector(kRadius * std::sin(theta) * std::cos(phi),
                                                     kRadius * std::sin(theta) * std::sin(phi),
                                                     -kRadius * std::cos(theta)));
        }
    }
    const int32_t north = s.addVertex(centre.asPoint() + D3_Vector(0, 0, kRadius));
    const auto at = [](int32_t j, int32_t k) { return 1 + (j - 1) * kAround + (k % kAround); };
    std::map<std::pair<int32_t, int32_t>, int32_t> edges;
    const auto edge = [&](int32_t a, int32_t b) {
        edges[{a, b}] = s.addEdge(a, b, 0, gm_edge_invisible);
    };
    for (int32_t j = 1; j <= rings; ++j) {
        for (int32_t k = 0; k < kAround; ++k) edge(at(j, k), at(j, k + 1));
    }
    for (int32_t k = 0; k < kAround; ++k) {
        edge(south, at(1, k));
        for (int32_t j = 1; j < rings; ++j) edge(at(j, k), at(j + 1, k));
        edge(at(rings, k), north);
    }
    const auto use = [&](int32_t from, int32_t to) {
        const auto forward = edges.find({from, to});
        if (forward != edges.end()) return gm_edge_use(forward->second, 0);
        return gm_edge_use(edges.at({to, from}), 1);
    };
    for (int32_t k = 0; k < kAround; ++k) {
        s.addFacet({use(south, at(1, k + 1)), use(at(1, k + 1), at(1, k)), use(at(1, k), south)}, 1);
        for (int32_t j = 1; j < rings; ++j) {
            s.addFacet({use(at(j, k), at(j, k + 1)), use(at(j, k + 1), at(j + 1, k + 1)),
                        use(at(j + 1, k + 1), at(j + 1, k)), use(at(j + 1, k), at(j, k))},
                       1);
        }
        s.addFacet({use(at(rings, k), at(rings, k + 1)), use(at(rings, k + 1), north), use(north, at(rings, k))}, 1);
    }
    return s;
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
