// gm_QueryFacetData on the user facets of a sphere of radius 50 (1,352 facets
// at chord tolerance 0.1, 12,800 at 0.01), beside a plain copy of the same
// facets into a vertex array, a normal array and an index list, with vertices
// and normals found through hash maps. The plain copy shares one normal per
// facet and builds no topology, so it is the floor of what the query does.
// Items are facets: the rates compare the cost per facet.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bench/geometry/modeller/user_facet_spheres.h"
#include "geometry/modeller/gm_cc_facet_data.h"

namespace {

struct Key {
    double x, y, z;
    bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        const std::hash<double> h;
        return (h(k.x + 0.0) * 1000003u ^ h(k.y + 0.0)) * 1000003u ^ h(k.z + 0.0);
    }
};

struct PlainData {
    std::vector<D3_Point> vertices;
    std::vector<D3_Vector> normals;
    std::vector<int32_t> indices;
};

int32_t slot(std::unordered_map<Key, int32_t, KeyHash>& map, const Key& k, int32_t next) {
    return map.try_emplace(k, next).first->second;
}

PlainData plain_copy(const GM_Facets& facets) {
    PlainData d;
    std::unordered_map<Key, int32_t, KeyHash> vertex_at;
    std::unordered_map<Key, int32_t, KeyHash> normal_at;
    for (int32_t f = 0; f < facets.numberOfFacets(); ++f) {
        const GM_SuperFacet& facet = facets.facet(f);
        const D3_Vector& n = facet.plane().normal();
        const int32_t normal = slot(normal_at, {n.x(), n.y(), n.z()}, static_cast<int32_t>(d.normals.size()));
        if (normal == static_cast<int32_t>(d.normals.size())) d.normals.push_back(n);
        d.indices.push_back(facet.numberOfUses());
        d.indices.push_back(facet.label());
        for (int32_t i = 0; i < facet.numberOfUses(); ++i) {
            const D3_Point p = facet.fromPoint(i);
            const int32_t v = slot(vertex_at, {p.x(), p.y(), p.z()}, static_cast<int32_t>(d.vertices.size()));
            if (v == static_cast<int32_t>(d.vertices.size())) d.vertices.push_back(p);
            d.indices.push_back(normal + 1);
            d.indices.push_back(v + 1);
        }
    }
    return d;
}

const GM_Facets& held_facets(const gm_bench::SphereFacets& s) {
    return static_cast<const GM_Facets&>(*static_cast<GM_3DItem*>(gm_find_object(s.user))->userFacets());
}

void BM_QueryFacetData(benchmark::State& state) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    const PlainData plain = plain_copy(held_facets(s));
    std::vector<D3_Point> vertices;
    std::vector<D3_Vector> normals;
    std::vector<int32_t> formation;
    for (auto _ : state) {
        vertices.clear();
        normals.clear();
        formation.clear();
        gm_QueryFacetData(s.user, vertices, normals, formation);
        benchmark::DoNotOptimize(formation.data());
    }
    if (vertices.size() != plain.vertices.size() || formation.size() != plain.indices.size()) {
        state.SkipWithError("the query and the plain copy disagree");
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * s.facets);
}
BENCHMARK(BM_QueryFacetData)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainFacetCopy(benchmark::State& state) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    const GM_Facets& facets = held_facets(s);
    for (auto _ : state) {
        PlainData d = plain_copy(facets);
        benchmark::DoNotOptimize(d.indices.data());
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * s.facets);
}
BENCHMARK(BM_PlainFacetCopy)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
