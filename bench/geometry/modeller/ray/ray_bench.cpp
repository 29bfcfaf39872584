// The first hit of 1,000 seeded rays on the user facets of a sphere of radius
// 50 (1,352 facets at chord tolerance 0.1, 12,800 at 0.01) through
// gm_QueryRay, beside a plain Moller-Trumbore loop over the same facets
// fan-triangulated that keeps the nearest hit. Diagonal rays aim from all
// round at points near the centre; axis-parallel rays run up z through the
// sphere's disc, where the query's segment box lets most facets go untested.
// The hits of the two loops must agree within 1e-9. Items are rays times
// facets, so the rates compare the cost per facet.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "bench/geometry/modeller/user_facet_spheres.h"
#include "geometry/modeller/gm_cc_queries.h"

namespace {

constexpr int kRays = 1000;

struct Ray {
    D3_Point start;
    D3_Vector direction;
};

std::vector<Ray> rays(bool axis_parallel) {
    std::mt19937_64 random(axis_parallel ? 7 : 11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<Ray> out;
    while (static_cast<int>(out.size()) < kRays) {
        const D3_Vector a(unit(random), unit(random), unit(random));
        if (axis_parallel) {
            if (a.x() * a.x() + a.y() * a.y() > 0.81) continue;
            out.push_back({D3_Point(45 * a.x(), 45 * a.y(), -200), D3_Vector(0, 0, 1)});
            continue;
        }
        const double size = a.length();
        if (size < 0.1 || size > 1.0) continue;
        const D3_Point from = (a * (200.0 / size)).asPoint();
        const D3_Point towards(20 * unit(random), 20 * unit(random), 20 * unit(random));
        out.push_back({from, D3_Vector(from, towards)});
    }
    return out;
}

// The nearest crossing beyond the start, or none.
bool plain_hit(const std::vector<gm_bench::Triangle>& triangles, const Ray& ray, D3_Point& hit) {
    double nearest = std::numeric_limits<double>::max();
    for (const gm_bench::Triangle& t : triangles) {
        const D3_Vector e1(t[0], t[1]);
        const D3_Vector e2(t[0], t[2]);
        const D3_Vector p = ray.direction.cross(e2);
        const double det = e1.dot(p);
        if (std::fabs(det) < 1e-300) continue;
        const double inv = 1.0 / det;
        const D3_Vector s(t[0], ray.start);
        const double u = s.dot(p) * inv;
        if (u < 0.0 || u > 1.0) continue;
        const D3_Vector q = s.cross(e1);
        const double v = ray.direction.dot(q) * inv;
        if (v < 0.0 || u + v > 1.0) continue;
        const double at = e2.dot(q) * inv;
        if (at > 0.0 && at < nearest) nearest = at;
    }
    if (nearest == std::numeric_limits<double>::max()) return false;
    hit = ray.start + ray.direction * nearest;
    return true;
}

bool query_hit(int32_t user, const Ray& ray, D3_Point& hit) {
    std::array<double, 4> plane{};
    int32_t label = 0;
    return gm_QueryRay(user, ray.start, ray.direction, hit, plane, label);
}

// Both loops hit the same rays at the same points.
bool hits_agree(const gm_bench::SphereFacets& s, const std::vector<Ray>& all) {
    for (const Ray& ray : all) {
        D3_Point a;
        D3_Point b;
        const bool queried = query_hit(s.user, ray, a);
        if (queried != plain_hit(s.triangles, ray, b)) return false;
        if (queried && D3_Vector(a, b).length() > 1e-9) return false;
    }
    return true;
}

void run(benchmark::State& state, bool axis_parallel, bool plain) {
    const gm_bench::SphereFacets& s = gm_bench::sphere_at(state.range(0));
    const std::vector<Ray> all = rays(axis_parallel);
    if (!hits_agree(s, all)) state.SkipWithError("the two loops disagree");
    D3_Point hit;
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& ray : all) hits += plain ? plain_hit(s.triangles, ray, hit) : query_hit(s.user, ray, hit);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["facets"] = s.facets;
    state.SetItemsProcessed(state.iterations() * kRays * s.facets);
}

void BM_QueryRayDiagonal(benchmark::State& state) { run(state, false, false); }
void BM_PlainRayDiagonal(benchmark::State& state) { run(state, false, true); }
void BM_QueryRayAxisParallel(benchmark::State& state) { run(state, true, false); }
void BM_PlainRayAxisParallel(benchmark::State& state) { run(state, true, true); }
BENCHMARK(BM_QueryRayDiagonal)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRayDiagonal)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryRayAxisParallel)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRayAxisParallel)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
