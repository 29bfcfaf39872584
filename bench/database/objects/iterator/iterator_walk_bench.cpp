// A logical walk with DB_Iterator beside a plain recursive walk through the
// kernel calls (db_move_down, db_return), in one run, on a database of the
// build's design schema:
//   /WALK  (SITE) > 10 zones of 10,000 equipment each  (100,010 elements)
//   /SMALL (SITE) > 10 zones of 1,000 equipment each
// The per-element cases walk one zone of 10,000 members and one of 1,000:
// stepping by position must cost the same per element under both owners.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "bench/database/bench_workspace.h"
#include "bench/database/kernel_elements.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/kernel/pages/page_layout.h"
#include "database/objects/db_iterator.h"
#include "system/files/file_tokens.h"

namespace {

using krv::name_code;
using bench_kernel::current_reference;
using bench_kernel::make;
using bench_kernel::Ref;

constexpr int32_t kDbno = 12;
constexpr int32_t kSchema = name_code("KORV");
constexpr int32_t kZones = 10;
constexpr int32_t kBigZone = 10'000;
constexpr int32_t kSmallZone = 1'000;
// With 512 words a frame, build() asks for 10,000 * 512 / 100 = 51,200 lookup entries: more than
// the 10,000 members of a big zone, fewer than the 100,010 elements of the big site.
constexpr int32_t kFrames = 10'000;

// Filled once by build() and only read afterwards. ready turns true at the last step; while it is
// false, failure holds the reason and the references may still be zero.
struct Plant {
    bool ready = false;
    std::string failure;
    Ref big_site{};
    Ref big_zone{};
    Ref small_zone{};
    int32_t big_site_elements = 0;
    int32_t junk = 0;
    int32_t schema = 0;
    int32_t file = 0;
};

// Takes the kernel's error number into the text before clearing it, as the clear would lose it.
// The constant false lets a caller leave with one return statement.
bool failed(Plant& plant, const std::string& what) {
    plant.failure = what + ": kernel error " + std::to_string(krv::db_last_error());
    krv::db_clear_error();
    return false;
}


// Fills one site with kZones zones of per_zone equipment. The owner is made current again before
// each make(), so the new element joins that owner's list whichever element the last call left
// current. On failure plant.failure names the level that failed.
bool make_site(Plant& plant, const Ref& world, int32_t per_zone, Ref& site, Ref& last_zone) {
    if (krv::db_go_to_element(world) == 0 || !make(name_code("SITE"), krv::kDbDirectionFromEnd, site)) {
        return failed(plant, "site");
    }
    for (int32_t z = 0; z < kZones; ++z) {
        Ref zone{};
        Ref equipment{};
        if (krv::db_go_to_element(site) == 0 || !make(name_code("ZONE"), krv::kDbDirectionFromEnd, zone)) {
            return failed(plant, "zone");
        }
        for (int32_t e = 0; e < per_zone; ++e) {
            if (krv::db_go_to_element(zone) == 0 || !make(name_code("EQUI"), krv::kDbDirectionFromEnd, equipment)) {
                return failed(plant, "equipment");
            }
        }
        // Overwritten each round, so the caller gets the tenth zone, the one the per-zone cases
        // walk.
        last_zone = zone;
    }
    return true;
}

// Each step needs the one before: the work file's token goes into the configuration, the schema
// has to be open before a database is made from it, and the new database is opened for writing
// before its first element. Every early return leaves ready false and failure filled in.
bool build(Plant& plant, const BenchWorkspace& space) {
    krv::fh_configure();
    if (!krv::FHFIND(space.file("junk.tmp"), "NEW,MODIFY", "DB,BL 512", plant.junk)) {
        plant.failure = "no work file";
        return false;
    }
    // A reference cache as the module configures it for its frames, one
    // entry for every 100 words of them: with the kernel's 1,000 entries of
    // its own, every step to a member of the owner of 10,000 looked its
    // record up in the index table, and only the walk under 1,000 stayed in
    // the cache.
    const std::array<int32_t, 3> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages, krv::kDbKeyLookupSize};
    const std::array<int32_t, 3> values{plant.junk, kFrames, kFrames * 512 / 100};
    krv::DCONFG(keys, values, 3, {}, 0, {}, 0, "BENCH", 1, nullptr, nullptr, nullptr, nullptr);
    if (krv::db_last_error() != 0) return failed(plant, "configuration");
    int32_t status = -1;
    krv::ATTOPE(std::string("/") + KRV_ATTLIB_FILE, status);
    if (status != 0) {
        plant.failure = "attribute data file";
        return false;
    }
    if (!krv::FHFIND(std::string(KRV_SCHEMA_DIR) + "/krvvir.dat", "OLD,READ", "READONLY,DB,BL 512", plant.schema) ||
        krv::db_open_template_db(kSchema, plant.schema) == 0) {
        return failed(plant, "schema");
    }
    const std::string path = space.file("plant.db");
    const std::array<int32_t, 1> extracts{1};
    if (!krv::FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", plant.file) ||
        krv::db_create_master_db(kDbno, plant.file, 1, kSchema, krv::kDbAccessUpdate, {}, 0) == 0) {
        return failed(plant, "new database");
    }
    const std::array<int32_t, 1> tokens{plant.file};
    if (krv::db_open_write_db(kDbno, krv::kDbAccessUpdate, extracts, tokens, 1) == 0) {
        return failed(plant, "open for writing");
    }
    Ref world{};
    Ref small_site{};
    if (!make(name_code("WORL"), krv::kDbDirectionNoList, world)) return failed(plant, "world");
    if (!make_site(plant, world, kBigZone, plant.big_site, plant.big_zone) ||
        !make_site(plant, world, kSmallZone, small_site, plant.small_zone)) {
        return false;
    }
    // The equipment plus the zones themselves: 10 * (1 + 10,000) = 100,010. The site is left out
    // because the walks are expected to count only what lies below their root.
    plant.big_site_elements = kZones * (1 + kBigZone);
    plant.ready = true;
    return true;
}

// Built at the first call, which the benchmarks make before their timed loop. space is declared
// first because the lambda uses it; being static, it needs no capture and outlives built.
Plant& plant() {
    static BenchWorkspace space("krv-iterator-bench-");
    static Plant built = [] {
        Plant made;
        build(made, space);
        return made;
    }();
    return built;
}

DB_Element element(const Ref& reference) { return DB_Element(DB_Ref(reference[0], reference[1])); }

int64_t iterator_walk(const Ref& root) {
    DB_Iterator walk(element(root), db_logicalTreeDefinition);
    int64_t count = 0;
    for (walk.first(); !walk.isDone(); walk.next()) ++count;
    return count;
}

// Every member below the current element, counted depth first.
int64_t kernel_walk_below() {
    int64_t count = 0;
    for (int32_t n = 1;; ++n) {
        // Running past the last member is the normal end, so the error is cleared and the count
        // returned. A zone of 1,000 equipment takes 2,001 moves: 1,000 that succeed, one that
        // fails under each equipment, and the last at n = 1,001.
        if (krv::db_move_down(krv::kDbDirectionFromStart, n) == 0) {
            krv::db_clear_error();
            return count;
        }
        count += 1 + kernel_walk_below();
        // Pairs with the successful move above; without it the next n would count members of the
        // child instead of its owner.
        krv::db_return();
    }
}

int64_t kernel_walk(const Ref& root) {
    // No expected count is negative, so run_walk reports a root that cannot be reached.
    if (krv::db_go_to_element(root) == 0) return -1;
    return kernel_walk_below();
}

template <class Walk>
void run_walk(benchmark::State& state, const Ref& root, int64_t expected, Walk walk) {
    const Plant& built = plant();
    if (!built.ready) {
        state.SkipWithError(built.failure.c_str());
        return;
    }
    int64_t count = 0;
    for (auto _ : state) {
        count = walk(root);
        benchmark::DoNotOptimize(count);
    }
    if (count != expected) state.SkipWithError(("walked " + std::to_string(count)).c_str());
    state.SetItemsProcessed(state.iterations() * count);
    // An inverted rate is seconds per element: 100,010 elements in 10 ms give about 1e-7, which
    // the console prints as 100n.
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_IteratorWalk(benchmark::State& state) {
    run_walk(state, plant().big_site, plant().big_site_elements, iterator_walk);
}
void BM_KernelWalk(benchmark::State& state) {
    run_walk(state, plant().big_site, plant().big_site_elements, kernel_walk);
}
// This zone holds ten times the members of the one below, so the two cases compare by
// ns_per_element and not by the time of a round.
void BM_IteratorUnderOwnerOf10000(benchmark::State& state) {
    run_walk(state, plant().big_zone, kBigZone, iterator_walk);
}
void BM_IteratorUnderOwnerOf1000(benchmark::State& state) {
    run_walk(state, plant().small_zone, kSmallZone, iterator_walk);
}

BENCHMARK(BM_IteratorWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KernelWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IteratorUnderOwnerOf10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IteratorUnderOwnerOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
