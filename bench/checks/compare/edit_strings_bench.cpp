// Edit programs against std::regex_replace on 100,000 values of 20 to 60
// characters: stripping up to and including the first "-" (z"-" d against
// ^[^-]*-), and a three-group insertion against a plain prefix concatenation.
// Goal: the edit program at least 10 times faster than the regex, since it
// runs a few instructions over a 120-character field without allocating.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/txlib/edit_strings.h"

namespace {

constexpr int kValues = 100000;

// The strings are built on the first call and returned by reference, so the benchmarks in one
// process read the same set; the fixed seed repeats it from run to run.
const std::vector<std::string>& values() {
    static const std::vector<std::string> all = [] {
        std::mt19937 random(42);
        std::uniform_int_distribution<int> length(20, 60);
        std::uniform_int_distribution<int> letter(0, 35);
        std::vector<std::string> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            std::string s;
            const int n = length(random);
            for (int c = 0; c < n; ++c) {
                const int l = letter(random);
                // Draws 0 to 25 give A to Z and 26 to 35 give the digits: 28 becomes '2'. No draw
                // gives a dash.
                s += static_cast<char>(l < 26 ? 'A' + l : '0' + (l - 26));
            }
            // This is the value's only dash, so both strip benchmarks cut at the same place: a
            // length of 20 puts it at index 6, leaving 13 characters.
            s[static_cast<std::size_t>(n / 3)] = '-';
            v.push_back(std::move(s));
        }
        return v;
    }();
    return all;
}

// The status is dropped; callers judge by the returned number, which starts at 0 and counts as a
// failure unless positive.
int32_t compiled(std::string_view edit) {
    krv::TXINIT(krv::CMSPAR());
    int32_t program = 0;
    int32_t status = 0;
    krv::TXCOMP(edit, program, status);
    return program;
}

void run_program(benchmark::State& state, std::string_view edit) {
    const int32_t program = compiled(edit);
    if (program <= 0) {
        state.SkipWithError("the edit string did not compile");
        return;
    }
    // One buffer serves all values, so only its first `length` characters belong to the latest
    // result.
    std::array<char, 120> out{};
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& v : values()) {
            int32_t length = 0;
            int32_t status = 0;
            krv::TXEDVM(out, program, v, length, status);
            // Summing the lengths gives DoNotOptimize a result that depends on every edit.
            total += length;
        }
        benchmark::DoNotOptimize(total);
    }
    // One iteration covers the whole set, hence the factor.
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_EditStripToDash(benchmark::State& state) { run_program(state, R"(z"-" d)"); }
void BM_RegexStripToDash(benchmark::State& state) {
    // Built ahead of the timed loop, as the edit program is, so construction stays out of the
    // comparison.
    const std::regex pattern("^[^-]*-");
    for (auto _ : state) {
        int64_t total = 0;
        for (const std::string& v : values()) total += static_cast<int64_t>(std::regex_replace(v, pattern, "").size());
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_EditThreeGroupInsertion(benchmark::State& state) { run_program(state, R"(2<i"P"> 2<i"-"> 3<i"0">)"); }
void BM_ConcatenatedPrefix(benchmark::State& state) {
    for (auto _ : state) {
        int64_t total = 0;
        // The literal spells out the groups 2 P, 2 dashes and 3 zeros, adding 7 characters to each
        // value.
        for (const std::string& v : values()) total += static_cast<int64_t>((std::string("PP--000") + v).size());
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

// Times are per pass over the set: 10 ms means 100 ns a value.
BENCHMARK(BM_EditStripToDash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegexStripToDash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditThreeGroupInsertion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcatenatedPrefix)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
