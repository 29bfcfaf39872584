// Faceting a block and a cylinder of 52, 500 and 5,000 segments, beside
// filling flat arrays with the same vertices, edge pairs and facet loops.
// Items are facets, so the rates compare the cost per facet. Allocations
// are counted: "allocations" is the number one faceting makes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "bench/allocation_counter.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"

namespace {

constexpr double kRadius = 50.0;

// The allocations of one faceting by solid.
void count_allocations(benchmark::State& state, GM_Item& solid) {
    const GM_FacetRequest request;
    // Read after the request is built, so only what calcFacets allocates is counted.
    const int64_t before = bench_allocations::count;
    std::unique_ptr<GM_FacetStructure> facets = solid.calcFacets(request);
    state.counters["allocations"] = static_cast<double>(bench_allocations::count - before);
}

constexpr double kHeight = 100.0;

// The chord tolerance at which a circle of kRadius gets n segments (n a
// multiple of 4 above 8).
double tolerance_for(int32_t n) {
    // Aims between n - 1 and n segments, so rounding cannot move the count. For n = 52 the step is
    // 360 / 51.5 = 6.99 degrees, between 6.92 for 52 segments and 7.06 for 51, and the tolerance
    // is about 0.0930.
    const double step = 2.0 * std::numbers::pi / (n - 0.5);
    return kRadius * (1.0 - std::cos(step / 2.0));
}

// The plain form of a facet structure: coordinates, edge ends and facet
// loops of edge uses with their offsets.
struct FlatFacets {
    std::vector<double> coordinates;
    std::vector<int32_t> edgeEnds;
    // Edge e is written 2e when the loop runs from its first end to its second, and 2e + 1 when it
    // runs backwards.
    std::vector<int32_t> uses;
    std::vector<int32_t> loopStarts;

    void reserve(int32_t facets, int32_t edges, int32_t vertices) {
        coordinates.reserve(3 * static_cast<std::size_t>(vertices));
        edgeEnds.reserve(2 * static_cast<std::size_t>(edges));
        // Two uses per edge, as each edge of a closed solid borders two facets.
        uses.reserve(2 * static_cast<std::size_t>(edges));
        loopStarts.reserve(static_cast<std::size_t>(facets) + 1);
    }
    void vertex(double x, double y, double z) { coordinates.insert(coordinates.end(), {x, y, z}); }
    void edge(int32_t a, int32_t b) { edgeEnds.insert(edgeEnds.end(), {a, b}); }
    // Called before each loop and once more after the last, so that loop i ends where loopStarts[i
    // + 1] says; hence the one extra entry reserved.
    void startLoop() { loopStarts.push_back(static_cast<int32_t>(uses.size())); }
};

// At step k the bottom vertex is 2k and the top one 2k + 1. Edges 0 to n - 1 run round the bottom,
// n to 2n - 1 round the top, and 2n to 3n - 1 go up. The loops rely on this numbering, so the
// order in which edges are added matters.
FlatFacets flat_cylinder(int32_t n) {
    const double h = kHeight / 2.0;
    FlatFacets f;
    f.reserve(n + 2, 3 * n, 2 * n);
    for (int32_t k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / n;
        const double x = kRadius * std::cos(angle);
        const double y = kRadius * std::sin(angle);
        f.vertex(x, y, -h);
        f.vertex(x, y, h);
        if (k > 0) f.edge(2 * k - 2, 2 * k);
    }
    // Closes the bottom circle as edge n - 1, back to vertex 0.
    f.edge(2 * n - 2, 0);
    f.startLoop();
    // The bottom is walked backwards so that its loop turns anticlockwise seen from outside, as
    // the top does going forwards.
    for (int32_t e = n - 1; e >= 0; --e) f.uses.push_back(2 * e + 1);
    f.startLoop();
    for (int32_t k = 0; k < n; ++k) {
        f.edge(2 * k + 1, k == n - 1 ? 1 : 2 * k + 3);
        f.uses.push_back(2 * (n + k));
    }
    for (int32_t k = 0; k < n; ++k) {
        f.edge(2 * k, 2 * k + 1);
        // A side needs the uprights at both its ends, so it is added one step late. For n = 52, k
        // = 1 gives 0, 210, 105, 209: along the bottom, up, back along the top and down.
        if (k > 0) {
            f.startLoop();
            f.uses.insert(f.uses.end(), {2 * (k - 1), 2 * (2 * n + k), 2 * (n + k - 1) + 1, 2 * (2 * n + k - 1) + 1});
        }
    }
    // The last side joins step n - 1 to step 0, so its far upright is edge 2n.
    f.startLoop();
    f.uses.insert(f.uses.end(), {2 * (n - 1), 2 * (2 * n), 2 * (2 * n - 1) + 1, 2 * (3 * n - 1) + 1});
    f.startLoop();
    return f;
}

FlatFacets flat_block() {
    FlatFacets f;
    f.reserve(6, 12, 8);
    // Vertices 0 to 3 are the bottom corners and 4 to 7 those above them.
    for (const double z : {-10.0, 10.0}) {
        f.vertex(-50, -25, z);
        f.vertex(-50, 25, z);
        f.vertex(50, 25, z);
        f.vertex(50, -25, z);
    }
    // Bottom edges first, then the uprights, then the top edges.
    static constexpr int32_t kEnds[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 5},
                                             {2, 6}, {3, 7}, {4, 5}, {5, 6}, {6, 7}, {7, 4}};
    for (const auto& ends : kEnds) f.edge(ends[0], ends[1]);
    // The values 0 to 23 each appear once, so every edge is used once in each direction. The
    // second loop, 7, 14, 22, 9, visits vertices 0, 3, 7, 4.
    static constexpr int32_t kLoops[6][4] = {{0, 2, 4, 6},    {7, 14, 22, 9},  {8, 16, 11, 1},
                                             {17, 23, 21, 19}, {3, 10, 18, 13}, {15, 5, 12, 20}};
    for (const auto& loop : kLoops) {
        f.startLoop();
        f.uses.insert(f.uses.end(), std::begin(loop), std::end(loop));
    }
    f.startLoop();
    return f;
}

void BM_BlockFaceting(benchmark::State& state) {
    GM_Block block(100, 50, 20);
    const GM_FacetRequest request;
    count_allocations(state, block);
    for (auto _ : state) {
        // The structure is freed at the end of each iteration, within the timing.
        std::unique_ptr<GM_FacetStructure> facets = block.calcFacets(request);
        benchmark::DoNotOptimize(facets.get());
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_BlockFaceting);

void BM_BlockFlatArrays(benchmark::State& state) {
    for (auto _ : state) {
        FlatFacets f = flat_block();
        benchmark::DoNotOptimize(f.uses.data());
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_BlockFlatArrays);

void BM_CylinderFaceting(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    GM_Cylinder cylinder(kRadius, kHeight, tolerance_for(n));
    // The item count and the flat arrays both assume n segments, so any other count would make the
    // rates meaningless.
    if (gm_circleSegments(kRadius, cylinder.facetTolerance()) != n) {
        state.SkipWithError("segment count differs");
        return;
    }
    const GM_FacetRequest request;
    count_allocations(state, cylinder);
    for (auto _ : state) {
        std::unique_ptr<GM_FacetStructure> facets = cylinder.calcFacets(request);
        benchmark::DoNotOptimize(facets.get());
    }
    // The n sides and the two ends: 54 facets for n = 52.
    state.SetItemsProcessed(state.iterations() * (n + 2));
}
BENCHMARK(BM_CylinderFaceting)->Arg(52)->Arg(500)->Arg(5000);

void BM_CylinderFlatArrays(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        // The cosines and sines are worked out anew in each iteration, so they are timed too.
        FlatFacets f = flat_cylinder(n);
        benchmark::DoNotOptimize(f.uses.data());
    }
    state.SetItemsProcessed(state.iterations() * (n + 2));
}
BENCHMARK(BM_CylinderFlatArrays)->Arg(52)->Arg(500)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
