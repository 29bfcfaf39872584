// One-line navigation commands ("NEXT", "PREV 2", "/E1", "=12/345") run by
// the bootstrap runner through the whole path: the line source, the reader,
// the scanner, the graph interpreter, the delivery, the dispatcher and its
// action gate into the counting action of a fixture grammar (navigation.grm).
// The baseline hands the same delivered lists, taken once, to the same action
// without parsing: token items made current, step items counted. The ratio of
// the two is the cost of the path.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "bench/module/delivered_lists.h"
#include "language/macro/command_engine.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"

// Allocations are counted, to show that the parse path makes none per line.
namespace {
int64_t allocations = 0;
}

// The replacements stay out of line: inlined, g++ -O3 sees malloc and free
// meet the library's operator new and delete and warns of a mismatch that is
// not there.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    const int64_t allocations_before = allocations;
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
        benchmark::Counter(static_cast<double>(allocations - allocations_before) / commands);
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
BENCHMARK(DeliveredListsOnly);

}  // namespace

BENCHMARK_MAIN();
