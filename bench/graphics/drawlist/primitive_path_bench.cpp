// 100,000 cylinders through WDCYLI into open segments (1,000 segments of 100
// each), against the same cylinders handed to VRG_define_primitive directly
// with the same radius, height and matrices. WDCYLI adds the halving of the
// diameter, the argument packing, the unit and draw-now tests and the
// wrapper call. Before timing, both paths must leave the same segment tree.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/drawlist/replib/drawing_primitives.h"
#include "platform/pelvane/pelvane.h"

namespace {

constexpr int32_t kSegments = 1'000;
constexpr int32_t kCylindersPerSegment = 100;
constexpr float kDiameter = 100.0F;
constexpr float kHeight = 300.0F;

std::array<float, 16> placement(int32_t k) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, static_cast<float>(k) * 10.0F, 0, 0, 1};
}

void fresh_forest() {
    pelvane::GLSTOP();
    pelvane::GLINIT(0, 0);
    pelvane::GLDFSG(pelvane::kChildSegment, {0, 1000});
    for (int32_t s = 1; s <= kSegments; ++s) {
        pelvane::GLGOTO({0, 1000});
        pelvane::GLDFSG(pelvane::kChildSegment, {s, 1});
    }
}

void through_the_primitives() {
    for (int32_t s = 1; s <= kSegments; ++s) {
        pelvane::GLGOTO({s, 1});
        for (int32_t k = 0; k < kCylindersPerSegment; ++k) {
            std::array<float, 16> matrix = placement(k);
            krv::WDCYLI(true, matrix, kDiameter, kHeight, false);
        }
    }
}

void directly() {
    for (int32_t s = 1; s <= kSegments; ++s) {
        pelvane::SegmentName name{s, 1};
        pelvane::VRG_goto(name);
        for (int32_t k = 0; k < kCylindersPerSegment; ++k) {
            const std::array<float, 16> matrix = placement(k);
            const std::array<float, 2> data{kDiameter / 2.0F, kHeight};
            pelvane::VRG_define_primitive(krv::kPrimitiveCylinder, {krv::kPlainIdentifier, 0}, {}, data, matrix);
        }
    }
}

void check_same_tree() {
    fresh_forest();
    through_the_primitives();
    const std::string wrapped = pelvane::pelvane_dump_tree();
    fresh_forest();
    directly();
    if (wrapped != pelvane::pelvane_dump_tree() || wrapped.empty()) {
        std::fputs("the two paths leave different segment trees\n", stderr);
        std::exit(1);
    }
}

template <void (*Path)()>
void BM_Cylinders(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        fresh_forest();
        state.ResumeTiming();
        Path();
    }
    state.SetItemsProcessed(state.iterations() * kSegments * kCylindersPerSegment);
}

BENCHMARK(BM_Cylinders<through_the_primitives>)->Name("WDCYLI")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cylinders<directly>)->Name("VRG_define_primitive")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    check_same_tree();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
