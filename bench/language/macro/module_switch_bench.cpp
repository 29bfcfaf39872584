// The engine's section of a module switch for 10,000 globals (REALs,
// STRINGs and ARRAYs of ten REALs, in turn) written through ZEKSAV and read
// back through ZEKRST by a fresh engine; beside it the same values written
// and read as one plain struct array with fwrite and fread, and the same
// with the variables then made in the store from what was read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_switch.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/muvosp/fatal_engine_error.h"
#include "system/files/file_tokens.h"

namespace {

constexpr int32_t kGlobals = 10'000;
constexpr int32_t kArrayElements = 10;

std::string name_of(int32_t i) { return "G" + std::to_string(i); }

// One global as the plain baseline writes it.
struct Saved {
    int32_t token;
    int32_t type;  // 0 REAL, 1 STRING, 2 ARRAY of kArrayElements REALs
    double real;
    char text[32];
    float elements[kArrayElements];
};

std::vector<Saved> saved_globals() {
    std::vector<Saved> values(kGlobals);
    for (int32_t i = 0; i < kGlobals; ++i) {
        Saved& saved = values[static_cast<std::size_t>(i)];
        saved = Saved{i + 1, i % 3, static_cast<double>(i), {}, {}};
        std::snprintf(saved.text, sizeof saved.text, "value G%d", i);
        for (int32_t k = 0; k < kArrayElements; ++k) saved.elements[k] = static_cast<float>(k + 1);
    }
    return values;
}

// The globals made in the current store, by name, type and value.
void make_globals(const std::vector<Saved>& values) {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    for (int32_t i = 0; i < kGlobals; ++i) {
        const Saved& saved = values[static_cast<std::size_t>(i)];
        const std::string name = name_of(i);
        if (saved.type == 0) {
            store.CreateVariable(name, "REAL", true)->setReal(saved.real);
        } else if (saved.type == 1) {
            store.CreateVariable(name, "STRING", true)->setValue(saved.text);
        } else {
            krv::ZEKVariable* array = store.CreateVariable(name, "ARRAY", true);
            for (int32_t k = 1; k <= kArrayElements; ++k) {
                krv::ZEKVariable* element = store.CreateVariable("", "REAL", true);
                element->setReal(saved.elements[k - 1]);
                array->replace(k, element);
            }
        }
    }
}

void drop_globals() {
    for (int32_t i = 0; i < kGlobals; ++i) {
        const std::string name = name_of(i);
        krv::ZEKDVT(krv::ZEKGTK(name, static_cast<int32_t>(name.size()), true));
    }
}

std::string scratch(std::string_view name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()))).string();
}

void ModuleSwitch(benchmark::State& state) {
    krv::fh_configure();
    krv::zek_start_engine(krv::FATZEK);
    const std::string file = scratch("krv_switch_bench_");
    const std::vector<Saved> values = saved_globals();
    for (auto _ : state) {
        state.PauseTiming();
        make_globals(values);
        std::filesystem::remove(file);
        state.ResumeTiming();
        int32_t token = 0;
        krv::FHFIND(file, "NEW,WRITE", "SB", token);
        krv::ZEKSAV(token);
        krv::FHLOSE(token, "KEEP");
        state.PauseTiming();
        // The next module starts without them.
        drop_globals();
        krv::zek_start_engine(krv::FATZEK);
        state.ResumeTiming();
        krv::FHFIND(file, "OLD,READ", "SB", token);
        benchmark::DoNotOptimize(krv::ZEKRST(token));
        krv::FHLOSE(token, "KEEP");
        state.PauseTiming();
        drop_globals();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}

// The plain write and read of the same values; with make, the variables
// then made again in the store from what was read, as the restore must
// make them.
void plain_switch(benchmark::State& state, bool make) {
    krv::fh_configure();
    krv::zek_start_engine(krv::FATZEK);
    const std::string file = scratch(make ? "krv_switch_made_baseline_" : "krv_switch_baseline_");
    const std::vector<Saved> values = saved_globals();
    std::vector<Saved> read(kGlobals);
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(values.data(), sizeof(Saved), values.size(), out);
        std::fclose(out);
        std::FILE* in = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(read.data(), sizeof(Saved), read.size(), in));
        std::fclose(in);
        if (!make) continue;
        make_globals(read);
        state.PauseTiming();
        drop_globals();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}

void ModuleSwitchBaseline(benchmark::State& state) { plain_switch(state, false); }
void ModuleSwitchBaselineMakingTheVariables(benchmark::State& state) { plain_switch(state, true); }

BENCHMARK(ModuleSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(ModuleSwitchBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ModuleSwitchBaselineMakingTheVariables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
