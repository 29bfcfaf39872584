// Mass properties of a sphere of radius 50 through gm_QueryMass on its user
// facets (1,352 facets at chord tolerance 0.1, 12,800 at 0.01), beside a
// plain loop over the same facets fan-triangulated (volume, area, first and
// second moments by the divergence theorem, as tetrahedra from the origin),
// and gm_QueryMass on the primitive sphere, faceting included. Items are
// facets, so the rates compare the cost per facet.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/geometry/modeller/user_facet_spheres.h"
#include "geometry/modeller/gm_cc_queries.h"

namespace {

struct PlainMass {
    double volume = 0;
    double area = 0;
    D3_Vector first;
    D3_Matrix inertia{0.0};
};

// Each triangle with the origin is a tetrahedron; its signed volume and the
// integrals of x_i and x_i x_j over it sum to the solid's.
PlainMass plain_mass(const std::vector<gm_bench::Triangle>& triangles) {
    PlainMass m;
    double second[3][3] = {};
    for (const gm_bench::Triangle& t : triangles) {
        const D3_Vector a = t[0].asVector();
        const D3_Vector b = t[1].asVector();
        const D3_Vector c = t[2].asVector();
        const D3_Vector normal = (b - a).cross(c - a);
        m.area += 0.5 * normal.length();
        const double v = a.dot(b.cross(c)) / 6.0;
        m.volume += v;
        const D3_Vector sum = a + b + c;
        m.first += sum * (v / 4.0);
        for (int i = 0; i < 3; ++i) {
            for (int j = i; j < 3; ++j) {
                second[i][j] += v / 20.0 * (a[i] * a[j] + b[i] * b[j] + c[i] * c[j] + sum[i] * sum[j]);
            }
        }
    }
    const double s = m.volume > 0 ? 1.0 / m.volume : 1.0;
    m.first *= s;
    m.inertia.element(0, 0) = (second[1][1] + second[2][2]) * s;
    m.inertia.element(1, 1) = (second[0][0] + second[2][2]) * s;
    m.inertia.element(2, 2) = (second[0][0] + second[1][1]) * s;
    m.inertia.element(0, 1) = m.inertia.element(1, 0) = -second[0][1] * s;
    m.inertia.element(0, 2) = m.inertia.element(2, 0) = -second[0][2] * s;
    m.inertia.element(1, 2) = m.inertia.element(2, 1) = -second[1][2] * s;
    return m;
}

bool agree(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

void BM_QueryMassUserFacets(benchmark::State& state) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    const PlainMass expected = plain_mass(s.triangles);
    double volume = 0;
    double area = 0;
    D3_Point centre;
    D3_Matrix inertia;
    for (auto _ : state) {
        gm_QueryMass(s.user, volume, area, centre, inertia);
        benchmark::DoNotOptimize(volume);
    }
    if (!agree(volume, expected.volume) || !agree(area, expected.area) ||
        !agree(inertia(0, 0), expected.inertia(0, 0))) {
        state.SkipWithError("the two loops disagree");
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * s.facets);
}
BENCHMARK(BM_QueryMassUserFacets)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlainTriangleLoop(benchmark::State& state) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    for (auto _ : state) {
        PlainMass m = plain_mass(s.triangles);
        benchmark::DoNotOptimize(m);
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * s.facets);
}
BENCHMARK(BM_PlainTriangleLoop)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_QueryMassPrimitiveSphere(benchmark::State& state) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    double volume = 0;
    double area = 0;
    D3_Point centre;
    D3_Matrix inertia;
    for (auto _ : state) {
        gm_QueryMass(s.sphere, volume, area, centre, inertia);
        benchmark::DoNotOptimize(volume);
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * s.facets);
}
BENCHMARK(BM_QueryMassPrimitiveSphere)->Arg(10)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
