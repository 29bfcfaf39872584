// The per-database change counts, raised by the kernel's writes.
#include "database/kernel/control/change_counter.h"

#include <algorithm>
#include <unordered_map>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// A database's counts: every raise moves count, all but the page and setting
// raises move tables.
struct DatabaseCounts {
    uint64_t count = 0;
    uint64_t tables = 0;
};

struct ChangeCounts {
    std::unordered_map<int32_t, DatabaseCounts> by_database;
    // A database's count is the total at its last change, so that a count
    // never repeats, even for a database closed and opened again.
    uint64_t total = 1;
    // The database raised last and its count: a create or a put raises the
    // same database's count at every page it makes writable, and the map's
    // hashing was a visible share of creating an element. Entries are never
    // erased, and a map's entries stay where they are as it grows.
    int32_t last_dbno = 0;
    DatabaseCounts* last_count = nullptr;
    uint64_t openings = 0;
    uint64_t every_raises = 0;
    uint64_t whole_raises = 0;
};

ChangeCounts& counts() {
    static ChangeCounts kept;
    return kept;
}

// The current database as db4_get_current_dbno answers it, read in place:
// every page made writable raises the current database's count.
int32_t database_of(int32_t dbno) { return dbno > 0 ? dbno : db4_stacks().current_dbno; }

// Apart from the raise, which every page made writable makes, so that the
// raise of the database raised last is a few instructions.
[[gnu::noinline]] void remember_database(ChangeCounts& kept, int32_t database) {
    kept.last_count = &kept.by_database[database];
    kept.last_dbno = database;
}

DatabaseCounts& raised(int32_t dbno) {
    ChangeCounts& kept = counts();
    const int32_t database = database_of(dbno);
    if (kept.last_count == nullptr || kept.last_dbno != database) [[unlikely]] remember_database(kept, database);
    kept.last_count->count = ++kept.total;
    return *kept.last_count;
}

const DatabaseCounts* counts_of(int32_t dbno) {
    const ChangeCounts& kept = counts();
    const int32_t database = database_of(dbno);
    // The database raised last is the one asked after most.
    if (kept.last_count != nullptr && kept.last_dbno == database) return kept.last_count;
    const auto found = kept.by_database.find(database);
    return found == kept.by_database.end() ? nullptr : &found->second;
}

}  // namespace

void db_raise_change_count(int32_t dbno) {
    ++counts().whole_raises;
    db_raise_root_change_count(dbno);
}

void db_raise_root_change_count(int32_t dbno) {
    DatabaseCounts& database = raised(dbno);
    database.tables = database.count;
}

void db_raise_change_count_only(int32_t dbno) { raised(dbno); }

void db_raise_every_change_count() {
    ChangeCounts& kept = counts();
    ++kept.total;
    ++kept.every_raises;
    ++kept.whole_raises;
    for (auto& [dbno, database] : kept.by_database) database.count = database.tables = kept.total;
}

uint64_t db_change_count(int32_t dbno) {
    const DatabaseCounts* database = counts_of(dbno);
    return database == nullptr ? 0 : database->count;
}

uint64_t db_table_count(int32_t dbno) {
    const DatabaseCounts* database = counts_of(dbno);
    return database == nullptr ? 0 : database->tables;
}

uint64_t db_change_total() { return counts().total; }

void db_raise_openings() { ++counts().openings; }

uint64_t db_openings() { return counts().openings; }

uint64_t db_every_change_raises() { return counts().every_raises; }

uint64_t db_whole_raises() { return counts().whole_raises; }

bool db_memos_hidden_by_trace() {
    // Asked at every memo look-up: the flags are folded together without a
    // branch per flag.
    int32_t any = 0;
    for (const int32_t flag : trace_flags().value) any |= flag;
    return db5_tracing().tracing_on || any != 0;
}

}  // namespace krv
