// Chunking an in-core ladder: unlabelled items between the labelled items A
// and B, each item's second connector joined to the next item's first, so
// the chunk around A holds every object (20,000 items give 60,004).
//
// Compared work: GCCHKS, whose chunk index takes each new record at its
// sorted place; the same chunk plus the re-sort loop (each record added and
// the index sorted again, as the chunk index was once kept), timed on a
// ladder small enough for that loop; and a plain breadth-first copy over
// std::vector adjacency. Goals: at least 50 times faster than the re-sort
// loop, and within 8 times the plain copy (every object goes through
// memory-area records and an index look-up).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "system/memory/index_tables.h"
#include "system/memory/index_sort.h"

namespace {

using krv::object_kind::kConnector;
using krv::object_kind::kItem;

void start_comparison() {
    krv::ALINIT(krv::CMSPAR());
    krv::register_comparison_name_sets();
    krv::GHINIT(krv::CMSPAR());
    krv::CAINIT(krv::CMSPAR());
}

void free_record(int32_t& o) {
    int32_t status = 0;
    krv::GHOBFR(o, status);
}

int32_t add(int32_t graph, int32_t kind) {
    int32_t o = 0;
    int32_t status = 0;
    krv::GHADOB(graph, kind, o, status);
    return o;
}

void label(int32_t o, std::string_view text) {
    int32_t list = 0;
    int32_t status = 0;
    krv::ALCREA(list, status);
    krv::ALSETL(list, text, status);
    krv::GHSATL(o, list, status);
    krv::ALFREE(list, status);
}

// The ladder's graph; its records are freed as it grows, since every live
// record is brought up to date at each join.
int32_t ladder(int items) {
    start_comparison();
    int32_t graph = 0;
    int32_t status = 0;
    krv::GHMEMO(graph, status);
    int32_t previous = 0;  // the last item's free connector
    for (int i = 0; i < items + 2; ++i) {
        int32_t item = add(graph, kItem);
        if (i == 0) label(item, "A");
        if (i == items + 1) label(item, "B");
        if (previous != 0) {
            int32_t in = add(graph, kConnector);
            krv::GHGLUE(in, item, status);
            krv::GHGLUE(in, previous, status);
            free_record(in);
            free_record(previous);
        }
        if (i < items + 1) {
            previous = add(graph, kConnector);
            krv::GHGLUE(previous, item, status);
        }
        free_record(item);
    }
    return graph;
}

void chunk_once(int32_t graph, benchmark::State& state) {
    int32_t context = 0;
    int32_t status = 0;
    krv::GCINIT(graph, krv::GCPNUL, 0, false, context, status);
    int32_t count = 0;
    int32_t chunks = 0;
    krv::GCCHKS(context, "A", count, chunks, status);
    if (status != 0 || count != 1) state.SkipWithError("the ladder did not give one chunk");
    krv::GCDCHK(chunks, status);
    krv::GCFINI(context, status);
}

void BM_ChunkSortedInsertion(benchmark::State& state) {
    const int32_t graph = ladder(static_cast<int>(state.range(0)));
    for (auto _ : state) chunk_once(graph, state);
    state.SetItemsProcessed(state.iterations() * (3 * state.range(0) + 4));
    int32_t status = 0;
    int32_t g = graph;
    krv::GHFREE(g, status);
}

// The chunk as above, and the chunk index built the old way beside it: each
// of the chunk's identifiers looked up, added and the table sorted again.
void BM_ChunkResortLoop(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const int32_t graph = ladder(items);
    std::vector<std::array<int32_t, 2>> ids;
    for (int i = 1; i <= items + 2; ++i) ids.push_back({kItem, i});
    for (int i = 1; i <= 2 * items + 2; ++i) ids.push_back({kConnector, i});
    for (auto _ : state) {
        chunk_once(graph, state);
        int32_t index = 0;
        int32_t status = 0;
        krv::DXCREA(100, 2, 1, index, status);
        for (const auto& id : ids) {
            int32_t pos = 0;
            std::array<int32_t, 2> key{};
            std::array<int32_t, 1> data{};
            krv::DXFIND(index, id, 2, pos, key, data, status);
            krv::DXADD(index, id, data, status);
            krv::DXSORT(index, status);
        }
        krv::DXFREE(index, status);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ids.size()));
    int32_t status = 0;
    int32_t g = graph;
    krv::GHFREE(g, status);
}

// The same ladder as adjacency lists, copied breadth first from A's
// connector into a new graph.
void BM_PlainBreadthFirstCopy(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    const int nodes = 3 * items + 4;
    std::vector<std::vector<int>> adjacency(static_cast<std::size_t>(nodes));
    const auto join = [&](int a, int b) {
        adjacency[static_cast<std::size_t>(a)].push_back(b);
        adjacency[static_cast<std::size_t>(b)].push_back(a);
    };
    // Node 3i is item i, 3i+1 its second connector, 3i+2 the next item's first.
    for (int i = 0; i + 1 < items + 2; ++i) {
        join(3 * i, 3 * i + 1);
        join(3 * i + 1, 3 * i + 2);
        if (3 * i + 3 < nodes) join(3 * i + 2, 3 * i + 3);
    }
    for (auto _ : state) {
        std::vector<int> copy_of(static_cast<std::size_t>(nodes), -1);
        std::vector<std::vector<int>> copy;
        std::deque<int> queue{1};
        copy_of[1] = 0;
        copy.emplace_back();
        while (!queue.empty()) {
            const int n = queue.front();
            queue.pop_front();
            for (int m : adjacency[static_cast<std::size_t>(n)]) {
                int& c = copy_of[static_cast<std::size_t>(m)];
                if (c < 0) {
                    c = static_cast<int>(copy.size());
                    copy.emplace_back();
                    if (m != 0 && m != nodes - 3) queue.push_back(m);
                }
                copy[static_cast<std::size_t>(copy_of[static_cast<std::size_t>(n)])].push_back(c);
            }
        }
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}

BENCHMARK(BM_ChunkSortedInsertion)->Arg(2000)->Arg(6000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkResortLoop)->Arg(2000)->Arg(6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBreadthFirstCopy)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
