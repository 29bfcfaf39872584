// INTOFI and MMTOFI over 100,000 lengths, beside snprintf building the same
// texts from the same whole numbers (feet, inches, numerator, denominator),
// worked out once before the loop. Goal: within 1.5 times the snprintf texts.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/catalogue/unit_settings.h"

namespace {

// Signed, and large enough to take the inputs from 0.1 inch up to about 4700.05 inches at the last
// index, 99,999.
constexpr int kLengths = 100'000;
constexpr int32_t kSixteenths = 16;

// Lengths from a tenth of an inch to about 400 feet, in inches.
const std::vector<float>& lengths() {
    // Built on the first call and kept, so the three cases and parts() all read the same values.
    static const std::vector<float> made = [] {
        std::vector<float> v(kLengths);
        for (int i = 0; i < kLengths; ++i) v[static_cast<std::size_t>(i)] = 0.1F + static_cast<float>(i) * 0.047F;
        return v;
    }();
    return made;
}

struct Parts {
    int feet;
    int inches;
    int numerator;
    int denominator;
};

const std::vector<Parts>& parts() {
    static const std::vector<Parts> made = [] {
        std::vector<Parts> v;
        for (const float x : lengths()) {
            // Half of a sixteenth is added first, so the two truncations below round to the
            // nearest sixteenth and carry into the next inch: 5.99 becomes 6.02125, giving 6 whole
            // inches and 0 sixteenths.
            const double y = x + 1.0 / 32.0;
            const int whole = static_cast<int>(y);
            int n = static_cast<int>(16.0 * (y - whole));
            int d = kSixteenths;
            // Reduces the fraction until its numerator is odd: 12/16 goes to 6/8 and then 3/4.
            // Zero stays even when halved, so without the first test the loop would run on until
            // the denominator was 0.
            while (n != 0 && n % 2 == 0) {
                n /= 2;
                d /= 2;
            }
            // For 30.75 inches this stores 2, 6, 3 and 4, printed later as 2'6.3/4.
            v.push_back({whole / 12, whole % 12, n, d});
        }
        return v;
    }();
    return made;
}

void InchesToText(benchmark::State& state) {
    std::array<char, 40> text{};
    for (auto _ : state) {
        int32_t total = 0;
        for (const float x : lengths()) total += krv::INTOFI(x, kSixteenths, text);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLengths);
}

void MillimetresToText(benchmark::State& state) {
    std::array<int32_t, 80> text{};
    for (auto _ : state) {
        int32_t total = 0;
        for (const float x : lengths()) {
            int32_t count = 0;
            // The inches are turned into millimetres here, so this case covers the same physical
            // lengths as the others; the multiplication is part of the timed work.
            krv::MMTOFI(x * 25.4F, kSixteenths, false, text, count);
            total += count;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLengths);
}

void SnprintfTexts(benchmark::State& state) {
    std::array<char, 40> text{};
    for (auto _ : state) {
        int total = 0;
        for (const Parts& p : parts()) {
            // A zero numerator takes the short form, so 24 inches gives 2'0 with no fraction.
            total += p.numerator != 0 ? std::snprintf(text.data(), text.size(), "%d'%d.%d/%d", p.feet, p.inches,
                                                      p.numerator, p.denominator)
                                      : std::snprintf(text.data(), text.size(), "%d'%d", p.feet, p.inches);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kLengths);
}

BENCHMARK(InchesToText)->Unit(benchmark::kMillisecond);
BENCHMARK(MillimetresToText)->Unit(benchmark::kMillisecond);
BENCHMARK(SnprintfTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
