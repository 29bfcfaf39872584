// Orientation lookups in the element data cache beside a std::unordered_map
// of the same 100 keys to nine reals, 10^6 lookups each: the cache should
// stay within 1.5 times the map (one hash, one compare, no allocation).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "bench/allocation_counter.h"
#include "geometry/backend/cache/pline_cache.h"

namespace {

constexpr int kKeys = 100;
constexpr int kLookups = 1'000'000;

// Keys =1/0 to =1/99: for the orientation kind they fill the 100 slots.
std::vector<DB_Ref> keys() {
    std::vector<DB_Ref> out;
    for (int i = 0; i < kKeys; ++i) out.emplace_back(1, i);
    return out;
}

// Both words of the reference go into one 64-bit value, the first in the upper half and the second
// in the lower, so =1/5 hashes 0x0000000100000005. The second word passes through uint32_t because
// a negative one would otherwise sign-extend and overwrite the upper half.
struct RefHash {
    std::size_t operator()(const DB_Ref& r) const {
        return std::hash<int64_t>()((static_cast<int64_t>(r[0]) << 32) ^ static_cast<uint32_t>(r[1]));
    }
};

void BM_CacheOrientationLookups(benchmark::State& state) {
    krv::pline_cache_create();
    const std::vector<DB_Ref> refs = keys();
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const DB_Ref& r : refs) krv::pline_cache_put_orientation(r, m);
    // Taken after the keys are made and the cache is filled, so the counter reports allocations
    // made from the timed loop on and not those of the set-up.
    const int64_t before = bench_allocations::count;
    int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            // The return value is added up as a number and the sum is negated for the hits
            // counter, which therefore reads a hit as -1. With each lookup a hit, the counter
            // shows 1,000,000 after the division by the iterations.
            found += krv::pline_cache_get_orientation(refs[static_cast<std::size_t>(i % kKeys)], m);
        }
        benchmark::DoNotOptimize(m);
    }
    benchmark::DoNotOptimize(found);
    state.counters["allocations"] = static_cast<double>(bench_allocations::count - before);
    state.counters["hits"] = benchmark::Counter(static_cast<double>(-found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CacheOrientationLookups)->Unit(benchmark::kMillisecond);

void BM_UnorderedMapOrientationLookups(benchmark::State& state) {
    const std::vector<DB_Ref> refs = keys();
    std::unordered_map<DB_Ref, std::array<float, 9>, RefHash> map;
    for (const DB_Ref& r : refs) map[r] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<float, 9> m{};
    int64_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            const auto at = map.find(refs[static_cast<std::size_t>(i % kKeys)]);
            if (at != map.end()) {
                // The nine reals are copied out because the cache call fills the caller's array
                // too; comparing a bare find would flatter the map.
                m = at->second;
                ++found;
            }
        }
        benchmark::DoNotOptimize(m);
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_UnorderedMapOrientationLookups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
