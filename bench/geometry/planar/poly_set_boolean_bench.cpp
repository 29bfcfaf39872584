// Union, intersection and difference of two random star-shaped polygons of
// 1,000 and 100,000 vertices: both polygon sets built, combined with
// tolerance 1e-6 and their regions formed, beside Clipper adding both paths
// and executing with non-zero fill on the same co-ordinates (on its integer
// grid, 2^24 to the unit).
#include <benchmark/benchmark.h>

#include <map>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

#include "geometry/planar/d2_poly_set.h"
#include "tests/geometry/planar/poly_set/clipper_paths.h"
#include "tests/geometry/planar/poly_set/poly_set_fixtures.h"

namespace {

using namespace krv::planar::testing;

struct Operands {
    std::vector<D2_Point> a;
    std::vector<D2_Point> b;
    ClipperLib::Path clip_a;
    ClipperLib::Path clip_b;
};

// The same pair for every run of one size.
const Operands& operands(int n) {
    static std::map<int, Operands> made;
    auto found = made.find(n);
    if (found == made.end()) {
        std::mt19937_64 rng(static_cast<unsigned>(n));
        Operands o;
        // Radii vary by about two steps of arc, so that the sides are about
        // as long as the spacing of the vertices along the outline.
        const double r = 100.0;
        const double band = 2.0 * r * 2.0 * std::numbers::pi / n;
        o.a = star_polygon(rng, n, {0.0, 0.0}, r - band, r, false);
        o.b = star_polygon(rng, n, {20.0, 10.0}, r - band, r, false);
        o.clip_a = clipper_path(o.a);
        o.clip_b = clipper_path(o.b);
        found = made.emplace(n, std::move(o)).first;
    }
    return found->second;
}

void BM_PolySetBoolean(benchmark::State& state) {
    const Operands& o = operands(static_cast<int>(state.range(0)));
    const int op = static_cast<int>(state.range(1));
    for (auto _ : state) {
        D2_PolySet a;
        add_outline(a, o.a);
        D2_PolySet b;
        add_outline(b, o.b);
        a.boolean(b, op, 1e-6);
        benchmark::DoNotOptimize(a.numberOfRegions());
    }
}

void BM_ClipperBoolean(benchmark::State& state) {
    const Operands& o = operands(static_cast<int>(state.range(0)));
    const int op = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(clipper_boolean(o.clip_a, o.clip_b, op).size());
    }
}

// Each case beside its baseline, so that both see the machine in the same
// state. Arguments: vertices per polygon, operation (1 union, 2
// intersection, 3 difference).
const bool registered = [] {
    for (const int n : {1000, 100000}) {
        for (const int op : {1, 2, 3}) {
            benchmark::RegisterBenchmark("BM_PolySetBoolean", BM_PolySetBoolean)->Args({n, op})->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark("BM_ClipperBoolean", BM_ClipperBoolean)->Args({n, op})->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
