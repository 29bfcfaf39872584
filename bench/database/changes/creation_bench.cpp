// Creating 10,000 unnamed EQUI under a zone through the creation routine
// (owner search, creation checks, reference supply, notice) against the
// kernel's bare creation in the same run. Goal: within 15 times.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/database/bench_design_database.h"
#include "database/changes/element_changes.h"
#include "database/objects/db_user_changes.h"

namespace {

constexpr int32_t kCreations = 10'000;

struct Zones {
    BenchWorkspace workspace{"krv-new-bench-"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> site{};
    bool ready = false;

    Zones() {
        ready = open_design_database(workspace, world);
        if (ready) site = bench_make("SITE");
    }
    // A fresh zone of the site for each run, current.
    std::array<int32_t, 2> fresh_zone() {
        krv::DGOTO(site);
        const std::array<int32_t, 2> zone = bench_make("ZONE");
        return zone;
    }
};

Zones& zones() {
    static Zones record;
    return record;
}

// Times kCreations calls of create, each from a fresh zone of the run
// current; after_run runs untimed at the end of each run.
template <typename Create, typename AfterRun>
void time_creations(benchmark::State& state, Create create, AfterRun after_run) {
    if (!zones().ready) return state.SkipWithError("no design database");
    for (auto _ : state) {
        state.PauseTiming();
        const std::array<int32_t, 2> zone = zones().fresh_zone();
        state.ResumeTiming();
        for (int32_t i = 0; i < kCreations; ++i) {
            krv::DGOTO(zone);
            create();
        }
        state.PauseTiming();
        after_run();
        state.ResumeTiming();
    }
}

void BM_BareCreations(benchmark::State& state) {
    time_creations(
        state, [] { krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI")); }, [] {});
}
BENCHMARK(BM_BareCreations)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CreationsWithEveryCheck(benchmark::State& state) {
    time_creations(
        state,
        [] {
            bool done = false;
            krv::CRNOUN(krv::name_code("EQUI"), krv::kDbDirectionFromEnd, {}, 0, done);
            benchmark::DoNotOptimize(done);
        },
        [] { DB_UserChanges::TransmitChanges(); });
}
BENCHMARK(BM_CreationsWithEveryCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
