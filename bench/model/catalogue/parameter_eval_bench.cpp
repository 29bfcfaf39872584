// Catalogue values at the speed the p-point callers need them.
//
// The elbow /EL2 (SR-50, ANGL 45) of a catalogue and a design database made
// as ABC's: YPARAM of its p-point 1's distance (operation 2 over PARAM 3 and
// ANGL, the parameter cache warm) against the same R * tan(a / 2) written
// inline. Goal: YPARAM within 50 times the formula.
//
// A parameter value answered from the cache (GATPAR hit) against reading the
// same value out of an array; the ring holds ten lists. Goal: the cache hit
// within 10 times the array index.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "fuzz/catalogue_database.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"

namespace {

constexpr int32_t kType = krv::name_code("ELBO");
constexpr std::array<float, 5> kValues{50.0F, 60.3F, 50.8F, 0.0F, 0.0F};

krv::fuzzing::CatalogueModel& elbow() {
    static krv::fuzzing::CatalogueModel model;
    static const bool made = krv::fuzzing::build_catalogue(model);
    if (!made) model = {};
    return model;
}

void BM_YparamDistance(benchmark::State& state) {
    const krv::fuzzing::CatalogueModel& model = elbow();
    krv::db_go_to_element(model.elbow);
    int32_t status = -1;
    krv::CGOCAT(model.spec, 0, status);
    krv::GATGOP(kType, 1, status);
    if (status != 0) {
        state.SkipWithError("the elbow's p-point 1 cannot be reached");
        return;
    }
    krv::PPIHIB(true);
    krv::GTPINI();
    float value = krv::YPARAM(krv::name_code("PDIS"));
    for (auto _ : state) {
        value = krv::YPARAM(krv::name_code("PDIS"));
        benchmark::DoNotOptimize(value);
    }
    state.counters["distance"] = value;
}
BENCHMARK(BM_YparamDistance);

void BM_InlineDistance(benchmark::State& state) {
    float radius = 50.8F;
    float angle = 45.0F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(angle);
        float value = radius * std::tan(angle / 114.59156F);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_InlineDistance);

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
