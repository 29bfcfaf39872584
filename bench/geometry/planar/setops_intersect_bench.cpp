// The set-operation library's intersection phase on two zigzag loops of
// 1,000 straight edges each that cross 2,000 times, against a plain all-pairs
// loop of segment-crossing tests on the same coordinates; and the routine
// frame's cost at trace flag 0 on DISTPP against the same arithmetic inline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry/planar/setops/z2q_edge_intersection.h"
#include "geometry/planar/setops/z2q_geometry.h"
#include "geometry/planar/setops/z2q_trace.h"
#include "geometry/planar/setops/z2q_work_area.h"
#include "system/memory/memory_areas.h"
#include "tests/geometry/planar/setops/z2q_tables_builder.h"

namespace {

using krv::testing::Z2QCurve;

constexpr int kEdges = 1000;
// Both long sides of the band cross each zigzag edge once: 999 steep edges and the closing edge
// from (999, 10) to (0, 0) make 1,000, times two. Changing either shape changes this number, which
// both benchmarks check.
constexpr int kCrossings = 2000;

// A zigzag between y = 0 and y = 10, closed by one long edge back to its start.
Z2QCurve zigzag() {
    Z2QCurve points;
    for (int i = 0; i < kEdges; ++i) points.push_back({static_cast<double>(i), i % 2 == 0 ? 0.0 : 10.0});
    return points;
}

// A thin band from y = 3 to y = 7 across the whole zigzag.
Z2QCurve band() {
    Z2QCurve points;
    const int half = kEdges / 2;
    // Each long side has 500 points and so 499 steps, 1001 / 499 or about 2.006 long, running from
    // x = -1 to x = 1000. The short ends thus lie outside the zigzag's 0 to 999 and add no
    // crossings.
    const double step = (kEdges + 1.0) / (half - 1);
    for (int i = 0; i < half; ++i) points.push_back({-1.0 + step * i, 3.0});
    for (int i = 0; i < half; ++i) points.push_back({static_cast<double>(kEdges) - step * i, 7.0});
    return points;
}

// Rebuilds both objects from a reset; the zigzag must come first, as the benchmark takes
// objects[1] to be the band.
void build() {
    krv::RSTGM2();
    krv::testing::append_object({zigzag()});
    krv::testing::append_object({band()});
}

void start_library() {
    static const bool started = [] {
        krv::HINIT(krv::kestro_default_handler);
        krv::INIGM2();
        return true;
    }();
    (void)started;
}

int32_t records() { return (krv::z2q_work_area().lastIntersection + 4) / krv::kIntersectionSize; }

void BM_IntersectionPhase(benchmark::State& state) {
    start_library();
    for (auto _ : state) {
        // The tables are rebuilt for each iteration with the clock stopped, so that only the
        // intersection call is timed and each call meets the same input.
        state.PauseTiming();
        build();
        const int32_t first_b = krv::z2q_work_area().objects[1].firstEdge;
        state.ResumeTiming();
        krv::z2q_intersect_objects(1, first_b);
    }
    // Checks the tables as the last iteration left them.
    if (records() != kCrossings) state.SkipWithError("the phase did not find 2,000 crossings");
    state.counters["crossings"] = records();
}
BENCHMARK(BM_IntersectionPhase)->Unit(benchmark::kMillisecond);

// True when each segment's ends lie on opposite sides of the other's line. A zero counts with the
// negative side, so an end exactly on the line has no case of its own.
bool crosses(const krv::Z2QPoint& a, const krv::Z2QPoint& b, const krv::Z2QPoint& c, const krv::Z2QPoint& d) {
    const auto side = [](const krv::Z2QPoint& p, const krv::Z2QPoint& q, const krv::Z2QPoint& r) {
        // Twice the signed area of the triangle p, q, r: positive when r is to the left of the
        // direction from p to q.
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

void BM_PlainAllPairs(benchmark::State& state) {
    const Z2QCurve a = zigzag(), b = band();
    int count = 0;
    for (auto _ : state) {
        // Reset for each pass, so that the check after the loop sees one pass of 1,000 by 1,000
        // tests and not a running total.
        count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const krv::Z2QPoint& p = a[i];
            const krv::Z2QPoint& q = a[(i + 1) % a.size()];
            for (std::size_t j = 0; j < b.size(); ++j)
                if (crosses(p, q, b[j], b[(j + 1) % b.size()])) ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    if (count != kCrossings) state.SkipWithError("the plain loop did not find 2,000 crossings");
    state.counters["crossings"] = count;
}
BENCHMARK(BM_PlainAllPairs)->Unit(benchmark::kMillisecond);

// Ten million distances with the routine frame, flags at 0.
constexpr int kCalls = 10'000'000;

void BM_FramedDistance(benchmark::State& state) {
    start_library();
    // The work area is shared, so the trace flags are cleared here rather than assumed to be 0.
    krv::z2q_work_area().trace = {};
    for (auto _ : state) {
        double sum = 0.0;
        krv::Z2QPoint p{0.0, 0.0}, q{3.0, 4.0};
        for (int i = 0; i < kCalls; ++i) {
            // Moving q keeps the calls from being the same one repeated. Over ten million steps x
            // goes only from 3 to about 3.01, so the distance stays near 5.
            q.x += 1e-9;
            sum += krv::DISTPP(p, q);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FramedDistance)->Unit(benchmark::kMillisecond);

// The same arithmetic as DISTPP, inline.
double inline_distance(const krv::Z2QPoint& p, const krv::Z2QPoint& q, double g) {
    const double dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
    if (dx <= g) return dy <= g ? 0.0 : dy;
    if (dy <= g) return dx;
    const double m = std::fmax(dx, dy), n = std::fmin(dx, dy), r = n / m;
    return m * std::sqrt(1.0 + r * r);
}

void BM_InlineDistance(benchmark::State& state) {
    const double g = 1e-8;
    for (auto _ : state) {
        double sum = 0.0;
        krv::Z2QPoint p{0.0, 0.0}, q{3.0, 4.0};
        for (int i = 0; i < kCalls; ++i) {
            // The same step as in the framed loop, so both sum the distances of the same points.
            q.x += 1e-9;
            sum += inline_distance(p, q, g);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_InlineDistance)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
