// 1,000 extensions of a leg (MUVO_QPR_Operations::extendLeg_FromLDIR) that
// reuse the straight blob at its end, against 1,000 plain placings
// (MUVO_PipeElement::reposition) of the same blob, on a blob made after the
// last valve of a generated branch on the sample project ABC. Goal: within
// 1.5 times, a reuse being one placing and one tube choice.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "database/dictionary/element_types.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr int kMoves = 1000;

struct LegBench {
    std::unique_ptr<MUVO_PipeElement> blob;
    D3_Point end;
    bool ready = false;
};

LegBench& bench() {
    static LegBench made = [] {
        LegBench b;
        Branch& branch = krv::bench::valve_branch::branch("krv-leg-edit-bench-", "Bench-leg-edit-1");
        if (!branch.ready) return b;
        muvo_install_factory_for_mode(4);
        MUVO_PipeElement last(DB_Element(DB_Ref(branch.valves.back()[0], branch.valves.back()[1])));
        b.blob.reset(last.createBendOrElbowAfter(NOUN_ELBO, 2));
        b.end = last.getLPOS();
        b.ready = b.blob != nullptr && b.blob->isBLOB();
        return b;
    }();
    return made;
}

void BM_RepositionBlob(benchmark::State& state) {
    LegBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the blob could not be made");
        return;
    }
    const D3_Vector x(1, 0, 0);
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i) {
            const bool placed = b.blob->reposition(b.end + x * (100.0 + i), -x, x, true);
            benchmark::DoNotOptimize(placed);
        }
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_RepositionBlob)->Unit(benchmark::kMillisecond);

void BM_ExtendLegReusingTheBlob(benchmark::State& state) {
    LegBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the blob could not be made");
        return;
    }
    krv::MUVO_QPR_Operations& operations = krv::MUVO_QPR_Operations::instance();
    const D3_Vector x(1, 0, 0);
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i) {
            const std::unique_ptr<MUVO_PipeElement> moved(
                operations.extendLeg_FromLDIR(b.blob.get(), b.end + x * (100.0 + i)));
            benchmark::DoNotOptimize(moved.get());
        }
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_ExtendLegReusingTheBlob)->Unit(benchmark::kMillisecond);

// The blob's leave bore, which each extension reads once: the wrapper
// borrows it along the branch, bounding its walk by the branch's members.
void BM_LeaveBoreOfTheBlob(benchmark::State& state) {
    LegBench& b = bench();
    if (!b.ready) {
        state.SkipWithError("the blob could not be made");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i) benchmark::DoNotOptimize(b.blob->getLBOR());
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_LeaveBoreOfTheBlob)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
