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

void make_globals() {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    for (int32_t i = 0; i < kGlobals; ++i) {
        const std::string name = name_of(i);
        if (i % 3 == 0) {
            store.CreateVariable(name, "REAL", true)->setReal(i);
        } else if (i % 3 == 1) {
            store.CreateVariable(name, "STRING", true)->setValue("value " + name);
        } else {
            krv::ZEKVariable* array = store.CreateVariable(name, "ARRAY", true);
            for (int32_t k = 1; k <= kArrayElements; ++k) {
                krv::ZEKVariable* element = store.CreateVariable("", "REAL", true);
                element->setReal(k);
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
    for (auto _ : state) {
        state.PauseTiming();
        make_globals();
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

struct Saved {
    int32_t token;
    int32_t type;
    double real;
    char text[32];
    float elements[kArrayElements];
};

void ModuleSwitchBaseline(benchmark::State& state) {
    const std::string file = scratch("krv_switch_baseline_");
    std::vector<Saved> values(kGlobals);
    for (int32_t i = 0; i < kGlobals; ++i) {
        Saved& saved = values[static_cast<std::size_t>(i)];
        saved = Saved{i + 1, i % 3, static_cast<double>(i), {}, {}};
        std::snprintf(saved.text, sizeof saved.text, "value G%d", i);
    }
    std::vector<Saved> read(kGlobals);
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(values.data(), sizeof(Saved), values.size(), out);
        std::fclose(out);
        std::FILE* in = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(read.data(), sizeof(Saved), read.size(), in));
        std::fclose(in);
    }
    std::filesystem::remove(file);
}

// The same write and read, the variables then made again in the store from
// what was read, by name, type and value, as the restore must make them.
void ModuleSwitchBaselineMakingTheVariables(benchmark::State& state) {
    krv::fh_configure();
    krv::zek_start_engine(krv::FATZEK);
    const std::string file = scratch("krv_switch_made_baseline_");
    std::vector<Saved> values(kGlobals);
    for (int32_t i = 0; i < kGlobals; ++i) {
        Saved& saved = values[static_cast<std::size_t>(i)];
        saved = Saved{i + 1, i % 3, static_cast<double>(i), {}, {}};
        std::snprintf(saved.text, sizeof saved.text, "value G%d", i);
        for (int32_t k = 0; k < kArrayElements; ++k) saved.elements[k] = static_cast<float>(k + 1);
    }
    std::vector<Saved> read(kGlobals);
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        std::fwrite(values.data(), sizeof(Saved), values.size(), out);
        std::fclose(out);
        std::FILE* in = std::fopen(file.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(read.data(), sizeof(Saved), read.size(), in));
        std::fclose(in);
        krv::ZEKLocalVariableStore& store = krv::zek_current_store();
        for (int32_t i = 0; i < kGlobals; ++i) {
            const Saved& saved = read[static_cast<std::size_t>(i)];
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
        state.PauseTiming();
        drop_globals();
        state.ResumeTiming();
    }
    std::filesystem::remove(file);
}

BENCHMARK(ModuleSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(ModuleSwitchBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ModuleSwitchBaselineMakingTheVariables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
