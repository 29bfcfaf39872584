// A catalogue p-point at the speed its callers need it.
//
// The elbow /EL2 (SR-50, ANGL 45) of a catalogue and a design database made
// as ABC's: PPOINT of its p-point 2 (the set walked to the member, the
// distance R tan(a / 2) and the direction turned by the angle evaluated, the
// parameter cache warm) against the same p-point written by hand. Goal:
// PPOINT under 10 microseconds.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "database/changes/catalogue_ppoints.h"
#include "fuzz/catalogue_database.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_parameters.h"

namespace {

krv::fuzzing::CatalogueModel& bench_elbow() {
    static krv::fuzzing::CatalogueModel model;
    static const bool made = krv::fuzzing::build_catalogue(model);
    if (!made) model = {};
    return model;
}

void BM_PpointOfElbow(benchmark::State& state) {
    const krv::fuzzing::CatalogueModel& model = bench_elbow();
    krv::db_go_to_element(model.elbow);
    krv::PPIHIB(true);
    krv::GTPINI();
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    krv::PPOINT(2, position, direction, bore, connection, 0, status);
    if (status != 0) {
        state.SkipWithError("the elbow's p-point 2 cannot be had");
        return;
    }
    for (auto _ : state) {
        krv::PPOINT(2, position, direction, bore, connection, 0, status);
        benchmark::DoNotOptimize(position.data());
        benchmark::DoNotOptimize(direction.data());
    }
    state.counters["x"] = position[0];
    state.counters["y"] = position[1];
}
BENCHMARK(BM_PpointOfElbow);

void BM_HandPpoint(benchmark::State& state) {
    float radius = 50.8F;
    float angle = 45.0F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(radius);
        benchmark::DoNotOptimize(angle);
        const float distance = radius * std::tan(angle / 114.59156F);
        const float a = angle / 57.29578F;
        const std::array<float, 3> direction{-std::cos(a), std::sin(a), 0.0F};
        const std::array<float, 3> position{distance * direction[0], distance * direction[1], 0.0F};
        benchmark::DoNotOptimize(position.data());
        benchmark::DoNotOptimize(direction.data());
    }
}
BENCHMARK(BM_HandPpoint);

}  // namespace

BENCHMARK_MAIN();
