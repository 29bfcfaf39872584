// A position read from text by its constructor, against the same text given
// as a command to a box through the command path: the constructor runs the
// same scanner and position graphs and adds one internal scope and two stack
// operations, so it should stay within 1.3 times the command.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/language/expressions/plant_values.h"
#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/zizoz/value_operands.h"

namespace {

void PositionConstructor(benchmark::State& state) {
    if (!plant_value_model().ready) return state.SkipWithError("the model could not be made");
    {
        const std::array<int32_t, 1> call{bench_text("E 100 N 200 U 300 WRT /Z1")};
        int32_t count = 1;
        int32_t error = 0;
        const bool made = krv::nx_type_name(krv::CXPOS(call, count, error)) == "POSITION";
        krv::zek_current_store().clearTemporaries();
        if (!made) return state.SkipWithError("the text gives no position");
    }
    for (auto _ : state) {
        const std::array<int32_t, 1> call{bench_text("E 100 N 200 U 300 WRT /Z1")};
        int32_t count = 1;
        int32_t error = 0;
        benchmark::DoNotOptimize(krv::CXPOS(call, count, error));
        // The end of the statement's line: its temporaries (the text, the
        // FORMAT, the value) go.
        krv::zek_current_store().clearTemporaries();
    }
}

void PositionCommandAtABox(benchmark::State& state) {
    PlantValueModel& model = plant_value_model();
    if (!model.ready) return state.SkipWithError("the model could not be made");
    krv::db_go_to_element(model.box);
    krv::NEWCE2(model.box, krv::name_code("BOX"));
    if (krv::CIEXEC("AT E 100 N 200 U 300 WRT /Z1") != 0) return state.SkipWithError("the box is not placed");
    for (auto _ : state) benchmark::DoNotOptimize(krv::CIEXEC("AT E 100 N 200 U 300 WRT /Z1"));
    krv::db_go_to_element(model.world);
    krv::NEWCE2(model.world, krv::name_code("WORL"));
}

BENCHMARK(PositionConstructor);
BENCHMARK(PositionCommandAtABox);

}  // namespace

BENCHMARK_MAIN();
