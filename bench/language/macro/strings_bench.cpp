// STRING values of 5, 40 and 300 characters set and read back as texts,
// beside the same with std::string (a read gives at most 257 characters).
#include <benchmark/benchmark.h>

#include <string>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace {

void SetAndRead(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'q');
    krv::ZEKVariable* variable = krv::zek_current_store().CreateVariable("", "STRING", false);
    std::string read;
    int32_t status = 0;
    for (auto _ : state) {
        variable->setValue(text.c_str());
        variable->value(read, status);
        benchmark::DoNotOptimize(read.data());
    }
    krv::zek_current_store().releaseToken(variable->token());
}

void SetAndReadBaseline(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'q');
    std::string held;
    std::string read;
    for (auto _ : state) {
        held = text.c_str();
        read.assign(held, 0, 257);
        benchmark::DoNotOptimize(read.data());
    }
}

BENCHMARK(SetAndRead)->Arg(5)->Arg(40)->Arg(300);
BENCHMARK(SetAndReadBaseline)->Arg(5)->Arg(40)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
