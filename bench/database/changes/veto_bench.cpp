// The cost of asking the running module: a veto test with nothing plugged and
// with a plugged routine, against the plain indirect call of the same routine
// in the same run. A veto is one plug-table look-up and one indirect call, so
// the plugged test should stay within a few nanoseconds of the plain call.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>

#include "database/changes/dbscroutines/veto_tests.h"
#include "database/project/files/db_module_table.h"
#include "module/scmechanism/plug_table.h"

namespace {

using krv::PutVetoRoutine;

int32_t allow_put(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t value,
                  int32_t& scratch) {
    scratch = element[0] + type + attribute + value;
    return -1;
}

constexpr std::array<int32_t, 2> kElement{8193, 42};

void set_up_module() { krv::set_current_module('N'); }

void BM_PlainIndirectCall(benchmark::State& state) {
    PutVetoRoutine<int32_t>* routine = &allow_put;
    benchmark::DoNotOptimize(routine);
    int32_t value = 0;
    for (auto _ : state) {
        int32_t scratch = 0;
        const bool allowed = (routine(kElement, 7, 8, ++value, scratch) & 1) != 0;
        benchmark::DoNotOptimize(allowed);
    }
}
BENCHMARK(BM_PlainIndirectCall);

void BM_VetoWithoutPlug(benchmark::State& state) {
    set_up_module();
    krv::STPLUG(krv::kIntegerPutVetoPlug, krv::PlugValue{});
    int32_t value = 0;
    for (auto _ : state) {
        const bool allowed = krv::LGPTI(kElement, 7, 8, ++value);
        benchmark::DoNotOptimize(allowed);
    }
}
BENCHMARK(BM_VetoWithoutPlug);

void BM_VetoWithPlug(benchmark::State& state) {
    set_up_module();
    krv::STPLUG(krv::kIntegerPutVetoPlug, krv::plug_value(&allow_put));
    int32_t value = 0;
    for (auto _ : state) {
        const bool allowed = krv::LGPTI(kElement, 7, 8, ++value);
        benchmark::DoNotOptimize(allowed);
    }
    krv::STPLUG(krv::kIntegerPutVetoPlug, krv::PlugValue{});
}
BENCHMARK(BM_VetoWithPlug);

}  // namespace

BENCHMARK_MAIN();
