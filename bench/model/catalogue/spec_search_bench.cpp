// The specification search on ABC's /A1 for an elbow of each of its six
// bores at 45 degrees (the type, the bore at any connection, a member search
// that backtracks past the long-radius selector to the short one), and the
// insulation selection answering again from its kept answer; beside a
// std::map from (type, bore, angle) to the component, filled with the same
// answers. Goals: a search under 20 us and within 400 times the map; a kept
// insulation answer within 5 times the map.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "bench/module/sample_session.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/specification_search.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-search-7";
constexpr std::array<float, 6> kBores{25, 50, 80, 100, 150, 200};
constexpr std::array<int32_t, 4> kElbow{'E', 'L', 'B', 'O'};
constexpr int32_t kType = krv::name_code("TYPE");
constexpr int32_t kBore = krv::name_code("PBOR");
constexpr int32_t kAngle = krv::name_code("ANGL");
using ElementWords = std::array<int32_t, 2>;

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-spec-search-bench-", kPassword, true);
    return made;
}

ElementWords specification() {
    static const ElementWords a1 = [] {
        ElementWords words{};
        krv::MDENCO("/A1", words);
        krv::db_clear_error();
        return words;
    }();
    return a1;
}

// One selection as a caller makes it: the answers, the search, the current
// element put back.
int32_t select_elbow(float bore, ElementWords& result) {
    krv::SPINI();
    int32_t status = 0;
    krv::SPATX(kType, kElbow, 4, 0, status);
    krv::SPATT(kBore, bore, 1, status);
    float angle = 45.0F;
    krv::SPATT(kAngle, angle, 0, status);
    int32_t saved = 0;
    krv::DSAVE(saved);
    krv::SPSEAR(specification(), false, krv::kQuietSearch, result, status);
    krv::DRESTO(saved);
    return status;
}

void SearchElbows(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    std::size_t i = 0;
    ElementWords result{};
    for (auto _ : state) {
        if (select_elbow(kBores[i++ % kBores.size()], result) != 0) return state.SkipWithError("no elbow found");
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

void KeptInsulationAnswer(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    ElementWords result{};
    int32_t status = 0;
    float bore = 50.0F;
    krv::SELIPC(specification(), 120.0F, bore, result, status);
    for (auto _ : state) {
        krv::SELIPC(specification(), 120.0F, bore, result, status);
        benchmark::DoNotOptimize(status);
    }
    state.SetItemsProcessed(state.iterations());
}

using Key = std::tuple<int32_t, float, float>;

const std::map<Key, ElementWords>& answers() {
    static const std::map<Key, ElementWords> made = [] {
        std::map<Key, ElementWords> m;
        for (const float bore : kBores) {
            ElementWords result{};
            if (session().ready && select_elbow(bore, result) == 0) m[{krv::name_code("ELBO"), bore, 45.0F}] = result;
        }
        return m;
    }();
    return made;
}

void MapOfAnswers(benchmark::State& state) {
    if (answers().size() != kBores.size()) return state.SkipWithError("the answers could not be found");
    std::size_t i = 0;
    for (auto _ : state) {
        const auto found = answers().find({krv::name_code("ELBO"), kBores[i++ % kBores.size()], 45.0F});
        benchmark::DoNotOptimize(found->second);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SearchElbows);
BENCHMARK(KeptInsulationAnswer);
BENCHMARK(MapOfAnswers);

}  // namespace

BENCHMARK_MAIN();
