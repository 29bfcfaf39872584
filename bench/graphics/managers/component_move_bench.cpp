// Drag steps of the component modification frame on a generated branch of
// the sample project ABC (1,000 DN50 valves in line along +X): the valves
// 25 to 948 are selected as one run, so that its leg (which the route
// starts at the valve before the run) keeps the 50 after it as constraints.
//
// A step: calcXFormLinear of the frame along X for 10,000 cursor positions
// off the pipe's axis, each within 100 of the drag's start, so that the run
// stays clear of its neighbours: the projection, the distance from the
// neighbour rounded with its sticky band, one constraint test and the
// alignment with the leg's axis. The cursor's point is wrapped in the
// feature picked at the drag's start, as a drag step's result is, so that
// no step redraws the view.
// Against: 10,000 MUVO_PipeBranchSegment::satisfyConstraints calls on the
// same leg for the run's ends moved by the same offsets.
// Goal: a step within 3 times the constraint test.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "bench/graphics/managers/headless_view.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/muvo_pipe_segments.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr int32_t kSteps = 10000;
constexpr int kFirstSelected = 25;
constexpr int kLastSelected = 948;
constexpr int32_t kHandleNumber = 60;
const D3_Vector kDown{0, 0, -1};

// The offset of step i along the pipe, within 100 either way.
double offset(int32_t i) { return static_cast<double>(i % 200) - 100.0 + 0.37; }

struct ComponentMove {
    std::unique_ptr<krv::GFX_PCM_FrameOfRef> frame;
    D3_Point origin;
    bool ready = false;
};

ComponentMove& bench() {
    static ComponentMove made = [] {
        ComponentMove b;
        Branch& branch = krv::bench::valve_branch::branch("krv-component-move-bench-", "Bench-move-1");
        if (!branch.ready) {
            std::fprintf(stderr, "the branch was not generated\n");
            return b;
        }
        krv::bench::show_headless_view("krv-component-move-view-", "/" KRV_MESSAGE_FILE);
        muvo_install_factory_for_mode(5);
        krv::GFX_SelectedObjects& selected = krv::GFX_SelectedObjects::instance();
        selected.clear();
        for (int i = kFirstSelected; i <= kLastSelected; ++i) {
            const MUVO_PipeElement valve(DB_Element(DB_Ref(branch.valves[i][0], branch.valves[i][1])));
            selected.add(&valve);
        }
        const MUVO_PipeElement current(DB_Element(DB_Ref(branch.valves[500][0], branch.valves[500][1])));
        selected.setCurrentObject(&current);
        b.frame = std::make_unique<krv::GFX_PCM_FrameOfRef>(kHandleNumber);
        if (!b.frame->bindSelection()) {
            std::fprintf(stderr, "the run of %d selected valves is on no leg\n", selected.size());
            return b;
        }
        if (b.frame->currentBranchSegment()->constraintCount() != 50) {
            const krv::MUVO_PipeBranchSegment* leg = b.frame->currentBranchSegment();
            std::fprintf(stderr, "the run's leg %d of %d has %d constraints, from %g to %g\n", leg->index(),
                         b.frame->route().segmentCount(), leg->constraintCount(), leg->storedStart().x(),
                         leg->storedEnd().x());
            return b;
        }
        b.frame->createHandle(D3_Transform());
        b.origin = b.frame->origin();
        b.ready = true;
        return b;
    }();
    return made;
}

void BM_CalcXFormLinear(benchmark::State& state) {
    ComponentMove& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch or its run could not be made");
        return;
    }
    krv::GFX_FeatureManager& features = krv::GFX_FeatureManager::instance();
    const krv::GFX_SetIncrement increments(50.0, 5.0);
    features.setNullFeature(b.origin);
    b.frame->startMove(krv::GFX_Movemode::XAxis(), false, b.origin, krv::GFX_Movemode::XAxis(), kDown);
    int32_t moved = 0;
    for (auto _ : state) {
        moved = 0;
        for (int32_t i = 0; i < kSteps; ++i) {
            features.wrapCurrent(std::make_unique<krv::GFX_NullFeature>(b.origin + D3_Vector(offset(i), 40.0, 0.0)));
            b.frame->calcXFormLinear(increments, kDown);
            moved += features.currentFeature()->transform().shift().isZero() ? 0 : 1;
        }
        benchmark::DoNotOptimize(moved);
    }
    // The steps that moved the run (the others keep it in the sticky band).
    state.counters["moved"] = moved;
    b.frame->quitMove();
    features.setCurrent(nullptr);
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_CalcXFormLinear)->Unit(benchmark::kMillisecond);

void BM_SatisfyConstraints(benchmark::State& state) {
    ComponentMove& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch or its run could not be made");
        return;
    }
    const krv::MUVO_PipeBranchSegment& leg = *b.frame->currentBranchSegment();
    const krv::MUVO_SelectionEnds ends = b.frame->selectedEnds();
    int free = 0;
    for (auto _ : state) {
        free = 0;
        for (int32_t i = 0; i < kSteps; ++i) {
            const D3_Vector shift(offset(i), 0.0, 0.0);
            free += leg.satisfyConstraints(ends.firstArrivePosition() + shift, ends.lastLeavePosition() + shift) ? 1
                                                                                                              : 0;
        }
        benchmark::DoNotOptimize(free);
    }
    state.counters["free"] = free;
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_SatisfyConstraints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
