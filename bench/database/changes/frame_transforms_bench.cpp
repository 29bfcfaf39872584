// The transform between a site and a box five levels below the world, with
// CSTRAM, against the same composition written out by hand in the same run:
// go to each level, read its position and orientation with the kernel's
// calls, turn the angles into a matrix, compose, and bring the box's world
// transform into the site's frame. CSTRAM should stay within twice the hand
// composition.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>

#include "bench/database/bench_design_database.h"
#include "database/changes/frame_transforms.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"

namespace {

using Reference = std::array<int32_t, 2>;
using Twelve = std::array<float, 12>;

constexpr int32_t kPos = krv::name_code("POS");
constexpr int32_t kOri = krv::name_code("ORI");

struct FrameBench {
    BenchWorkspace workspace{"krv-frame-bench-"};
    // Site, zone, equipment, sub-equipment, box.
    std::array<Reference, 5> levels{};
    bool ready = false;
};

FrameBench& bench() {
    static FrameBench record;
    return record;
}

bool set_up() {
    FrameBench& b = bench();
    Reference world{};
    if (!open_design_database(b.workspace, world)) return false;
    const std::array<const char*, 5> types{"SITE", "ZONE", "EQUI", "SUBE", "BOX"};
    for (std::size_t i = 0; i < types.size(); ++i) {
        b.levels[i] = bench_make(types[i]);
        const auto n = static_cast<float>(i + 1);
        const std::array<float, 3> position{100.0f * n, -20.0f * n, 5.0f * n};
        const std::array<float, 3> angles{10.0f * n, -5.0f * n, 30.0f * n};
        krv::DPUTRA(kPos, position, 3);
        krv::DPUTRA(kOri, angles, 3);
    }
    return krv::db_last_error() == 0;
}

bool ready() {
    static const bool done = set_up();
    return done;
}

// The local transform of the element, as the kernel's reads give it.
Twelve level_by_hand(const Reference& element) {
    krv::DGOTO(element);
    std::array<float, 3> position{};
    std::array<float, 3> angles{};
    int32_t count = 3;
    krv::DGETRA(kPos, position, count);
    count = 3;
    krv::DGETRA(kOri, angles, count);
    Twelve t{};
    krv::GTORI1(std::span<float, 12>(t).first<9>(), angles);
    t[9] = position[0];
    t[10] = position[1];
    t[11] = position[2];
    return t;
}

// The world transform of the element at index last, composed from the top.
Twelve world_by_hand(const std::array<Reference, 5>& levels, std::size_t last) {
    Twelve world = level_by_hand(levels[0]);
    for (std::size_t i = 1; i <= last; ++i) {
        const Twelve local = level_by_hand(levels[i]);
        Twelve next{};
        krv::CONCAT(next, world, local);
        world = next;
    }
    return world;
}

// The site's frame from the box's: the inverse of the site's world
// transform after the box's. The current element is put back where it was.
Twelve between_by_hand(const std::array<Reference, 5>& levels) {
    Twelve box = world_by_hand(levels, 4);
    Twelve site = level_by_hand(levels[0]);
    krv::INTRAM(site);
    Twelve result{};
    krv::CONCAT(result, site, box);
    krv::DGOTO(levels[4]);
    return result;
}

bool agree(const Twelve& a, const Twelve& b) {
    for (std::size_t i = 0; i < 12; ++i) {
        const float d = a[i] - b[i];
        if (d > 1e-2f || d < -1e-2f) return false;
    }
    return true;
}

void BM_HandComposedLevels(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    const std::array<Reference, 5> levels = bench().levels;
    krv::DGOTO(levels[4]);
    for (auto _ : state) benchmark::DoNotOptimize(between_by_hand(levels));
}
BENCHMARK(BM_HandComposedLevels);

void BM_CSTRAMFiveLevelsApart(benchmark::State& state) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    const std::array<Reference, 5> levels = bench().levels;
    krv::DGOTO(levels[4]);
    Twelve t{};
    int32_t status = 0;
    krv::CSTRAM(t, levels[0], levels[4], status);
    if (status != 0 || !agree(t, between_by_hand(levels))) {
        return state.SkipWithError("CSTRAM and the hand composition disagree");
    }
    for (auto _ : state) {
        krv::CSTRAM(t, levels[0], levels[4], status);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CSTRAMFiveLevelsApart);

}  // namespace

BENCHMARK_MAIN();
