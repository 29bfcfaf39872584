// The model editor's frame and handle in the module's own 3D view on a
// headless workstation: 400 x 400 pixels looked straight down, one model
// unit a pixel, over a grid of 400 boxes of 10 x 10 x 10.
//
// One drag step: calcXForm for an XAxis drag with increments of 50 against
// the feature under the cursor, then the handle's makeMove (its ghost's
// matrix set in the library), for 10,000 cursor motions; against the same
// projection written as plain vector arithmetic followed by one matrix set.
// Goal: at most 1.5 times. The frame's step is also run with the library's
// older noting of what changed, part by part, and with the handle's aids
// drawn again at every step, for their figures beside it.
//
// Feature pick: pickFeature (vertices) at 1,000 cursor positions over the
// boxes, against a plain loop over the boxes' corners that finds the nearest
// within 5 pixels. Goal: at most 2 times.
//
// The update after a highlight change renders the whole view in this
// library; its time is shown beside them.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "bench/graphics/managers/headless_view.h"
#include "geometry/values/d3_point_vector.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kSteps = 10000;
constexpr int32_t kPicks = 1000;
constexpr int32_t kHandleNumber = 50;
constexpr int32_t kBoxes = 20;
constexpr float kPitch = 20.0F;
constexpr float kHalf = 5.0F;
constexpr int32_t kVertexReach = 5;
// The motion whose cursor every drag step takes: 123 along X, rounded to 100.
constexpr int32_t kCursorStep = 273;
constexpr pelvane::SegmentName kContents{0, 7000};
const D3_Vector kDown{0, 0, -1};

// The shown view looked straight down at the boxes; made once.
class TopView {
public:
    TopView() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-handle-drag-bench-", "/" KRV_MESSAGE_FILE);
        gadget_ = shown.gadget;
        const int32_t number = krv::HGETI1(gadget_, krv::view3d_word::VIEW_NUMBER);
        krv::bench::look_down(gadget_, kSide);
        krv::V3_ViewEntry* entry = krv::V3_ViewRegistry::instance().getEntry(gadget_);
        if (entry == nullptr) krv::bench::fail("the module view has no entry");
        view_ = entry->view();
        view_->setShaded(true);
        view_->mapView();
        draw_boxes();
        pelvane::GLVSEG(number, kContents);
        pelvane::GLVSIZ(number, kSide, kSide);
        view_->mapView();
        pelvane::VRG_update(0);
    }

    krv::V3_View* view() const { return view_; }
    const std::vector<D3_Point>& corners() const { return corners_; }

private:
    // The model's boxes under (1, 0), and the handles' parent beside it.
    void draw_boxes() {
        krv::bench::open_root_segment(kContents);
        pelvane::GLDFSG(300, {1, 0});
        const std::array<float, 3> sides{2 * kHalf, 2 * kHalf, 2 * kHalf};
        for (int32_t i = 0; i < kBoxes * kBoxes; ++i) {
            const float x = -190.0F + kPitch * static_cast<float>(i % kBoxes);
            const float y = -190.0F + kPitch * static_cast<float>(i / kBoxes);
            pelvane::GLGOTO({1, 0});
            pelvane::GLDFSG(300, {100 + i, 1});
            pelvane::GLDFPR(1, {0, 1}, {}, sides,
                            std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 0, 1});
            for (const float dx : {-kHalf, kHalf}) {
                for (const float dy : {-kHalf, kHalf}) {
                    for (const float dz : {-kHalf, kHalf}) corners_.push_back({x + dx, y + dy, dz});
                }
            }
        }
        pelvane::GLGOTO({1, 0});
        pelvane::GLDFSG(301, {28, 0});
    }

    int32_t gadget_ = 0;
    krv::V3_View* view_ = nullptr;
    std::vector<D3_Point> corners_;
};

TopView& top_view() {
    static TopView view;
    return view;
}

std::vector<std::array<int32_t, 2>> random_pixels(int32_t count) {
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int32_t> coordinate(10, kSide - 11);
    std::vector<std::array<int32_t, 2>> pixels(static_cast<std::size_t>(count));
    for (auto& p : pixels) p = {coordinate(random), coordinate(random)};
    return pixels;
}

// The cursor of motion i along the drag, in the model.
D3_Point cursor(int32_t i) { return {static_cast<double>(i % 300) - 150.0, 30.0, 0.0}; }

void drag_through_the_frame(benchmark::State& state) {
    top_view();
    krv::GFX_FeatureManager& features = krv::GFX_FeatureManager::instance();
    features.setMode(0);
    krv::GFX_ME_FrameOfRef frame(kHandleNumber);
    frame.createHandle(D3_Transform());
    const krv::GFX_SetIncrement increments(50.0, 5.0);
    frame.startMove(krv::GFX_Movemode::XAxis(), false, {0, 0, 0}, krv::GFX_Movemode::XAxis(), kDown);
    frame.meHandle().krv::GFX_Handle::startMove(200, 200);
    // The cursor's feature as the pick leaves it: a null feature at its
    // point. Making it is the pick's work, and its highlight renders the
    // view: it is made once, outside the steps.
    features.setNullFeature(cursor(kCursorStep));
    double moved = 0.0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            frame.calcXForm(increments, kDown);
            frame.makeMove();
            moved += features.currentFeature()->transform().shift().x();
        }
    }
    benchmark::DoNotOptimize(moved);
    frame.quitMove();
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void DragStepThroughTheFrame(benchmark::State& state) { drag_through_the_frame(state); }
BENCHMARK(DragStepThroughTheFrame)->Unit(benchmark::kMillisecond);

// The same with each aid primitive's box carried into the world as it is
// noted, as before the parts of one segment joined in its frame.
void DragStepThroughTheFramePartByPart(benchmark::State& state) {
    pelvane::pelvane_set_part_by_part_changes(true);
    drag_through_the_frame(state);
    pelvane::pelvane_set_part_by_part_changes(false);
}
BENCHMARK(DragStepThroughTheFramePartByPart)->Unit(benchmark::kMillisecond);

// The same with the handle's aids cleared and drawn again at every step, as
// before a step that would draw what they show left them as they are.
void DragStepThroughTheFrameAidsDrawnEveryStep(benchmark::State& state) {
    krv::gfx_set_aids_drawn_every_step(true);
    drag_through_the_frame(state);
    krv::gfx_set_aids_drawn_every_step(false);
}
BENCHMARK(DragStepThroughTheFrameAidsDrawnEveryStep)->Unit(benchmark::kMillisecond);

void DragStepByPlainArithmetic(benchmark::State& state) {
    top_view();
    const pelvane::SegmentName ghost{kHandleNumber + 1, 4000};
    pelvane::GLGOTO({28, 0});
    pelvane::GLDFSG(300, ghost);
    const D3_Vector x_axis(1, 0, 0);
    const D3_Vector facing = x_axis.cross(kDown).cross(x_axis).unit();
    double moved = 0.0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            benchmark::DoNotOptimize(i);
            // The cursor's line along the view meets the plane that holds the
            // drag line; its offset along X rounded to the increment.
            const D3_Point p = cursor(kCursorStep);
            const double t = -facing.dot(p.asVector()) / facing.dot(kDown);
            const D3_Point on_plane = p + kDown * t;
            const double along = std::round(on_plane.asVector().dot(x_axis) / 50.0) * 50.0;
            const std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, static_cast<float>(along), 0, 0, 1};
            pelvane::VRG_goto(ghost);
            pelvane::VRG_set_matrix(matrix);
            moved += along;
        }
    }
    benchmark::DoNotOptimize(moved);
    pelvane::VRG_delete_segment(ghost);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(DragStepByPlainArithmetic)->Unit(benchmark::kMillisecond);

void PickFeatureOverTheBoxes(benchmark::State& state) {
    TopView& top = top_view();
    krv::GFX_FeatureManager& features = krv::GFX_FeatureManager::instance();
    features.setHighlight(true);
    features.setMode(1);
    const std::vector<std::array<int32_t, 2>> pixels = random_pixels(kPicks);
    int64_t found = 0;
    for (auto _ : state) {
        for (const auto& [x, y] : pixels) {
            features.pickFeature(x, y, top.view());
            found += features.hasFeature() ? 1 : 0;
        }
    }
    features.setMode(0);
    features.setCurrent(nullptr);
    features.clearTargets();
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(PickFeatureOverTheBoxes)->Unit(benchmark::kMillisecond);

// Model (x, y) is pixel (200 + x, 200 - y) in this view.
void NearestCornerByPlainLoop(benchmark::State& state) {
    const TopView& top = top_view();
    const std::vector<std::array<int32_t, 2>> pixels = random_pixels(kPicks);
    int64_t found = 0;
    for (auto _ : state) {
        for (const auto& [x, y] : pixels) {
            double best = kVertexReach;
            const D3_Point* nearest = nullptr;
            for (const D3_Point& c : top.corners()) {
                const double d = std::hypot(200.0 + c.x() - x - 0.5, 200.0 - c.y() - y - 0.5);
                if (d <= best) {
                    best = d;
                    nearest = &c;
                }
            }
            benchmark::DoNotOptimize(nearest);
            found += nearest != nullptr ? 1 : 0;
        }
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(NearestCornerByPlainLoop)->Unit(benchmark::kMillisecond);

// What a highlight change costs: the library's update after it renders the
// whole view.
void ViewUpdate(benchmark::State& state) {
    top_view();
    for (auto _ : state) pelvane::VRG_update(0);
}
BENCHMARK(ViewUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
