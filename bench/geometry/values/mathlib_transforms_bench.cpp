// TRAVEC and CONCAT ten million times each with every trace flag at 0, beside
// the same single-precision arithmetic written inline at the call site. Two
// forms of each: a chain, where every step feeds the next (a point walked
// through a transform, a transform composed onto itself), and independent
// values read from and written to arrays, where nothing waits for the
// previous result and any cost of the call or the trace test shows in full.
//
// The chains hand only copies of their values to the optimiser's barriers:
// a value whose own address escapes is kept in memory across the trace
// test's (never taken) calls, and the chain would then time a store and a
// reload rather than the routine.
#include <benchmark/benchmark.h>

#include <array>

#include "geometry/values/mathlib_transforms.h"

namespace {

constexpr int kCalls = 10'000'000;
constexpr int kValues = 1000;  // per pass over the arrays
constexpr int kPasses = kCalls / kValues;

using Tram = std::array<float, 12>;
using Point = std::array<float, 3>;

// A turn of about one degree about Z and a small shift: repeated, it keeps
// points and transforms bounded.
constexpr Tram kStep{0.99984770F, 0.01745241F, 0.0F, -0.01745241F, 0.99984770F, 0.0F, 0.0F, 0.0F, 1.0F,
                     0.001F,      -0.002F,     0.0005F};

template <typename Value>
Value opaque(Value v) {
    benchmark::DoNotOptimize(v);
    return v;
}

void travec_inline(Point& c, const Tram& t, const Point& p) {
    const Point q = p;
    c[0] = t[0] * q[0] + t[3] * q[1] + t[6] * q[2] + t[9];
    c[1] = t[1] * q[0] + t[4] * q[1] + t[7] * q[2] + t[10];
    c[2] = t[2] * q[0] + t[5] * q[1] + t[8] * q[2] + t[11];
}

void concat_inline(Tram& c, const Tram& a, const Tram& b_in) {
    const Tram b = b_in;
    c[0] = a[0] * b[0] + a[3] * b[1] + a[6] * b[2];
    c[1] = a[1] * b[0] + a[4] * b[1] + a[7] * b[2];
    c[2] = a[2] * b[0] + a[5] * b[1] + a[8] * b[2];
    c[3] = a[0] * b[3] + a[3] * b[4] + a[6] * b[5];
    c[4] = a[1] * b[3] + a[4] * b[4] + a[7] * b[5];
    c[5] = a[2] * b[3] + a[5] * b[4] + a[8] * b[5];
    c[6] = a[0] * b[6] + a[3] * b[7] + a[6] * b[8];
    c[7] = a[1] * b[6] + a[4] * b[7] + a[7] * b[8];
    c[8] = a[2] * b[6] + a[5] * b[7] + a[8] * b[8];
    c[9] = a[0] * b[9] + a[3] * b[10] + a[6] * b[11] + a[9];
    c[10] = a[1] * b[9] + a[4] * b[10] + a[7] * b[11] + a[10];
    c[11] = a[2] * b[9] + a[5] * b[10] + a[8] * b[11] + a[11];
}

std::array<Point, kValues> spread_points() {
    std::array<Point, kValues> points{};
    for (int i = 0; i < kValues; ++i) {
        points[i] = {static_cast<float>(i), static_cast<float>(i % 7), 0.5F * static_cast<float>(i % 13)};
    }
    return points;
}

std::array<Tram, kValues> spread_transforms() {
    std::array<Tram, kValues> transforms{};
    for (int i = 0; i < kValues; ++i) {
        transforms[i] = kStep;
        transforms[i][9] = static_cast<float>(i);
        transforms[i][0] -= 1e-4F * static_cast<float>(i % 5);
    }
    return transforms;
}

void TravecChainRoutine(benchmark::State& state) {
    for (auto _ : state) {
        Point p = opaque(Point{1.0F, 2.0F, 3.0F});
        for (int i = 0; i < kCalls; ++i) krv::TRAVEC(p, kStep, p);
        opaque(p);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void TravecChainInline(benchmark::State& state) {
    for (auto _ : state) {
        Point p = opaque(Point{1.0F, 2.0F, 3.0F});
        for (int i = 0; i < kCalls; ++i) travec_inline(p, kStep, p);
        opaque(p);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void TravecArrayRoutine(benchmark::State& state) {
    const std::array<Point, kValues> in = spread_points();
    std::array<Point, kValues> out{};
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < kValues; ++i) krv::TRAVEC(out[i], kStep, in[i]);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void TravecArrayInline(benchmark::State& state) {
    const std::array<Point, kValues> in = spread_points();
    std::array<Point, kValues> out{};
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < kValues; ++i) travec_inline(out[i], kStep, in[i]);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void ConcatChainRoutine(benchmark::State& state) {
    for (auto _ : state) {
        Tram c = opaque(kStep);
        for (int i = 0; i < kCalls; ++i) krv::CONCAT(c, kStep, c);
        opaque(c);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void ConcatChainInline(benchmark::State& state) {
    for (auto _ : state) {
        Tram c = opaque(kStep);
        for (int i = 0; i < kCalls; ++i) concat_inline(c, kStep, c);
        opaque(c);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void ConcatArrayRoutine(benchmark::State& state) {
    const std::array<Tram, kValues> in = spread_transforms();
    std::array<Tram, kValues> out{};
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < kValues; ++i) krv::CONCAT(out[i], kStep, in[i]);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void ConcatArrayInline(benchmark::State& state) {
    const std::array<Tram, kValues> in = spread_transforms();
    std::array<Tram, kValues> out{};
    for (auto _ : state) {
        for (int pass = 0; pass < kPasses; ++pass) {
            for (int i = 0; i < kValues; ++i) concat_inline(out[i], kStep, in[i]);
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}

BENCHMARK(TravecChainRoutine)->Unit(benchmark::kMillisecond);
BENCHMARK(TravecChainInline)->Unit(benchmark::kMillisecond);
BENCHMARK(TravecArrayRoutine)->Unit(benchmark::kMillisecond);
BENCHMARK(TravecArrayInline)->Unit(benchmark::kMillisecond);
BENCHMARK(ConcatChainRoutine)->Unit(benchmark::kMillisecond);
BENCHMARK(ConcatChainInline)->Unit(benchmark::kMillisecond);
BENCHMARK(ConcatArrayRoutine)->Unit(benchmark::kMillisecond);
BENCHMARK(ConcatArrayInline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
