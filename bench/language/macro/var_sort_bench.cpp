// The VAR command's sort of 100,000 array elements by two keys (a text
// without regard to case, then a number), through the sorting area and the
// engine's arrays; beside it std::stable_sort of the same pairs held in a
// plain vector. Both give the indices in order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable_sorting.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/muvosp/fatal_engine_error.h"
#include "system/memory/memory_areas.h"

namespace {

constexpr int32_t kElements = 100'000;

struct Pair {
    std::string text;
    float number = 0.0F;
};

std::vector<Pair> pairs() {
    std::mt19937 random(11);
    std::vector<Pair> made(kElements);
    for (Pair& pair : made) {
        pair.text = "Tag" + std::to_string(random() % 2000);
        if (random() % 2 == 0) pair.text[0] = 't';
        pair.number = static_cast<float>(random() % 500) / 4.0F;
    }
    return made;
}

std::vector<int32_t> global_name(std::string_view name) {
    std::vector<int32_t> words{1, 0, static_cast<int32_t>(name.size()) + 2, '!', '!'};
    for (const char c : name) words.push_back(c);
    return words;
}

void fill(std::string_view name, const std::vector<std::string>& texts) {
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    if (store.variableOfName(name, true) != nullptr) return;
    krv::ZEKVariable* array = store.CreateVariable(name, "ARRAY", true);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        krv::ZEKVariable* element = store.CreateVariable("", "STRING", true);
        element->setValue(texts[i]);
        array->replace(static_cast<int32_t>(i) + 1, element);
    }
}

// The store, its types and the sorting area, made once for every case; then
// the pairs in the two key arrays NAMES and SIZES.
void fill_key_arrays(const std::vector<Pair>& made) {
    static const bool started = (krv::HINIT(krv::kestro_default_handler), krv::initSortingArea(),
                                 krv::zek_current_store().defineBuiltInTypes(krv::FATZEK), true);
    benchmark::DoNotOptimize(started);
    std::vector<std::string> texts;
    std::vector<std::string> numbers;
    for (const Pair& pair : made) {
        texts.push_back(pair.text);
        numbers.push_back(std::to_string(pair.number));
    }
    fill("NAMES", texts);
    fill("SIZES", numbers);
}

// The indices of the pairs, from 1, ordered by text then number, equal
// pairs in their given order.
std::vector<int32_t> stable_order(const std::vector<Pair>& held) {
    std::vector<int32_t> order(held.size());
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        const Pair& x = held[static_cast<std::size_t>(a) - 1];
        const Pair& y = held[static_cast<std::size_t>(b) - 1];
        return x.text != y.text ? x.text < y.text : x.number < y.number;
    });
    return order;
}

void VarSort(benchmark::State& state) {
    fill_key_arrays(pairs());
    for (auto _ : state) {
        krv::VARSIN();
        int32_t status = 0;
        krv::addSortKey(global_name("NAMES"), krv::sort_key::text_without_case, true, false, {}, false, {}, 0.0F,
                        status);
        krv::addSortKey(global_name("SIZES"), krv::sort_key::number, true, false, {}, false, {}, 0.0F, status);
        krv::runSort(false, false, false, global_name("ORDER"), status);
        benchmark::DoNotOptimize(status);
        state.PauseTiming();
        krv::ZEKDVT(krv::ZEKGTK("ORDER", 5, true));
        state.ResumeTiming();
    }
}

void VarSortBaseline(benchmark::State& state) {
    const std::vector<Pair> made = pairs();
    for (auto _ : state) {
        std::vector<Pair> held = made;
        for (Pair& pair : held) {
            for (char& c : pair.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        const std::vector<int32_t> order = stable_order(held);
        std::vector<std::string> written;
        written.reserve(order.size());
        for (const int32_t index : order) written.push_back(std::to_string(index));
        benchmark::DoNotOptimize(written.data());
    }
}

// The same sort with the same reads and writes the command must make: each
// key's value read from its array in the engine, the order written into an
// array of the engine as texts.
void VarSortBaselineReadingAndWritingTheArrays(benchmark::State& state) {
    const std::vector<Pair> made = pairs();
    fill_key_arrays(made);
    krv::ZEKLocalVariableStore& store = krv::zek_current_store();
    for (auto _ : state) {
        const int32_t names = krv::ZEKGTK("NAMES", 5, true);
        const int32_t sizes = krv::ZEKGTK("SIZES", 5, true);
        std::vector<Pair> held(made.size());
        for (int32_t i = 1; i <= kElements; ++i) {
            Pair& pair = held[static_cast<std::size_t>(i) - 1];
            store.getStringValue(krv::ZEKGET(names, i), pair.text);
            for (char& c : pair.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            std::string number;
            store.getStringValue(krv::ZEKGET(sizes, i), number);
            pair.number = std::stof(number);
        }
        const std::vector<int32_t> order = stable_order(held);
        krv::ZEKVariable* array = store.CreateVariable("ORDER", "ARRAY", true);
        for (std::size_t i = 0; i < order.size(); ++i) {
            krv::ZEKVariable* element = store.CreateVariable("", "STRING", true);
            element->setValue(std::to_string(order[i]));
            array->replace(static_cast<int32_t>(i) + 1, element);
        }
        state.PauseTiming();
        krv::ZEKDVT(krv::ZEKGTK("ORDER", 5, true));
        state.ResumeTiming();
    }
}

BENCHMARK(VarSort)->Unit(benchmark::kMillisecond);
BENCHMARK(VarSortBaselineReadingAndWritingTheArrays)->Unit(benchmark::kMillisecond);
BENCHMARK(VarSortBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
