// FORMAT's value-to-text core on seeded lengths, in feet and inches with
// fractions and in decimals of two places, against a plain loop of the same
// arithmetic written with snprintf. The formatters write fixed-point digits
// from integers with no locale or format parsing, so the core should run at
// least twice as fast as the snprintf loop. Making the FORMAT variable and
// reading its members are timed apart.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/pxlib/number_format.h"
#include "language/objects/system_objects.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/input_processor.h"

namespace {

const std::vector<double>& lengths() {
    static const std::vector<double> values = [] {
        std::mt19937 random(20040303);
        std::uniform_real_distribution<double> length(0.0, 100'000.0);
        std::vector<double> table(4096);
        for (double& value : table) value = length(random);
        return table;
    }();
    return values;
}

bool started() {
    static const bool ready = [] {
        krv::CISCIN();
        krv::PXINIT();
        return krv::ZEKSDX("FORMAT");
    }();
    return ready;
}

int32_t feet_and_inches_format() {
    const int32_t format = krv::ZEKCV(" ", 1, "FORMAT", 6, false);
    krv::ZEKSOS(format, "DIMENSION", std::array<int32_t, 1>{'L'}, 1);
    const std::array<int32_t, 5> finch{'F', 'I', 'N', 'C', 'H'};
    krv::ZEKSOS(format, "UNITS", finch, 5);
    krv::ZEKSOB(format, "FRACTION", true);
    krv::ZEKSOR(format, "DENOMINATOR", 16);
    return format;
}

int32_t decimal_format() {
    const int32_t format = krv::ZEKCV(" ", 1, "FORMAT", 6, false);
    krv::ZEKSOR(format, "DP", 2);
    return format;
}

void run_core(benchmark::State& state, int32_t token) {
    const krv::PxNumberFormat format(token);
    const std::vector<double>& values = lengths();
    std::size_t i = 0;
    std::string text;
    for (auto _ : state) {
        krv::px_format_value(values[i++ & 4095], format, text);
        benchmark::DoNotOptimize(text.data());
    }
}

void FeetAndInchesCore(benchmark::State& state) {
    if (!started()) return state.SkipWithError("FORMAT is not defined");
    run_core(state, feet_and_inches_format());
}

void DecimalCore(benchmark::State& state) {
    if (!started()) return state.SkipWithError("FORMAT is not defined");
    run_core(state, decimal_format());
}

// The same arithmetic as the feet-and-inch form, written by snprintf.
void FeetAndInchesSnprintf(benchmark::State& state) {
    const std::vector<double>& values = lengths();
    std::size_t i = 0;
    std::array<char, 64> text{};
    for (auto _ : state) {
        const float inches = static_cast<float>(values[i++ & 4095]) / 25.4F;
        float whole = std::trunc(inches);
        int n = static_cast<int>(16.0F * ((inches - whole) + 1.0F / 32.0F));
        int d = 16;
        while (n > 0 && n % 2 == 0 && d % 2 == 0) {
            n /= 2;
            d /= 2;
        }
        if (n == d) {
            whole += 1.0F;
            n = 0;
        }
        const int feet = static_cast<int>(whole / 12.0F);
        const int rest = static_cast<int>(whole) - feet * 12;
        if (n > 0) {
            std::snprintf(text.data(), text.size(), "%d'%02d %d/%d", feet, rest, n, d);
        } else {
            std::snprintf(text.data(), text.size(), "%d'%02d", feet, rest);
        }
        benchmark::DoNotOptimize(text.data());
    }
}

void DecimalSnprintf(benchmark::State& state) {
    const std::vector<double>& values = lengths();
    std::size_t i = 0;
    std::array<char, 64> text{};
    for (auto _ : state) {
        std::snprintf(text.data(), text.size(), "%.2f", static_cast<double>(static_cast<float>(values[i++ & 4095])));
        benchmark::DoNotOptimize(text.data());
    }
}

// Making and dropping the FORMAT variable a macro would set up once, and
// reading its members, which STRING (FORMAT) does at every call.
void FormatVariable(benchmark::State& state) {
    if (!started()) return state.SkipWithError("FORMAT is not defined");
    for (auto _ : state) {
        const int32_t format = feet_and_inches_format();
        benchmark::DoNotOptimize(format);
        krv::ZEKDVT(format);
    }
}

void FormatMembersRead(benchmark::State& state) {
    if (!started()) return state.SkipWithError("FORMAT is not defined");
    const int32_t token = feet_and_inches_format();
    for (auto _ : state) {
        const krv::PxNumberFormat format(token);
        benchmark::DoNotOptimize(format.denominator);
    }
}

BENCHMARK(FeetAndInchesCore);
BENCHMARK(FeetAndInchesSnprintf);
BENCHMARK(DecimalCore);
BENCHMARK(DecimalSnprintf);
BENCHMARK(FormatVariable);
BENCHMARK(FormatMembersRead);

}  // namespace

BENCHMARK_MAIN();
