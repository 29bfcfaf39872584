// Arrays of 100,000 elements, dense (indices 1 to 100,000) and sparse (spread
// up to 99,699,001), filled in a shuffled order: each element made and
// inserted, looked up, the array walked in ascending index order and cleared.
// Beside it a map of records with one sort of its keys for the walk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_map>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/varstore/local_variable_store.h"

namespace {

using krv::ZEKVariable;

constexpr int32_t kElements = 100'000;

// The fixed seed gives the array and its baseline the same keys in the same order.
std::vector<int32_t> indices(bool sparse) {
    std::vector<int32_t> keys(kElements);
    // For i = 2 the key is 3 when dense and 1995 when sparse. The largest sparse key, 99,999 * 997
    // + 1 = 99,699,004, still fits an int32_t. Keys are distinct and start at 1, so none meets the
    // -1 that walk uses as its end mark.
    for (int32_t i = 0; i < kElements; ++i) keys[static_cast<std::size_t>(i)] = sparse ? i * 997 + 1 : i + 1;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    return keys;
}

// Each element holds its own index as its value. The caller has to clear the elements and release
// the array's token when done.
ZEKVariable* filled_array(const std::vector<int32_t>& keys) {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    ZEKVariable* array = store.CreateVariable("", "ARRAY", true);
    for (const int32_t key : keys) {
        ZEKVariable* element = store.CreateVariable("", "REAL", true);
        element->setReal(key);
        array->insertAt(key, element);
    }
    return array;
}

double walk(const ZEKVariable& array) {
    double sum = 0;
    ZEKVariable* element = nullptr;
    // -1 serves both to ask for the first index and to tell that none is left, so an empty array
    // gives a sum of 0. Each step also sets the element, which saves a second lookup.
    for (int32_t index = array.nextDefinedIndex(-1, &element); index != -1;
         index = array.nextDefinedIndex(index, &element)) {
        sum += element->realValue();
    }
    return sum;
}

// The keys are made before the loop; creating, inserting, looking up, walking and clearing are all
// timed.
void ArrayCycle(benchmark::State& state) {
    const std::vector<int32_t> keys = indices(state.range(0) != 0);
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        ZEKVariable* array = filled_array(keys);
        for (const int32_t key : keys) benchmark::DoNotOptimize(array->element(key));
        benchmark::DoNotOptimize(walk(*array));
        // The elements go first, while the array is still there to reach them; its token is
        // released after.
        array->clearAllArrayElements();
        store.releaseToken(array->token());
    }
}

// Allocated singly on the heap, so the baseline also pays for one object per element.
struct Record {
    double value = 0;
};

using RecordMap = std::unordered_map<int32_t, std::unique_ptr<Record>>;

// An unordered_map has no key order, so the keys are copied and sorted on every call. Each find
// succeeds because the keys come from the same map.
double walk_baseline(const RecordMap& records) {
    std::vector<int32_t> sorted;
    sorted.reserve(records.size());
    for (const auto& entry : records) sorted.push_back(entry.first);
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (const int32_t key : sorted) sum += records.find(key)->second->value;
    return sum;
}

void ArrayCycleBaseline(benchmark::State& state) {
    const std::vector<int32_t> keys = indices(state.range(0) != 0);
    for (auto _ : state) {
        RecordMap records;
        for (const int32_t key : keys) {
            auto record = std::make_unique<Record>();
            record->value = key;
            records.emplace(key, std::move(record));
        }
        for (const int32_t key : keys) benchmark::DoNotOptimize(records.find(key));
        benchmark::DoNotOptimize(walk_baseline(records));
        // Destroying the records is timed, as clearing the array is in ArrayCycle.
        records.clear();
    }
}

// The array is filled once outside the loop, so only the walk is measured.
void ArrayWalk(benchmark::State& state) {
    ZEKVariable* array = filled_array(indices(state.range(0) != 0));
    for (auto _ : state) benchmark::DoNotOptimize(walk(*array));
    array->clearAllArrayElements();
    krv::zek_current_store().releaseToken(array->token());
}

// The records keep their value of 0: the sum is 0, but the sort and the lookups are the same work.
void ArrayWalkBaseline(benchmark::State& state) {
    RecordMap records;
    for (const int32_t key : indices(state.range(0) != 0)) records.emplace(key, std::make_unique<Record>());
    for (auto _ : state) benchmark::DoNotOptimize(walk_baseline(records));
}

// 0: dense, 1: sparse.
BENCHMARK(ArrayCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayCycleBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ArrayWalkBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
