// Deleting one named global (ZEKDVT) and making it again among N globals,
// N = 1,000, 10,000 and 100,000: the step must cost the same at every N.
// The second argument 0 runs the name's look-up by value the old way, a walk
// of the whole global name table.
#include <benchmark/benchmark.h>

#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/muvosp/fatal_engine_error.h"

namespace {

std::string name_of(int32_t i) { return "G" + std::to_string(i); }

void make_global(const std::string& name, int32_t i) {
    krv::zek_current_store().CreateVariable(name, "REAL", true)->setReal(static_cast<double>(i));
}

void delete_global(const std::string& name) {
    krv::ZEKDVT(krv::ZEKGTK(name, static_cast<int32_t>(name.size()), true));
}

void DeleteAndMakeAGlobal(benchmark::State& state) {
    const auto globals = static_cast<int32_t>(state.range(0));
    krv::zek_start_engine(krv::FATZEK);
    krv::zek_engine_data().global_names.useValueIndex(state.range(1) != 0);
    const int32_t others = krv::zek_engine_data().global_names.count();
    for (int32_t i = 0; i < globals; ++i) make_global(name_of(i), i);
    int32_t next = 0;
    for (auto _ : state) {
        const std::string name = name_of(next);
        delete_global(name);
        make_global(name, next);
        next = (next + 7919) % globals;
    }
    if (krv::zek_engine_data().global_names.count() != others + globals) state.SkipWithError("a global was lost");
    for (int32_t i = 0; i < globals; ++i) delete_global(name_of(i));
    krv::zek_engine_data().global_names.useValueIndex(true);
}

BENCHMARK(DeleteAndMakeAGlobal)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {1}})
    ->Args({1'000, 0})
    ->Args({10'000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
