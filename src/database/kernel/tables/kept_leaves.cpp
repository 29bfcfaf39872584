#include "database/kernel/tables/kept_leaves.h"

#include <algorithm>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/pages/frame_table.h"

namespace krv {
namespace {

Db3KeptLeaf* kept_of(int32_t dbno, int32_t table) {
    for (Db3KeptLeaf& kept : db3_state().kept_leaves) {
        if (kept.database == dbno && kept.table == table) return &kept;
    }
    return nullptr;
}

void take_key(std::vector<int32_t>& kept, std::span<const int32_t> key) { kept.assign(key.begin(), key.end()); }

}  // namespace

bool db3_leaves_kept() {
    // Trampling checks the frames at every page request, which a kept leaf
    // would spare.
    const Db1Pages& pages = db1_pages();
    return db_kernel_shortcuts_on() && !db_memos_hidden_by_trace() && !pages.direct.on && !pages.trampling;
}

const Db3KeptLeaf* db3_kept_leaf_for(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                                     std::span<const int32_t> key) {
    const Db3KeptLeaf* kept = kept_of(dbno, table);
    if (kept == nullptr || kept->root[0] != root[0] || kept->root[1] != root[1] ||
        kept->table_count != db_table_count(dbno)) {
        return nullptr;
    }
    // A key equal to the lower bound may reach an earlier entry of the same
    // key, which the walk takes first: only keys above it are sure.
    const bool varying = kept->parent.key_length < 0;
    if (kept->has_lower && db3_compare_keys(key, kept->lower, varying) <= 0) return nullptr;
    if (kept->has_upper && db3_compare_keys(key, kept->upper, varying) >= 0) return nullptr;
    // Still in the frame it was kept in: never read again from a file, where a
    // page a save has given another identity may no longer be.
    const int32_t extract = kept->leaf[1];
    if (db1_plu_locate_entry(db1_pages(), kept->leaf[0], extract, db1_key_database(dbno, extract)) != kept->frame) {
        return nullptr;
    }
    return kept;
}

void db3_keep_leaf(int32_t dbno, int32_t table, std::span<const int32_t, 2> root, std::span<const Db3Level> path) {
    if (path.size() < 2) {
        db3_forget_kept_leaf(dbno, table);
        return;
    }
    Db3KeptLeaf* kept = kept_of(dbno, table);
    if (kept == nullptr) {
        // The place of the table kept longest ago.
        std::array<Db3KeptLeaf, 4>& leaves = db3_state().kept_leaves;
        kept = &*std::min_element(leaves.begin(), leaves.end(), [](const Db3KeptLeaf& a, const Db3KeptLeaf& b) {
            return (a.database == 0 ? 0 : a.table_count) < (b.database == 0 ? 0 : b.table_count);
        });
    }
    kept->database = dbno;
    kept->table = table;
    kept->root = {root[0], root[1]};
    kept->leaf = path.back().pgid;
    kept->frame = path.back().frame;
    kept->table_count = db_table_count(dbno);
    const Db3Page above(path[path.size() - 2].page);
    kept->parent = db3_shape_of(above);
    const bool varying = above.varying_keys();
    kept->has_lower = false;
    kept->has_upper = false;
    // Each level bounds the keys that reach the entry it took; the tightest
    // bounds of all levels are kept.
    for (std::size_t d = 0; d + 1 < path.size(); ++d) {
        const Db3Page node(path[d].page);
        const int32_t at = path[d].position;
        if (at != kDb3FirstEntry) {
            const std::span<const int32_t> lower = node.key(at);
            if (!kept->has_lower || db3_compare_keys(lower, kept->lower, varying) > 0) take_key(kept->lower, lower);
            kept->has_lower = true;
        }
        const int32_t next = node.next(at);
        if (next < node.used_end()) {
            const std::span<const int32_t> upper = node.key(next);
            if (!kept->has_upper || db3_compare_keys(upper, kept->upper, varying) < 0) take_key(kept->upper, upper);
            kept->has_upper = true;
        }
    }
}

void db3_forget_kept_leaf(int32_t dbno, int32_t table) {
    for (Db3KeptLeaf& kept : db3_state().kept_leaves) {
        if (dbno == 0 || (kept.database == dbno && kept.table == table)) kept.database = 0;
    }
}

}  // namespace krv
