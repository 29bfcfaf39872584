// Client handles beside plain element handles: a million copies and releases
// of handles on a thousand elements, the wrappers made before the timing
// (one registry lookup each, at its first handle), against as many copies of
// DB_Element handles on the same elements. Goal: within 1.5 times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "database/objects/db_client_element.h"
#include "database/objects/db_element.h"

namespace {

constexpr int32_t kElements = 1'000;
constexpr int32_t kCopies = 1'000'000;

std::vector<DB_Element> elements() {
    std::vector<DB_Element> out;
    out.reserve(kElements);
    for (int32_t i = 1; i <= kElements; ++i) out.emplace_back(DB_Ref(8193, i));
    return out;
}

void ClientHandleCopies(benchmark::State& state) {
    const std::vector<DB_Element> plain = elements();
    std::vector<DB_ClientElePtr> held;
    held.reserve(kElements);
    for (const DB_Element& element : plain) held.emplace_back(element);
    for (auto _ : state) {
        for (int32_t i = 0; i < kCopies; ++i) {
            DB_ClientElePtr copy = held[static_cast<std::size_t>(i % kElements)];
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

void ElementHandleCopies(benchmark::State& state) {
    const std::vector<DB_Element> plain = elements();
    for (auto _ : state) {
        for (int32_t i = 0; i < kCopies; ++i) {
            DB_Element copy = plain[static_cast<std::size_t>(i % kElements)];
            benchmark::DoNotOptimize(copy);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

// A handle made and dropped on an element without one: the registry's
// lookup, insertion and removal each time.
void ClientHandlesMadeAndDropped(benchmark::State& state) {
    const std::vector<DB_Element> plain = elements();
    for (auto _ : state) {
        for (int32_t i = 0; i < kCopies; ++i) {
            DB_ClientElePtr made(plain[static_cast<std::size_t>(i % kElements)]);
            benchmark::DoNotOptimize(made);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

BENCHMARK(ClientHandleCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(ElementHandleCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(ClientHandlesMadeAndDropped)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
