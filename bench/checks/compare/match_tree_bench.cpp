// The match tree filled with 10,000 and 50,000 item nodes of random keys
// through CBMERG, against std::map insertion of the same (key, state) pairs
// with a child vector per entry. Goal: within 3 times std::map at 10,000:
// the index list's binary search costs a tree descent, and the word moves
// of an insertion stay within about 40 KB at that size. The 50,000 figure
// shows the moves' quadratic share against the same baseline.
// Connector nodes are not merged here: each reads its owner from the
// reference database, which a benchmark without a project does not have.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "system/memory/memory_areas.h"

namespace {

std::vector<std::array<int32_t, 2>> random_keys(int64_t count) {
    std::mt19937 random(42);
    std::uniform_int_distribution<int32_t> word(1, 1'000'000'000);
    std::vector<std::array<int32_t, 2>> keys(static_cast<std::size_t>(count));
    for (auto& k : keys) k = {word(random), word(random)};
    return keys;
}

void merge_items(benchmark::State& state) {
    static const bool started = [] {
        krv::HINIT(krv::kestro_default_handler);
        return true;
    }();
    benchmark::DoNotOptimize(started);
    const std::vector<std::array<int32_t, 2>> keys = random_keys(state.range(0));
    for (auto _ : state) {
        krv::match_area::start("bench");
        const int32_t area = krv::match_buffers().area;
        for (const auto& k : keys) {
            int32_t node = 0;
            krv::HCRTEL(area, krv::match_node::kWords, 0, node);
            const std::array<int32_t, 7> words{k[0], k[1], krv::object_kind::kItem, krv::match_state::kMatched, 0, 0, 0};
            krv::HPUTIA(node, 1, words, krv::match_node::kWords);
            krv::CBMERG(node);
        }
        benchmark::DoNotOptimize(krv::HQLNIR(krv::match_buffers().index));
        krv::match_area::remove();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

struct Entry {
    int32_t state = 0;
    std::vector<int32_t> children;
};

void std_map_baseline(benchmark::State& state) {
    const std::vector<std::array<int32_t, 2>> keys = random_keys(state.range(0));
    for (auto _ : state) {
        std::map<std::array<int32_t, 2>, Entry> tree;
        for (const auto& k : keys) {
            auto [at, made] = tree.try_emplace(k);
            if (made) at->second.state = 4;
        }
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(merge_items)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);
BENCHMARK(std_map_baseline)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
