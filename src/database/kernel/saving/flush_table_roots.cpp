/*
 * Works through the tables of a version, either merging those whose roots lie in the working
 * extract's file or replacing one version's set of roots with another's. The table lists come from
 * whichever version is current, so the order in which versions are made current decides what is
 * read and what is changed.
 */
#include "database/kernel/saving/flush_table_roots.h"

#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/pages/page_layout.h"

namespace krv {

bool db5_merge_user_tables_of_working(int32_t kind, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    std::vector<Db5Table> tables;
    if (!db5_make_version_current(context.working) || !db5_tables_of(context.dbno, true, tables)) return false;
    for (const Db5Table& table : tables) {
        if (table.root[kDbPgidExtract] != context.working.extno) continue;
        // The working version is made current again after each merge, because the merge may leave
        // another one current.
        if (!db5_merge_tables(table.table, kind, list, count) || !db5_make_version_current(context.working)) {
            return false;
        }
    }
    return true;
}

bool db5_take_version_roots(const Db5Version& from, const Db5Version& to) {
    const int32_t dbno = db5_merge_context().dbno;
    std::vector<Db5Table> dropped;
    std::vector<Db5Table> taken;
    if (!db5_make_version_current(to) || !db5_tables_of(dbno, true, dropped) || !db5_make_version_current(from) ||
        !db5_tables_of(dbno, false, taken) || !db5_make_version_current(to)) {
        return false;
    }
    for (const Db5Table& table : dropped) {
        // Dropping comes first, so that a user table that the source version lacks does not
        // linger.
        if (!db2_remove_db_table_root(dbno, table.table)) return false;
    }
    for (const Db5Table& table : taken) {
        if (!db5_set_root(dbno, table.table, table.root)) return false;
    }
    return true;
}

}  // namespace krv
