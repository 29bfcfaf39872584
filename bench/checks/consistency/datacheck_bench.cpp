// The error list of a check run: 10,000 recorded messages over 1,000
// elements (ten each, in order, as a run records them) against a plain loop
// that appends the same (element, message) pairs to a reserved vector. Both
// are appends to storage that is there already; the goal is the error list
// within 1.5 times the vector, printed with the ratio at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "checks/consistency/error_list.h"

namespace {

constexpr int32_t kElements = 1000;
constexpr int32_t kMessagesEach = 10;

krv::CheckReference element(int32_t i) { return {8193, 100 + i}; }

void ErrorList(benchmark::State& state) {
    for (auto _ : state) {
        krv::DNSTCV(true);
        for (int32_t i = 0; i < kElements; ++i) {
            const krv::CheckReference ref = element(i);
            for (int32_t m = 0; m < kMessagesEach; ++m) krv::DNSTER(ref, 100 + m);
        }
        benchmark::DoNotOptimize(krv::error_list().nextCode);
    }
    if (krv::error_list().nextCode != kElements * kMessagesEach + 1 || krv::error_list().overflow) {
        state.SkipWithError("the error list did not take every message");
    }
    state.SetItemsProcessed(state.iterations() * kElements * kMessagesEach);
}

void PlainVector(benchmark::State& state) {
    std::vector<std::pair<krv::CheckReference, int32_t>> pairs;
    pairs.reserve(static_cast<std::size_t>(kElements * kMessagesEach));
    for (auto _ : state) {
        pairs.clear();
        for (int32_t i = 0; i < kElements; ++i) {
            const krv::CheckReference ref = element(i);
            for (int32_t m = 0; m < kMessagesEach; ++m) pairs.emplace_back(ref, 100 + m);
        }
        benchmark::DoNotOptimize(pairs.data());
    }
    state.SetItemsProcessed(state.iterations() * kElements * kMessagesEach);
}

BENCHMARK(ErrorList);
BENCHMARK(PlainVector);

// Prints each run's time per message and the ratio against the goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.benchmark_name() == "ErrorList") list_ = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            if (run.benchmark_name() == "PlainVector") plain_ = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (list_[0] > 0.0 && plain_[0] > 0.0 && list_[1] > 0.0 && plain_[1] > 0.0) {
            std::printf("error list / vector: %.2f real, %.2f CPU (goal: at most 1.5)\n", list_[0] / plain_[0],
                        list_[1] / plain_[1]);
        }
    }

private:
    // Real and CPU time of each run.
    std::array<double, 2> list_{};
    std::array<double, 2> plain_{};
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
