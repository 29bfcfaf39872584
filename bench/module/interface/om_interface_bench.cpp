// A REAL set and read back through the object-model C interface, against the
// same pair through the engine's own entries; both on one variable of a
// fresh engine.
#include <benchmark/benchmark.h>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/object_values.h"
#include "module/om_interface.h"

namespace {

int real_variable() {
    static const int token = [] {
        krv::zek_current_store().defineBuiltInTypes(nullptr);
        return OMCreateObject("OMBENCH", "REAL", 1);
    }();
    return token;
}

void BM_InterfacePair(benchmark::State& state) {
    const int token = real_variable();
    double value = 0;
    double sum = 0;
    for (auto _ : state) {
        OMSetReal(token, sum);
        OMGetReal(token, &value);
        sum = value + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_InterfacePair);

void BM_EnginePair(benchmark::State& state) {
    const int token = real_variable();
    double value = 0;
    double sum = 0;
    for (auto _ : state) {
        krv::zek_set_real(token, sum);
        krv::zek_get_real(token, value);
        sum = value + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EnginePair);

}  // namespace

BENCHMARK_MAIN();
