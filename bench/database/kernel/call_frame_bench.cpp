// The call frame's cost per kernel call with no error pending and interface
// tracing off (trace test, pending-error test, ring step with the fetch of the
// current element, error test), beside a direct call of the same function.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "database/kernel/interface/call_frame.h"
#include "database/kernel/interface/operation_names.h"

namespace {

constexpr int32_t kGetInteger = krv::db_operation_index("DGETI");

int32_t attribute_value = 0;

// A kernel function that succeeds: reads one word.
[[gnu::noinline]] void kernel_get_integer(int32_t code, int32_t& value) {
    value = code + attribute_value;
    benchmark::ClobberMemory();
}

// A wrapper that only passes the call on: the cost of the wrapper's own call.
[[gnu::noinline]] void plain_get_integer(int32_t code, int32_t& value) {
    kernel_get_integer(code, value);
}

// A wrapper that fetches the current element and passes the call on: what
// the frame costs beyond its own bookkeeping, since every call records the
// element.
[[gnu::noinline]] void fetching_get_integer(int32_t code, int32_t& value) {
    std::array<int32_t, 2> element;
    krv::db4_get_ce_extref(element);
    benchmark::DoNotOptimize(element);
    kernel_get_integer(code, value);
}

// A wrapper as the routine layer's are written.
[[gnu::noinline]] void wrapped_get_integer(int32_t code, int32_t& value) {
    krv::db_call_frame(kGetInteger, [&] { kernel_get_integer(code, value); });
}

void DirectCall(benchmark::State& state) {
    int32_t value = 0;
    for (auto _ : state) {
        kernel_get_integer(7, value);
        benchmark::DoNotOptimize(value);
    }
}

void PlainWrapper(benchmark::State& state) {
    int32_t value = 0;
    for (auto _ : state) {
        plain_get_integer(7, value);
        benchmark::DoNotOptimize(value);
    }
}

void WrapperFetchingTheElement(benchmark::State& state) {
    int32_t value = 0;
    for (auto _ : state) {
        fetching_get_integer(7, value);
        benchmark::DoNotOptimize(value);
    }
}

void ThroughCallFrame(benchmark::State& state) {
    int32_t value = 0;
    for (auto _ : state) {
        wrapped_get_integer(7, value);
        benchmark::DoNotOptimize(value);
    }
}

BENCHMARK(DirectCall);
BENCHMARK(PlainWrapper);
BENCHMARK(WrapperFetchingTheElement);
BENCHMARK(ThroughCallFrame);

}  // namespace

BENCHMARK_MAIN();
