// The routine layer's entries on a temporary REAL: made (ZEKCV of an unnamed
// REAL), set, read and deleted by token, in a started engine. Beside it the
// same cycle on the store itself; the entries may cost at most 1.5 times it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"

namespace {

void start_engine() {
    static const bool ready = [] {
        krv::fh_configure();
        krv::RIOSET();
        krv::zek_start_engine(nullptr);
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void EntriesCycle(benchmark::State& state) {
    start_engine();
    for (auto _ : state) {
        const int32_t token = krv::ZEKCV(" ", 1, "REAL", 4, false);
        krv::ZEKSRV(token, 1.5);
        double value = 0;
        krv::ZEKGRV(token, value);
        benchmark::DoNotOptimize(value);
        krv::ZEKDVT(token);
    }
}

void StoreCycle(benchmark::State& state) {
    start_engine();
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        const int32_t token = store.CreateVariable("", "REAL", false)->token();
        store.setRealValue(token, true, 1.5);
        double value = 0;
        store.getRealValue(token, value);
        benchmark::DoNotOptimize(value);
        store.releaseToken(token);
    }
}

BENCHMARK(EntriesCycle);
BENCHMARK(StoreCycle);

}  // namespace

BENCHMARK_MAIN();
