// A temporary REAL made, set, read by token and released: every expression
// step of the macro language does this. Beside it the same with a map of
// owned records and a counter, the same through the routine layer's entries
// (ZEKCV of an unnamed REAL, ZEKSRV, ZEKGRV, ZEKDVT), which may cost at most
// 1.5 times the store's cycle, and an empty ARRAY, which must cost at most
// twice a REAL.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"

namespace {

using krv::ZEKLocalVariableStore;
using krv::ZEKVariable;

void TemporaryReal(benchmark::State& state) {
    ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        const int32_t token = store.CreateVariable("", "REAL", false)->token();
        store.setRealValue(token, true, 1.5);
        double value = 0;
        store.getRealValue(token, value);
        benchmark::DoNotOptimize(value);
        store.releaseToken(token);
    }
}

void TemporaryRealByEntries(benchmark::State& state) {
    for (auto _ : state) {
        const int32_t token = krv::ZEKCV(" ", 1, "REAL", 4, false);
        krv::ZEKSRV(token, 1.5);
        double value = 0;
        krv::ZEKGRV(token, value);
        benchmark::DoNotOptimize(value);
        krv::ZEKDVT(token);
    }
}

struct Record {
    int32_t type = 1;
    bool set = false;
    double value = 0;
};

void TemporaryRealBaseline(benchmark::State& state) {
    std::unordered_map<int32_t, std::unique_ptr<Record>> records;
    int32_t counter = 0;
    for (auto _ : state) {
        const int32_t token = ++counter;
        records.emplace(token, std::make_unique<Record>());
        Record& record = *records.find(token)->second;
        record.value = 1.5;
        record.set = true;
        benchmark::DoNotOptimize(records.find(token)->second->value);
        records.erase(token);
    }
}

void EmptyArray(benchmark::State& state) {
    ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        ZEKVariable* array = store.CreateVariable("", "ARRAY", false);
        benchmark::DoNotOptimize(array->highestIndex());
        store.releaseToken(array->token());
    }
}

void EmptyReal(benchmark::State& state) {
    ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        ZEKVariable* real = store.CreateVariable("", "REAL", false);
        benchmark::DoNotOptimize(real->realValue());
        store.releaseToken(real->token());
    }
}

BENCHMARK(TemporaryReal);
BENCHMARK(TemporaryRealBaseline);
BENCHMARK(TemporaryRealByEntries);
BENCHMARK(EmptyArray);
BENCHMARK(EmptyReal);

}  // namespace

BENCHMARK_MAIN();
