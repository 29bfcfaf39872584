// Computed attributes read through the typed getters against the kernel
// calls that compute the same values by hand, in the same run, on 100,000
// EQUI under 100 zones (each turned about Z) under 10 sites of a design
// database of the build's schema:
// - GATREA of E relative to the world (dispatch, the coordinate row, the
//   position dispatcher, the position row, the stored position, GATTRO and
//   CSTRAM) and GATPOS of WORPOS, beside going to the element, reading its
//   POS, then each owner's POS and ORI up to the world (GTORI1, CONCAT) and
//   carrying the position (TRAVEC). Goal: within 3x. The owner walk is most
//   of both; KRVPRE called directly and GATPPO of POS show what the getter's
//   checks and the dispatch add on their own.
// - GATINT of DDEP and GATTXT of CUTNAM 20 beside the owner walk climbed by
//   hand and ELNAME with the cut made by hand. Goal: within 2x.
// The leave positions of a branch's elbows, which need a catalogue, are
// measured on the sample project by pseudo_branch_bench.cpp.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_krv/modelling_family.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/element_names.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"

namespace {

using Reference = std::array<int32_t, 2>;
using Twelve = std::array<float, 12>;

constexpr int32_t kPos = krv::name_code("POS");
constexpr int32_t kOri = krv::name_code("ORI");
constexpr int32_t kEast = krv::name_code("E");
constexpr int32_t kWorldPosition = krv::name_code("WORPOS");
constexpr int32_t kDepth = krv::name_code("DDEP");
constexpr int32_t kCutName = krv::name_code("CUTNAM");
constexpr int32_t kEqui = krv::name_code("EQUI");
constexpr int kSites = 10;
constexpr int kZonesPerSite = 10;
constexpr int kEquipmentPerZone = 1000;
constexpr int kCutWidth = 20;

struct PseudoBench {
    BenchWorkspace workspace{"krv-pseudo-bench-"};
    Reference world{};
    std::vector<Reference> equipment;
    bool ready = false;
};

PseudoBench& bench() {
    static PseudoBench record;
    return record;
}

bool set_up() {
    PseudoBench& b = bench();
    if (!open_design_database(b.workspace, b.world)) return false;
    // Named as a project's world is, which the world-relative rows look up.
    int32_t characters = 0;
    krv::db_put_name_table(krv::name_code("NAME"), "/*", characters);
    krv::KRVPPG();
    krv::CATPPG();
    b.equipment.reserve(static_cast<std::size_t>(kSites * kZonesPerSite * kEquipmentPerZone));
    for (int s = 0; s < kSites; ++s) {
        bench_make("SITE");
        for (int z = 0; z < kZonesPerSite; ++z) {
            bench_make("ZONE");
            krv::db_put_name_table(krv::name_code("NAME"), "/ZONE" + std::to_string(s * kZonesPerSite + z),
                                   characters);
            const std::array<float, 3> at{1000.0F * static_cast<float>(s), 500.0F * static_cast<float>(z), 0.0F};
            const std::array<float, 3> turn{0.0F, 0.0F, 9.0F * static_cast<float>(z)};
            krv::DPUTRA(kPos, at, 3);
            krv::DPUTRA(kOri, turn, 3);
            for (int e = 0; e < kEquipmentPerZone; ++e) {
                b.equipment.push_back(bench_make("EQUI"));
                const std::array<float, 3> position{static_cast<float>(e), 2.0F * static_cast<float>(e), 100.0F};
                krv::DPUTRA(kPos, position, 3);
                krv::db_return();
            }
            krv::db_return();
        }
        krv::db_return();
    }
    b.ready = krv::db_last_error() == 0;
    return b.ready;
}

bool ready() {
    static const bool done = set_up();
    return done;
}

// The element's world position as the kernel's reads give it: its POS, then
// each owner's frame composed on the way up to the world.
float east_by_hand(const Reference& element) {
    krv::DGOTO(element);
    std::array<float, 3> position{};
    int32_t count = 3;
    krv::DGETRA(kPos, position, count);
    Twelve frame{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    int32_t status = 0;
    for (;;) {
        krv::CRETUR(status);
        if (status != 0) break;
        std::array<float, 3> at{};
        std::array<float, 3> angles{};
        count = 3;
        krv::DGETRA(kPos, at, count);
        krv::db_clear_error();
        count = 3;
        krv::DGETRA(kOri, angles, count);
        krv::db_clear_error();
        Twelve level{};
        krv::GTORI1(std::span<float, 12>(level).first<9>(), angles);
        level[9] = at[0];
        level[10] = at[1];
        level[11] = at[2];
        Twelve next{};
        krv::CONCAT(next, level, frame);
        frame = next;
    }
    krv::db_clear_error();
    std::array<float, 3> world{};
    krv::TRAVEC(world, frame, position);
    return world[0];
}

constexpr double kFailed = -1.0e30;

// Every read is checked against the one by hand on a sample of the elements
// before it is timed.
template <typename Read, typename Expected>
void over_equipment(benchmark::State& state, Read read, Expected expected) {
    if (!ready()) return state.SkipWithError("the design database could not be made");
    const std::vector<Reference>& equipment = bench().equipment;
    for (std::size_t i = 0; i < equipment.size(); i += 9973) {
        const double got = read(equipment[i]);
        const double want = expected(equipment[i]);
        if (got < -1.0e20 || got - want > 0.01 || want - got > 0.01) {
            return state.SkipWithError("a read failed or disagrees with the one by hand");
        }
    }
    for (auto _ : state) {
        double sum = 0;
        for (const Reference& element : equipment) sum += read(element);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(equipment.size()));
}

double hand_east(const Reference& element) { return static_cast<double>(east_by_hand(element)); }

double hand_depth(const Reference& element) {
    krv::DGOTO(element);
    int32_t depth = 0;
    int32_t status = 0;
    for (;;) {
        krv::CRETUR(status);
        if (status != 0) break;
        ++depth;
    }
    krv::db_clear_error();
    return static_cast<double>(depth);
}

// A name longer than the width keeps its end after "..." when it is a name
// of its own, its start before "..." when it is made from the element's
// place.
double hand_cut_name(const Reference& element) {
    std::array<int32_t, 256> words{};
    int32_t characters = 0;
    int32_t status = 0;
    krv::ELNAME(element, 0, krv::name_code("FLOR"), words, characters, status);
    std::array<int32_t, kCutWidth> cut{};
    if (characters > kCutWidth && words[0] == '/') {
        cut[0] = cut[1] = cut[2] = '.';
        std::copy_n(words.begin() + (characters - (kCutWidth - 3)), kCutWidth - 3, cut.begin() + 3);
        characters = kCutWidth;
    } else if (characters > kCutWidth) {
        std::copy_n(words.begin(), kCutWidth - 3, cut.begin());
        cut[kCutWidth - 3] = cut[kCutWidth - 2] = cut[kCutWidth - 1] = '.';
        characters = kCutWidth;
    } else {
        std::copy_n(words.begin(), characters, cut.begin());
    }
    return status == 0 && characters > 0 ? static_cast<double>(characters + cut[characters - 1]) : kFailed;
}

void BM_HandEastInWorld(benchmark::State& state) {
    over_equipment(state, hand_east, hand_east);
}
BENCHMARK(BM_HandEastInWorld)->Unit(benchmark::kMillisecond);

void BM_GetterEastInWorld(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<float, 1> value{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATREA(element, kEqui, kEast, 0, 0, 0, bench().world, 0, value, count, status);
        return status == 0 ? static_cast<double>(value[0]) : kFailed;
    }, hand_east);
}
BENCHMARK(BM_GetterEastInWorld)->Unit(benchmark::kMillisecond);

// The family's row without the getter's checks and frame.
void BM_FamilyEastInWorld(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<float, 1> value{};
        int32_t count = 0;
        bool found = false;
        int32_t status = 0;
        krv::DGOTO(element);
        krv::KRVPRE(element, kEqui, kEast, 0, bench().world, 0, value, count, found, status);
        return status == 0 ? static_cast<double>(value[0]) : kFailed;
    }, hand_east);
}
BENCHMARK(BM_FamilyEastInWorld)->Unit(benchmark::kMillisecond);

// The position dispatcher and row alone, as the coordinate row calls them.
void BM_DispatchedPositionInWorld(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<float, 3> value{};
        bool found = false;
        int32_t status = 0;
        krv::DGOTO(element);
        krv::GATPPO(element, kEqui, kPos, 0, bench().world, 0, value, found, status);
        return status == 0 ? static_cast<double>(value[0]) : kFailed;
    }, hand_east);
}
BENCHMARK(BM_DispatchedPositionInWorld)->Unit(benchmark::kMillisecond);

void BM_GetterWorldPosition(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<float, 3> value{};
        int32_t status = 0;
        krv::GATPOS(element, kEqui, kWorldPosition, 0, krv::kGetterNoWrt, 0, value, status);
        return status == 0 ? static_cast<double>(value[0]) : kFailed;
    }, hand_east);
}
BENCHMARK(BM_GetterWorldPosition)->Unit(benchmark::kMillisecond);

// The depth by hand: the owners climbed to the world.
void BM_HandDepth(benchmark::State& state) { over_equipment(state, hand_depth, hand_depth); }
BENCHMARK(BM_HandDepth)->Unit(benchmark::kMillisecond);

void BM_GetterDepth(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<int32_t, 1> value{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATINT(element, kEqui, kDepth, 0, 0, 0, value, count, status);
        return status == 0 ? static_cast<double>(value[0]) : kFailed;
    }, hand_depth);
}
BENCHMARK(BM_GetterDepth)->Unit(benchmark::kMillisecond);

// The name cut by hand to its last characters after "...".
void BM_HandCutName(benchmark::State& state) { over_equipment(state, hand_cut_name, hand_cut_name); }
BENCHMARK(BM_HandCutName)->Unit(benchmark::kMillisecond);

void BM_GetterCutName(benchmark::State& state) {
    over_equipment(state, [](const Reference& element) {
        std::array<int32_t, 1000> text{};
        int32_t length = 0;
        int32_t status = 0;
        krv::GATTXT(element, kEqui, kCutName, kCutWidth, text, length, status);
        return status == 0 && length > 0 ? static_cast<double>(length + text[static_cast<std::size_t>(length - 1)])
                                         : kFailed;
    }, hand_cut_name);
}
BENCHMARK(BM_GetterCutName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
