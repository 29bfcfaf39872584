// Quick-routing drag steps of the frame of reference on a headless
// workstation, against the bare geometry of such a step.
//
// A step: calcXForm of the frame for 10,000 cursor positions, in three
// relationships on a point feature ahead of the handle: a slide along X
// stopped on the point's upright plane, a turn about Z towards the point,
// and the through-feature stop. The feature is made once and reused, as a
// drag reuses the feature under the cursor between picks.
// Bare: per step, what the step computes written out: the drag plane, the
// crossing of the route with the feature's plane and with the drag plane
// (three D3_Plane::intersect calls), a rounding, and the composition of the
// move with the frame transform (two D3_Transform products).
// Goal: a step within 1.5 times its bare geometry (the quick-routing row of
// bench/goals.tsv).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "bench/graphics/managers/headless_view.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"

namespace {

constexpr int32_t kSteps = 10000;
constexpr int32_t kHandleNumber = 60;
const D3_Vector kDown{0, 0, -1};

void started() {
    static const bool shown = [] {
        krv::bench::show_headless_view("krv-quick-routing-bench-", "/" KRV_MESSAGE_FILE);
        return true;
    }();
    benchmark::DoNotOptimize(shown);
}

// The cursor of step i: a point ahead of the handle, moving sideways.
D3_Point cursor(int32_t i) { return {500.0 + static_cast<double>(i % 200), 100.0 + static_cast<double>(i % 37), 0.0}; }

void drag(benchmark::State& state, const krv::GFX_Movemode& mode, const D3_Point& start) {
    started();
    krv::GFX_FeatureManager& features = krv::GFX_FeatureManager::instance();
    features.setMode(0);
    krv::GFX_QP_FrameOfRef frame(kHandleNumber);
    frame.setHandleState(1);
    frame.createHandle(D3_Transform());
    const krv::GFX_SetIncrement increments(50.0, 5.0);
    frame.startMove(mode, false, start, 0, kDown);
    features.setCurrent(std::make_unique<krv::GFX_PointFeature>(cursor(0)));
    double moved = 0.0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            frame.calcXForm(increments, kDown);
            moved += features.currentFeature()->pointA().x();
        }
    }
    benchmark::DoNotOptimize(moved);
    frame.quitMove();
    features.setCurrent(nullptr);
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void StepAlongXThroughThePointsPlane(benchmark::State& state) { drag(state, krv::GFX_Movemode::XAxis(), {50, 0, 0}); }
BENCHMARK(StepAlongXThroughThePointsPlane)->Unit(benchmark::kMillisecond);

void StepAboutZTowardsThePoint(benchmark::State& state) { drag(state, krv::GFX_Movemode::AboutZ(), {100, 0, 0}); }
BENCHMARK(StepAboutZTowardsThePoint)->Unit(benchmark::kMillisecond);

void StepThroughThePoint(benchmark::State& state) {
    drag(state, krv::GFX_QP_Movemodes::QP_ThroughFeature(), {0, 0, 0});
}
BENCHMARK(StepThroughThePoint)->Unit(benchmark::kMillisecond);

void BareGeometryOfAStep(benchmark::State& state) {
    const D3_Vector x(1, 0, 0);
    const D3_Transform frame_transform;
    const D3_Transform inverse = frame_transform.inverse();
    double moved = 0.0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            benchmark::DoNotOptimize(i);
            const D3_Point a = cursor(i);
            // The feature's upright plane facing the route, the drag plane
            // facing the viewer, and the route's crossings with them.
            const D3_Plane feature_plane(x, a);
            const D3_Plane drag_plane(x.cross(kDown).cross(x), D3_Point());
            D3_Point stop;
            D3_Point under_cursor;
            D3_Point moved_stop;
            feature_plane.intersect(D3_Point(), x, stop);
            drag_plane.intersect(a, kDown, under_cursor);
            const D3_Plane offset(x, stop);
            offset.intersect(D3_Point(), x, moved_stop);
            const double along = std::round(moved_stop.x() / 50.0) * 50.0;
            const D3_Transform move(D3_IdentityMatrix, D3_Vector(along, 0, 0));
            const D3_Transform placed = frame_transform * move * inverse;
            moved += placed.shift().x() + under_cursor.y();
        }
    }
    benchmark::DoNotOptimize(moved);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BareGeometryOfAStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
