// The trace test with every flag at 0, per routine call (entry and exit),
// beside a call of an empty routine: routine-layer routines test their source
// directory's flag, object-layer entries their channel's flag in the registered
// copy.
#include <benchmark/benchmark.h>

#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/routine_trace.h"

namespace {

[[gnu::noinline]] void empty_routine() { benchmark::ClobberMemory(); }

[[gnu::noinline]] void traced_routine() {
    const krv::RoutineTrace<krv::kMessageRoutinesFlag> trace("meslib/MOLMES");
    benchmark::ClobberMemory();
}

[[gnu::noinline]] void traced_object_routine() {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::open");
    benchmark::ClobberMemory();
}

void EmptyCall(benchmark::State& state) {
    for (auto _ : state) empty_routine();
}

void RoutineTraceFlagClear(benchmark::State& state) {
    for (auto _ : state) traced_routine();
}

void ObjectEntryFlagClear(benchmark::State& state) {
    for (auto _ : state) traced_object_routine();
}

BENCHMARK(EmptyCall);
BENCHMARK(RoutineTraceFlagClear);
BENCHMARK(ObjectEntryFlagClear);

}  // namespace

BENCHMARK_MAIN();
