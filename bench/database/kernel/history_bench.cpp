// The sessions in which an element changed, asked of a file of 1,000 saved
// sessions in which it changed three times, against the same answer found
// by opening every session in turn and comparing the element's record
// address with the one before, in the same run. Goal: at least 20 times
// faster.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/interface/history_calls.h"

namespace {

constexpr int32_t kSessions = 1'000;
const int32_t kObst = krv::name_code("OBST");

struct History {
    BenchWorkspace workspace{"krv-history-bench-"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> watched{};
    std::array<int32_t, 2> busy{};
    bool ready = false;

    History() {
        ready = open_design_database(workspace, world);
        if (!ready) return;
        bench_make("SITE");
        bench_make("ZONE");
        watched = bench_make("EQUI");
        krv::db_return();
        busy = bench_make("EQUI");
        // Session 2 holds the tree; every later one changes the busy element,
        // three of them the watched one too.
        for (int32_t session = 2; session <= kSessions && ready; ++session) {
            krv::DGOTO(busy);
            krv::DPUTI(kObst, session);
            if (session == 300 || session == 600 || session == 900) {
                krv::DGOTO(watched);
                krv::DPUTI(kObst, session);
            }
            ready = krv::db_last_error() == 0 && krv::db_save_work(kBenchDesignDbno, "bench", 0) != 0;
        }
    }
};

History& history() {
    static History record;
    return record;
}

void BM_ChangedSessionsThroughTheCache(benchmark::State& state) {
    if (!history().ready) return state.SkipWithError("no database");
    std::array<int32_t, 10> sessions{};
    for (auto _ : state) {
        krv::DGOTO(history().watched);
        int32_t count = static_cast<int32_t>(sessions.size());
        krv::DCMELS(sessions, count);
        benchmark::DoNotOptimize(count);
        if (count != 4 || sessions[0] != 900) state.SkipWithError("unexpected sessions");
    }
}
BENCHMARK(BM_ChangedSessionsThroughTheCache)->Unit(benchmark::kMicrosecond);

void BM_ChangedSessionsOpeningEverySession(benchmark::State& state) {
    if (!history().ready) return state.SkipWithError("no database");
    for (auto _ : state) {
        std::vector<int32_t> changed;
        std::array<int32_t, 2> before{};
        for (int32_t session = 1; session <= kSessions; ++session) {
            krv::DSWOLD(kBenchDesignDbno, 1, session);
            krv::DGOTO(history().watched);
            std::array<int32_t, 2> address{};
            if (krv::db_last_error() == 0) address = krv::db4_current_entry()->address;
            krv::db_clear_error();
            if (address != before) changed.push_back(session);
            before = address;
        }
        krv::DSWBCK(kBenchDesignDbno);
        krv::db_clear_error();
        benchmark::DoNotOptimize(changed);
        if (changed.size() != 4) state.SkipWithError("unexpected sessions");
    }
}
BENCHMARK(BM_ChangedSessionsOpeningEverySession)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
