// GTCOCO on a compatibility table of 100 entries, for a pair held by the
// last entry (in the stored order and the other way round) and for a pair
// held by none, beside the same scan over a std::vector of three-word
// entries. Goal: within 5 times the vector scan.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "drawings/isometric/compatibility_table.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace {

constexpr int32_t kEntries = 100;
constexpr int32_t kFirstCode = 534000;

using Entry = std::array<int32_t, 3>;

// Entry i pairs codes 2i and 2i + 1 above the first code, its result i.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> made = [] {
        std::vector<Entry> v;
        for (int32_t i = 0; i < kEntries; ++i) v.push_back({kFirstCode + 2 * i, kFirstCode + 2 * i + 1, i});
        return v;
    }();
    return made;
}

// The same entries as the module's table.
void make_table() {
    static bool made = false;
    if (made) return;
    made = true;
    krv::HINIT(krv::kestro_default_handler);
    krv::PCRTAR();
    int32_t element = 0;
    krv::PCRTEL(0, 0, element);
    krv::HPUTI1(element, 0, kEntries);
    for (const Entry& e : entries()) krv::HPUTIA(element, 0, e, 3);
    krv::compatibility_table().handle = element;
}

bool vector_lookup(int32_t first, int32_t second, int32_t& result) {
    for (const Entry& e : entries()) {
        if ((e[0] == first && e[1] == second) || (e[0] == second && e[1] == first)) {
            result = e[2];
            return true;
        }
    }
    return false;
}

constexpr int32_t kLastFirst = kFirstCode + 2 * (kEntries - 1);
constexpr int32_t kMissing = 1;

void TableHitAtTheEnd(benchmark::State& state) {
    make_table();
    for (auto _ : state) {
        int32_t first = kLastFirst + 1;
        int32_t second = kLastFirst;
        int32_t result = 0;
        int32_t status = 0;
        krv::GTCOCO(first, second, result, status);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(TableHitAtTheEnd);

void VectorHitAtTheEnd(benchmark::State& state) {
    for (auto _ : state) {
        int32_t result = 0;
        const bool found = vector_lookup(kLastFirst + 1, kLastFirst, result);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(VectorHitAtTheEnd);

void TableMiss(benchmark::State& state) {
    make_table();
    for (auto _ : state) {
        int32_t first = kFirstCode;
        int32_t second = kMissing;
        int32_t result = 0;
        int32_t status = 0;
        krv::GTCOCO(first, second, result, status);
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(TableMiss);

void VectorMiss(benchmark::State& state) {
    for (auto _ : state) {
        int32_t result = 0;
        const bool found = vector_lookup(kFirstCode, kMissing, result);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(VectorMiss);

}  // namespace

BENCHMARK_MAIN();
