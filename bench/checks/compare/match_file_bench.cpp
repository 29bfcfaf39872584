// The match buffers of 50,000 nodes saved and restored (CBSAVE, then the
// restore with its checks of the header and of every index entry), against
// writing and reading the same 7-word records and reason strings with
// std::fwrite and std::fread. Goal: within 2 times, since the dump streams
// the area's words and the checks read each index entry once.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"

namespace {

constexpr int32_t kNodes = 50'000;
constexpr std::string_view kReason = "Matched";

std::string scratch_file(std::string_view name) {
    return (std::filesystem::temp_directory_path() / ("krv-match-bench-" + std::string(name))).string();
}

// Buffers of kNodes matched items with ascending keys.
void fill() {
    krv::match_area::start("bench");
    const int32_t area = krv::match_buffers().area;
    for (int32_t i = 1; i <= kNodes; ++i) {
        int32_t node = 0;
        krv::HCRTEL(area, krv::match_node::kWords, 0, node);
        const std::array<int32_t, 7> words{1, i, krv::object_kind::kItem, krv::match_state::kMatched, 4, 2, i};
        krv::HPUTIA(node, 1, words, krv::match_node::kWords);
        krv::HADDS1(node, 0, kReason, static_cast<int32_t>(kReason.size()));
        krv::CBMERG(node);
    }
}

void save_and_restore(benchmark::State& state) {
    krv::fh_configure();
    krv::HINIT(krv::kestro_default_handler);
    fill();
    const std::string path = scratch_file("buffers");
    std::vector<int32_t> token{static_cast<int32_t>(path.size()) + 1, '/'};
    for (const char c : path) token.push_back(c);
    for (auto _ : state) {
        std::filesystem::remove(path);
        krv::CBSAVE(token);
        int32_t file = 0;
        krv::FHFIND(path, "OLD,READ", "SB", file);
        const int32_t refusal = krv::restore_match_file(file, "bench", true);
        krv::FHLOSE(file, "KEEP");
        if (refusal != 0) state.SkipWithError("the buffers did not restore");
    }
    std::filesystem::remove(path);
    krv::match_area::remove();
}

void stdio_baseline(benchmark::State& state) {
    std::vector<std::array<int32_t, 7>> records(kNodes);
    for (int32_t i = 0; i < kNodes; ++i) records[static_cast<std::size_t>(i)] = {1, i + 1, -300, 4, 4, 2, i + 1};
    const std::string path = scratch_file("stdio");
    for (auto _ : state) {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        for (const auto& r : records) {
            std::fwrite(r.data(), sizeof(int32_t), r.size(), out);
            std::fwrite(kReason.data(), 1, kReason.size(), out);
        }
        std::fclose(out);
        std::FILE* in = std::fopen(path.c_str(), "rb");
        std::vector<std::array<int32_t, 7>> back(kNodes);
        std::array<char, kReason.size()> reason{};
        for (auto& r : back) {
            if (std::fread(r.data(), sizeof(int32_t), r.size(), in) != r.size()) break;
            if (std::fread(reason.data(), 1, reason.size(), in) != reason.size()) break;
        }
        std::fclose(in);
        benchmark::DoNotOptimize(back.back()[1]);
    }
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(save_and_restore)->Unit(benchmark::kMillisecond);
BENCHMARK(stdio_baseline)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
