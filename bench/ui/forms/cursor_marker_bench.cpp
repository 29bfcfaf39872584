// 10,000 command lines of 200 characters without a cursor marker through the
// line reader's scan, against a plain copy of the same lines (goal: within
// 1.2 times; a line without "@" is scanned once). The copy looks at no
// character, so beside it the same copy followed by a plain loop that looks
// at each character for "@" once, as the scan must: the goal's baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ui/gadgets/line_source.h"

namespace {

constexpr int32_t kLines = 10'000;
constexpr int32_t kLength = 200;

std::vector<std::vector<int32_t>> lines_without_markers() {
    std::vector<std::vector<int32_t>> lines(kLines);
    for (int32_t n = 0; n < kLines; ++n) {
        for (int32_t i = 0; i < kLength; ++i) lines[static_cast<std::size_t>(n)].push_back('A' + (n + i) % 26);
    }
    return lines;
}

void BM_ScannedLines(benchmark::State& state) {
    const std::vector<std::vector<int32_t>> lines = lines_without_markers();
    std::vector<int32_t> line(kLength);
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::vector<int32_t>& source : lines) {
            std::copy(source.begin(), source.end(), line.begin());
            int32_t count = kLength;
            int32_t position = 0;
            found += krv::IMATSC(line, kLength, count, position) ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    if (found != 0) state.SkipWithError("a marker where there is none");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ScannedLines);

void BM_CopiedLines(benchmark::State& state) {
    const std::vector<std::vector<int32_t>> lines = lines_without_markers();
    std::vector<int32_t> line(kLength);
    for (auto _ : state) {
        for (const std::vector<int32_t>& source : lines) {
            std::copy(source.begin(), source.end(), line.begin());
            benchmark::DoNotOptimize(line.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CopiedLines);

void BM_CopiedAndSearchedLines(benchmark::State& state) {
    const std::vector<std::vector<int32_t>> lines = lines_without_markers();
    std::vector<int32_t> line(kLength);
    int64_t found = 0;
    for (auto _ : state) {
        for (const std::vector<int32_t>& source : lines) {
            std::copy(source.begin(), source.end(), line.begin());
            benchmark::DoNotOptimize(line.data());
            uint32_t hits = 0;
            for (const int32_t c : line) hits |= c == '@' ? 1U : 0U;
            found += hits;
        }
        benchmark::DoNotOptimize(found);
    }
    if (found != 0) state.SkipWithError("a marker where there is none");
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CopiedAndSearchedLines);

}  // namespace

BENCHMARK_MAIN();
