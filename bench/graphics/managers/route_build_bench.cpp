// The allowed route of a component modification: MUVO_PipeRoute::build of
// the branch of one selected valve, the generated branch of 1,000 DN50
// valves in line on the sample project ABC, beside a plain walk of the
// same member list that reads each member's arrive and leave points (APOS,
// LPOS). Each component is read once and the one leg made once, so the
// build should stay within 4 times the walk.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "graphics/managers/pipe_editing/muvo_pipe_route.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr int kAutomaticFactoryMode = 4;

struct RouteBench {
    DB_Element branch;
    MUVO_ElementList selection;
    D3_Point at;
    bool ready = false;
};

RouteBench& bench() {
    static RouteBench made = [] {
        RouteBench b;
        Branch& generated = krv::bench::valve_branch::branch("krv-route-build-bench-", "Bench-route-1");
        if (!generated.ready) return b;
        muvo_install_factory_for_mode(kAutomaticFactoryMode);
        b.branch = DB_Element(DB_Ref(generated.branch[0], generated.branch[1]));
        const Reference& middle = generated.valves[kValves / 2];
        auto* valve = new MUVO_PipeElement(DB_Element(DB_Ref(middle[0], middle[1])));
        b.at = valve->getPosition();
        // The route finds the run's leg by the graphics selection.
        krv::GFX_SelectedObjects::instance().add(valve);
        b.selection.addObjectToList(valve);
        b.ready = true;
        return b;
    }();
    return made;
}

void BM_PlainWalk(benchmark::State& state) {
    RouteBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    int members = 0;
    for (auto _ : state) {
        members = 0;
        double sum = 0.0;
        for (DB_Element m = b.branch->mrbFirstMember(); m.isOK(); m = m->mrbNext()) {
            const MUVO_PipeElement member(m);
            sum += member.getAPOS().x() + member.getLPOS().x();
            ++members;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * members);
    state.counters["members"] = members;
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond);

void BM_RouteBuild(benchmark::State& state) {
    RouteBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the branch could not be generated");
        return;
    }
    const krv::MUVO_SelectionEnds ends(b.selection);
    int legs = 0;
    int constraints = 0;
    for (auto _ : state) {
        krv::MUVO_PipeRoute route;
        const krv::MUVO_PipeBranchSegment* leg = route.build(b.selection, b.at, ends, false);
        legs = route.segmentCount();
        constraints = leg != nullptr ? leg->constraintCount() : -1;
        benchmark::DoNotOptimize(leg);
    }
    state.SetItemsProcessed(state.iterations() * kValves);
    state.counters["legs"] = legs;
    state.counters["constraints"] = constraints;
}
BENCHMARK(BM_RouteBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
