// UNION and DIFFERENCE of two seeded star profiles of 1,000 spans each, half
// of them arcs, through the profile's set operation (validity tests, feeding,
// the 2D set library, the result profiles), beside Clipper on the same
// outlines flattened at the chord tolerance of POLYLINE (1 mm). Goals: at
// most 1.5 times Clipper's time; the areas agree within 0.1 %.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include <polyclipping/clipper.hpp>

#include "bench/language/objects/profile_outlines.h"
#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/frame/engine_access.h"

namespace {

constexpr int kSpans = 1000;
// Clipper works on whole-number coordinates, so millimetres are multiplied by this before
// rounding. Being a power of two it scales a double without loss, and areas must be divided by its
// square.
constexpr double kScale = 1024.0;

const D2_Profile& first() {
    static const D2_Profile outline = krv::bench::star(kSpans, 17, D2_Point(0, 0));
    return outline;
}
const D2_Profile& second() {
    // The centres lie about 3,162 apart and no radius is under 9,000, so the two stars overlap
    // widely and their outlines cross.
    static const D2_Profile outline = krv::bench::star(kSpans, 29, D2_Point(3000, 1000));
    return outline;
}

// Sums before taking the absolute value, so areas of opposite sign cancel. Elements count from 1,
// those without profile data are passed over, and an empty array gives 0.
double areas_of(int32_t array) {
    double total = 0.0;
    for (int32_t i = 1; i <= krv::zek_array_size(array); ++i) {
        if (const D2_Profile* g = krv::ZEKProfile::profileDataOf(krv::zek_element(array, i))) total += g->area();
    }
    return std::fabs(total);
}

void ProfileSetOp(benchmark::State& state, int32_t code) {
    if (!krv::bench::start_profiles()) {
        state.SkipWithError("no model");
        return;
    }
    // Both operands are made once and reused by each pass; only the ZEKProfile objects over them
    // are built again within the timed loop.
    const int32_t a = krv::bench::profile_variable(first());
    const int32_t b = krv::bench::profile_variable(second());
    double area = 0.0;
    for (auto _ : state) {
        krv::ZEKProfile pa(a, krv::bench::world_reference());
        krv::ZEKProfile pb(b, krv::bench::world_reference());
        const int32_t array = pa.setOp(pb, code);
        area = areas_of(array);
        // Each pass gets a new result array, so it is deleted here, off the clock, once its area
        // has been read; otherwise the arrays would pile up over the passes.
        state.PauseTiming();
        krv::zek_delete_variable(array);
        state.ResumeTiming();
    }
    state.counters["area"] = area;
    // Reads 1 only if both outlines pass as valid and closed, tested after the timed loop.
    state.counters["valid"] = krv::ZEKProfile(a, krv::bench::world_reference()).isValidClosed() &&
                              krv::ZEKProfile(b, krv::bench::world_reference()).isValidClosed();
}

ClipperLib::Path path_of(const D2_Profile& outline) {
    const D2_PolyLine flat = outline.facet(1.0);
    ClipperLib::Path path;
    // Stops one short because the flattened outline ends on its first vertex again, while Clipper
    // closes a path itself.
    for (int i = 0; i + 1 < flat.numberOfPoints(); ++i) {
        // Rounds to the nearest unit: 9000.3 becomes 9216307.2, then 9216307.
        path.emplace_back(std::llround(flat.point(i).x() * kScale), std::llround(flat.point(i).y() * kScale));
    }
    return path;
}

void ClipperSetOp(benchmark::State& state, ClipperLib::ClipType type) {
    const ClipperLib::Path a = path_of(first());
    const ClipperLib::Path b = path_of(second());
    double area = 0.0;
    for (auto _ : state) {
        // A Clipper object keeps the paths added to it, so each pass starts with a new one.
        ClipperLib::Clipper clipper;
        clipper.AddPath(a, ClipperLib::ptSubject, true);
        clipper.AddPath(b, ClipperLib::ptClip, true);
        ClipperLib::Paths out;
        clipper.Execute(type, out);
        area = 0.0;
        // Clipper's areas are signed by orientation, so holes take away from the outer contours.
        for (const ClipperLib::Path& p : out) area += ClipperLib::Area(p);
        benchmark::DoNotOptimize(out);
    }
    state.counters["area"] = std::fabs(area) / (kScale * kScale);
    state.counters["vertices"] = static_cast<double>(a.size() + b.size());
}

void ProfileUnion(benchmark::State& state) { ProfileSetOp(state, 1); }
void ProfileDifference(benchmark::State& state) { ProfileSetOp(state, 2); }
void ClipperUnion(benchmark::State& state) { ClipperSetOp(state, ClipperLib::ctUnion); }
void ClipperDifference(benchmark::State& state) { ClipperSetOp(state, ClipperLib::ctDifference); }

}  // namespace

BENCHMARK(ProfileUnion)->Unit(benchmark::kMillisecond);
BENCHMARK(ClipperUnion)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileDifference)->Unit(benchmark::kMillisecond);
BENCHMARK(ClipperDifference)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
