// The number engine writing and reading a million reals, each beside the
// standard library's conversions of the same values in the same form.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "system/text/numbers/number_engine.h"

namespace {

constexpr std::size_t kValues = 1'000'000;

template <typename Real>
const std::vector<Real>& values() {
    static const std::vector<Real> all = [] {
        std::mt19937_64 random(2024);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-12, 12);
        std::vector<Real> v(kValues);
        for (Real& x : v) x = static_cast<Real>((random() % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random)));
        return v;
    }();
    return all;
}

// The values written in exponent form with all the digits a round trip needs.
template <typename Real>
const std::vector<std::string>& texts() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> t;
        t.reserve(kValues);
        char buffer[64];
        for (Real x : values<Real>()) {
            auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
            t.emplace_back(buffer, end);
        }
        return t;
    }();
    return all;
}

template <typename Real>
constexpr int kDigits = sizeof(Real) == 4 ? 9 : 17;

template <typename Real>
void EngineWriteExponent(benchmark::State& state) {
    const std::vector<Real>& all = values<Real>();  // built before the clock runs
    std::array<char, 40> field{};
    for (auto _ : state) {
        for (Real x : all) {
            benchmark::DoNotOptimize(krv::SYFREL(x, 'E', kDigits<Real>, 1, 'M', false, 0, field));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

template <typename Real>
void StdWriteExponent(benchmark::State& state) {
    const std::vector<Real>& all = values<Real>();
    std::array<char, 40> field{};
    for (auto _ : state) {
        for (Real x : all) {
            auto result = std::to_chars(field.data(), field.data() + field.size(), x, std::chars_format::scientific,
                                        kDigits<Real> - 1);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

template <typename Real>
void EngineWriteFixed(benchmark::State& state) {
    const std::vector<Real>& all = values<Real>();
    std::array<char, 64> field{};
    for (auto _ : state) {
        for (Real x : all) benchmark::DoNotOptimize(krv::SYFREL(x, 'F', 6, 0, 'M', false, 0, field));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

template <typename Real>
void StdWriteFixed(benchmark::State& state) {
    const std::vector<Real>& all = values<Real>();
    std::array<char, 64> field{};
    for (auto _ : state) {
        for (Real x : all) {
            auto result = std::to_chars(field.data(), field.data() + field.size(), x, std::chars_format::fixed, 6);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

template <typename Real>
void EngineRead(benchmark::State& state) {
    const std::vector<std::string>& all = texts<Real>();  // built before the clock runs
    for (auto _ : state) {
        for (const std::string& text : all) {
            Real value = 0;
            int32_t used = 0;
            benchmark::DoNotOptimize(krv::SYRREL(text, value, used));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

template <typename Real>
void StdRead(benchmark::State& state) {
    const std::vector<std::string>& all = texts<Real>();  // built before the clock runs
    for (auto _ : state) {
        for (const std::string& text : all) {
            Real value = 0;
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value).ptr);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kValues));
}

}  // namespace

BENCHMARK(EngineWriteExponent<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdWriteExponent<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWriteExponent<double>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdWriteExponent<double>)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWriteFixed<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdWriteFixed<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineWriteFixed<double>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdWriteFixed<double>)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRead<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdRead<float>)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRead<double>)->Unit(benchmark::kMillisecond);
BENCHMARK(StdRead<double>)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
