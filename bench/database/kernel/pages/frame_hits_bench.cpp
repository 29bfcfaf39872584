// Frame hits: a page asked for with a lock and unlocked again, the path that
// every element access pays, for 10 million random requests over 10,000
// pages held in 10,000 frames; beside a std::unordered_map from the same keys
// to buffers of the same size, asked for the same keys in the same order.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/pages/page_frames.h"

namespace {

constexpr int32_t kPages = 10000;
constexpr int32_t kRequests = 10'000'000;
constexpr int32_t kDatabase = 7;
constexpr int32_t kExtract = 1;
constexpr int32_t kWords = 512;

const std::vector<int32_t>& requested_pages() {
    static const std::vector<int32_t> pages = [] {
        std::mt19937 random(20240611u);
        std::uniform_int_distribution<int32_t> page(0, kPages - 1);
        std::vector<int32_t> list(kRequests);
        for (int32_t& p : list) p = page(random);
        return list;
    }();
    return pages;
}

// The kernel's frames filled with pages 0 to 9,999 of one extract file, made
// as new pages of the file so that no file is needed.
bool fill_frames() {
    krv::db5_control().settings.page_size = kWords;
    if (!krv::db1_init(0, kPages)) return false;
    const std::array<int32_t, 2> first{0, kExtract};
    if (!krv::db1_set_token(kDatabase, kExtract, 1) ||
        !krv::db1_set_update_db_direct(kDatabase, kExtract, first, first)) {
        return false;
    }
    for (int32_t p = 0; p < kPages; ++p) {
        std::array<int32_t, 2> id{};
        krv::DbPageBuffer words;
        if (krv::db1_get_new_page(0, id, words) == 0) return false;
        words[0] = p;
    }
    return krv::db1_unset_update_db_direct(0);
}

void FrameHits(benchmark::State& state) {
    if (!fill_frames()) {
        state.SkipWithError("the frames could not be filled");
        return;
    }
    const std::vector<int32_t>& pages = requested_pages();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const int32_t page : pages) {
            const std::array<int32_t, 2> id{page, kExtract};
            krv::DbPageBuffer words;
            const int32_t frame = krv::db1_get_page(kDatabase, id, 1, 0, words);
            sum += words[0];
            krv::db1_unlock_page(frame);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
    krv::db1_finish();
}

// The same keys (page, extract, database) to buffers of the same size.
void UnorderedMapHits(benchmark::State& state) {
    std::unordered_map<uint64_t, std::unique_ptr<int32_t[]>> buffers;
    auto key = [](int32_t page) {
        return (static_cast<uint64_t>(kDatabase) << 48) | (static_cast<uint64_t>(kExtract) << 32) |
               static_cast<uint32_t>(page);
    };
    for (int32_t p = 0; p < kPages; ++p) {
        auto buffer = std::make_unique<int32_t[]>(kWords);
        buffer[0] = p;
        buffers.emplace(key(p), std::move(buffer));
    }
    const std::vector<int32_t>& pages = requested_pages();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const int32_t page : pages) {
            const auto found = buffers.find(key(page));
            sum += found->second[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

BENCHMARK(FrameHits)->Unit(benchmark::kMillisecond);
BENCHMARK(UnorderedMapHits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
