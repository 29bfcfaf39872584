// The object tree of a generated branch of 2,000 components of mixed types
// (find of the branch, then clearCache) beside a plain walk that reads the
// same members' own reference and type into a vector; find with the
// lookup-only flag of 20,000 cached references in random order beside
// std::map::find on the same keys; and REORDE of the last of 1,000 members to
// the front beside the kernel's bare DREMOV and DINSER pair.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/changes/element_changes.h"
#include "model/elements/objects/db_object.h"

namespace {

constexpr int32_t kComponents = 2'000;
constexpr int32_t kCachedReferences = 20'000;
constexpr int32_t kListMembers = 1'000;
constexpr std::array<const char*, 6> kMixedTypes{"VALV", "ELBO", "TEE", "FLAN", "GASK", "REDU"};

struct Model {
    BenchWorkspace workspace{"krv-object-tree-bench-"};
    std::array<int32_t, 2> world{};
    std::array<int32_t, 2> branch{};
    std::array<int32_t, 2> list_owner{};
    std::array<int32_t, 2> zone{};
    bool ready = false;

    Model() {
        ready = open_design_database(workspace, world);
        if (!ready) return;
        bench_make("SITE");
        const auto zone = bench_make("ZONE");
        bench_make("PIPE");
        branch = bench_make("BRAN");
        for (int32_t i = 0; i < kComponents; ++i) {
            krv::DGOTO(branch);
            bench_make(kMixedTypes[static_cast<std::size_t>(i) % kMixedTypes.size()]);
        }
        this->zone = zone;
        ready = krv::db_last_error() == 0;
    }

    // A new owner of kListMembers boxes, made current: each case that
    // reorders starts from a list of its own, whatever the cases before it
    // left in the kernel's caches.
    void make_list() {
        krv::DGOTO(zone);
        list_owner = bench_make("EQUI");
        for (int32_t i = 0; i < kListMembers; ++i) {
            krv::DGOTO(list_owner);
            bench_make("BOX");
        }
        krv::DGOTO(list_owner);
    }
};

Model& model() {
    static Model record;
    return record;
}

void BM_ObjectTreeOfABranch(benchmark::State& state) {
    if (!model().ready) return state.SkipWithError("no design database");
    const DB_Ref branch(model().branch[0], model().branch[1]);
    for (auto _ : state) {
        const DB_Object* object = DB_Object::find(branch);
        benchmark::DoNotOptimize(object);
        DB_Object::clearCache();
    }
}
BENCHMARK(BM_ObjectTreeOfABranch)->Unit(benchmark::kMillisecond);

void BM_PlainWalkOfTheBranch(benchmark::State& state) {
    if (!model().ready) return state.SkipWithError("no design database");
    struct Read {
        std::array<int32_t, 2> reference;
        int32_t type;
    };
    for (auto _ : state) {
        std::vector<Read> reads;
        krv::DGOTO(model().branch);
        for (int32_t n = 1;; ++n) {
            krv::DGOTO(model().branch);
            krv::DFIND(krv::kDbDirectionFromStart, n);
            if (krv::db_last_error() != 0) break;
            Read read{};
            krv::DGETF(krv::kDbSettingReference, read.reference);
            krv::DGETI(krv::name_code("TYPE"), read.type);
            reads.push_back(read);
        }
        krv::db_clear_error();
        benchmark::DoNotOptimize(reads.data());
    }
}
BENCHMARK(BM_PlainWalkOfTheBranch)->Unit(benchmark::kMillisecond);

// References of the branch's components and boxes, as many as asked, in a
// random order fixed by the seed.
std::vector<DB_Ref> cached_keys() {
    std::vector<DB_Ref> keys;
    for (int32_t i = 1; static_cast<int32_t>(keys.size()) < kCachedReferences; ++i) {
        keys.emplace_back(model().branch[0], i);
    }
    std::mt19937 random(17);
    std::shuffle(keys.begin(), keys.end(), random);
    return keys;
}

// Objects of no element stand for the cached ones: the cache's lookup is
// what is timed, not the building.
class KeyObject final : public DB_Object {
public:
    using DB_Object::DB_Object;
    void concrete() override {}
};

void BM_CacheLookup(benchmark::State& state) {
    if (!model().ready) return state.SkipWithError("no design database");
    const std::vector<DB_Ref> keys = cached_keys();
    // The cache owns what it holds, and frees it when cleared.
    for (const DB_Ref& key : keys) new KeyObject(key);
    for (auto _ : state) {
        for (const DB_Ref& key : keys) benchmark::DoNotOptimize(DB_Object::find(key, true));
    }
    DB_Object::clearCache();
}
BENCHMARK(BM_CacheLookup)->Unit(benchmark::kMillisecond);

void BM_MapLookup(benchmark::State& state) {
    const std::vector<DB_Ref> keys = cached_keys();
    std::map<DB_Ref, DB_Object*> map;
    for (const DB_Ref& key : keys) map.emplace(key, nullptr);
    for (auto _ : state) {
        for (const DB_Ref& key : keys) benchmark::DoNotOptimize(map.find(key));
    }
}
BENCHMARK(BM_MapLookup)->Unit(benchmark::kMillisecond);

// The list owner's last member, with the owner current and its list position
// on the member the direction names.
std::array<int32_t, 2> last_member(int32_t position_at) {
    krv::DGOTO(model().list_owner);
    krv::DFIND(krv::kDbDirectionFromEnd, 1);
    std::array<int32_t, 2> last{};
    krv::DGETF(krv::kDbSettingReference, last);
    krv::DRETUR();
    krv::DFIND(position_at, 1);
    krv::DRETUR();
    return last;
}

void BM_ReorderLastToFront(benchmark::State& state) {
    if (!model().ready) return state.SkipWithError("no design database");
    model().make_list();
    for (auto _ : state) {
        for (int32_t i = 0; i < kListMembers; ++i) {
            const std::array<int32_t, 2> last = last_member(krv::kDbDirectionFromStart);
            int32_t status = 0;
            krv::REORDE(last, krv::name_code("BOX"), krv::kDbDirectionBackward, status);
        }
    }
}
BENCHMARK(BM_ReorderLastToFront)->Unit(benchmark::kMillisecond);

void BM_BareRemoveAndInsert(benchmark::State& state) {
    if (!model().ready) return state.SkipWithError("no design database");
    model().make_list();
    for (auto _ : state) {
        for (int32_t i = 0; i < kListMembers; ++i) {
            const std::array<int32_t, 2> last = last_member(krv::kDbDirectionFromEnd);
            krv::DREMOV();
            krv::DBEFOR();
            krv::DINSER(krv::kDbDirectionForward, last);
        }
        krv::db_clear_error();
    }
}
BENCHMARK(BM_BareRemoveAndInsert)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
