// The guarded put of a real against the bare kernel calls it wraps (go to
// the element, write), in the same run: 100,000 puts alternating two values
// of one attribute of one element (the length of a box), and one put on each of 10,000 elements.
// Goals: within 10 times the bare calls on one element, within 20 times
// across elements. Without a project nor access control, as the sample runs.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/changes/guarded_puts.h"
#include "database/objects/db_user_changes.h"

namespace {

constexpr int32_t kPuts = 100'000;
constexpr int32_t kElements = 10'000;
const int32_t kLength = krv::name_code("XLEN");
const int32_t kBox = krv::name_code("BOX");

struct Design {
    BenchWorkspace workspace{"krv-put-bench-"};
    std::array<int32_t, 2> world{};
    std::vector<std::array<int32_t, 2>> boxes;
    bool ready = false;

    Design() {
        ready = open_design_database(workspace, world);
        if (!ready) return;
        bench_make("SITE");
        bench_make("ZONE");
        bench_make("EQUI");
        for (int32_t i = 0; i < kElements; ++i) {
            boxes.push_back(bench_make("BOX"));
            krv::db_return();
        }
        ready = krv::db_last_error() == 0;
    }
};

Design& design() {
    static Design record;
    return record;
}

void BM_BareWritesOnOneElement(benchmark::State& state) {
    if (!design().ready) return state.SkipWithError("no design database");
    const std::array<int32_t, 2> element = design().boxes[0];
    for (auto _ : state) {
        for (int32_t i = 0; i < kPuts; ++i) {
            krv::DGOTO(element);
            krv::DPUTR(kLength, static_cast<float>(i & 1));
        }
    }
}
BENCHMARK(BM_BareWritesOnOneElement)->Unit(benchmark::kMillisecond);

void BM_GuardedPutsOnOneElement(benchmark::State& state) {
    if (!design().ready) return state.SkipWithError("no design database");
    const std::array<int32_t, 2> element = design().boxes[0];
    for (auto _ : state) {
        for (int32_t i = 0; i < kPuts; ++i) {
            bool ok = false;
            krv::BPUTR(kLength, static_cast<float>(i & 1), element, kBox, ok);
            benchmark::DoNotOptimize(ok);
        }
        // The user change list takes one entry per element and attribute.
        DB_UserChanges::TransmitChanges();
    }
}
BENCHMARK(BM_GuardedPutsOnOneElement)->Unit(benchmark::kMillisecond);

void BM_BareWritesAcrossElements(benchmark::State& state) {
    if (!design().ready) return state.SkipWithError("no design database");
    float value = 0.0F;
    for (auto _ : state) {
        value += 1.0F;
        for (const auto& element : design().boxes) {
            krv::DGOTO(element);
            krv::DPUTR(kLength, value);
        }
    }
}
BENCHMARK(BM_BareWritesAcrossElements)->Unit(benchmark::kMillisecond);

void BM_GuardedPutsAcrossElements(benchmark::State& state) {
    if (!design().ready) return state.SkipWithError("no design database");
    float value = 0.5F;
    for (auto _ : state) {
        value += 1.0F;
        for (const auto& element : design().boxes) {
            bool ok = false;
            krv::BPUTR(kLength, value, element, kBox, ok);
            benchmark::DoNotOptimize(ok);
        }
        DB_UserChanges::TransmitChanges();
    }
}
BENCHMARK(BM_GuardedPutsAcrossElements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
