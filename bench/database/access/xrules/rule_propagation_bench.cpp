// A chain of 499 boxes, each with the dynamic rule "XLEN is the previous
// box's XLEN + 1": one checked put at the head, alternating two values,
// brings all 499 up to date; against it, in the same run, a plain loop that
// makes each box current, evaluates the same compiled stream and writes the
// value with the kernel. Goal: within 5x per rule. Then a checked put of an
// attribute that no rule reads and that has no rule, against the put
// without the rules' work (APUTR on the current element), same two values.
// Goal: within 1.5x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/access/attribute_rules.h"
#include "database/changes/guarded_puts.h"
#include "database/objects/db_user_changes.h"
#include "language/expressions/expression_evaluation.h"

namespace {

constexpr int32_t kLinks = 499;
const int32_t kLength = krv::name_code("XLEN");
const int32_t kWidth = krv::name_code("YLEN");
const int32_t kBox = krv::name_code("BOX");

// "(XLEN OF =r0/r1 + 1)" as the expression language compiles it.
std::vector<int32_t> next_of(const std::array<int32_t, 2>& previous) {
    return {23, 1, 106, 2, kLength, 1, 1, 0, 1602, 5, 2, previous[0], previous[1], 3, 1701, 101, 6, 16384, 0, 1, 0, 6,
            802};
}

struct Chain {
    BenchWorkspace workspace{"krv-rule-bench-"};
    std::array<int32_t, 2> world{};
    std::vector<std::array<int32_t, 2>> boxes;  // the head, then the 499 with rules
    std::vector<std::vector<int32_t>> streams;
    std::array<int32_t, 2> loose{};             // read by no rule
    bool ready = false;

    Chain() {
        ready = open_design_database(workspace, world);
        if (!ready) return;
        bench_make("SITE");
        bench_make("ZONE");
        bench_make("EQUI");
        loose = bench_make("BOX");
        krv::db_return();
        boxes.push_back(bench_make("BOX"));
        krv::db_return();
        for (int32_t i = 1; i <= kLinks; ++i) {
            boxes.push_back(bench_make("BOX"));
            streams.push_back(next_of(boxes[static_cast<std::size_t>(i) - 1]));
            int32_t status = -1;
            krv::SARSET(kLength, 2, 0, streams.back(), 2, false, 1, status);
            if (status != 0) ready = false;
            krv::db_return();
        }
        ready = ready && krv::db_last_error() == 0;
    }
};

Chain& chain() {
    static Chain record;
    return record;
}

void BM_PropagationAlongTheChain(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("no chain of rules");
    int64_t turn = 0;
    for (auto _ : state) {
        bool ok = false;
        krv::BPUTR(kLength, static_cast<float>(turn++ & 1) * 10.0F, chain().boxes[0], kBox, ok);
        benchmark::DoNotOptimize(ok);
        DB_UserChanges::TransmitChanges();
    }
    state.counters["per_rule_us"] =
        benchmark::Counter(static_cast<double>(kLinks), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_PropagationAlongTheChain)->Unit(benchmark::kMillisecond);

void BM_SameEvaluationsAndWritesByHand(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("no chain of rules");
    int64_t turn = 0;
    for (auto _ : state) {
        krv::DGOTO(chain().boxes[0]);
        krv::DPUTR(kLength, static_cast<float>(turn++ & 1) * 10.0F);
        for (int32_t i = 1; i <= kLinks; ++i) {
            krv::DGOTO(chain().boxes[static_cast<std::size_t>(i)]);
            float value = 0.0F;
            int32_t dimension = 0;
            int32_t status = 0;
            krv::EXEVRE(chain().streams[static_cast<std::size_t>(i) - 1], false, value, dimension, status);
            krv::DPUTR(kLength, value);
        }
    }
    state.counters["per_rule_us"] =
        benchmark::Counter(static_cast<double>(kLinks), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_SameEvaluationsAndWritesByHand)->Unit(benchmark::kMillisecond);

void BM_CheckedPutThatNoRuleReads(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("no chain of rules");
    int64_t turn = 0;
    for (auto _ : state) {
        bool ok = false;
        krv::BPUTR(kWidth, static_cast<float>(turn++ & 1), chain().loose, kBox, ok);
        benchmark::DoNotOptimize(ok);
        if ((turn & 1023) == 0) DB_UserChanges::TransmitChanges();
    }
}
BENCHMARK(BM_CheckedPutThatNoRuleReads);

void BM_PutWithoutTheRules(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("no chain of rules");
    krv::DGOTO(chain().loose);
    int64_t turn = 0;
    for (auto _ : state) {
        bool ok = false;
        krv::APUTR(kWidth, static_cast<float>(turn++ & 1), chain().loose, kBox, ok);
        benchmark::DoNotOptimize(ok);
        if ((turn & 1023) == 0) DB_UserChanges::TransmitChanges();
    }
}
BENCHMARK(BM_PutWithoutTheRules);

}  // namespace

BENCHMARK_MAIN();
