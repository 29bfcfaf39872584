// The kernel against SQLite 3 on the same plant data, each case side by side
// in one run: creating one site and 100 sites of 100 zones of 100 items of
// equipment (10,101 and 1,010,100 elements with a name, a position, an
// integer and a short text) and saving; on the larger plant, 1,000,000
// reads of the integer of random elements and 100,000 look-ups of random
// names. The kernel is configured as the module runs it
// and goes through the value-style calls; SQLite keeps one table of elements
// with an index on the name. Both sides check what they read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/database/bench_workspace.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/kernel/pages/page_layout.h"
#include "system/files/file_tokens.h"

// The kernel's allocations are counted (bench/allocation_counter.h; SQLite
// allocates through malloc itself), to show what each element and each read
// costs in them.
namespace {

using krv::name_code;

// The allocations made, per item, as a counter of the case.
void count_allocations(benchmark::State& state, int64_t made, int64_t items) {
    // A case that stopped before finishing an iteration has zero items; the lower bound of one
    // keeps the division defined.
    state.counters["allocations_per_item"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(std::max<int64_t>(items, 1)));
}

// The counts multiply out to 100 * (1 + 100 * (1 + 100)) = 1,010,100 elements, the world not
// included.
constexpr int32_t kSites = 100;
constexpr int32_t kZones = 100;
constexpr int32_t kEquipment = 100;
constexpr int32_t kReads = 1'000'000;
constexpr int32_t kLookups = 100'000;
constexpr int32_t kDbno = 12;
constexpr int32_t kSchema = name_code("BNCH");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kPos = name_code("POS");
constexpr int32_t kNumber = name_code("NUMB");
constexpr int32_t kDesc = name_code("DESC");
// As the module configures the kernel: 10,000 frames of 2,048 bytes (20 MB).
constexpr int32_t kFrames = 10'000;
// Used only to give SQLite a cache of the same size: 10,000 * 2,048 / 1,024 = 20,000 KiB.
constexpr int kPageBytes = 2048;

// One element of the plant: what both stores are given and read back.
struct Element {
    // An ordinal is an index into the plant's vector. An owner comes before its members there, so
    // it has been stored by the time they need it.
    int32_t owner = -1;  // ordinal, -1 for a site
    int32_t type = 0;
    std::string name;
    std::array<float, 3> position{};
    int32_t number = 0;
    std::string text;
};

// Everything follows from the three indices. Equipment 42 of zone 7 of site 3 is named S3Z7E42,
// stands at (3000, 73.5, -10.5), has the number 30,742 and the text "equipment 0", and its ordinal
// is 3 * 10,101 + 1 + 7 * 101 + 1 + 42 = 31,054. No two names are equal, so a look-up has one
// right answer.
std::vector<Element> made_plant(int32_t sites) {
    std::vector<Element> all;
    all.reserve(static_cast<std::size_t>(sites + sites * kZones * (1 + kEquipment)));
    for (int32_t s = 0; s < sites; ++s) {
        // Taken before the element is added, so the size is the index it is about to get.
        const auto site = static_cast<int32_t>(all.size());
        all.push_back({-1, name_code("SITE"), "S" + std::to_string(s),
                       {1000.0f * static_cast<float>(s), 0.0f, 0.0f}, s, "site"});
        for (int32_t z = 0; z < kZones; ++z) {
            const auto zone = static_cast<int32_t>(all.size());
            const std::string zone_name = "S" + std::to_string(s) + "Z" + std::to_string(z);
            all.push_back({site, name_code("ZONE"), zone_name,
                           {1000.0f * static_cast<float>(s), 10.5f * static_cast<float>(z), 0.0f},
                           s * 100 + z, "zone"});
            for (int32_t e = 0; e < kEquipment; ++e) {
                all.push_back({zone, name_code("EQUI"), zone_name + "E" + std::to_string(e),
                               {1000.0f * static_cast<float>(s), 10.5f * static_cast<float>(z),
                                -0.25f * static_cast<float>(e)},
                               s * 10000 + z * 100 + e, "equipment " + std::to_string(e % 7)});
            }
        }
    }
    return all;
}

// Sites, their zones and the zones' equipment in creation order: a site,
// then each of its zones followed by that zone's equipment; of kSites sites
// unless fewer are asked for.
const std::vector<Element>& plant(int32_t sites = kSites) {
    // Both plants are made at the first call, whichever is asked for, so a call ahead of the
    // timing pays for both. Only a count of 1 gives the small one. The strings live until the
    // program ends, which the SQLite bindings rely on.
    static const std::vector<Element> small = made_plant(1);
    static const std::vector<Element> elements = made_plant(kSites);
    return sites == 1 ? small : elements;
}

// The elements read and looked up, one pseudo-random sequence for both.
std::vector<int32_t> random_ordinals(int32_t count, uint32_t seed) {
    // The seed fixes the sequence, so two cases with the same seed ask for the same elements in
    // the same order. The ordinals span the large plant, sites and zones included, and may repeat.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> pick(0, static_cast<int32_t>(plant().size()) - 1);
    std::vector<int32_t> ordinals(static_cast<std::size_t>(count));
    for (int32_t& ordinal : ordinals) ordinal = pick(random);
    return ordinals;
}

BenchWorkspace& workspace() {
    // One folder for the whole run: the files the creation cases leave here are the ones the reads
    // and look-ups open.
    static BenchWorkspace space("krv-sqlite-bench-");
    return space;
}

// ---------------------------------------------------------------------------
// The kernel.

// A failed call stays pending, and the next call would end the process: the
// benchmark clears it and reports the case as failed instead.
bool kernel_failed(benchmark::State& state, const char* what) {
    // The error number is put into the message before the error is cleared. The result is always
    // false, so that callers can return it directly.
    state.SkipWithError((std::string(what) + ": kernel error " + std::to_string(krv::db_last_error())).c_str());
    krv::db_clear_error();
    return false;
}

// What the cases share about the kernel. The references outlast stop_kernel, because the reading
// cases need them to find elements in the saved file; the tokens are zero when no file is held.
struct KernelRun {
    std::vector<std::array<int32_t, 2>> references;  // by ordinal
    int32_t file = 0;
    int32_t junk = 0;
    int32_t schema = 0;
};

KernelRun& kernel_run() {
    static KernelRun run;
    return run;
}

bool start_kernel(benchmark::State& state) {
    // A kernel left from the iteration before is ended first, so that this can be called again and
    // again.
    krv::db5_finish();
    krv::fh_configure();
    KernelRun& run = kernel_run();
    // The file is asked for as "NEW", so the one from an earlier start is removed.
    std::filesystem::remove(workspace().file("junk.tmp"));
    if (!krv::FHFIND(workspace().file("junk.tmp"), "NEW,MODIFY", "DB,BL 512", run.junk)) {
        state.SkipWithError("no work file");
        return false;
    }
    // Keys and values are matched by position, five of each.
    const std::array<int32_t, 5> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages, krv::kDbKeyLookupSize,
                                      krv::kDbKeyStackDepth, krv::kDbKeyStackCount};
    const std::array<int32_t, 5> values{run.junk, kFrames, 51'200, 100, 200};
    krv::DCONFG(keys, values, 5, {}, 0, {}, 0, "BENCH", 1, nullptr, nullptr, nullptr, nullptr);
    // The outcome of the configuration is read from the error state.
    if (krv::db_last_error() != 0) return kernel_failed(state, "configuration");
    if (!krv::FHFIND(std::string(KRV_BENCH_SCHEMA_DIR) + "/bench.dat", "OLD,READ", "READONLY,DB,BL 512",
                     run.schema) ||
        krv::db_open_template_db(kSchema, run.schema) == 0) {
        return kernel_failed(state, "schema");
    }
    return true;
}

void stop_kernel() {
    KernelRun& run = kernel_run();
    // The kernel is ended before its files are let go of. Setting each token to zero makes a
    // second call, or a call after kernel_create has already closed its file, leave that file
    // alone.
    krv::db5_finish();
    for (int32_t* token : {&run.file, &run.junk, &run.schema}) {
        if (*token != 0) krv::FHLOSE(*token, "KEEP");
        *token = 0;
    }
}

// Creation makes the new element current, so the values that follow are put on it and the
// reference read last is its own. The first call to fail ends the chain, with its error still
// pending for kernel_failed.
bool kernel_element(const Element& element, int32_t direction, std::array<int32_t, 2>& reference) {
    int32_t characters = static_cast<int32_t>(element.name.size());
    int32_t text_characters = static_cast<int32_t>(element.text.size());
    return krv::db_create_element(direction, element.type) != 0 &&
           krv::db_put_name_table(kName, element.name, characters) != 0 &&
           krv::db_put_real_array(kPos, element.position, 3) != 0 &&
           krv::db_put_integer(kNumber, element.number) != 0 &&
           krv::db_put_string(kDesc, element.text, text_characters) != 0 &&
           krv::db_get_reference(krv::kDbSettingReference, reference) != 0;
}

bool kernel_create(benchmark::State& state, int32_t sites) {
    KernelRun& run = kernel_run();
    const std::string path = workspace().file("plant.db");
    // The database is created as "NEW" each time, so the plant of an earlier iteration goes first.
    std::filesystem::remove(path);
    if (!krv::FHFIND(path, "NEW,SHARED,MODIFY", "DB,BL 512", run.file) ||
        krv::db_create_master_db(kDbno, run.file, 1, kSchema, krv::kDbAccessUpdate, {}, 0) == 0) {
        return kernel_failed(state, "new database");
    }
    const std::array<int32_t, 1> extracts{1};
    const std::array<int32_t, 1> tokens{run.file};
    if (krv::db_open_write_db(kDbno, krv::kDbAccessUpdate, extracts, tokens, 1) == 0) {
        return kernel_failed(state, "open for writing");
    }
    const std::vector<Element>& elements = plant(sites);
    // Sized in full beforehand, so that each reference can be written at its ordinal and the
    // owners' read from theirs.
    run.references.assign(elements.size(), {});
    std::array<int32_t, 2> world{};
    // The length of "the plant" in characters.
    int32_t world_characters = 9;
    // The world stands above the sites and has no ordinal in the plant; an owner of -1 is mapped
    // to it below.
    if (krv::db_create_element(krv::kDbDirectionNoList, name_code("WORL")) == 0 ||
        krv::db_put_string(kDesc, "the plant", world_characters) == 0 ||
        krv::db_get_reference(krv::kDbSettingReference, world) == 0) {
        return kernel_failed(state, "world");
    }
    // Each element is made below its owner, which is current when its turn
    // comes: the owner is the element made last at the level above.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        const std::array<int32_t, 2>& owner = element.owner < 0 ? world : run.references[static_cast<std::size_t>(element.owner)];
        // Going to the owner is needed each time, as the element made before is still current.
        // Equipment 31,054, for example, goes below the reference stored for its zone, ordinal
        // 31,011.
        if (krv::db_go_to_element(owner) == 0 || !kernel_element(element, krv::kDbDirectionFromEnd, run.references[i])) {
            return kernel_failed(state, "creation");
        }
    }
    // The order is save, close, then let go of the file. All of it is part of the measured
    // creation.
    if (krv::db_save_work(kDbno, "benchmark", 0) == 0) return kernel_failed(state, "save");
    if (krv::db_close_db(kDbno) == 0) return kernel_failed(state, "close");
    krv::FHLOSE(run.file, "KEEP");
    // Tells stop_kernel that this file is already released.
    run.file = 0;
    return true;
}

bool kernel_open_for_reading(benchmark::State& state) {
    // The reads run on a kernel started anew, not on the one that made the plant.
    if (!start_kernel(state)) return false;
    KernelRun& run = kernel_run();
    const std::array<int32_t, 1> extracts{1};
    if (!krv::FHFIND(workspace().file("plant.db"), "OLD,SHARED,READ", "DB,BL 512", run.file)) {
        state.SkipWithError("the saved database is missing");
        return false;
    }
    const std::array<int32_t, 1> tokens{run.file};
    if (krv::db_open_read_db(kDbno, krv::kDbAccessUpdate, extracts, tokens, 1, 0) == 0) {
        return kernel_failed(state, "open for reading");
    }
    return true;
}

// ---------------------------------------------------------------------------
// SQLite.

class Sqlite {
public:
    // The constructor does not throw. The first failure is remembered in ok_ and error_, after
    // which run and step do nothing and return false, so a caller can chain its calls and report
    // once at the end.
    explicit Sqlite(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) fail("open");
    }
    ~Sqlite() {
        // Statements have to be finalized first: sqlite3_close refuses to close a connection that
        // still has some.
        for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    // The object owns the connection and its statements; a copy would close them twice.
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    bool run(const char* sql) {
        if (!ok_) return false;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(sql);
        return ok_;
    }
    // Gives null after a failure, earlier or now. The statement stays owned by this object and
    // must not be finalized by the caller.
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (ok_ && sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sql);
        if (statement != nullptr) statements_.push_back(statement);
        return statement;
    }
    // The caller says which outcome counts as success: SQLITE_DONE for an insert, SQLITE_ROW for a
    // query. A query that finds no row therefore counts as a failure.
    bool step(sqlite3_stmt* statement, int expected) {
        if (!ok_) return false;
        if (sqlite3_step(statement) != expected) fail(sqlite3_sql(statement));
        return ok_;
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    void fail(const char* what) {
        ok_ = false;
        // The message is copied at once, because SQLite's own text changes with later calls on the
        // connection.
        error_ = std::string(what) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "no database");
    }
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
    bool ok_ = true;
    std::string error_;
};

// The settings the comparison fixes: 2,048-byte pages, WAL, full syncs, a
// cache of the kernel's 20 MB.
bool configure(Sqlite& db) {
    // The page size comes first, since it cannot be changed once the database is in WAL mode. Each
    // opening runs all four: the sync level and the cache size belong to the connection and are
    // not kept in the file. A negative cache size is counted in KiB, so "-20000" is 20,000 KiB and
    // not 20,000 pages.
    return db.run("PRAGMA page_size = 2048") && db.run("PRAGMA journal_mode = WAL") &&
           db.run("PRAGMA synchronous = FULL") &&
           db.run(("PRAGMA cache_size = -" + std::to_string(kFrames * kPageBytes / 1024)).c_str());
}

bool sqlite_create(benchmark::State& state, int32_t sites) {
    const std::string path = workspace().file("plant.sqlite");
    // The log and shared memory files belong to the database file and are removed with it, so that
    // nothing of an old plant stays beside the new one.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    Sqlite db(path);
    // The index exists before the rows, so each insert also pays for its entry. All inserts share
    // one transaction; without BEGIN each would be committed and synced by itself.
    bool done = configure(db) &&
                db.run("CREATE TABLE elements (ref INTEGER PRIMARY KEY, owner INTEGER, type INTEGER, name TEXT, "
                       "x REAL, y REAL, z REAL, integer INTEGER, text TEXT)") &&
                db.run("CREATE INDEX element_names ON elements (name)") && db.run("BEGIN");
    // Prepared after the table is made, as preparing fails on a table that does not exist.
    sqlite3_stmt* insert = db.prepare("INSERT INTO elements VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::vector<Element>& elements = plant(sites);
    for (std::size_t i = 0; done && i < elements.size(); ++i) {
        const Element& element = elements[i];
        // The row's key is the ordinal itself, which lets the reads bind an ordinal directly and
        // the look-ups compare with one. Parameters count from 1, so the three axes are 5 to 7.
        sqlite3_bind_int64(insert, 1, static_cast<sqlite3_int64>(i));
        sqlite3_bind_int(insert, 2, element.owner);
        sqlite3_bind_int(insert, 3, element.type);
        // SQLITE_STATIC makes SQLite use the text in place without copying it; the plant's strings
        // do not move or end while the statement runs.
        sqlite3_bind_text(insert, 4, element.name.data(), static_cast<int>(element.name.size()), SQLITE_STATIC);
        for (int axis = 0; axis < 3; ++axis) sqlite3_bind_double(insert, 5 + axis, element.position[static_cast<std::size_t>(axis)]);
        sqlite3_bind_int(insert, 8, element.number);
        sqlite3_bind_text(insert, 9, element.text.data(), static_cast<int>(element.text.size()), SQLITE_STATIC);
        done = db.step(insert, SQLITE_DONE);
        // A statement must be reset before it can be bound and run again.
        sqlite3_reset(insert);
    }
    // Committed only if every insert succeeded. Otherwise the transaction is still open when db is
    // destroyed, and closing the connection rolls it back.
    done = done && db.run("COMMIT");
    if (!done) state.SkipWithError(db.error().c_str());
    return done;
}

// The reads and look-ups use the large plant each store made last; when a
// filter runs one of them alone, the store is made here, outside any time.
bool kernel_has_large_plant(benchmark::State& state) {
    // The number of references tells which plant was made last: 10,101 for the small one,
    // 1,010,100 for the large.
    if (kernel_run().references.size() == plant().size()) return true;
    const bool made = start_kernel(state) && kernel_create(state, kSites);
    // Ended on success too, as the reading case starts a kernel of its own.
    stop_kernel();
    return made && kernel_run().references.size() == plant().size();
}

bool sqlite_has_large_plant(benchmark::State& state) {
    {
        // The block closes this connection before sqlite_create removes the file. Opening creates
        // a missing database, and preparing the count then fails for want of the table; that, like
        // a count of 10,101 from the small plant, leads to making the large one.
        Sqlite db(workspace().file("plant.sqlite"));
        sqlite3_stmt* count = configure(db) ? db.prepare("SELECT count(*) FROM elements") : nullptr;
        if (count != nullptr && db.step(count, SQLITE_ROW) &&
            sqlite3_column_int64(count, 0) == static_cast<sqlite3_int64>(plant().size())) {
            return true;
        }
    }
    return sqlite_create(state, kSites);
}

// ---------------------------------------------------------------------------
// The cases.

// The cases of creation take the number of sites.
void Create_Kernel(benchmark::State& state) {
    const auto sites = static_cast<int32_t>(state.range(0));
    int64_t counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The plant is made once for both stores, outside either's time: the
        // kernel's case runs first.
        plant(sites);
        // Starting the kernel is left out of both the time and the allocations: the count is read
        // after it.
        const bool started = start_kernel(state);
        const int64_t before = bench_allocations::count;
        state.ResumeTiming();
        // Creating the file, the elements, the save and the close are all timed here, to match
        // what sqlite_create does in one call.
        if (!started || !kernel_create(state, sites)) break;
        counted += bench_allocations::count - before;
    }
    // Only the last kernel is stopped here; between iterations start_kernel ends the one before.
    stop_kernel();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(plant(sites).size()));
    count_allocations(state, counted, state.iterations() * static_cast<int64_t>(plant(sites).size()));
}

void Create_Sqlite(benchmark::State& state) {
    const auto sites = static_cast<int32_t>(state.range(0));
    // Needed when this case runs alone: otherwise the first iteration would pay for making the
    // plants.
    plant(sites);
    for (auto _ : state) {
        // The connection lives inside the call, so opening, setting up, committing and closing are
        // all timed.
        if (!sqlite_create(state, sites)) break;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(plant(sites).size()));
}

void RandomReads_Kernel(benchmark::State& state) {
    const std::vector<int32_t> ordinals = random_ordinals(kReads, 20261217u);
    // The order matters: the first call may start and stop a kernel to make the plant, and only
    // then is the saved file opened for the reads.
    if (!kernel_has_large_plant(state) || !kernel_open_for_reading(state)) return;
    // Read after the opening, so that only the reads count.
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        int64_t sum = 0;
        for (const int32_t ordinal : ordinals) {
            int32_t value = 0;
            // A read takes two calls, as the value is taken from the current element.
            if (krv::db_go_to_element(kernel_run().references[static_cast<std::size_t>(ordinal)]) == 0 ||
                krv::db_get_integer(kNumber, value) == 0) {
                kernel_failed(state, "read");
                break;
            }
            // Both stores' cases make this comparison within the time, so its cost falls on each
            // alike.
            if (value != plant()[static_cast<std::size_t>(ordinal)].number) {
                state.SkipWithError("the kernel read another value");
                break;
            }
            sum += value;
        }
        // Keeps the compiler from dropping the sum, which nothing else uses.
        benchmark::DoNotOptimize(sum);
    }
    // Taken before stop_kernel, so that ending the kernel adds nothing to the count.
    count_allocations(state, bench_allocations::count - before, state.iterations() * kReads);
    stop_kernel();
    state.SetItemsProcessed(state.iterations() * kReads);
}

void RandomReads_Sqlite(benchmark::State& state) {
    // The same seed as in the kernel's case, hence the same elements in the same order.
    const std::vector<int32_t> ordinals = random_ordinals(kReads, 20261217u);
    if (!sqlite_has_large_plant(state)) return;
    Sqlite db(workspace().file("plant.sqlite"));
    configure(db);
    // Prepared once, outside the time; each read only binds, steps and resets.
    sqlite3_stmt* read = db.prepare("SELECT integer FROM elements WHERE ref = ?");
    for (auto _ : state) {
        int64_t sum = 0;
        for (const int32_t ordinal : ordinals) {
            sqlite3_bind_int64(read, 1, ordinal);
            // An ordinal without a row ends the pass here, and the stored error is reported below.
            if (!db.step(read, SQLITE_ROW)) break;
            const int value = sqlite3_column_int(read, 0);
            // The value is fetched before the reset, after which the row is no longer available.
            sqlite3_reset(read);
            if (value != plant()[static_cast<std::size_t>(ordinal)].number) {
                state.SkipWithError("SQLite read another value");
                break;
            }
            sum += value;
        }
        if (!db.ok()) state.SkipWithError(db.error().c_str());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}

void NameLookups_Kernel(benchmark::State& state) {
    // Another seed than the reads have, shared by the two look-up cases.
    const std::vector<int32_t> ordinals = random_ordinals(kLookups, 20240611u);
    if (!kernel_has_large_plant(state) || !kernel_open_for_reading(state)) return;
    const int64_t before = bench_allocations::count;
    for (auto _ : state) {
        for (const int32_t ordinal : ordinals) {
            const std::string& name = plant()[static_cast<std::size_t>(ordinal)].name;
            std::array<int32_t, 2> found{};
            // The name table leads straight to the reference; no element has to be made current.
            if (krv::db_get_name_table_entry(kDbno, kName, name, static_cast<int32_t>(name.size()), found) == 0) {
                kernel_failed(state, "look-up");
                break;
            }
            // Compared with the reference noted at creation, since the kernel hands out its own
            // references and not ordinals.
            if (found != kernel_run().references[static_cast<std::size_t>(ordinal)]) {
                state.SkipWithError("the kernel found another element");
                break;
            }
        }
    }
    count_allocations(state, bench_allocations::count - before, state.iterations() * kLookups);
    stop_kernel();
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void NameLookups_Sqlite(benchmark::State& state) {
    const std::vector<int32_t> ordinals = random_ordinals(kLookups, 20240611u);
    if (!sqlite_has_large_plant(state)) return;
    Sqlite db(workspace().file("plant.sqlite"));
    configure(db);
    // The condition on name is what the index element_names serves.
    sqlite3_stmt* find = db.prepare("SELECT ref FROM elements WHERE name = ?");
    for (auto _ : state) {
        for (const int32_t ordinal : ordinals) {
            const std::string& name = plant()[static_cast<std::size_t>(ordinal)].name;
            // The name is bound in place; it belongs to the plant and outlives the step.
            sqlite3_bind_text(find, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
            if (!db.step(find, SQLITE_ROW)) break;
            const sqlite3_int64 found = sqlite3_column_int64(find, 0);
            sqlite3_reset(find);
            // Rows were inserted with their ordinal as ref, so the two can be compared directly.
            if (found != ordinal) {
                state.SkipWithError("SQLite found another element");
                break;
            }
        }
        if (!db.ok()) state.SkipWithError(db.error().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

// The small plant first, so that the reads and look-ups find the large one
// that each store made last; a small plant's creation is repeated to be seen
// above the noise.
BENCHMARK(Create_Kernel)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time is used because waiting for the disk during a synced commit does not show as processor
// time.
BENCHMARK(Create_Sqlite)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
// One iteration suffices to leave the large plant: the kernel's references stay in kernel_run and
// both files stay in the workspace.
BENCHMARK(Create_Kernel)->Arg(kSites)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Create_Sqlite)->Arg(kSites)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Cases run in the order they are registered, so moving these above the large creations would make
// each store build its plant once more. One iteration already holds 1,000,000 reads.
BENCHMARK(RandomReads_Kernel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RandomReads_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NameLookups_Kernel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NameLookups_Sqlite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
