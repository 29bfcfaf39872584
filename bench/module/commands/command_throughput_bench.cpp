// One-line navigation commands ("NEXT", "PREV 2", "/E1", "=12/345") run by
// the bootstrap runner through the whole path: the line source, the reader,
// the scanner, the graph interpreter, the delivery and the dispatch into
// counting actions. The baseline hands the same delivered lists, taken once,
// to the same actions without parsing: token items made current, step items
// dispatched. The ratio of the two is the cost of parsing.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "language/macro/command_engine.h"
#include "module/sp/command_tables.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"
#include "tests/support/graph_words.h"
#include "ui/gadgets/line_source.h"

// Allocations are counted, to show that the parse path makes none per line.
namespace {
int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr std::array<std::string_view, 4> kCommands{"NEXT", "PREV 2", "/E1", "=12/345"};

using krv::testing::append_keyword_entry;
using krv::testing::append_looping_root;
using krv::testing::class_entry_words;
constexpr auto class_entry = krv::testing::class_entry_index;

// The root calls NAV for every command. NAV (entry step 1): NEXT (from one
// letter) step 2; PREVIOUS (from four) step 3 with an optional Sdigit step
// 6; a name step 4; a reference step 5; each ended by its newline, step 8.
std::vector<int32_t> graph_words() {
    std::vector<int32_t> w = class_entry_words();
    const int32_t nav = append_looping_root(w);
    const int32_t first = nav + 3;
    const int32_t count = first + 13;
    const int32_t line_end = count + 7;
    const int32_t next = line_end + 4;
    const int32_t previous = next + 4;
    w.insert(w.end(), {2, first, 1,
                       -next, 2, -line_end,
                       -previous, 3, -count,
                       class_entry(4), 4, -line_end,
                       class_entry(5), 5, -line_end,
                       krv::kEndOfAlternatives,
                       class_entry(3), 6, -line_end,
                       class_entry(1), 8, 0,
                       krv::kEndOfAlternatives,
                       class_entry(1), 8, 0,
                       krv::kEndOfAlternatives});
    append_keyword_entry(w, "NEXT", 1);
    append_keyword_entry(w, "PREVIOUS", -4);
    return w;
}

const krv::CommandTables& tables() {
    static const std::vector<int32_t> words = graph_words();
    static const std::vector<int32_t> headers{0, 173, 179};
    static const std::vector<int32_t> classes{0, 0, 0};
    static const krv::CommandTables record{words, headers, "ROOT  NAV   ", classes, {}, {}, {}, "", "bench", 2};
    return record;
}

void syntax() { krv::CIGRAF(tables()); }

struct Counts {
    int64_t steps = 0;
    int64_t sum = 0;
};
Counts counts;

void count_step(int32_t& graph, int32_t& step) {
    ++counts.steps;
    counts.sum += graph + step;
}

void start_up() {
    static const bool ready = [] {
        krv::fh_configure();
        krv::RIOSET();
        return true;
    }();
    benchmark::DoNotOptimize(ready);
    krv::imcura_clear();
    krv::CISCIN();
    krv::CISMOD(syntax, count_step);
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

// The delivered lists of the four commands, taken through the parse entry.
std::vector<std::vector<int32_t>> delivered_lists() {
    start_up();
    std::vector<std::vector<int32_t>> lists;
    for (std::string_view command : kCommands) {
        krv::imcura_add_line(command);
        std::vector<int32_t> list(3'000);
        int32_t count = 0;
        bool more = false;
        bool incomplete = false;
        bool escape = false;
        krv::CILINE(list, count, more, incomplete, escape);
        list.resize(static_cast<std::size_t>(count));
        lists.push_back(std::move(list));
    }
    return lists;
}

void DeliveredListsOnly(benchmark::State& state) {
    const std::vector<std::vector<int32_t>> lists = delivered_lists();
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
                count_step(first, second);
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
