// What meets both ends of each of 1,000 DN50 valves in line with 300 mm
// tubes, on a branch generated on the sample project ABC: GATPCR (the
// arrive and leave numbers, the walk along the branch, the tube lengths
// through the getters) beside, in the same run, the same neighbours found by
// index in a vector of references with the tube lengths computed once.
// Goal: within 5x.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/connected_elements.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "system/text/name_codes.h"

namespace {

using Reference = std::array<int32_t, 2>;

constexpr std::string_view kPassword = "Bench-connected-1";
constexpr int kValves = 1000;
constexpr float kValveLength = 178.0F;
constexpr float kTube = 300.0F;
constexpr int32_t kValve = krv::name_code("VALV");
constexpr int32_t kTubeType = krv::name_code("TUBI");

struct Branch {
    Reference branch{};
    std::vector<Reference> valves;
    std::vector<float> tubes;  // the tube after each valve
    float head_tube = 0.0F;
    bool ready = false;
};

Reference named(std::string_view name) {
    Reference reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

float tube_after(const Reference& element, int32_t type) {
    float length = 0.0F;
    int32_t status = 0;
    krv::GATRE1(element, type, krv::name_code("LTLEN"), length, status);
    return status == 0 ? length : -1.0F;
}

bool generate(Branch& b) {
    krv::KRVPPG();
    krv::CATPPG();
    const Reference specification = named("/A1");
    const Reference valve = named("/A1-VALV-50");
    const Reference tube = named("/A1-TUBE-50");
    krv::DGOTO(named("/P1"));
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("BRAN")) != 1) return false;
    krv::DGETF(krv::kDbSettingReference, b.branch);
    krv::DPUTF(krv::name_code("PSPE"), specification);
    krv::DPUTRA(krv::name_code("HPOS"), std::array<float, 3>{0.0F, 0.0F, 0.0F}, 3);
    krv::DPUTRA(krv::name_code("HDIR"), std::array<float, 3>{-1.0F, 0.0F, 0.0F}, 3);
    krv::DPUTR(krv::name_code("HBOR"), 50.0F);
    krv::DPUTF(krv::name_code("HSTU"), tube);
    for (int i = 0; i < kValves; ++i) {
        if (krv::db_create_element(krv::kDbDirectionFromEnd, kValve) != 1) return false;
        const float x = kTube + kValveLength / 2.0F + static_cast<float>(i) * (kTube + kValveLength);
        krv::DPUTRA(krv::name_code("POS"), std::array<float, 3>{x, 0.0F, 0.0F}, 3);
        krv::DPUTF(krv::name_code("SPRE"), valve);
        krv::DPUTF(krv::name_code("LSTU"), tube);
        Reference made{};
        krv::DGETF(krv::kDbSettingReference, made);
        b.valves.push_back(made);
        krv::DRETUR();
    }
    if (krv::db_last_error() != 0) return false;
    b.head_tube = tube_after(b.branch, krv::name_code("BRAN"));
    for (const Reference& v : b.valves) b.tubes.push_back(tube_after(v, kValve));
    return true;
}

Branch& branch() {
    static Branch made = [] {
        Branch b;
        static krv::bench::SampleSession session("krv-connected-bench-", kPassword, false);
        b.ready = session.ready && generate(b);
        return b;
    }();
    return made;
}

// A connected end folded into one number.
int64_t folded(const Reference& reference, int32_t type, int32_t ppoint) {
    return static_cast<int64_t>(reference[1]) * 31 + type % 1000 + ppoint;
}

int64_t by_index(std::size_t i) {
    const Branch& b = branch();
    int64_t sum = 0;
    // Arrive: the tube before, or the valve before when there is none.
    const float before = i == 0 ? b.head_tube : b.tubes[i - 1];
    const Reference& back = i == 0 ? b.branch : b.valves[i - 1];
    sum += before >= 1.0F ? folded(back, kTubeType, 2) : folded(back, kValve, 2);
    // Leave: its own tube, or the next valve.
    if (b.tubes[i] > 1.0F) sum += folded(b.valves[i], kTubeType, 1);
    else if (i + 1 < b.valves.size()) sum += folded(b.valves[i + 1], kValve, 1);
    return sum;
}

int64_t by_gatpcr(std::size_t i) {
    const Reference& valve = branch().valves[i];
    krv::DGOTO(valve);
    int64_t sum = 0;
    for (const int32_t end : {1, 2}) {
        std::array<int32_t, 4> met{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATPCR(valve, kValve, end, met, count, status);
        if (status != 0 || count != 4) return -1;
        sum += folded({met[0], met[1]}, met[2], met[3]);
    }
    return sum;
}

template <typename Read>
void over_valves(benchmark::State& state, Read read) {
    Branch& b = branch();
    if (!b.ready) return state.SkipWithError("the branch could not be generated");
    for (std::size_t i = 0; i < b.valves.size(); i += 97) {
        if (by_gatpcr(i) != by_index(i)) {
            std::fprintf(stderr, "valve %zu: %lld against %lld\n", i, static_cast<long long>(by_gatpcr(i)),
                         static_cast<long long>(by_index(i)));
            return state.SkipWithError("GATPCR and the index disagree");
        }
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (std::size_t i = 0; i < b.valves.size(); ++i) sum += read(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.valves.size()));
}

void BM_IndexConnected(benchmark::State& state) { over_valves(state, by_index); }
BENCHMARK(BM_IndexConnected)->Unit(benchmark::kMillisecond);

void BM_GatpcrConnected(benchmark::State& state) { over_valves(state, by_gatpcr); }
BENCHMARK(BM_GatpcrConnected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
