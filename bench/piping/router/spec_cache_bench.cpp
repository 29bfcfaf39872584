// The router's specification choice over one routing run: 2,000 choices of
// twenty kinds (elbows, tees, flanges and valves of ABC's /P2/B1, each for
// its specification reference and its leave tube at five bores), answered
// from the run's cache after the first of each kind; beside the same 2,000
// choices with the cache emptied before each, which runs the specification
// selection every time. Goal: the cached run at least 50 times faster.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/project/mdblib/mdb_names.h"
#include "piping/router/router/specification_choice.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-choice-4";
constexpr int32_t kRunLength = 2000;
using ElementWords = std::array<int32_t, 2>;

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-spec-cache-bench-", kPassword, false);
    return made;
}

struct Kind {
    ElementWords element;
    int32_t attribute;
    float bore;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> made = [] {
        std::vector<Kind> list;
        for (const char* name : {"/P2-E1", "/P2-T1"}) {
            ElementWords words{};
            krv::MDENCO(name, words);
            krv::db_clear_error();
            for (float bore : {25.0F, 50.0F, 80.0F, 100.0F, 150.0F}) {
                list.push_back({words, krv::name_code("SPRE"), bore});
                list.push_back({words, krv::name_code("LSTU"), bore});
            }
        }
        return list;
    }();
    return made;
}

void run(benchmark::State& state, bool cached) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    for (auto _ : state) {
        krv::ROMSLI();
        for (int32_t i = 0; i < kRunLength; ++i) {
            if (!cached) krv::ROMSLI();
            const Kind& kind = kinds()[static_cast<std::size_t>(i) % kinds().size()];
            float bore = kind.bore;
            int32_t status = 0;
            krv::ROMSEL(kind.element, kind.attribute, bore, true, status);
            benchmark::DoNotOptimize(status);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRunLength);
}

void CachedRun(benchmark::State& state) { run(state, true); }
void SelectionEachTime(benchmark::State& state) { run(state, false); }

}  // namespace

BENCHMARK(CachedRun)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionEachTime)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
