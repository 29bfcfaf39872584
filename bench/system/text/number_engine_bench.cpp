// The number engine writing and reading a million reals, each beside the
// standard library's conversions of the same values in the same form. Before
// the clock runs, each side's results are compared: the texts must be the
// same except on exact ties, where the engine rounds half up and the standard
// library half to even, and the values read must be the same bits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "system/text/numbers/number_engine.h"
#include "system/text/numbers/number_reference.h"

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

// The digits of |value| after the first keep ones (significant digits, or
// decimals when fixed) are exactly a 5: a tie, which the two sides round apart.
template <typename Real>
bool exact_tie(Real value, bool fixed, int keep) {
    static std::array<char, 1600> exact;  // every digit of any double
    auto end = fixed ? std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value), std::chars_format::fixed, 1100).ptr
                     : std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value), std::chars_format::scientific, 800).ptr;
    std::string_view text(exact.data(), static_cast<std::size_t>(end - exact.data()));
    std::string_view digits = fixed ? text.substr(text.find('.') + 1) : text.substr(2, text.find('e') - 2);
    std::string_view dropped = digits.substr(static_cast<std::size_t>(fixed ? keep : keep - 1));
    return !dropped.empty() && dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string_view::npos;
}

// The engine's text against the standard library's for every value: the
// same but for the exponent letter's case and a minus sign before a value
// that shows no non-zero digit. Answers the ties met; a difference elsewhere
// stops the benchmark.
template <typename Real>
bool texts_agree(benchmark::State& state, char kind, int digits) {
    std::array<char, 64> field{};
    std::array<char, 64> standard{};
    int64_t ties = 0;
    for (Real x : values<Real>()) {
        int32_t n = krv::SYFREL(x, kind, digits, kind == 'E' ? 1 : 0, 'M', false, 0, field);
        auto end = kind == 'E' ? std::to_chars(standard.begin(), standard.end(), x, std::chars_format::scientific, digits - 1).ptr
                               : std::to_chars(standard.begin(), standard.end(), x, std::chars_format::fixed, digits).ptr;
        std::string expected(standard.data(), end);
        std::replace(expected.begin(), expected.end(), 'e', 'E');
        if (expected[0] == '-' && expected.find_first_of("123456789") == std::string::npos) expected.erase(0, 1);
        std::string_view got(field.data(), static_cast<std::size_t>(n));
        if (got == expected) continue;
        std::array<char, 64> reference{};
        int32_t m = krv::number_detail::format_real_exactly(x, kind, digits, kind == 'E' ? 1 : 0, 'M', false, 0, reference);
        if (got != std::string_view(reference.data(), static_cast<std::size_t>(m)) || !exact_tie(x, kind == 'F', digits)) {
            state.SkipWithError(("the engine wrote " + std::string(got) + " where the standard library wrote " + expected).c_str());
            return false;
        }
        ++ties;
    }
    state.counters["ties"] = static_cast<double>(ties);
    return true;
}

template <typename Real>
bool readings_agree(benchmark::State& state) {
    using Bits = std::conditional_t<sizeof(Real) == 4, uint32_t, uint64_t>;
    for (const std::string& text : texts<Real>()) {
        Real engine = 0, standard = 0;
        int32_t used = 0;
        bool ok = krv::SYRREL(text, engine, used);
        std::from_chars(text.data(), text.data() + text.size(), standard);
        if (!ok || used != static_cast<int32_t>(text.size()) || std::bit_cast<Bits>(engine) != std::bit_cast<Bits>(standard)) {
            state.SkipWithError(("the engine read " + text + " otherwise").c_str());
            return false;
        }
    }
    return true;
}

template <typename Real>
void EngineWriteExponent(benchmark::State& state) {
    const std::vector<Real>& all = values<Real>();  // built and checked before the clock runs
    if (!texts_agree<Real>(state, 'E', kDigits<Real>)) return;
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
    if (!texts_agree<Real>(state, 'F', 6)) return;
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
    const std::vector<std::string>& all = texts<Real>();  // built and checked before the clock runs
    if (!readings_agree<Real>(state)) return;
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
