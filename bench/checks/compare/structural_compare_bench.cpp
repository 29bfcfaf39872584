// The structural comparison of two equal chain-and-branch chunks: a line of
// unlabelled items of distinct sizes between the labelled ends A and B,
// every fifth item a tee with a one-item branch (degree at most 3); items
// joined by connector, link, connector.
//
// Compared work: CCOMPR in strict mode, against Boost.Graph's vf2_graph_iso
// on the same two graphs with vertex equivalence on kind, label and size.
// Goals: CCOMPR at least 10 times faster at 2,000 objects, and finishing at
// 20,000 objects (its steps run on an explicit stack).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/vf2_sub_graph_iso.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "bench/checks/compare/object_comparison_start.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"

namespace {

using krv::object_kind::kConnector;
using krv::object_kind::kItem;
using krv::object_kind::kLink;

// A vertex as the equivalence sees it: kind, label, size.
using Vertex = std::tuple<int32_t, std::string, std::string>;
using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, Vertex>;

struct Built {
    int32_t graph = 0;
    int32_t start = 0;
    BoostGraph plain;
};

// Adds an object to both forms; the record is returned.
int32_t add(Built& built, std::vector<BoostGraph::vertex_descriptor>& index, int32_t kind, const std::string& label,
            const std::string& size) {
    int32_t o = 0;
    int32_t status = 0;
    krv::GHADOB(built.graph, kind, o, status);
    int32_t list = 0;
    krv::ALCREA(list, status);
    if (!label.empty()) krv::ALSETL(list, label, status);
    if (!size.empty()) krv::ALSETA(list, krv::kComparisonSet, "SIZE", size, 3, status);
    krv::GHSATL(o, list, status);
    krv::ALFREE(list, status);
    index.push_back(boost::add_vertex(Vertex{kind, label, size}, built.plain));
    return o;
}

void free_record(int32_t& o) {
    int32_t status = 0;
    if (o != 0) krv::GHOBFR(o, status);
    o = 0;
}

// Joins two items through connector, link, connector; the item records
// stay, the others are freed (each glue refreshes every live record).
void join(Built& built, std::vector<BoostGraph::vertex_descriptor>& index, int32_t a, std::size_t va, int32_t b,
          std::size_t vb) {
    int32_t status = 0;
    int32_t out = add(built, index, kConnector, "", "");
    int32_t link = add(built, index, kLink, "", "");
    int32_t in = add(built, index, kConnector, "", "");
    const std::size_t n = index.size();
    krv::GHGLUE(a, out, status);
    krv::GHGLUE(out, link, status);
    krv::GHGLUE(link, in, status);
    krv::GHGLUE(in, b, status);
    boost::add_edge(index[va], index[n - 3], built.plain);
    boost::add_edge(index[n - 3], index[n - 2], built.plain);
    boost::add_edge(index[n - 2], index[n - 1], built.plain);
    boost::add_edge(index[n - 1], index[vb], built.plain);
    free_record(out);
    free_record(link);
    free_record(in);
}

// About the given number of objects: each line item adds four (item,
// connector, link, connector), each branch item four more.
Built chunk(int objects) {
    start_object_comparison();
    Built built;
    int32_t status = 0;
    krv::GHMEMO(built.graph, status);
    std::vector<BoostGraph::vertex_descriptor> index;
    const int items = objects / 5;
    int32_t previous = add(built, index, kItem, "A", "");
    std::size_t previous_vertex = 0;
    built.start = previous;
    for (int i = 1; i <= items; ++i) {
        const std::string label = i == items ? "B" : "";
        int32_t item = add(built, index, kItem, label, std::to_string(i));
        const std::size_t vertex = index.size() - 1;
        join(built, index, previous, previous_vertex, item, vertex);
        if (i % 5 == 0 && i != items) {
            int32_t branch = add(built, index, kItem, "", "b" + std::to_string(i));
            join(built, index, item, vertex, branch, index.size() - 1);
            free_record(branch);
        }
        if (previous != built.start) free_record(previous);
        previous = item;
        previous_vertex = vertex;
    }
    free_record(previous);
    return built;
}

void BM_StructuralCompare(benchmark::State& state) {
    Built a = chunk(static_cast<int>(state.range(0)));
    Built b = chunk(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool equal = false;
        int32_t pairs = 0;
        int32_t x = 0;
        int32_t y = 0;
        int32_t status = 0;
        krv::CCOMPR(a.start, b.start, false, equal, pairs, x, y, status);
        if (!equal || status != 0) state.SkipWithError("the chunks did not compare equal");
        state.counters["pairs"] = krv::CCMLEN(pairs);
        krv::CCDEML(pairs, status);
    }
    state.counters["objects"] = static_cast<double>(boost::num_vertices(a.plain));
    int32_t status = 0;
    krv::GHFREE(a.graph, status);
    krv::GHFREE(b.graph, status);
}

void BM_Vf2GraphIso(benchmark::State& state) {
    const Built a = chunk(static_cast<int>(state.range(0)));
    const Built b = chunk(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool found = false;
        auto first = [&found](const auto&, const auto&) {
            found = true;
            return false;  // one isomorphism is enough
        };
        const auto same = [&](BoostGraph::vertex_descriptor u, BoostGraph::vertex_descriptor v) {
            return a.plain[u] == b.plain[v];
        };
        boost::vf2_graph_iso(a.plain, b.plain, first, boost::vertex_order_by_mult(a.plain),
                             boost::vertices_equivalent(same));
        if (!found) state.SkipWithError("no isomorphism");
    }
    state.counters["objects"] = static_cast<double>(boost::num_vertices(a.plain));
}

}  // namespace

// The object records of the trials stay until the graph is freed: a few
// rounds keep the area small.
BENCHMARK(BM_StructuralCompare)->Arg(2000)->Arg(20000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vf2GraphIso)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
