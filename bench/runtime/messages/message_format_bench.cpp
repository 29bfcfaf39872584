// Formatting a million messages with three inserts from the message file,
// the record cache warm, beside std::snprintf of the same texts: the object
// layer's Format, the routine layer's MRMESS into a fixed field, and the
// plain formatted print. Each side's text is checked against the baseline's
// before it is timed.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"

namespace {

constexpr int64_t kMessages = 1'000'000;

void open_message_file() {
    static const bool opened = [] {
        krv::fh_configure();
        krv::RIOSET();
        MR_Message::Open(KRV_BENCH_MESSAGE_FILE);
        return true;
    }();
    benchmark::DoNotOptimize(opened);
}

// The baseline's text for the same inserts.
std::string printed(int members) {
    std::array<char, 256> field;
    const int n = std::snprintf(field.data(), field.size(), "Element %s has %d members and a bore of %g", "PIPE-100-A",
                                members, 150.0);
    return std::string(field.data(), static_cast<std::size_t>(n));
}

void FormatFromMessageFile(benchmark::State& state) {
    open_message_file();
    MR_Message message(1, 1);
    message.Name(1, "PIPE-100-A");
    message.Real(1, 150.0);
    message.Int(1, 39);
    if (message.Format() != printed(39)) return state.SkipWithError("Format's text differs from the baseline's");
    int members = 0;
    for (auto _ : state) {
        message.Int(1, ++members % 40);
        std::string text = message.Format();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

void RoutineLayerMrmess(benchmark::State& state) {
    open_message_file();
    krv::MRSNCH(1, "PIPE-100-A", -1);
    krv::MRSREL(1, 150.0f);
    std::array<char, 256> field;
    krv::MRSINT(1, 39);
    const int32_t length = krv::MRMESS(1, 1, field);
    if (std::string(field.data(), static_cast<std::size_t>(length)) != printed(39)) {
        return state.SkipWithError("MRMESS's text differs from the baseline's");
    }
    int members = 0;
    for (auto _ : state) {
        krv::MRSINT(1, ++members % 40);
        benchmark::DoNotOptimize(krv::MRMESS(1, 1, field));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void SnprintfBaseline(benchmark::State& state) {
    std::array<char, 256> field;
    int members = 0;
    for (auto _ : state) {
        const int n = std::snprintf(field.data(), field.size(), "Element %s has %d members and a bore of %g",
                                    "PIPE-100-A", ++members % 40, 150.0);
        std::string text(field.data(), static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(FormatFromMessageFile)->Iterations(kMessages)->Unit(benchmark::kNanosecond);
BENCHMARK(RoutineLayerMrmess)->Iterations(kMessages)->Unit(benchmark::kNanosecond);
BENCHMARK(SnprintfBaseline)->Iterations(kMessages)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
