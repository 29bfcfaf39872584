// The corners of a completed quick route, on the sample project ABC with the
// start handle of /P300/B1's head tube made by the quick-routing manager.
//
// Corners: 10,000 getIntersectionsForCompleteRoute calls over random ends
// (a start on a level axis, an end anywhere near it along any axis), with
// the upright plane kind, as the preview of a completed route asks them
// while the handles move.
// Closed form: for the same ends, the closest points of the two lines
// written out, the plain computation of one or two corners.
// Goal: within 2 times.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "bench/graphics/managers/headless_view.h"
#include "bench/module/sample_session.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"

namespace {

constexpr int32_t kRoutes = 10000;
constexpr std::string_view kCompleteRoutePassword = "Bench-complete-route-1";

struct RouteEnds {
    D3_Point a;
    D3_Vector da;
    D3_Point b;
    D3_Vector db;
};

// Fixed seed: every run times the same ends.
std::vector<RouteEnds> random_route_ends() {
    std::mt19937 generator(20270101);
    std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
    std::uniform_int_distribution<int> axis(0, 5);
    const std::array<D3_Vector, 6> axes{D3_Vector(1, 0, 0),  D3_Vector(-1, 0, 0), D3_Vector(0, 1, 0),
                                        D3_Vector(0, -1, 0), D3_Vector(0, 0, 1),  D3_Vector(0, 0, -1)};
    std::vector<RouteEnds> ends;
    ends.reserve(kRoutes);
    for (int32_t i = 0; i < kRoutes; ++i) {
        RouteEnds e;
        e.a = D3_Point(coordinate(generator), coordinate(generator), coordinate(generator));
        e.da = axes[static_cast<std::size_t>(axis(generator) % 4)];
        e.b = D3_Point(coordinate(generator), coordinate(generator), coordinate(generator));
        e.db = axes[static_cast<std::size_t>(axis(generator))];
        ends.push_back(e);
    }
    return ends;
}

// The view, ABC and the manager with its start handle, made once.
struct CompleteRouteBench {
    std::unique_ptr<krv::GFX_QP_GraphicsManager> manager;
    std::vector<RouteEnds> ends;
    bool ready = false;
};

CompleteRouteBench& complete_route_bench() {
    static CompleteRouteBench made = [] {
        CompleteRouteBench b;
        const krv::bench::HeadlessView shown = krv::bench::show_headless_view("krv-complete-route-bench-",
                                                                              "/" KRV_MESSAGE_FILE);
        benchmark::DoNotOptimize(shown.form);
        static krv::bench::SampleSession session("krv-complete-route-bench-", kCompleteRoutePassword, false);
        if (!session.ready) return b;
        muvo_install_factory_for_mode(4);
        std::array<int32_t, 2> branch{};
        krv::MDENCO("/P300/B1", branch);
        krv::db_clear_error();
        // The head tube of a branch is named by the branch's negated words.
        branch[0] = -branch[0];
        MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
        if (factory == nullptr) return b;
        const std::unique_ptr<MUVO_Element> tube(factory->asMUVOElement(branch.data()));
        b.manager = std::make_unique<krv::GFX_QP_GraphicsManager>();
        b.ready = tube != nullptr && b.manager->remakeHandle(nullptr, tube.get()) && b.manager->startFrame() != nullptr;
        b.ends = random_route_ends();
        return b;
    }();
    return made;
}

void BM_CornersOfRandomRoutes(benchmark::State& state) {
    CompleteRouteBench& b = complete_route_bench();
    if (!b.ready) {
        state.SkipWithError("the start handle of /P300/B1 could not be made");
        return;
    }
    std::array<int64_t, 4> outcomes{};  // none, straight, one corner, two
    for (auto _ : state) {
        for (const RouteEnds& e : b.ends) {
            D3_Point p1;
            D3_Point p2;
            const int32_t n = b.manager->getIntersectionsForCompleteRoute(
                e.a, e.da, e.b, e.db, krv::IntersectionPlane::PLANE_VERTICAL, p1, p2);
            ++outcomes[static_cast<std::size_t>(n + 1)];
            benchmark::DoNotOptimize(p2);
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["none"] = static_cast<double>(outcomes[0]) / runs;
    state.counters["straight"] = static_cast<double>(outcomes[1]) / runs;
    state.counters["one"] = static_cast<double>(outcomes[2]) / runs;
    state.counters["two"] = static_cast<double>(outcomes[3]) / runs;
    state.SetItemsProcessed(state.iterations() * kRoutes);
}
BENCHMARK(BM_CornersOfRandomRoutes)->Unit(benchmark::kMillisecond);

// The closest points of the lines a + s da and b + t db.
void BM_ClosedFormCorners(benchmark::State& state) {
    CompleteRouteBench& b = complete_route_bench();
    if (!b.ready) {
        state.SkipWithError("the start handle of /P300/B1 could not be made");
        return;
    }
    for (auto _ : state) {
        for (const RouteEnds& e : b.ends) {
            const D3_Vector w = e.a - e.b;
            const double aa = e.da.dot(e.da);
            const double ab = e.da.dot(e.db);
            const double bb = e.db.dot(e.db);
            const double aw = e.da.dot(w);
            const double bw = e.db.dot(w);
            const double denominator = aa * bb - ab * ab;
            if (std::fabs(denominator) < 1e-12) {
                benchmark::DoNotOptimize(denominator);
                continue;
            }
            const double s = (ab * bw - bb * aw) / denominator;
            const double t = (aa * bw - ab * aw) / denominator;
            const D3_Point p1 = e.a + e.da * s;
            const D3_Point p2 = e.b + e.db * t;
            benchmark::DoNotOptimize(p1);
            benchmark::DoNotOptimize(p2);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRoutes);
}
BENCHMARK(BM_ClosedFormCorners)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
