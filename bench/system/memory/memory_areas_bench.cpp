// The memory-area heap against a plain vector of buffers doing the same work:
// create a million elements, append words to each, read them back, delete them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "system/memory/memory_areas.h"

namespace {

// Runs the same phases on both sides inside the timed loop: create the elements, append in
// kWordsEach passes over the whole set, sum the words, release the elements one by one. A pass
// adds one word to each element, so all of them grow side by side instead of being filled one
// after another.
constexpr int kElements = 1'000'000;
constexpr int kWordsEach = 4;

void ignore_failure(int32_t, int32_t, std::string_view) {}

void BM_KestroCreateAppendReadDelete(benchmark::State& state) {
    std::vector<int32_t> handles(kElements);
    for (auto _ : state) {
        krv::HINIT(ignore_failure);
        int32_t area = 0;
        krv::HCRTAR(" ", area);
        for (int32_t& handle : handles) krv::HCRTEL(area, 0, 0, handle);
        for (int w = 0; w < kWordsEach; ++w) {
            // Position 0 appends, while reading counts from 1: after the four passes handle 7
            // holds 7, 8, 9 and 10 at positions 1 to 4.
            for (const int32_t handle : handles) krv::HPUTI1(handle, 0, handle + w);
        }
        int64_t sum = 0;
        for (const int32_t handle : handles) {
            for (int w = 1; w <= kWordsEach; ++w) sum += krv::HGETI1(handle, w);
        }
        benchmark::DoNotOptimize(sum);
        for (const int32_t handle : handles) krv::HDLTEL(handle);
        krv::HDLTAR(area);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_VectorOfBuffersCreateAppendReadDelete(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::vector<int32_t>> buffers;
        for (int i = 0; i < kElements; ++i) buffers.emplace_back();
        for (int w = 0; w < kWordsEach; ++w) {
            int32_t i = 0;
            for (auto& buffer : buffers) buffer.push_back(i++ + w);
        }
        int64_t sum = 0;
        for (const auto& buffer : buffers) {
            for (int w = 0; w < kWordsEach; ++w) sum += buffer[static_cast<std::size_t>(w)];
        }
        benchmark::DoNotOptimize(sum);
        // Swapping with an empty vector releases the buffer's storage here, element by element, as
        // HDLTEL does its deleting; clear() would keep the capacity.
        for (auto& buffer : buffers) std::vector<int32_t>().swap(buffer);
        benchmark::DoNotOptimize(buffers.data());
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

BENCHMARK(BM_KestroCreateAppendReadDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorOfBuffersCreateAppendReadDelete)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
