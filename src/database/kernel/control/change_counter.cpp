// The per-database change counts, raised by the kernel's writes.
#include "database/kernel/control/change_counter.h"

#include <algorithm>
#include <unordered_map>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

struct ChangeCounts {
    std::unordered_map<int32_t, uint64_t> by_database;
    // A database's count is the total at its last change, so that a count
    // never repeats, even for a database closed and opened again.
    uint64_t total = 1;
};

ChangeCounts& counts() {
    static ChangeCounts kept;
    return kept;
}

int32_t database_of(int32_t dbno) { return dbno > 0 ? dbno : db4_get_current_dbno(); }

}  // namespace

void db_raise_change_count(int32_t dbno) {
    ChangeCounts& kept = counts();
    kept.by_database[database_of(dbno)] = ++kept.total;
}

void db_raise_every_change_count() {
    ChangeCounts& kept = counts();
    ++kept.total;
    for (auto& [dbno, count] : kept.by_database) count = kept.total;
}

uint64_t db_change_count(int32_t dbno) {
    const ChangeCounts& kept = counts();
    const auto found = kept.by_database.find(database_of(dbno));
    return found == kept.by_database.end() ? 0 : found->second;
}

uint64_t db_change_total() { return counts().total; }

bool db_memos_hidden_by_trace() {
    const auto& flags = trace_flags().value;
    return db5_tracing().tracing_on || std::any_of(flags.begin(), flags.end(), [](int32_t flag) { return flag != 0; });
}

}  // namespace krv
