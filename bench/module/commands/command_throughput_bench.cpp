// One-line navigation commands ("NEXT", "PREV 2", "/E1", "=12/345") run by
// the macro engine through the whole path: the Input scope's source, the
// line loop, the reader, the scanner, the graph interpreter, the delivery,
// the dispatcher and its action gate into the counting action of a fixture
// grammar (navigation.grm). Beside it, the same lines handed to the parse
// entry, the token store and the dispatcher by a plain loop, as a runner
// without scopes would: the difference is the engine's share. A nested run
// of one line (an internal-command scope made, driven and taken off) is
// measured against ZEKDO1 of it. The baseline hands the same delivered
// lists, taken once, to the same action without parsing: token items made
// current, step items counted.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/module/delivered_lists.h"
#include "language/expressions/expression_evaluation.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine/run_state.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"

// Allocations are counted (bench/allocation_counter.h), to show that the
// parse path makes none per line.
namespace {

constexpr std::array<std::string_view, 4> kCommands{"NEXT", "PREV 2", "/E1", "=12/345"};

struct Counts {
    int64_t steps = 0;
    int64_t sum = 0;
};
Counts counts;

}  // namespace

namespace krv {

const CommandTables& navigation_command_tables();

// The routine of the fixture grammar's NAV graph.
void NAVACT(int32_t& step) {
    ++counts.steps;
    counts.sum += step;
}

}  // namespace krv

namespace {

void syntax() { krv::CIGRAF(krv::navigation_command_tables()); }

// The fixture's dispatcher: the action gate, then the graph's routine.
void dispatch(int32_t& graph, int32_t& step) {
    krv::dispatch_command_step(krv::navigation_command_tables(), "NAVACT", graph, step);
}

void start_up() {
    static const bool ready = [] {
        krv::fh_configure();
        krv::RIOSET();
        return true;
    }();
    benchmark::DoNotOptimize(ready);
    krv::CISCIN();
    krv::CISMOD(syntax, dispatch);
    counts = Counts{};
}

void WholePath(benchmark::State& state) {
    start_up();
    // One round first, so that the line source and the lists have their room.
    for (std::string_view command : kCommands) krv::ZEKDO1(command, static_cast<int32_t>(command.size()));
    counts = Counts{};
    const int64_t allocations_before = bench_allocations::count;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view command = kCommands[i++ % kCommands.size()];
        const int32_t result = krv::ZEKDO1(command, static_cast<int32_t>(command.size()));
        if (result != 0) return state.SkipWithError("a command failed");
    }
    state.SetItemsProcessed(state.iterations());
    const auto commands = static_cast<double>(state.iterations());
    state.counters["steps_per_command"] = benchmark::Counter(static_cast<double>(counts.steps) / commands);
    state.counters["allocations_per_command"] =
        benchmark::Counter(static_cast<double>(bench_allocations::count - allocations_before) / commands);
}

// The lines queued in the Input scope and parsed by the parse entry; each
// delivered list run as the scope runs it, without the line loop's tests,
// traces, error completion or the drivers.
void PlainLoop(benchmark::State& state) {
    start_up();
    krv::SourceIterator& source = krv::zek_top_scope().sourceIterator();
    std::vector<int32_t> pairs(3'000, 0);
    std::size_t i = 0;
    const auto run_line = [&](std::string_view command) {
        source.appendLine(krv::CommandText(command));
        if (krv::ci_at_root_start()) krv::MLAINI();
        int32_t count = 0;
        bool more_input = false;
        bool incomplete = false;
        bool escape_seen = false;
        krv::CILINE(pairs, count, more_input, incomplete, escape_seen);
        for (int32_t k = 0; k + 1 < count;) {
            int32_t first = pairs[static_cast<std::size_t>(k)];
            int32_t second = pairs[static_cast<std::size_t>(k) + 1];
            if (first > 0) {
                dispatch(first, second);
                k += 2;
                continue;
            }
            const int32_t n = second < 0 ? -second : second;
            krv::CICURT(-first, second, std::span<const int32_t>(pairs).subspan(static_cast<std::size_t>(k) + 2,
                                                                               static_cast<std::size_t>(n)));
            k += 2 + n;
        }
        source.clear();
    };
    for (std::string_view command : kCommands) run_line(command);
    counts = Counts{};
    const int64_t allocations_before = bench_allocations::count;
    for (auto _ : state) run_line(kCommands[i++ % kCommands.size()]);
    state.SetItemsProcessed(state.iterations());
    const auto commands = static_cast<double>(state.iterations());
    state.counters["steps_per_command"] = benchmark::Counter(static_cast<double>(counts.steps) / commands);
    state.counters["allocations_per_command"] =
        benchmark::Counter(static_cast<double>(bench_allocations::count - allocations_before) / commands);
}

// A one-line command run to completion in a nested scope, as an action runs
// a command of its own.
void NestedRun(benchmark::State& state) {
    start_up();
    const krv::CommandText command(std::string_view("NEXT"));
    krv::zek_run_command(command);
    const int64_t allocations_before = bench_allocations::count;
    for (auto _ : state) {
        if (krv::zek_run_command(command) != 0) return state.SkipWithError("the command failed");
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_command"] = benchmark::Counter(
        static_cast<double>(bench_allocations::count - allocations_before) / static_cast<double>(state.iterations()));
}

void OneLineCommand(benchmark::State& state) {
    start_up();
    krv::ZEKDO1("NEXT", 4);
    for (auto _ : state) {
        if (krv::ZEKDO1("NEXT", 4) != 0) return state.SkipWithError("the command failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void DeliveredListsOnly(benchmark::State& state) {
    start_up();
    const std::vector<std::vector<int32_t>> lists = krv::bench::delivered_lists(kCommands);
    for (const auto& list : lists) {
        if (list.empty()) return state.SkipWithError("a command delivered nothing");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::vector<int32_t>& list = lists[i++ % lists.size()];
        for (std::size_t k = 0; k + 1 < list.size();) {
            int32_t first = list[k];
            int32_t second = list[k + 1];
            if (first > 0) {
                krv::NAVACT(second);
                k += 2;
                continue;
            }
            const auto n = static_cast<std::size_t>(second);
            krv::CICURT(-first, second, std::span<const int32_t>(list).subspan(k + 2, n));
            k += 2 + n;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(WholePath);
BENCHMARK(PlainLoop);
BENCHMARK(NestedRun);
BENCHMARK(OneLineCommand);
BENCHMARK(DeliveredListsOnly);

}  // namespace

BENCHMARK_MAIN();
