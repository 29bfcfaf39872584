// Element handles beside std::shared_ptr: a handle made and dropped on each of
// a million distinct references (a pooled record under the pool's lock)
// against std::make_shared of a record of the same fields, and ten million
// copies of one handle against as many shared_ptr copies. Goals: creation
// within 1.5 times make_shared, copies within 1.2 times shared_ptr copies.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"

namespace {

constexpr int32_t kHandles = 1'000'000;
constexpr int32_t kCopies = 10'000'000;

// What a handle's record holds.
struct PlainRecord {
    explicit PlainRecord(const DB_Ref& r) : reference(r) {}
    DB_Ref reference;
    const DB_Noun* type = nullptr;
    const DB_Noun* hard_type = nullptr;
    int count = 1;
};

void HandlesMadeAndDropped(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t i = 1; i <= kHandles; ++i) {
            DB_Element element{DB_Ref(8193, i)};
            benchmark::DoNotOptimize(element);
        }
    }
    state.SetItemsProcessed(state.iterations() * kHandles);
}

void SharedRecordsMadeAndDropped(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t i = 1; i <= kHandles; ++i) {
            auto record = std::make_shared<PlainRecord>(DB_Ref(8193, i));
            benchmark::DoNotOptimize(record);
        }
    }
    state.SetItemsProcessed(state.iterations() * kHandles);
}

void HandleCopies(benchmark::State& state) {
    const DB_Element element{DB_Ref(8193, 1)};
    for (auto _ : state) {
        for (int32_t i = 0; i < kCopies; ++i) {
            DB_Element copy = element;
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

void SharedPointerCopies(benchmark::State& state) {
    const auto record = std::make_shared<PlainRecord>(DB_Ref(8193, 1));
    for (auto _ : state) {
        for (int32_t i = 0; i < kCopies; ++i) {
            std::shared_ptr<PlainRecord> copy = record;
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

BENCHMARK(HandlesMadeAndDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(SharedRecordsMadeAndDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(HandleCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(SharedPointerCopies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
