// The pair decision on true geometry against the element clash of the
// geometry back end. A design database gets rows of hard primitives, boxes
// and cylinders of 1 m in turn, each next to the one before: 2,000 pairs of
// neighbours, a third of them 100 mm into each other, a third 1 mm (a
// touch), a third 50 mm apart. CLPCHK decides each pair on the items CLPRIM
// builds for its two elements, each element once a run through the ring;
// GTCLSH tests the first element against the second one's box, building the
// first for each pair.
//
// BM_BuildOnly is the part of CLPCHK's run that builds the items.
//
// Goal: CLPCHK within 1.5 times GTCLSH per pair. The coarse facet tolerance
// 10.0 answers the clear pairs without the refined 0.5 test; the counters
// tell how many pairs came out as clashes, touches and clear.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "bench/database/bench_workspace.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "database/access/family_registration.h"
#include "geometry/backend/clash_geometry.h"
#include "geometry/modeller/gm_forms_settings.h"

namespace {

using Reference = std::array<int32_t, 2>;

constexpr int kPairs = 2000;
constexpr float kSize = 1000.0F;
constexpr float kSpacing = 5000.0F;
// Each row's elements stand side by side, each in a pair with the one
// before and the one after it, as the neighbours of a check are.
constexpr int kPairsInRow = 20;
constexpr std::array<float, 3> kGaps{-100.0F, -1.0F, 50.0F};

struct Pair {
    Reference first{};
    int32_t first_type = 0;
    Reference second{};
    std::array<float, 6> second_box{};
};

struct Fixture {
    BenchWorkspace workspace{"pair_decision"};
    Reference world{};
    std::vector<Pair> pairs;
    bool ready = false;

    Reference make_box(const Reference& equipment, float x, float y) {
        krv::DGOTO(equipment);
        const Reference box = bench_make("BOX");
        krv::db_put_real_array(krv::name_code("POS"), std::array<float, 3>{x, y, 0.0F}, 3);
        for (const char* length : {"XLEN", "YLEN", "ZLEN"}) krv::db_put_real(krv::pack_name(length), kSize);
        krv::db_put_integer(krv::name_code("OBST"), 2);
        return box;
    }

    Reference make_cylinder(const Reference& equipment, float x, float y) {
        krv::DGOTO(equipment);
        const Reference cylinder = bench_make("CYLI");
        krv::db_put_real_array(krv::name_code("POS"), std::array<float, 3>{x, y, 0.0F}, 3);
        krv::db_put_real(krv::name_code("DIAM"), kSize);
        krv::db_put_real(krv::name_code("HEIG"), kSize);
        krv::db_put_integer(krv::name_code("OBST"), 2);
        return cylinder;
    }

    Fixture() {
        if (!open_design_database(workspace, world)) return;
        krv::KRVPPG();
        krv::DCXINI();
        krv::GMSNMT(0.01F);
        bench_make("SITE");
        bench_make("ZONE");
        const Reference equipment = bench_make("EQUI");
        const float half = kSize / 2.0F;
        for (int row = 0; row * kPairsInRow < kPairs; ++row) {
            const float y = static_cast<float>(row) * kSpacing;
            float x = 0.0F;
            Reference previous = make_box(equipment, x, y);
            int32_t previous_type = krv::pack_name("BOX");
            for (int column = 1; column <= kPairsInRow && row * kPairsInRow + column <= kPairs; ++column) {
                const int index = row * kPairsInRow + column - 1;
                x += kSize + kGaps[static_cast<std::size_t>(index % 3)];
                const bool cylinder = column % 2 == 1;
                Pair pair;
                pair.first = previous;
                pair.first_type = previous_type;
                pair.second = cylinder ? make_cylinder(equipment, x, y) : make_box(equipment, x, y);
                pair.second_box = {x - half, y - half, -half, x + half, y + half, half};
                pairs.push_back(pair);
                previous = pair.second;
                previous_type = krv::pack_name(cylinder ? "CYLI" : "BOX");
            }
        }
        krv::db_clear_error();
        ready = true;
    }
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

void BM_Clpchk(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    const std::array<bool, 30> none{};
    std::array<int64_t, 3> kinds{};
    for (auto _ : state) {
        for (const Pair& p : f.pairs) {
            std::array<int32_t, 3> first{};
            std::array<int32_t, 3> second{};
            krv::CLPRIM(p.first, false, false, first);
            krv::CLPRIM(p.second, false, false, second);
            krv::CLPCHK(p.first, p.second, first, second, 1, none);
        }
        state.PauseTiming();
        for (const Pair& p : f.pairs) {
            if (krv::CLRTES(p.first, p.second, 9)) {
                ++kinds[0];
            } else if (krv::CLRTES(p.first, p.second, 19)) {
                ++kinds[1];
            } else {
                ++kinds[2];
            }
        }
        krv::CLRNON();
        krv::CLCLCA();
        state.ResumeTiming();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["clashes"] = static_cast<double>(kinds[0]) / runs;
    state.counters["touches"] = static_cast<double>(kinds[1]) / runs;
    state.counters["clear"] = static_cast<double>(kinds[2]) / runs;
    state.counters["per pair"] = benchmark::Counter(static_cast<double>(kPairs), benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_Clpchk)->Unit(benchmark::kMillisecond);

void BM_BuildOnly(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    for (auto _ : state) {
        for (const Pair& p : f.pairs) {
            std::array<int32_t, 3> first{};
            std::array<int32_t, 3> second{};
            krv::CLPRIM(p.first, false, false, first);
            krv::CLPRIM(p.second, false, false, second);
        }
        krv::CLCLCA();
    }
}
BENCHMARK(BM_BuildOnly)->Unit(benchmark::kMillisecond);

void BM_Gtclsh(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t clashing = 0;
    for (auto _ : state) {
        for (const Pair& p : f.pairs) clashing += krv::GTCLSH(p.first, p.first_type, p.second_box) ? 1 : 0;
    }
    state.counters["clashing"] = static_cast<double>(clashing) / static_cast<double>(state.iterations());
    state.counters["per pair"] = benchmark::Counter(static_cast<double>(kPairs), benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_Gtclsh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
