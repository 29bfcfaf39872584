// ATOKCU of a 1,000-vertex outline with a fillet on every other vertex,
// beside a plain loop that works out the same tangent points and bulges
// into a std::vector. Goal: within 1.5 times: the memory-area element is
// the only extra, one append per span. CORRL8's first-span table holds 100
// vertices, so the matching runs on a 100-vertex outline of the same kind,
// beside the plain loop of that outline.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/values/mathlib_planar.h"
#include "model/modelling/split/kcurves.h"
#include "system/memory/memory_areas.h"

namespace {

// A regular polygon of n vertices, every other one filleted.
std::vector<float> outline(int n) {
    std::vector<float> loop;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853F * static_cast<float>(i) / static_cast<float>(n);
        loop.insert(loop.end(), {10000.0F * std::cos(a), 10000.0F * std::sin(a), i % 2 == 0 ? 5.0F : 0.0F});
    }
    return loop;
}

struct Elements {
    int32_t area = 0;
    int32_t loop = 0;
    int32_t kcurve = 0;
    explicit Elements(const std::vector<float>& reals) {
        static const bool started = [] {
            krv::HINIT(krv::kestro_default_handler);
            return true;
        }();
        static_cast<void>(started);
        krv::HCRTAR(" ", area);
        krv::HCRTEL(area, 0, 0, loop);
        krv::HCRTEL(area, 0, 0, kcurve);
        krv::HPUTRA(loop, 1, reals, static_cast<int32_t>(reals.size()));
    }
    ~Elements() { krv::HDLTAR(area); }
};

// The same corners as CORNR, by hand, into a vector.
std::vector<float> plain(const std::vector<float>& loop) {
    const auto n = loop.size() / 3;
    std::vector<float> out;
    out.reserve(n * 6);
    for (std::size_t v = 0; v < n; ++v) {
        const std::size_t p = (v + n - 1) % n, q = (v + 1) % n;
        const std::array<float, 2> p0{loop[3 * p], loop[3 * p + 1]}, p1{loop[3 * v], loop[3 * v + 1]},
            p2{loop[3 * q], loop[3 * q + 1]};
        std::array<float, 2> a{}, b{}, c{};
        float bulge = 0;
        krv::CORNR(p0, p1, p2, loop[3 * v + 2], a, bulge, b, c);
        out.insert(out.end(), {a[0], a[1], bulge});
        if (a != b) out.insert(out.end(), {b[0], b[1], 0.0F});
    }
    return out;
}

void KcurveOfTheOutline(benchmark::State& state) {
    Elements e(outline(1000));
    int32_t spans = 0;
    bool coincident = false;
    for (auto _ : state) {
        krv::ATOKCU(e.loop, 1000, e.kcurve, spans, coincident);
        benchmark::DoNotOptimize(spans);
    }
    state.counters["spans"] = spans;
}
BENCHMARK(KcurveOfTheOutline)->Unit(benchmark::kMicrosecond);

void PlainCornersOfTheOutline(benchmark::State& state) {
    const std::vector<float> loop = outline(1000);
    std::size_t spans = 0;
    for (auto _ : state) {
        const std::vector<float> out = plain(loop);
        spans = out.size() / 3;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["spans"] = static_cast<double>(spans);
}
BENCHMARK(PlainCornersOfTheOutline)->Unit(benchmark::kMicrosecond);

void KcurveAndMatching(benchmark::State& state) {
    Elements e(outline(100));
    int32_t spans = 0;
    bool coincident = false;
    std::array<int32_t, krv::kFirstSpanTable> first{};
    int32_t status = 0;
    for (auto _ : state) {
        krv::ATOKCU(e.loop, 100, e.kcurve, spans, coincident);
        krv::CORRL8(e.loop, 100, e.kcurve, spans, first, status);
        benchmark::DoNotOptimize(first.data());
    }
    if (status != 0) state.SkipWithError("the spans did not match");
}
BENCHMARK(KcurveAndMatching)->Unit(benchmark::kMicrosecond);

void PlainCornersOfTheSmallOutline(benchmark::State& state) {
    const std::vector<float> loop = outline(100);
    for (auto _ : state) {
        const std::vector<float> out = plain(loop);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(PlainCornersOfTheSmallOutline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
