// A parameter value answered from the cache (GATPAR hit) against reading the
// same value out of an array. The ring holds ten lists; the one asked for is
// in the last slot, so each lookup scans the whole ring.
// Goal: the cache hit within 10 times the array index.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"

namespace {

constexpr int32_t kType = krv::name_code("ELBO");
constexpr std::array<float, 5> kValues{50.0F, 60.3F, 50.8F, 0.0F, 0.0F};

void fill_ring() {
    krv::GTPINI();
    for (int32_t n = 1; n <= krv::kParameterSlots; ++n) {
        krv::GTSETP(std::array<int32_t, 2>{7, n}, kType, krv::catalogue_names::kParam, kValues, 5);
    }
}

void BM_CachedParameter(benchmark::State& state) {
    fill_ring();
    const std::array<int32_t, 2> element{7, krv::kParameterSlots};
    int32_t index = 0;
    for (auto _ : state) {
        float value = 0.0F;
        int32_t status = 0;
        krv::GATPAR(element, kType, krv::catalogue_names::kParam, 1 + (index++ % 3), value, status);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_CachedParameter);

void BM_ArrayIndex(benchmark::State& state) {
    std::array<float, 5> values = kValues;
    benchmark::DoNotOptimize(values.data());
    int32_t index = 0;
    for (auto _ : state) {
        float value = values[static_cast<std::size_t>(index++ % 3)];
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ArrayIndex);

}  // namespace

BENCHMARK_MAIN();
