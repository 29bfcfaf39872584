// Building a closed mesh of about 10,000 vertices (a faceted sphere) as a
// polyhedron, through add vertex, add facet and add side, beside a plain
// hash-map deduplication of the same corner points and a hash-map pairing
// of the same sides into edges. Items are sides, so the rates compare the
// cost per side.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "geometry/modeller/gm_polyhedron.h"

namespace {

constexpr int32_t kRings = 99;  // rings between the poles
constexpr int32_t kMeridians = 100;
constexpr double kRadius = 50.0;

// Each facet as its corner points, anticlockwise seen from outside; shared
// corners are the same doubles, as a caller's mesh would give them.
struct Mesh {
    std::vector<std::vector<D3_Point>> facets;
    int32_t sides = 0;
};

Mesh sphere_mesh() {
    std::vector<D3_Point> grid;
    for (int32_t i = 1; i <= kRings; ++i) {
        const double phi = std::numbers::pi * i / (kRings + 1);
        for (int32_t j = 0; j < kMeridians; ++j) {
            const double theta = 2.0 * std::numbers::pi * j / kMeridians;
            grid.emplace_back(kRadius * std::sin(phi) * std::cos(theta), kRadius * std::sin(phi) * std::sin(theta),
                              kRadius * std::cos(phi));
        }
    }
    const D3_Point north(0, 0, kRadius);
    const D3_Point south(0, 0, -kRadius);
    const auto at = [&grid](int32_t ring, int32_t j) {
        return grid[static_cast<std::size_t>((ring - 1) * kMeridians + (j % kMeridians))];
    };
    Mesh mesh;
    for (int32_t j = 0; j < kMeridians; ++j) {
        mesh.facets.push_back({north, at(1, j), at(1, j + 1)});
        for (int32_t i = 1; i < kRings; ++i) mesh.facets.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        mesh.facets.push_back({south, at(kRings, j + 1), at(kRings, j)});
    }
    for (const auto& f : mesh.facets) mesh.sides += static_cast<int32_t>(f.size());
    return mesh;
}

const Mesh& mesh() {
    static const Mesh m = sphere_mesh();
    return m;
}

void BM_PolyhedronBuild(benchmark::State& state) {
    const Mesh& m = mesh();
    std::vector<int32_t> corners;
    for (auto _ : state) {
        GM_Polyhedron p;
        for (const auto& facet : m.facets) {
            corners.clear();
            for (const D3_Point& q : facet) corners.push_back(p.addVertex(q));
            const int32_t f = p.addFacet(1);
            for (std::size_t k = 0; k < corners.size(); ++k) {
                p.addSide(corners[k], corners[(k + 1) % corners.size()], gm_edge_invisible, f);
            }
        }
        if (p.openEdgeHead() != -1) state.SkipWithError("the mesh did not close");
        benchmark::DoNotOptimize(p.facets().numberOfEdges());
    }
    state.SetItemsProcessed(state.iterations() * m.sides);
}
BENCHMARK(BM_PolyhedronBuild)->Unit(benchmark::kMillisecond);

struct PointKey {
    double x, y, z;
    bool operator==(const PointKey& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct PointHash {
    std::size_t operator()(const PointKey& k) const {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (const double v : {k.x, k.y, k.z}) {
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            h = (h ^ bits) * 0x100000001b3ULL;
        }
        return static_cast<std::size_t>(h);
    }
};

// The same work in its plainest form: points to indices by exact hash, and
// half edges (start, end) paired with their twins through a hash map.
void BM_PlainHashMaps(benchmark::State& state) {
    const Mesh& m = mesh();
    std::vector<int32_t> corners;
    for (auto _ : state) {
        std::unordered_map<PointKey, int32_t, PointHash> vertices;
        std::vector<D3_Point> points;
        std::unordered_map<uint64_t, int32_t> open;
        std::vector<int32_t> twin;
        std::vector<int32_t> loops;
        std::vector<int32_t> loopStarts;
        for (const auto& facet : m.facets) {
            corners.clear();
            for (const D3_Point& q : facet) {
                const auto [slot, added] =
                    vertices.try_emplace(PointKey{q.x(), q.y(), q.z()}, static_cast<int32_t>(points.size()));
                if (added) points.push_back(q);
                corners.push_back(slot->second);
            }
            loopStarts.push_back(static_cast<int32_t>(loops.size()));
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const auto a = static_cast<uint32_t>(corners[k]);
                const auto b = static_cast<uint32_t>(corners[(k + 1) % corners.size()]);
                const auto half = static_cast<int32_t>(twin.size());
                twin.push_back(-1);
                loops.push_back(half);
                const auto found = open.find((static_cast<uint64_t>(b) << 32) | a);
                if (found != open.end()) {
                    twin[static_cast<std::size_t>(half)] = found->second;
                    twin[static_cast<std::size_t>(found->second)] = half;
                    open.erase(found);
                } else {
                    open.emplace((static_cast<uint64_t>(a) << 32) | b, half);
                }
            }
        }
        if (!open.empty()) state.SkipWithError("the mesh did not close");
        benchmark::DoNotOptimize(twin.data());
    }
    state.SetItemsProcessed(state.iterations() * m.sides);
}
BENCHMARK(BM_PlainHashMaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
