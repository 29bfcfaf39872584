#include "database/kernel/tables/kept_leaves.h"

#include <algorithm>

#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/pages/frame_table.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

Db3KeptLeaf* kept_of(int32_t dbno, int32_t table) {
    for (Db3KeptLeaf& kept : db3_state().kept_leaves) {
        if (kept.database == dbno && kept.table == table) return &kept;
    }
    return nullptr;
}

void take_key(std::vector<int32_t>& kept, std::span<const int32_t> key) { kept.assign(key.begin(), key.end()); }

// A level bounds the keys that reach the entry at it took; the tightest
// bounds of all levels are kept.
void narrow_bounds(Db3KeptLeaf& kept, const Db3Page& node, int32_t at, bool varying) {
    if (at != kDb3FirstEntry) {
        const std::span<const int32_t> lower = node.key(at);
        if (!kept.has_lower || db3_compare_keys(lower, kept.lower, varying) > 0) take_key(kept.lower, lower);
        kept.has_lower = true;
    }
    const int32_t next = node.next(at);
    if (next < node.used_end()) {
        const std::span<const int32_t> upper = node.key(next);
        if (!kept.has_upper || db3_compare_keys(upper, kept.upper, varying) < 0) take_key(kept.upper, upper);
        kept.has_upper = true;
    }
}

// Whether a key lies strictly between the bounds: a key equal to the lower
// one may reach an earlier entry of the same key, which the walk takes first.
bool between_bounds(const Db3KeptLeaf& kept, std::span<const int32_t> key) {
    const bool varying = kept.parent.key_length < 0;
    if (kept.has_lower && db3_compare_keys(key, kept.lower, varying) <= 0) return false;
    return !kept.has_upper || db3_compare_keys(key, kept.upper, varying) < 0;
}

// Whether the frame holds the page of the database still, its entries found
// sound since it took it: a request for the page would be answered from it
// at once, and its reader would walk none of its entries.
bool frame_holds_checked(int32_t frame, int32_t dbno, std::span<const int32_t, 2> pgid) {
    const Db1FrameView& view = db1_frame_view();
    if (view.whole_path || static_cast<uint32_t>(frame) - kDb1FirstFrame >= view.frame_count) return false;
    const Db1Frame& held = view.frames[frame];
    return held.page == pgid[0] && db1_owner_key(held) == db1_owner_key(pgid[1], db1_key_database(dbno, pgid[1])) &&
           (held.flags & kDb1Checked) != 0;
}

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
    if (!between_bounds(*kept, key)) return nullptr;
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
    for (std::size_t d = 0; d + 1 < path.size(); ++d) narrow_bounds(*kept, Db3Page(path[d].page), path[d].position, varying);
}

void db3_forget_kept_leaf(int32_t dbno, int32_t table) {
    Db3State& state = db3_state();
    for (Db3KeptLeaf& kept : state.kept_leaves) {
        if (dbno == 0 || (kept.database == dbno && kept.table == table)) kept.database = 0;
    }
    ++state.changes;
}

void db3_table_changing() { ++db3_state().changes; }

void db3_set_lookups_kept(bool kept) {
    Db3State& state = db3_state();
    state.lookups_kept = kept;
    state.kept_lookup.leaf.database = 0;
}

bool db3_lookups_kept() { return db3_state().lookups_kept && db3_leaves_kept(); }

bool db3_kept_lookup_takes(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                           std::span<const int32_t> key) {
    const Db3State& state = db3_state();
    const Db3KeptLookup& kept = state.kept_lookup;
    const Db3KeptLeaf& leaf = kept.leaf;
    if (!db3_lookups_kept() || leaf.database != dbno || leaf.table != table || leaf.root[0] != root[0] ||
        leaf.root[1] != root[1] || kept.changes != state.changes || leaf.table_count != db_table_count(dbno) ||
        !between_bounds(leaf, key)) {
        return false;
    }
    for (int32_t d = 0; d < kept.levels; ++d) {
        const auto at = static_cast<std::size_t>(d);
        if (!frame_holds_checked(kept.above_frames[at], dbno, kept.above[at])) return false;
    }
    return true;
}

Db3KeptReach db3_reach_kept_lookup(int32_t dbno, int32_t table, std::span<const int32_t, 2> root,
                                   std::span<const int32_t> key, const char* prefix, Db3Level& level) {
    if (!db3_kept_lookup_takes(dbno, table, root, key)) return Db3KeptReach::not_taken;
    const Db3KeptLookup& kept = db3_state().kept_lookup;
    const Db3KeptLeaf& leaf = kept.leaf;
    // The pages above are asked for as the walk asks for them: each found in
    // its frame at once, marked as referenced and counted as such.
    Db1FrameView& view = db1_frame_view();
    for (int32_t d = 0; d < kept.levels; ++d) {
        view.frames[kept.above_frames[static_cast<std::size_t>(d)]].flags |= kDb1Referenced;
        ++view.counts.hits;
    }
    return db3_fetch_page(dbno, leaf.leaf, 0, table, &leaf.parent, prefix, level) ? Db3KeptReach::reached
                                                                                 : Db3KeptReach::failed;
}

Db3LookupKeeper::Db3LookupKeeper(int32_t dbno, int32_t table, std::span<const int32_t, 2> root)
    : kept_(db3_state().lookup_scratch), dbno_(dbno), table_(table), root_{root[0], root[1]} {
    // A look-up made while the pages of another are got keeps nothing: the
    // record being filled is the other's.
    Db3State& state = db3_state();
    keeping_ = db3_lookups_kept() && !state.lookup_under_way;
    owns_ = keeping_;
    if (owns_) state.lookup_under_way = true;
}

Db3LookupKeeper::~Db3LookupKeeper() {
    if (owns_) db3_state().lookup_under_way = false;
}

void Db3LookupKeeper::level(const Db3Level& node_level, int32_t position) {
    if (!keeping_) return;
    const auto d = static_cast<std::size_t>(levels_);
    if (d >= kept_.above.size()) {
        keeping_ = false;
        return;
    }
    const Db3Page node(node_level.page);
    if (levels_ == 0) {
        Db3KeptLeaf& leaf = kept_.leaf;
        leaf.has_lower = false;
        leaf.has_upper = false;
    }
    kept_.above[d] = node_level.pgid;
    kept_.above_frames[d] = node_level.held;
    kept_.leaf.parent = db3_shape_of(node);
    narrow_bounds(kept_.leaf, node, position, node.varying_keys());
    ++levels_;
}

void Db3LookupKeeper::reached(const Db3Level& leaf_level) {
    if (!keeping_ || levels_ == 0) return;
    Db3KeptLookup& kept = db3_state().kept_lookup;
    kept_.levels = levels_;
    kept_.leaf.database = dbno_;
    kept_.leaf.table = table_;
    kept_.leaf.root = {root_[0], root_[1]};
    kept_.leaf.leaf = leaf_level.pgid;
    kept_.leaf.frame = leaf_level.held;
    kept_.leaf.table_count = db_table_count(dbno_);
    kept_.changes = db3_state().changes;
    // A page above whose frame took another page on the way down (a look-up
    // holds no lock) is not one the walk would find there again.
    for (int32_t d = 0; d < levels_; ++d) {
        const auto at = static_cast<std::size_t>(d);
        if (!frame_holds_checked(kept_.above_frames[at], dbno_, kept_.above[at])) return;
    }
    std::swap(kept, kept_);
}

}  // namespace krv
