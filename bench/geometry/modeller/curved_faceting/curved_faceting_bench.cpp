// Faceting the curved solids, per facet: a sphere of radius 50, a circular
// torus 100/140, the full revolution of the rectangle x 0..50, y 0..100 about
// its edge on the y axis, and an elliptical dish (1000, 250, knuckle 100), at
// facet tolerances 0.1 and 0.01. Beside each, the same vertices, edge ends
// and facet loops are filled into flat arrays; they are copied from one
// faceting made beforehand, so the flat side does no geometry at all and
// shows the bare cost of storing what faceting stores. Items are facets.
// Allocations are counted: "allocations" is the number one faceting makes.
// Each item is timed faceted again while unchanged, which is what the
// per-item caches serve, and faceted for the first time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_super_facet.h"

namespace {

constexpr double kTolerances[] = {0.1, 0.01};

// An item to facet, and the profile a revolution keeps using.
struct Subject {
    std::unique_ptr<GM_Profile> profile;
    std::unique_ptr<GM_Item> item;
};

Subject subject(int64_t kind, double tolerance) {
    Subject s;
    switch (kind) {
        case 0:
            s.item = std::make_unique<GM_Sphere>(50.0, tolerance);
            break;
        case 1:
            s.item = std::make_unique<GM_CircTorus>(100.0, 140.0, 0.0, 360.0, tolerance);
            break;
        case 2: {
            s.profile = std::make_unique<GM_Profile>(D2_Point(0, 0), 4, 0.1);
            s.profile->addSpan(0.0, D2_Point(50, 0));
            s.profile->addSpan(0.0, D2_Point(50, 100));
            s.profile->addSpan(0.0, D2_Point(0, 100));
            s.profile->close(0.0);
            auto revolution = std::make_unique<GM_Revolution>(0.0, 360.0, D2_Point(), 90.0, *s.profile);
            revolution->setFacetTolerance(tolerance);
            s.item = std::move(revolution);
            break;
        }
        default:
            s.item = std::make_unique<GM_EDish>(1000.0, 250.0, 100.0, tolerance);
            break;
    }
    s.item->validate();
    return s;
}

const char* const kNames[] = {"sphere", "circular torus", "full revolution", "elliptical dish"};

std::unique_ptr<GM_Facets> facets_of(GM_Item& item) {
    std::unique_ptr<GM_FacetStructure> made = item.calcFacets(GM_FacetRequest{});
    return std::unique_ptr<GM_Facets>(static_cast<GM_Facets*>(made.release()));
}

// The plain form of a facet structure: coordinates, edge ends and facet
// loops of edge uses with their offsets.
struct FlatFacets {
    std::vector<double> coordinates;
    std::vector<int32_t> edgeEnds;
    std::vector<int32_t> uses;
    std::vector<int32_t> loopStarts;
};

FlatFacets flat_copy(const GM_Facets& s) {
    FlatFacets f;
    for (int32_t v = 0; v < s.numberOfVertices(); ++v) {
        const D3_Point& p = s.vertex(v);
        f.coordinates.insert(f.coordinates.end(), {p.x(), p.y(), p.z()});
    }
    for (int32_t e = 0; e < s.numberOfEdges(); ++e) f.edgeEnds.insert(f.edgeEnds.end(), {s.edge(e).start, s.edge(e).end});
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) {
        f.loopStarts.push_back(static_cast<int32_t>(f.uses.size()));
        const GM_SuperFacet& facet = s.facet(i);
        for (int32_t u = 0; u < facet.numberOfUses(); ++u) f.uses.push_back(facet.use(u));
    }
    f.loopStarts.push_back(static_cast<int32_t>(f.uses.size()));
    return f;
}

void label(benchmark::State& state, const GM_Facets& s) {
    state.SetLabel(std::string(kNames[state.range(0)]) + " at " +
                   (state.range(1) == 0 ? "0.1" : "0.01") + ", " + std::to_string(s.numberOfFacets()) + " facets");
    state.SetItemsProcessed(state.iterations() * s.numberOfFacets());
}

void BM_CurvedFaceting(benchmark::State& state) {
    Subject s = subject(state.range(0), kTolerances[state.range(1)]);
    std::unique_ptr<GM_Facets> last = facets_of(*s.item);
    // One faceting apart, the last one's structure freed first, as in the
    // loop.
    last.reset();
    const int64_t before = bench_allocations::count;
    last = facets_of(*s.item);
    state.counters["allocations"] = static_cast<double>(bench_allocations::count - before);
    for (auto _ : state) {
        last = facets_of(*s.item);
        benchmark::DoNotOptimize(last.get());
    }
    label(state, *last);
}

// Every iteration facets an item never faceted before, as a model does the
// first time it shows one: the items are made and validated a batch at a
// time with the clock stopped. Validating a revolution facets its profile's
// outline, which the profile keeps; the cosines and sines of the turn are
// worked out by the faceting.
void BM_CurvedFirstFaceting(benchmark::State& state) {
    constexpr std::size_t kBatch = 64;
    const double tolerance = kTolerances[state.range(1)];
    std::vector<Subject> fresh;
    fresh.reserve(kBatch);
    std::size_t next = 0;
    const auto make_batch = [&] {
        fresh.clear();
        for (std::size_t i = 0; i < kBatch; ++i) fresh.push_back(subject(state.range(0), tolerance));
        next = 0;
    };
    make_batch();
    std::unique_ptr<GM_Facets> last;
    const int64_t before = bench_allocations::count;
    last = facets_of(*fresh[next++].item);
    state.counters["allocations"] = static_cast<double>(bench_allocations::count - before);
    for (auto _ : state) {
        if (next == fresh.size()) {
            state.PauseTiming();
            last.reset();
            make_batch();
            state.ResumeTiming();
        }
        last = facets_of(*fresh[next++].item);
        benchmark::DoNotOptimize(last.get());
    }
    label(state, *last);
}

void BM_CurvedFlatArrays(benchmark::State& state) {
    Subject s = subject(state.range(0), kTolerances[state.range(1)]);
    const std::unique_ptr<GM_Facets> made = facets_of(*s.item);
    const FlatFacets source = flat_copy(*made);
    for (auto _ : state) {
        // Filled point by point and loop by loop, as faceting fills its
        // structure, into arrays reserved up front.
        FlatFacets f;
        f.coordinates.reserve(source.coordinates.size());
        f.edgeEnds.reserve(source.edgeEnds.size());
        f.uses.reserve(source.uses.size());
        f.loopStarts.reserve(source.loopStarts.size());
        for (std::size_t i = 0; i < source.coordinates.size(); i += 3) {
            f.coordinates.insert(f.coordinates.end(),
                                 {source.coordinates[i], source.coordinates[i + 1], source.coordinates[i + 2]});
        }
        for (std::size_t i = 0; i < source.edgeEnds.size(); i += 2) {
            f.edgeEnds.insert(f.edgeEnds.end(), {source.edgeEnds[i], source.edgeEnds[i + 1]});
        }
        for (std::size_t loop = 0; loop + 1 < source.loopStarts.size(); ++loop) {
            f.loopStarts.push_back(static_cast<int32_t>(f.uses.size()));
            const auto first = static_cast<std::size_t>(source.loopStarts[loop]);
            const auto end = static_cast<std::size_t>(source.loopStarts[loop + 1]);
            for (std::size_t u = first; u < end; ++u) f.uses.push_back(source.uses[u]);
        }
        f.loopStarts.push_back(static_cast<int32_t>(f.uses.size()));
        benchmark::DoNotOptimize(f.uses.data());
        benchmark::ClobberMemory();
    }
    label(state, *made);
}

void kinds_and_tolerances(benchmark::internal::Benchmark* b) {
    b->ArgNames({"kind", "tolerance"});
    for (int64_t kind = 0; kind < 4; ++kind) {
        for (int64_t t = 0; t < 2; ++t) b->Args({kind, t});
    }
}

BENCHMARK(BM_CurvedFaceting)->Apply(kinds_and_tolerances);
BENCHMARK(BM_CurvedFirstFaceting)->Apply(kinds_and_tolerances);
BENCHMARK(BM_CurvedFlatArrays)->Apply(kinds_and_tolerances);

}  // namespace

BENCHMARK_MAIN();
