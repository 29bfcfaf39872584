// The id check of a gm_ call against a hash map lookup on the same ids:
// random live ids among 100,000 objects.
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"

namespace {

// Both benchmarks step through one shared list of 4,096 probe ids, which population() fills on its
// first call, before either timed loop starts. They differ in how an id becomes an object:
// gm_check_item in one, a map find plus a type test in the other.
constexpr int kObjects = 100000;

struct Population {
    std::vector<GM_Block*> blocks;
    std::vector<int32_t> probes;
    std::unordered_map<int32_t, GM_UserObject*> map;
    Population() {
        for (int i = 0; i < kObjects; ++i) {
            blocks.push_back(gm_make<GM_Block>(1, 1, 1));
            map.emplace(blocks.back()->id(), blocks.back());
        }
        std::mt19937 random(7);
        // Both bounds are inclusive, hence size() - 1.
        std::uniform_int_distribution<std::size_t> pick(0, blocks.size() - 1);
        // The count must stay a power of two matching the 4095 mask in both loops; an id may be
        // drawn twice.
        for (int i = 0; i < 4096; ++i) probes.push_back(blocks[pick(random)]->id());
    }
};

Population& population() {
    static Population p;
    return p;
}

void BM_GmCheckItem(benchmark::State& state) {
    const std::vector<int32_t>& probes = population().probes;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gm_check_item(probes[i], "GMBNCH/gm_Bench"));
        // Wraps without a division: 4095 + 1 = 4096, and 4096 & 4095 = 0.
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_GmCheckItem);

void BM_UnorderedMapFind(benchmark::State& state) {
    const Population& p = population();
    std::size_t i = 0;
    for (auto _ : state) {
        auto found = p.map.find(p.probes[i]);
        // The end() test comes first because a missing id has no entry to dereference.
        GM_UserObject* object = found != p.map.end() && found->second->isOfType(1) ? found->second : nullptr;
        benchmark::DoNotOptimize(object);
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_UnorderedMapFind);

}  // namespace

BENCHMARK_MAIN();
