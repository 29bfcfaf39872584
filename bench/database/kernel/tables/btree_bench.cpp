// The index table of a database against std::map: 1,000,000 random keys of
// two words (data of two words) inserted, then each looked up once in another
// random order, with enough page frames (40,000) to hold the whole table.
// Goal: the table's searches take at most std::map's time, its inserts at
// most 1.5 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/templates.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"
#include "fuzz/empty_schema.h"
#include "fuzz/scratch_directory.h"
#include "system/files/file_tokens.h"

namespace {

using Key = std::array<int32_t, 2>;

// Runs the same two jobs, filling and looking up, on a kernel index table and on a std::map, both
// fed from one shared key set that is made on first use. The insert benchmarks start each
// iteration with an empty container and tear the old one down off the clock. The search benchmarks
// fill once before timing and then repeat the lookups. The kernel side is set up by a constructor
// that reports failure through a flag, so its user must test that flag before touching the table.
constexpr int32_t kKeys = 1'000'000;
constexpr int32_t kFrames = 40'000;
constexpr int32_t kDbno = 7;
constexpr int32_t kKorv = krv::name_code("KORV");

// Distinct keys in random order, and the same keys in another order.
struct Keys {
    std::vector<Key> inserted;
    std::vector<Key> sought;
};

const Keys& keys() {
    static const Keys made = [] {
        // The fixed seed makes runs repeatable: with the same standard library, each run inserts
        // and seeks the same keys.
        std::mt19937 random(20261217u);
        std::uniform_int_distribution<int32_t> word(-2'000'000'000, 2'000'000'000);
        Keys k;
        k.inserted.reserve(kKeys);
        while (static_cast<int32_t>(k.inserted.size()) < kKeys) {
            // Tops the list up instead of starting over: if 3 duplicates were dropped, the size is
            // 999,997 and this loop draws just 3 more keys.
            for (int32_t i = static_cast<int32_t>(k.inserted.size()); i < kKeys; ++i) {
                k.inserted.push_back({word(random), word(random)});
            }
            // The test for duplicates sorts a copy, so a draw without any keeps its random order.
            std::vector<Key> sorted = k.inserted;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) break;
            // std::unique drops equal neighbours only, hence the sort; the sort ruins the random
            // order, hence the shuffle after it.
            std::sort(k.inserted.begin(), k.inserted.end());
            k.inserted.erase(std::unique(k.inserted.begin(), k.inserted.end()), k.inserted.end());
            std::shuffle(k.inserted.begin(), k.inserted.end(), random);
        }
        k.sought = k.inserted;
        std::shuffle(k.sought.begin(), k.sought.end(), random);
        return k;
    }();
    return made;
}

// The data is the key with its words swapped, so key {3, 8} carries {8, 3} and needs no second
// random set.
Key data_of(const Key& key) { return {key[1], key[0]}; }

// The kernel started with 40,000 frames over a new master of database 7,
// opened for writing.
class KernelDatabase {
public:
    KernelDatabase() {
        krv::fh_configure();
        int32_t junk = 0;
        // The work file is opened before the kernel is configured because its token is one of the
        // settings.
        krv::FHFIND(scratch_.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk);
        const std::array<int32_t, 2> settings{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk, kFrames};
        ok_ = krv::db5_configure(settings, values, 2, "BENCH", 1, nullptr, nullptr, nullptr);
        const std::string bytes = krv::fuzzing::empty_schema_bytes(kKorv);
        int32_t token = 0;
        // From here each step is joined to ok_ by a short-circuiting &&, so a failed step keeps
        // the later kernel calls in these chains from running.
        ok_ = ok_ && krv::FHFIND(scratch_.write("korv.dat", bytes), "OLD,READ", "DB,BL 512", token) &&
              krv::db2_open_template_db(kKorv, token);
        int32_t master = 0;
        ok_ = ok_ && krv::FHFIND(scratch_.file("master.db"), "NEW,SHARED,MODIFY", "DB,BL 512", master) &&
              krv::db2_create_master(kDbno, master, 1, -1, -1, kKorv, krv::kDbAccessUpdate, {}, 0);
        krv::FHLOSE(master, "KEEP");
        // The new master was closed with KEEP and is found again as an existing file. This writes
        // a new token to master, so the token array must be filled after it.
        ok_ = ok_ && krv::FHFIND(scratch_.file("master.db"), "OLD,SHARED,MODIFY", "DB,BL 512", master);
        const std::array<int32_t, 1> tokens{master};
        const std::array<int32_t, 1> extracts{1};
        ok_ = ok_ && krv::db2_open_db(kDbno, krv::kDbAccessUpdate, tokens, extracts, 1, 0, 1);
    }
    // The body runs before the members are destroyed, so the kernel finishes while the scratch
    // directory still exists.
    ~KernelDatabase() { krv::db5_finish(); }
    KernelDatabase(const KernelDatabase&) = delete;
    KernelDatabase& operator=(const KernelDatabase&) = delete;

    bool ok() const { return ok_; }

    bool insert_all() const {
        for (const Key& key : keys().inserted) {
            const Key data = data_of(key);
            if (!krv::db3_change_table_entry(krv::kDbIndexTable, kDbno, key, data, krv::kDb3Insert, 0)) return false;
        }
        return true;
    }

private:
    krv::fuzzing::ScratchDirectory scratch_;
    bool ok_ = false;
};

void IndexTableInsert(benchmark::State& state) {
    // Makes the keys before the loop; otherwise the first timed iteration would pay for drawing
    // and sorting them.
    keys();
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner block ends while the timer is paused, which keeps the destructor as well
            // as the constructor out of the measured time.
            KernelDatabase database;
            if (!database.ok()) {
                state.SkipWithError("the database could not be made");
                return;
            }
            state.ResumeTiming();
            const bool inserted = database.insert_all();
            state.PauseTiming();
            if (!inserted) state.SkipWithError("an insert failed");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void IndexTableSearch(benchmark::State& state) {
    KernelDatabase database;
    if (!database.ok() || !database.insert_all()) {
        state.SkipWithError("the table could not be filled");
        return;
    }
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Key& key : keys().sought) {
            Key data{};
            int32_t size = 2;
            krv::db3_get_table_entry(kDbno, krv::kDbIndexTable, key, data, size);
            // Summing a word of each result and handing the sum to DoNotOptimize keeps the
            // compiler from dropping the reads.
            sum += data[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void MapInsert(benchmark::State& state) {
    keys();
    for (auto _ : state) {
        std::map<Key, Key> map;
        for (const Key& key : keys().inserted) map.emplace(key, data_of(key));
        benchmark::DoNotOptimize(map.size());
        state.PauseTiming();
        // Frees the million nodes off the clock, leaving the destructor an empty map, to match the
        // untimed teardown of the kernel table.
        map.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

void MapSearch(benchmark::State& state) {
    std::map<Key, Key> map;
    for (const Key& key : keys().inserted) map.emplace(key, data_of(key));
    for (auto _ : state) {
        int64_t sum = 0;
        for (const Key& key : keys().sought) {
            const auto found = map.find(key);
            // No test against end() is needed: sought is a reordering of inserted, so each key is
            // in the map.
            sum += found->second[0];
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}

}  // namespace

BENCHMARK(IndexTableInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MapInsert)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IndexTableSearch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MapSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
