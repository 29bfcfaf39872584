// The module's own 3D view on a headless workstation: the goal's camera
// (400 x 400 pixels, limits whose half diagonal is 2061.5528, looked at
// isometrically) over a grid of 400 cylinders.
//
// 10,000 middle-drag motion events through the view registry, each an
// accepted rotate step (handleEvent, the view state, rotateDrag, mapView),
// against the same bearing steps pushed by the forms routines (V3BEAR and
// V3MAPV). The library view is given no pixels while the steps run, so that
// neither side renders. Goal: the event path at most 1.3 times the bare
// mapping.
//
// 100,000 pickSegment calls at random pixels of the rendered view, against a
// plain loop that finds the nearest segment within the same 6-pixel square
// of a copy of the ID buffer. Goal: at most 1.5 times the plain loop.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <random>
#include <vector>

#include "bench/graphics/managers/headless_view.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/interaction/pick_tolerance.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kSteps = 10000;
constexpr int32_t kPicks = 100000;
constexpr pelvane::SegmentName kContents{0, 7000};

// The shown view with its entry and the cylinders it looks at; made once.
class GoalView {
public:
    GoalView() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-view-event-bench-", "/" KRV_MESSAGE_FILE);
        form_ = shown.form;
        gadget_ = shown.gadget;
        number_ = krv::HGETI1(gadget_, krv::view3d_word::VIEW_NUMBER);
        kandor::UIST2I(krv::HGETI1(gadget_, krv::gadget_word::WIDGET), krv::widget_property::SIZE, kSide, kSide);
        krv::HPUTI1(gadget_, krv::view3d_word::AREA_WIDTH, kSide);
        krv::HPUTI1(gadget_, krv::view3d_word::AREA_HEIGHT, kSide);
        krv::FSG3LM(gadget_, krv::Limits6{-1000, 1000, -1500, 1500, 0, 2000});
        camera();
        entry_ = krv::V3_ViewRegistry::instance().getEntry(gadget_);
        if (entry_ == nullptr) krv::bench::fail("the module view has no entry");
        entry_->view()->mapView();
        window_ = entry_->view()->window();
        draw_cylinders();
        resize(kSide);
        pelvane::VRG_update(window_);
    }

    // The goal's isometric camera, as each run starts from it.
    void camera() const {
        krv::V3THRU(gadget_, krv::Vector3{0.0F, 0.0F, 1000.0F});
        krv::V3RANG(gadget_, 8246.2113F);
        krv::V3RADI(gadget_, 2061.5528F);
        krv::V3DIRN(gadget_, krv::Vector3{0.57735F, -0.57735F, -0.57735F});
    }
    // The library view's pixels: 0 renders nothing.
    void resize(int32_t side) const { pelvane::GLVSIZ(number_, side, side); }

    int32_t gadget() const { return gadget_; }
    int32_t window() const { return window_; }
    krv::V3_View* view() const { return entry_->view(); }

private:
    void draw_cylinders() const {
        krv::bench::open_root_segment(kContents);
        const std::array<float, 2> cylinder{40.0F, 1500.0F};
        for (int32_t i = 0; i < 400; ++i) {
            pelvane::GLGOTO(kContents);
            pelvane::GLDFSG(300, {100 + i, 0});
            const float x = -1000.0F + 100.0F * static_cast<float>(i % 20);
            const float y = -1500.0F + 150.0F * static_cast<float>(i / 20);
            pelvane::GLSMAT(std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 750.0F, 1});
            pelvane::GLDFPR(2, {1, 0}, {}, cylinder, std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
        }
        pelvane::GLVSEG(number_, kContents);
    }

    int32_t form_ = 0;
    int32_t gadget_ = 0;
    int32_t number_ = 0;
    int32_t window_ = 0;
    krv::V3_ViewEntry* entry_ = nullptr;
};

GoalView& goal_view() {
    static GoalView view;
    return view;
}

// Each step moves the pointer 8 pixels right of the anchor: a rotate step
// of 3.6 degrees. Every 40 steps the drag is released and pressed again 8
// pixels left of where the next step goes.
void RotateStepsThroughTheRegistry(benchmark::State& state) {
    GoalView& goal = goal_view();
    goal.resize(0);
    krv::V3_ViewRegistry& registry = krv::V3_ViewRegistry::instance();
    const int64_t renders = pelvane::pelvane_counters().renders;
    for (auto _ : state) {
        goal.camera();
        registry.viewEvent(goal.gadget(), krv::V3_Event{32, 200, krv::view_event::PRESS, 0, krv::view_button::MIDDLE});
        for (int32_t step = 1; step <= kSteps; ++step) {
            registry.viewEvent(goal.gadget(), krv::V3_Event{40 + 8 * (step % 40), 200, krv::view_event::DRAG, 0,
                                                            krv::view_button::MIDDLE});
            if (step % 40 == 39) {
                registry.viewEvent(goal.gadget(), krv::V3_Event{352, 200, krv::view_event::RELEASE, 0, krv::view_button::MIDDLE});
                registry.viewEvent(goal.gadget(), krv::V3_Event{32, 200, krv::view_event::PRESS, 0, krv::view_button::MIDDLE});
            }
        }
        registry.viewEvent(goal.gadget(), krv::V3_Event{32, 200, krv::view_event::RELEASE, 0, krv::view_button::MIDDLE});
    }
    goal.resize(kSide);
    // Every accepted step is mapped and updated once.
    if (pelvane::pelvane_counters().renders - renders < state.iterations() * kSteps) {
        state.SkipWithError("not every motion was a rotate step");
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(RotateStepsThroughTheRegistry)->Unit(benchmark::kMillisecond);

void RotateStepsByTheFormsRoutines(benchmark::State& state) {
    GoalView& goal = goal_view();
    goal.resize(0);
    for (auto _ : state) {
        goal.camera();
        for (int32_t step = 1; step <= kSteps; ++step) {
            const float bearing = krv::HGETRF(goal.gadget(), krv::view3d_word::BEARING);
            krv::V3BEAR(goal.gadget(), bearing + 3.6F);
            krv::F3BDUP(goal.gadget());
            krv::V3MAPV(goal.gadget());
        }
    }
    goal.resize(kSide);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(RotateStepsByTheFormsRoutines)->Unit(benchmark::kMillisecond);

std::vector<std::array<int32_t, 2>> random_pixels() {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int32_t> coordinate(0, kSide - 1);
    std::vector<std::array<int32_t, 2>> pixels(kPicks);
    for (auto& p : pixels) p = {coordinate(random), coordinate(random)};
    return pixels;
}

void PickSegmentAtRandomPixels(benchmark::State& state) {
    GoalView& goal = goal_view();
    goal.camera();
    goal.view()->mapView();
    pelvane::VRG_update(goal.window());
    const std::vector<std::array<int32_t, 2>> pixels = random_pixels();
    int64_t hits = 0;
    for (auto _ : state) {
        for (const auto& [x, y] : pixels) {
            std::array<int32_t, 2> segment{};
            hits += goal.view()->pickSegment(x, y, segment) ? 1 : 0;
        }
    }
    if (hits == 0) state.SkipWithError("nothing was picked");
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(PickSegmentAtRandomPixels)->Unit(benchmark::kMillisecond);

// The nearest drawn pixel's segment within the tolerance square, the ID
// buffer read as it lies (rows from the top).
void NearestSegmentInTheIdBuffer(benchmark::State& state) {
    GoalView& goal = goal_view();
    goal.camera();
    goal.view()->mapView();
    pelvane::VRG_update(goal.window());
    pelvane::ViewPicture picture;
    if (!pelvane::pelvane_view_picture(goal.window(), picture)) state.SkipWithError("no picture");
    const std::vector<std::array<int32_t, 2>> pixels = random_pixels();
    constexpr int32_t reach = krv::kGfxPickTolerance;
    int64_t hits = 0;
    for (auto _ : state) {
        for (const auto& [x, y] : pixels) {
            int64_t best = -1;
            pelvane::SegmentName found{};
            for (int32_t row = std::max(0, y - reach); row <= std::min(picture.height - 1, y + reach); ++row) {
                for (int32_t col = std::max(0, x - reach); col <= std::min(picture.width - 1, x + reach); ++col) {
                    const pelvane::PixelId& id = picture.ids[static_cast<std::size_t>(row * picture.width + col)];
                    if (id.segment == pelvane::SegmentName{}) continue;
                    const int64_t d = static_cast<int64_t>(col - x) * (col - x) + static_cast<int64_t>(row - y) * (row - y);
                    if (best < 0 || d < best) {
                        best = d;
                        found = id.segment;
                    }
                }
            }
            benchmark::DoNotOptimize(found);
            hits += best >= 0 ? 1 : 0;
        }
    }
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kPicks);
}
BENCHMARK(NearestSegmentInTheIdBuffer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
