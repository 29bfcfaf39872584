#pragma once
// The lists the parse entry delivers for command lines, so that a benchmark
// can time the dispatch of the same lists without parsing them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "language/macro/command_engine.h"

namespace krv::bench {

inline std::vector<std::vector<int32_t>> delivered_lists(std::span<const std::string_view> commands) {
    std::vector<std::vector<int32_t>> lists;
    for (std::string_view command : commands) {
        zek_queue_command(CommandText(command));
        std::vector<int32_t> list(3'000);
        int32_t count = 0;
        bool more = false;
        bool incomplete = false;
        bool escape = false;
        CILINE(list, count, more, incomplete, escape);
        list.resize(static_cast<std::size_t>(count));
        lists.push_back(std::move(list));
    }
    return lists;
}

// The empty dispatcher of the baseline: the list's token items made current,
// its step items dropped; the number of steps it held.
inline int64_t dispatch_tokens_only(const std::vector<int32_t>& list) {
    int64_t steps = 0;
    for (std::size_t k = 0; k + 1 < list.size();) {
        const int32_t first = list[k];
        const int32_t second = list[k + 1];
        if (first > 0) {
            steps += second;
            k += 2;
            continue;
        }
        const auto n = static_cast<std::size_t>(second);
        CICURT(-first, second, std::span<const int32_t>(list).subspan(k + 2, n));
        k += 2 + n;
    }
    return steps;
}

// The baseline benchmark: the lines' delivered lists, taken once, handed in
// turn to the empty dispatcher.
inline void run_empty_dispatch(benchmark::State& state, std::span<const std::string_view> lines) {
    const std::vector<std::vector<int32_t>> lists = delivered_lists(lines);
    for (const auto& list : lists) {
        if (list.empty()) return state.SkipWithError("a line delivered nothing");
    }
    std::size_t i = 0;
    int64_t steps = 0;
    for (auto _ : state) steps += dispatch_tokens_only(lists[i++ % lists.size()]);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace krv::bench
