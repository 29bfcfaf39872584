// The cost of a timing scope while timing is off, beside the same call
// without one: the scope should add well under a nanosecond.
#include <benchmark/benchmark.h>

#include "geometry/backend/timing_scope.h"

namespace {

[[gnu::noinline]] double plain_call(double x) {
    benchmark::DoNotOptimize(x);
    return x * 1.0000001 + 1.0;
}

[[gnu::noinline]] double scoped_call(double x) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "bench::scoped_call", timing_switches().timing_on);
    benchmark::DoNotOptimize(x);
    return x * 1.0000001 + 1.0;
}

void BM_CallWithoutScope(benchmark::State& state) {
    double x = 1.0;
    for (auto _ : state) x = plain_call(x);
    benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_CallWithoutScope);

void BM_CallWithScopeTimingOff(benchmark::State& state) {
    timing_switches().timing_on = false;
    double x = 1.0;
    for (auto _ : state) x = scoped_call(x);
    benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_CallWithScopeTimingOff);

}  // namespace

BENCHMARK_MAIN();
