// Navigation on the sample project ABC with the name echo off: "NEXT" and
// "PREV" alternating, and "/E1" and "/E2" alternating, each line run by the
// bootstrap runner through the whole path (line source, reader, scanner,
// graph interpreter, the module's dispatcher and its gate) into the real
// identification actions, the evaluator and the change of the current
// element. The baseline hands the same delivered lists, taken once, to an
// empty dispatcher: token items made current, step items dropped. Goal:
// 100,000 commands a second; the ratio of the two is the cost of navigating.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/delivered_lists.h"
#include "bench/module/sample_session.h"
#include "language/macro/command_engine.h"
#include "module/sp/scanner.h"

namespace {

constexpr std::string_view kPassword = "Bench-navigation-7";

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-navigation-bench-", kPassword, true);
    return made;
}

void run_alternating(benchmark::State& state, std::string_view first, std::string_view second) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    const std::string start = "/E1\n";
    krv::ZEKDO1(start, static_cast<int32_t>(start.size()));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view command = (i++ % 2 == 0) ? first : second;
        if (krv::ZEKDO1(command, static_cast<int32_t>(command.size())) != 0) {
            return state.SkipWithError("a navigation command failed");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void NextPrev(benchmark::State& state) { run_alternating(state, "NEXT", "PREV"); }
void Names(benchmark::State& state) { run_alternating(state, "/E1", "/E2"); }

void EmptyDispatch(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    constexpr std::array<std::string_view, 4> kCommands{"NEXT", "PREV", "/E1", "/E2"};
    krv::bench::run_empty_dispatch(state, kCommands);
}

BENCHMARK(EmptyDispatch);
BENCHMARK(NextPrev);
BENCHMARK(Names);

}  // namespace

BENCHMARK_MAIN();
