// A million two-point polylines appended to the open segment through the
// store's primitive output (a new group every 3,000 records, no driver),
// beside pushing the same words into a vector.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/store/picture_store.h"
#include "kernel_bench.h"

namespace {

// Times the store's primitive output for a million small records and compares it with pushing
// equally laid out words into a vector. Each pass of store_append makes a fresh picture with an
// open segment, appends all records and deletes the picture again. Only the appending and the
// opening of groups are timed.
constexpr int32_t kRecords = 1'000'000;
constexpr int32_t kPerGroup = 3'000;

using Ints = std::array<int32_t, 8>;
using Reals = std::array<float, 8>;

void store_append(benchmark::State& state) {
    krv::bench::open_kernel();
    int32_t source = 0;
    krv::HCRTEL(krv::kernel_state().area, 4, 0, source);
    const std::array<float, 4> points{0.0f, 0.0f, 1.0f, 1.0f};
    for (int32_t i = 0; i < 4; ++i)
        krv::HPUTI1(source, i + 1, std::bit_cast<int32_t>(points[static_cast<std::size_t>(i)]));
    // The library may call this function several times, and the numbers then start from 1 again.
    // That works because each pass deletes its picture.
    int32_t picture = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Reals reals{0, 0, 100, 100};
        Ints ints{++picture};
        krv::GKCPS2(1, 2, ints, reals);
        ints = {picture};
        krv::GKCPS1(2, 1, ints, reals);
        ints = {0, 6};
        krv::GKCPS1(2, 5, ints, reals);
        state.ResumeTiming();
        for (int32_t record = 0; record < kRecords; ++record) {
            // Record 3000 opens group 2, and the million records take 334 groups.
            if (record % kPerGroup == 0) {
                ints = {record / kPerGroup + 1};
                krv::GKCPS1(2, 6, ints, reals);
            }
            ints = {1, source, 1, 4};
            krv::GKCPS1(5, 63, ints, reals);
        }
        state.PauseTiming();
        ints = {picture};
        krv::GKCPS2(1, 16, ints, reals);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void vector_push(benchmark::State& state) {
    const std::array<int32_t, 4> words{0, 0, std::bit_cast<int32_t>(1.0f), std::bit_cast<int32_t>(1.0f)};
    for (auto _ : state) {
        // No space is reserved, so the vector's growth is part of the time. A record is one
        // leading word and four coordinates, which with 334 group words and the first word makes
        // 5,000,335 words a pass.
        std::vector<int32_t> segment{0x7000C001};
        for (int32_t record = 0; record < kRecords; ++record) {
            if (record % kPerGroup == 0) segment.push_back(0x78000001);
            segment.push_back(0x18004005);
            segment.insert(segment.end(), words.begin(), words.end());
        }
        benchmark::DoNotOptimize(segment.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

BENCHMARK(store_append)->Unit(benchmark::kMillisecond);
BENCHMARK(vector_push)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
