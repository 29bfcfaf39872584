// Containment and nearest points of 1,000,000 seeded points against a
// 1,000-span star profile (half its spans arcs), beside Boost.Geometry's
// within and comparable_distance on the polygon flattened at 1 mm. Goal: no
// slower than Boost.Geometry: the exact arcs replace the flattened points
// and a box test comes before each exact span test.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include <boost/geometry.hpp>

#include "bench/language/objects/profile_outlines.h"

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint, false>;

constexpr int kSpans = 1000;
constexpr int kPoints = 1000000;

const D2_Profile& outline() {
    static const D2_Profile star = krv::bench::star(kSpans, 41, D2_Point(0, 0));
    return star;
}

const std::vector<D2_Point>& points() {
    static const std::vector<D2_Point> made = [] {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(-11000.0, 11000.0);
        std::vector<D2_Point> p;
        p.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) p.emplace_back(coordinate(random), coordinate(random));
        return p;
    }();
    return made;
}

BoostPolygon polygon() {
    const D2_PolyLine flat = outline().facet(1.0);
    BoostPolygon polygon;
    for (int i = 0; i < flat.numberOfPoints(); ++i) {
        bg::append(polygon.outer(), BoostPoint(flat.point(i).x(), flat.point(i).y()));
    }
    bg::correct(polygon);
    return polygon;
}

void ProfileInside(benchmark::State& state) {
    if (!krv::bench::start_profiles()) {
        state.SkipWithError("no model");
        return;
    }
    krv::ZEKProfile profile(krv::bench::profile_variable(outline()), krv::bench::world_reference());
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const D2_Point& p : points()) inside += profile.pointIsInside(p) == 0 ? 1 : 0;
    }
    state.counters["inside"] = inside;
}

// The same with the outline's span boxes and area worked out afresh at each
// call, as before they were kept (the long way).
void ProfileInsideMeasuresAfresh(benchmark::State& state) {
    D2_Profile::keepMeasures(false);
    ProfileInside(state);
    D2_Profile::keepMeasures(true);
}

void BoostWithin(benchmark::State& state) {
    const BoostPolygon shape = polygon();
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const D2_Point& p : points()) inside += bg::within(BoostPoint(p.x(), p.y()), shape) ? 1 : 0;
    }
    state.counters["inside"] = inside;
}

void ProfileNearest(benchmark::State& state) {
    if (!krv::bench::start_profiles()) {
        state.SkipWithError("no model");
        return;
    }
    krv::ZEKProfile profile(krv::bench::profile_variable(outline()), krv::bench::world_reference());
    for (auto _ : state) {
        D2_Point q;
        for (const D2_Point& p : points()) benchmark::DoNotOptimize(profile.nearestSpan(p, q));
    }
}

void BoostNearest(benchmark::State& state) {
    const BoostPolygon shape = polygon();
    for (auto _ : state) {
        for (const D2_Point& p : points()) {
            benchmark::DoNotOptimize(bg::comparable_distance(BoostPoint(p.x(), p.y()), shape.outer()));
        }
    }
}

}  // namespace

BENCHMARK(ProfileInside)->Unit(benchmark::kMillisecond);
BENCHMARK(BoostWithin)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileInsideMeasuresAfresh)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileNearest)->Unit(benchmark::kMillisecond);
BENCHMARK(BoostNearest)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
