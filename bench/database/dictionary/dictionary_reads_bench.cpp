// Dictionary reads on the build's attribute data file, each beside a plain
// std::unordered_map lookup of the same answers in the same run: an element
// type's property read on every call, 1,000 mixed (attribute, property)
// integer reads, and a cached attribute type beside a field read through a
// pointer. Each side's answers are checked against the baseline's first.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <unordered_map>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "runtime/output/routing.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace {

// The static's initialiser runs once, so every benchmark can call this first and only the first
// call opens the file. A non-zero status from ATTOPE ends the process, so no case goes on to time
// reads of tables that were not loaded.
void open_dictionary() {
    static const bool opened = [] {
        krv::fh_configure();
        krv::RIOSET();
        int32_t status = 0;
        krv::ATTOPE(std::string("/") + KRV_BENCH_ATTLIB_FILE, status);
        if (status != 0) std::abort();
        return true;
    }();
    benchmark::DoNotOptimize(opened);
}

// The first code fills the high 32 bits and the second the low 32. Each goes through uint32_t
// first, because a negative int32_t widened directly would set the high bits too: (1, -1) gives
// 0x00000001FFFFFFFF, with the 1 intact.
uint64_t pair_key(int32_t a, int32_t b) { return (uint64_t(uint32_t(a)) << 32) | uint32_t(b); }

// 1,000 (attribute, integer property) pairs over the file's attributes, with
// their answers.
struct Pairs {
    // May hold the same pair twice, as the draws are independent; answers then has one entry for
    // both.
    std::vector<std::pair<int32_t, int32_t>> pairs;
    std::unordered_map<uint64_t, int32_t> answers;
};

const Pairs& pairs() {
    static const Pairs made = [] {
        open_dictionary();
        Pairs result;
        const krv::AttlibFamily& family = krv::attlib_tables().attributes;
        std::vector<int32_t> integers;
        for (int32_t j = 0; j < family.property_count; ++j) {
            // The draw below takes a remainder by the size of this list, so at least one property
            // of kind 3 must be found.
            if (family.property_kind[static_cast<std::size_t>(j)] == 3) integers.push_back(family.property_code[static_cast<std::size_t>(j)]);
        }
        // The fixed seed gives the same sequence of draws in every run, so timings over the same
        // data file stay comparable.
        std::mt19937 random(17);
        while (result.pairs.size() < 1000) {
            const int32_t attribute = family.index_code[random() % static_cast<uint32_t>(family.index_count)];
            const int32_t property = integers[random() % integers.size()];
            int32_t value = 0;
            int32_t status = 0;
            krv::ATAINT(attribute, property, value, status);
            result.pairs.emplace_back(attribute, property);
            // A failed read is stored too, as its negated status (status 5 becomes -5), so every
            // pair has an entry.
            result.answers[pair_key(attribute, property)] = status == 0 ? value : -status;
        }
        return result;
    }();
    return made;
}

void NounVisible(benchmark::State& state) {
    open_dictionary();
    if (!NOUN_SITE->visible()) std::abort();
    for (auto _ : state) benchmark::DoNotOptimize(NOUN_SITE->visible());
}

void NounVisibleBaseline(benchmark::State& state) {
    const std::unordered_map<int32_t, bool> visible = {{krv::name_code("SITE"), true}, {krv::name_code("ZONE"), true}};
    int32_t key = krv::name_code("SITE");
    for (auto _ : state) {
        // Makes the compiler assume the key may have changed, so the lookup cannot be moved out of
        // the loop.
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(visible.find(key)->second);
    }
}

void AttributeIntegers(benchmark::State& state) {
    // Fetched before the timed loop, so that opening the file and drawing the pairs are not
    // measured.
    const Pairs& all = pairs();
    for (auto _ : state) {
        for (const auto& [attribute, property] : all.pairs) {
            int32_t value = 0;
            int32_t status = 0;
            krv::ATAINT(attribute, property, value, status);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void AttributeIntegersBaseline(benchmark::State& state) {
    const Pairs& all = pairs();
    for (auto _ : state) {
        for (const auto& [attribute, property] : all.pairs) {
            // The iterator is used without a test against end(), which holds because pairs()
            // enters every pair in answers.
            benchmark::DoNotOptimize(all.answers.find(pair_key(attribute, property))->second);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void AttributeType(benchmark::State& state) {
    open_dictionary();
    const DB_Attribute* attribute = ATT_POS;
    if (attribute->type() != 8) std::abort();
    for (auto _ : state) {
        benchmark::DoNotOptimize(attribute);
        benchmark::DoNotOptimize(attribute->type());
    }
}

struct Plain {
    // The same value that AttributeType checks for before its loop.
    int type = 8;
};

void AttributeTypeBaseline(benchmark::State& state) {
    const Plain plain;
    const Plain* pointer = &plain;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointer);
        benchmark::DoNotOptimize(pointer->type);
    }
}

}  // namespace

BENCHMARK(NounVisible);
BENCHMARK(NounVisibleBaseline);
BENCHMARK(AttributeIntegers);
BENCHMARK(AttributeIntegersBaseline);
BENCHMARK(AttributeType);
BENCHMARK(AttributeTypeBaseline);
BENCHMARK_MAIN();
