// The engine's section of a module switch for 10,000 globals (REALs,
// STRINGs and ARRAYs of ten REALs, in turn) written through ZEKSAV and read
// back through ZEKRST by a fresh engine; beside it the same values written
// and read as one plain struct array with fwrite and fread, the same with
// the variables then made in the store from what was read, and the same
// again with the values taken from the store as the save must take them
// (a walk of the global token table and of the names) and the variables
// linked by their saved tokens as the restore must link them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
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

// One variable of the store as a plain save takes it, by its token.
struct Walked {
    int32_t token;
    int32_t type;  // the type code
    double real;
    char text[32];
};
struct WalkedLink {
    int32_t array;  // tokens
    int32_t index;
    int32_t element;
};
struct WalkedName {
    char name[16];
    int32_t token;
};

template <typename T>
void write_all(std::FILE* out, const std::vector<T>& items) {
    const auto n = static_cast<int32_t>(items.size());
    std::fwrite(&n, sizeof n, 1, out);
    std::fwrite(items.data(), sizeof(T), items.size(), out);
}

template <typename T>
void read_all(std::FILE* in, std::vector<T>& items) {
    int32_t n = 0;
    if (std::fread(&n, sizeof n, 1, in) != 1) n = 0;
    items.resize(static_cast<std::size_t>(n));
    benchmark::DoNotOptimize(std::fread(items.data(), sizeof(T), items.size(), in));
}

// The save's share: every variable of the global token table with its
// value, the elements of each array by token and the names by token.
void walk_store(std::vector<Walked>& variables, std::vector<WalkedLink>& links, std::vector<WalkedName>& names) {
    const krv::ZekEngineData& engine = krv::zek_engine_data();
    variables.clear();
    links.clear();
    names.clear();
    std::vector<krv::ZEKVariable*> all;
    engine.global_tokens.tableOrder(all);
    std::vector<std::pair<int32_t, krv::ZEKVariable*>> entries;
    for (const krv::ZEKVariable* variable : all) {
        Walked& walked = variables.emplace_back(Walked{variable->token(), variable->typeCode(), 0.0, {}});
        if (walked.type == krv::zek_type::real) walked.real = variable->realValue();
        if (walked.type == krv::zek_type::string) {
            const std::string text = variable->stringValue();
            std::snprintf(walked.text, sizeof walked.text, "%s", text.c_str());
        }
        if (walked.type == krv::zek_type::array) {
            variable->elements().tableOrder(entries);
            for (const auto& [index, element] : entries) links.push_back({walked.token, index, element->token()});
        }
    }
    krv::StringToPtrHashIterator walk(engine.global_names);
    std::string_view name;
    krv::ZEKVariable* variable = nullptr;
    while (walk.next(name, variable)) {
        WalkedName& walked = names.emplace_back(WalkedName{{}, variable->token()});
        std::memcpy(walked.name, name.data(), std::min(name.size(), sizeof walked.name - 1));
    }
}

// The restore's share: each variable made from what was read, named as the
// names say, and each element linked to its array through the saved tokens.
void make_walked(const std::vector<Walked>& variables, const std::vector<WalkedLink>& links,
                 const std::vector<WalkedName>& names) {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    std::unordered_map<int32_t, std::string_view> name_of_token;
    name_of_token.reserve(names.size());
    for (const WalkedName& name : names) name_of_token.emplace(name.token, name.name);
    std::unordered_map<int32_t, krv::ZEKVariable*> made;
    made.reserve(variables.size());
    static constexpr std::string_view kTypes[] = {"UNTYPED", "REAL", "STRING", "BOOLEAN", "ARRAY"};
    for (const Walked& walked : variables) {
        // The engine's own objects (ZEK, MESSAGEFILE) are there already.
        if (walked.type > krv::zek_type::array) continue;
        const auto named = name_of_token.find(walked.token);
        const std::string_view name = named != name_of_token.end() ? named->second : std::string_view();
        krv::ZEKVariable* variable = store.CreateVariable(name, kTypes[walked.type], true);
        if (walked.type == krv::zek_type::real) variable->setReal(walked.real);
        if (walked.type == krv::zek_type::string) variable->setValue(walked.text);
        made.emplace(walked.token, variable);
    }
    for (const WalkedLink& link : links) made.at(link.array)->replace(link.index, made.at(link.element));
}

// The store walked into plain arrays, written and read with fwrite and
// fread, and the variables made and linked from them.
void ModuleSwitchBaselineWalkingAndLinking(benchmark::State& state) {
    krv::fh_configure();
    krv::zek_start_engine(krv::FATZEK);
    const std::string file = scratch("krv_switch_walked_baseline_");
    const std::vector<Saved> values = saved_globals();
    std::vector<Walked> variables;
    std::vector<WalkedLink> links;
    std::vector<WalkedName> names;
    for (auto _ : state) {
        state.PauseTiming();
        make_globals(values);
        state.ResumeTiming();
        walk_store(variables, links, names);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        write_all(out, variables);
        write_all(out, links);
        write_all(out, names);
        std::fclose(out);
        state.PauseTiming();
        drop_globals();
        state.ResumeTiming();
        std::FILE* in = std::fopen(file.c_str(), "rb");
        read_all(in, variables);
        read_all(in, links);
        read_all(in, names);
        std::fclose(in);
        make_walked(variables, links, names);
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
BENCHMARK(ModuleSwitchBaselineWalkingAndLinking)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
