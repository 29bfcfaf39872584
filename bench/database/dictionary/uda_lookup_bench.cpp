// A user-defined attribute found by its name and its value read on the
// current element (the definition's default, as the element holds none):
// LXNAME then LXGETR over 1,000 attributes of a dictionary database, half
// of them carried by each of two element types and indexed by each of two
// dictionaries, beside a
// std::unordered_map<std::string, float> lookup of the same names, and beside
// a map of the same names to their keys and defaults followed by the kernel
// reads that the value getter must make on the element: its type word, and
// the value of the attribute, which the element does not hold. The answers
// of all sides are checked against each other first.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/dictionary/udalib/uda_routines.h"
#include "database/dictionary/udalib/uda_tables.h"
#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "fuzz/dictionary_database.h"

namespace {

constexpr int32_t kCount = 1000;
using Ref = std::array<int32_t, 2>;

struct Definition {
    int32_t key = 0;
    float value = 0;  // the default
};

struct Dictionary {
    std::vector<std::vector<int32_t>> names;  // one character per word
    std::unordered_map<std::string, float> plain;
    std::unordered_map<std::string, Definition> definitions;
    std::array<Ref, 2> holders{};  // an element of each carrying type
};

std::string name_of(int32_t i) {
    char text[8];
    std::snprintf(text, sizeof text, "A%03d", i);
    return text;
}

const Dictionary& dictionary() {
    static const Dictionary made = [] {
        Dictionary d;
        int32_t master = 0;
        if (!krv::fuzzing::new_dictionary_database(17, master)) std::abort();
        const std::array<int32_t, 2> types{krv::name_code("SDET"), krv::name_code("UDA")};
        std::vector<krv::fuzzing::UdaSpec> udas;
        for (int32_t i = 0; i < kCount; ++i) {
            const float value = 0.5f * static_cast<float>(i);
            udas.push_back({name_of(i), krv::kUdaReal, 1, value, "", 4, {types[i < kCount / 2 ? 0 : 1]}});
            const std::string name = name_of(i);
            d.names.emplace_back(name.begin(), name.end());
            d.plain.emplace(name, value);
        }
        // A dictionary database's index holds at most 500 names: two of them,
        // the second merged into the first.
        const std::vector<krv::fuzzing::UdaSpec> first(udas.begin(), udas.begin() + kCount / 2);
        const std::vector<krv::fuzzing::UdaSpec> second(udas.begin() + kCount / 2, udas.end());
        const Ref other = krv::fuzzing::write_dictionary(first);
        const Ref index = krv::fuzzing::write_dictionary(second);
        krv::LXINI2();
        for (const Ref& loaded : {other, index}) {
            krv::DGOTO(loaded);
            krv::LXLOAD();
        }
        if (krv::uda_tables().name_count != kCount) std::abort();
        for (int32_t i = 0; i < kCount; ++i) {
            const std::vector<int32_t>& name = d.names[static_cast<std::size_t>(i)];
            int32_t type = 0;
            int32_t key = 0;
            if (!krv::LXNAME(name, static_cast<int32_t>(name.size()), type, key)) std::abort();
            d.definitions.emplace(name_of(i), Definition{key, d.plain.at(name_of(i))});
        }
        // The first definition element is a UDA, the last before the index an SDET.
        Ref world{};
        krv::DGOTO(index);
        krv::DGETF(krv::name_code("OWNER"), world);
        krv::DGOTO(world);
        krv::DBEFOR();
        krv::DFIND(krv::kDbDirectionForward, 1);
        d.holders[1] = krv::fuzzing::here();
        krv::DGOTO(world);
        krv::DAFTER();
        krv::DFIND(krv::kDbDirectionBackward, 1);
        krv::DRETUR();
        krv::DFIND(krv::kDbDirectionBackward, 1);
        d.holders[0] = krv::fuzzing::here();
        if (krv::db_last_error() != 0) std::abort();
        return d;
    }();
    return made;
}

float uda_value(const Dictionary& d, int32_t i) {
    if (i == 0 || i == kCount / 2) krv::DGOTO(d.holders[i == 0 ? 0 : 1]);
    const std::vector<int32_t>& name = d.names[static_cast<std::size_t>(i)];
    int32_t type = 0;
    int32_t key = 0;
    if (!krv::LXNAME(name, static_cast<int32_t>(name.size()), type, key)) return -1;
    std::array<float, 1> value{};
    int32_t count = 1;
    int32_t status = 0;
    krv::LXGETR(key, value, count, status);
    return status == 0 && count == 1 ? value[0] : -1;
}

// The same answer from the map and the element's own reads.
float plain_value(const Dictionary& d, const std::string& name, int32_t i) {
    if (i == 0 || i == kCount / 2) krv::DGOTO(d.holders[i == 0 ? 0 : 1]);
    const Definition& definition = d.definitions.find(name)->second;
    int32_t type = 0;
    krv::DGETI(krv::uda_attribute::kTypeWordAttribute, type);
    float value = 0;
    krv::DGETR(definition.key, value);
    if (krv::db_last_error() == 0) return value;
    krv::db_clear_error();
    return definition.value;
}

void check_answers() {
    static const bool checked = [] {
        const Dictionary& d = dictionary();
        for (int32_t i = 0; i < kCount; ++i) {
            const std::string name = name_of(i);
            if (uda_value(d, i) != d.plain.at(name) || plain_value(d, name, i) != d.plain.at(name)) {
                std::fprintf(stderr, "%s: the two sides differ\n", name.c_str());
                std::abort();
            }
        }
        return true;
    }();
    benchmark::DoNotOptimize(checked);
}

void BM_UdaNameAndValue(benchmark::State& state) {
    check_answers();
    const Dictionary& d = dictionary();
    for (auto _ : state) {
        float sum = 0;
        for (int32_t i = 0; i < kCount; ++i) sum += uda_value(d, i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_UdaNameAndValue);

void BM_UnorderedMapOfTheSameNames(benchmark::State& state) {
    check_answers();
    const Dictionary& d = dictionary();
    std::vector<std::string> names;
    for (int32_t i = 0; i < kCount; ++i) names.push_back(name_of(i));
    for (auto _ : state) {
        float sum = 0;
        for (const std::string& name : names) sum += d.plain.find(name)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_UnorderedMapOfTheSameNames);

void BM_UnorderedMapAndTheElementReads(benchmark::State& state) {
    check_answers();
    const Dictionary& d = dictionary();
    std::vector<std::string> names;
    for (int32_t i = 0; i < kCount; ++i) names.push_back(name_of(i));
    for (auto _ : state) {
        float sum = 0;
        for (int32_t i = 0; i < kCount; ++i) sum += plain_value(d, names[static_cast<std::size_t>(i)], i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_UnorderedMapAndTheElementReads);

}  // namespace

BENCHMARK_MAIN();
