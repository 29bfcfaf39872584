// The pipe router's grid and least-cost path (ROUTE2: network, box costs,
// relaxation passes and the trace) on grids of 10 x 10 x 10 and 14 x 14 x 15
// lines with 40 weighted boxes, against Boost.Graph's Dijkstra on the same
// grid graph with the same edge costs, both checked first for the same
// least cost at the tail node.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "piping/router/pip/routing_grid.h"

namespace {

using namespace krv;

constexpr float kSpacing = 1000.0F;
constexpr int kBoxes = 40;

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;

// Planes between a head at the origin and a tail at the far corner make
// the lines; the boxes sit on a fixed scatter, half of them obstacles.
void set_up(int nx, int ny, int nz) {
    PIPINI();
    RoutingConstraints& tables = PIPCST();
    tables.plane_count = 0;
    tables.box_count = 0;
    const std::array<int, 3> counts{nx, ny, nz};
    for (int axis = 0; axis < 3; ++axis) {
        for (int line = 1; line + 1 < counts[static_cast<std::size_t>(axis)]; ++line)
            tables.planes[table_slot(tables.plane_count++)] = {axis + 1, kSpacing * static_cast<float>(line), {}};
    }
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245U + 12345U;
        return static_cast<float>((seed >> 8) % 10000) / 10000.0F;
    };
    for (int box = 0; box < kBoxes; ++box) {
        std::array<float, 6> limits{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const float span = kSpacing * static_cast<float>(counts[axis] - 1);
            const float low = next() * span;
            limits[2 * axis] = low;
            limits[2 * axis + 1] = low + (0.5F + next()) * kSpacing;
        }
        const float weight = box % 2 == 0 ? kObstacleWeight : 0.5F;
        tables.boxes[table_slot(tables.box_count++)] = {limits, {weight, weight, weight}};
    }
    BranchEndTable& ends = PIPEND();
    ends.entries[0] = {kFreeEnd, {0, 0, 0}, {}};
    ends.entries[1] = {kFreeEnd,
                       {kSpacing * static_cast<float>(nx - 1), kSpacing * static_cast<float>(ny - 1),
                        kSpacing * static_cast<float>(nz - 1)},
                       {}};
    ends.head_count = 1;
    ends.total_count = 2;
    ends.join_markers = {kNoJoin, kNoJoin};
}

// The grid graph of the last ROUTE2 with its edge costs.
Graph grid_graph() {
    const RoutingGrid& grid = PIPGRD();
    Graph graph(static_cast<std::size_t>(grid.node_count));
    for (int32_t node = 1; node <= grid.node_count; ++node) {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const int32_t index = (node - 1) / grid.strides[axis] % grid.counts[axis] + 1;
            if (index >= grid.counts[axis]) continue;
            boost::add_edge(static_cast<std::size_t>(node - 1), static_cast<std::size_t>(node - 1 + grid.strides[axis]),
                            grid.edge_cost[axis][table_slot(node - 1)], graph);
        }
    }
    return graph;
}

std::vector<float> dijkstra(const Graph& graph) {
    std::vector<float> distance(boost::num_vertices(graph));
    boost::dijkstra_shortest_paths(graph, 0, boost::distance_map(distance.data()));
    return distance;
}

// Both reach the tail node at the same cost; the process ends otherwise.
void check_same_cost(int nx, int ny, int nz) {
    set_up(nx, ny, nz);
    ROUTE2();
    const RoutingGrid& grid = PIPGRD();
    const std::vector<float> distance = dijkstra(grid_graph());
    const float ours = grid.least_cost[table_slot(grid.node_count - 1)];
    const float theirs = distance.back();
    if (PIPCOM().route_error != 0 || std::fabs(ours - theirs) > 0.01F * std::max(1.0F, theirs)) {
        std::fprintf(stderr, "grid %dx%dx%d: ROUTE2 %g (error %d), Dijkstra %g\n", nx, ny, nz,
                     static_cast<double>(ours), PIPCOM().route_error, static_cast<double>(theirs));
        std::exit(1);
    }
}

void BM_Route2(benchmark::State& state) {
    const int nx = static_cast<int>(state.range(0));
    const int ny = static_cast<int>(state.range(1));
    const int nz = static_cast<int>(state.range(2));
    check_same_cost(nx, ny, nz);
    for (auto _ : state) {
        ROUTE2();
        benchmark::DoNotOptimize(PIPGRD().least_cost[0]);
    }
    state.counters["nodes"] = PIPGRD().node_count;
    state.counters["path_points"] = PIPCOM().path_points;
}

void BM_BoostDijkstra(benchmark::State& state) {
    const int nx = static_cast<int>(state.range(0));
    const int ny = static_cast<int>(state.range(1));
    const int nz = static_cast<int>(state.range(2));
    check_same_cost(nx, ny, nz);
    const Graph graph = grid_graph();
    for (auto _ : state) benchmark::DoNotOptimize(dijkstra(graph));
    state.counters["nodes"] = static_cast<double>(boost::num_vertices(graph));
}

BENCHMARK(BM_Route2)->Args({10, 10, 10})->Args({14, 14, 15})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoostDijkstra)->Args({10, 10, 10})->Args({14, 14, 15})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
