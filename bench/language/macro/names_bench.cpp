// Lookups by name among 1,000 globals and 100 locals of the current store,
// beside a map of names.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace {

using krv::ZEKVariable;

struct Names {
    std::vector<std::string> globals;
    std::vector<std::string> locals;
};

const Names& names() {
    // The static runs this block once, on the first call, so the 1,100 variables are created a
    // single time although both benchmarks call names() and the library may run each benchmark
    // function more than once.
    static const Names made = [] {
        Names n;
        for (int i = 0; i < 1000; ++i) n.globals.push_back("GLOBAL_VARIABLE_" + std::to_string(i));
        for (int i = 0; i < 100; ++i) n.locals.push_back("LOCAL" + std::to_string(i));
        krv::ZEKLocalVariableStore& store = krv::zek_current_store();
        for (const std::string& name : n.globals) store.CreateVariable(name, "REAL", true);
        for (const std::string& name : n.locals) store.CreateVariable(name, "REAL", false);
        return n;
    }();
    return made;
}

void NameLookup(benchmark::State& state) {
    // Called before the timed loop, so that filling the store is not measured.
    const Names& n = names();
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    std::size_t i = 0;
    for (auto _ : state) {
        // The counter wraps separately for each scope: at i = 250 the pass looks up
        // GLOBAL_VARIABLE_250 and LOCAL50. One pass is therefore two lookups, both of names that
        // were created.
        benchmark::DoNotOptimize(store.variableOfName(n.globals[i % 1000], true));
        benchmark::DoNotOptimize(store.variableOfName(n.locals[i % 100], false));
        ++i;
    }
}

void NameLookupBaseline(benchmark::State& state) {
    const Names& n = names();
    std::unordered_map<std::string, ZEKVariable*> globals, locals;
    // The mapped pointers stay null because only find is timed; the keys are the same strings the
    // store is asked for.
    for (const std::string& name : n.globals) globals.emplace(name, nullptr);
    for (const std::string& name : n.locals) locals.emplace(name, nullptr);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(globals.find(n.globals[i % 1000]));
        benchmark::DoNotOptimize(locals.find(n.locals[i % 100]));
        ++i;
    }
}

BENCHMARK(NameLookup);
BENCHMARK(NameLookupBaseline);

}  // namespace

BENCHMARK_MAIN();
