// What meets both ends of each of 1,000 DN50 valves in line with 300 mm
// tubes, on a branch generated on the sample project ABC: GATPCR (the
// arrive and leave numbers, the walk along the branch, the tube lengths
// through the getters) beside, in the same run, the same neighbours found by
// index in a vector of references with the tube lengths computed once.
// Goal: within 5x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "bench/database/access/krvgetattlib/valve_branch.h"
#include "database/access/connected_elements.h"

namespace {

using namespace krv::bench::valve_branch;

constexpr std::string_view kPassword = "Bench-connected-1";

Branch& branch() { return krv::bench::valve_branch::branch("krv-connected-bench-", kPassword); }

// A connected end folded into one number.
int64_t folded(const Reference& reference, int32_t type, int32_t ppoint) {
    return static_cast<int64_t>(reference[1]) * 31 + type % 1000 + ppoint;
}

int64_t by_index(std::size_t i) {
    const Branch& b = branch();
    int64_t sum = 0;
    // Arrive: the tube before, or the valve before when there is none.
    const float before = i == 0 ? b.head_tube : b.tubes[i - 1];
    const Reference& back = i == 0 ? b.branch : b.valves[i - 1];
    sum += before >= 1.0F ? folded(back, kTubeType, 2) : folded(back, kValve, 2);
    // Leave: its own tube, or the next valve.
    if (b.tubes[i] > 1.0F) sum += folded(b.valves[i], kTubeType, 1);
    else if (i + 1 < b.valves.size()) sum += folded(b.valves[i + 1], kValve, 1);
    return sum;
}

int64_t by_gatpcr(std::size_t i) {
    const Reference& valve = branch().valves[i];
    krv::DGOTO(valve);
    int64_t sum = 0;
    for (const int32_t end : {1, 2}) {
        std::array<int32_t, 4> met{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATPCR(valve, kValve, end, met, count, status);
        if (status != 0 || count != 4) return -1;
        sum += folded({met[0], met[1]}, met[2], met[3]);
    }
    return sum;
}

template <typename Read>
void over_valves(benchmark::State& state, Read read) {
    Branch& b = branch();
    if (!b.ready) return state.SkipWithError("the branch could not be generated");
    for (std::size_t i = 0; i < b.valves.size(); i += 97) {
        if (by_gatpcr(i) != by_index(i)) {
            std::fprintf(stderr, "valve %zu: %lld against %lld\n", i, static_cast<long long>(by_gatpcr(i)),
                         static_cast<long long>(by_index(i)));
            return state.SkipWithError("GATPCR and the index disagree");
        }
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (std::size_t i = 0; i < b.valves.size(); ++i) sum += read(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.valves.size()));
}

void BM_IndexConnected(benchmark::State& state) { over_valves(state, by_index); }
BENCHMARK(BM_IndexConnected)->Unit(benchmark::kMillisecond);

void BM_GatpcrConnected(benchmark::State& state) { over_valves(state, by_gatpcr); }
BENCHMARK(BM_GatpcrConnected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
