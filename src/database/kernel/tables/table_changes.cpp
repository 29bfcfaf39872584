// Making tables and changing their entries: the walk from the root to the
// leaf of a key, making each page on the way writable, then the insert with
// its splits or the removal with its emptied pages.
#include <algorithm>
#include <array>
#include <memory>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/attributes/element_details.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/entry_starts.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_page.h"
#include "database/kernel/tables/table_state.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

constexpr const char* kChangePrefix = "3CTE";

// The pages of one change from the root down, each locked while the change
// runs and unlocked when it ends, whatever the outcome. A level is set up
// when it is pushed, not before: a change reaches a few of the levels a table
// may have.
class ChangePath {
public:
    ChangePath() {}
    ~ChangePath() {
        for (int32_t d = 0; d < count_; ++d) db3_release_level(levels_[static_cast<std::size_t>(d)]);
    }
    ChangePath(const ChangePath&) = delete;
    ChangePath& operator=(const ChangePath&) = delete;

    Db3Level& operator[](int32_t d) { return levels_[static_cast<std::size_t>(d)]; }
    std::span<const Db3Level> levels() const { return {levels_.data(), static_cast<std::size_t>(count_)}; }
    Db3Level& push() { return *std::construct_at(&levels_[static_cast<std::size_t>(count_++)]); }
    int32_t deepest() const { return count_ - 1; }

private:
    union {
        std::array<Db3Level, kDb3MaxLevels> levels_;
    };
    int32_t count_ = 0;
};

// The table's root is a new page: the searches over it follow.
bool set_root(int32_t dbno, int32_t table, std::span<const int32_t, 2> root) {
    db3_follow_table_root(dbno, table, root);
    return db2_set_db_table_root(dbno, table, root);
}

// Makes the level's page writable; a page that moved is named anew where it
// is named: in its parent's entry at the parent's position, or as the
// table's root.
bool make_writable(int32_t dbno, int32_t table, Db3Level& level, const Db3Level* parent) {
    int32_t moved = 0;
    std::array<int32_t, 2> pgid{};
    if (!db1_update_page(level.frame, moved, pgid)) return false;
    if (moved == 0) return true;
    level.pgid = pgid;
    if (parent == nullptr) return set_root(dbno, table, pgid);
    const Db3Page up(parent->page);
    const int32_t at = up.after_key(parent->position);
    up[at] = pgid[0];
    up[at + 1] = pgid[1];
    return true;
}

// The child of the entry at the parent's position, locked, checked and made
// writable.
bool descend(int32_t dbno, int32_t table, const Db3Level& parent, Db3Level& below) {
    const Db3Page up(parent.page);
    const Db3Shape shape = db3_shape_of(up);
    return db3_fetch_page(dbno, up.child(parent.position), 1, table, &shape, kChangePrefix, below) &&
           make_writable(dbno, table, below, &parent);
}

// The entry's place in the tree is new: split pages from the leaf up while
// they are full, giving each parent the first key of the page split off.
bool insert_splitting(int32_t dbno, int32_t table, ChangePath& path, std::span<const int32_t> key,
                      std::span<const int32_t> data, bool& split) {
    std::array<int32_t, kDb3MaxKeyWords> node_key;  // its first words only are used
    std::array<int32_t, 2> node_child{};
    split = false;
    for (int32_t d = path.deepest();; --d) {
        const Db3Page page(path[d]);
        bool full = false;
        if (!db3_insert_page_entry(page, key, data, full)) return false;
        if (!full) return true;
        if (!split) db3_rows_moved(dbno, table, {});
        split = true;
        if (d == 0) {
            std::array<int32_t, 2> new_root{};
            return db3_split_root(path[0].pgid, page, key, data, new_root) && set_root(dbno, table, new_root);
        }
        bool goes_right = false;
        DbPageBuffer split_words;
        Db3Level split;
        if (!db3_split_node(page, key, goes_right, split.pgid, split_words, split.frame)) return false;
        split.page = split_words;
        const Db3Page added(split_words);
        const bool inserted = db3_insert_page_entry(goes_right ? added : page, key, data, full);
        if (inserted && full) db_consistency_error("%s:No room for an entry of %d words after a split", kChangePrefix,
                                                   static_cast<int32_t>(key.size()));
        const std::span<const int32_t> first = added.key(kDb3FirstEntry);
        std::copy(first.begin(), first.end(), node_key.begin());
        node_child = split.pgid;
        key = std::span<const int32_t>(node_key.data(), first.size());
        data = node_child;
        db3_release_level(split);
        if (!inserted || full) return false;
        db3_release_level(path[d]);
    }
}

// The entry goes; pages it leaves empty go from their parents, up to the
// root, which becomes an empty leaf.
bool remove(int32_t dbno, int32_t table, ChangePath& path, std::span<const int32_t> key) {
    bool empty = false;
    if (!db3_remove_level_0_page_entry(Db3Page(path[path.deepest()].page), key, empty)) return false;
    if (empty) db3_rows_moved(dbno, table, {});
    for (int32_t d = path.deepest(); empty; --d) {
        if (d == 0) {
            Db3Page(path[0].page)[db_table_page::kLevel] = 0;
            db3_forget_entry_starts(path[0].page.data());
            return true;
        }
        db3_release_level(path[d]);
        const Db3Page parent(path[d - 1].page);
        const int32_t position = path[d - 1].position;
        if (position == kDb3FirstEntry && parent.level() >= 2 && parent.next(position) < parent.used_end()) {
            // The next child becomes the first: its first key must catch every
            // key from the marker on.
            path[d - 1].position = parent.next(position);
            Db3Level heir_level;
            const bool reached = descend(dbno, table, path[d - 1], heir_level);
            path[d - 1].position = position;
            if (!reached) return false;
            const Db3Page heir(heir_level.page);
            const std::span<int32_t> first = heir.key(kDb3FirstEntry);
            if (heir.varying_keys()) {
                first[0] = kDbLowKeyMarker;
            } else {
                std::fill(first.begin(), first.end(), kDbLowKeyMarker);
            }
            db3_release_level(heir_level);
        }
        db3_remove_level_n_current_page_entry(parent, position, empty);
    }
    return true;
}

// The insert into the leaf kept for the key (kept_leaves.h): done, with its
// outcome in ok, or not taken, with nothing changed that the long way would
// not change the same, when the leaf is no longer where it was kept, the
// entry does not suit the table or has no room there.
bool insert_into_kept_leaf(int32_t dbno, int32_t table, const Db3KeptLeaf& kept, std::span<const int32_t> key,
                           std::span<const int32_t> data, bool& ok) {
    ok = false;
    Db3Level leaf;
    if (!db3_fetch_page(dbno, kept.leaf, 1, table, &kept.parent, kChangePrefix, leaf, false)) return true;
    const auto release = [&](bool done) {
        db3_release_level(leaf);
        return done;
    };
    const Db3Page page(leaf);
    const auto key_words = static_cast<int32_t>(key.size());
    const auto data_words = static_cast<int32_t>(data.size());
    if (leaf.frame != kept.frame || (!page.varying_keys() && key_words != page.key_length()) ||
        (!page.varying_data() && data_words != page.data_length()) ||
        std::max(db3_leaf_entry_words(page, key_words, data_words), db3_node_entry_words(page, key_words)) >
            (page.size() - kDb3FirstEntry) / 4) {
        return release(false);
    }
    // A leaf that would have to move to be written is named in its parent,
    // which only the walk down reaches.
    if (!db1_page_may_be_updated(leaf.frame)) return release(db_last_error() != 0);
    int32_t moved = 0;
    std::array<int32_t, 2> pgid{};
    if (!db1_update_page(leaf.frame, moved, pgid)) return release(true);
    bool full = false;
    if (!db3_insert_page_entry(page, key, data, full)) return release(true);
    ok = !full;
    return release(!full);
}

}  // namespace

bool db3_create_new_table(int32_t database, int32_t table) {
    const Db5Section section("3.3.0", "db3_create_new_table");
    const int32_t dbno = db3_database(database);
    std::span<const int32_t> definition;
    if (!db3_table_definition(dbno, table, definition)) return false;
    const auto word = [&](std::size_t i) { return i < definition.size() ? definition[i] : 0; };
    int32_t key_length = -1;
    int32_t data_length = 2;
    int32_t split_rule = word(2) != 0 ? 1 : 0;
    if (word(0) == 2) {
        key_length = word(3) + 3;
        data_length = word(4);
        split_rule = word(2);
    } else if (word(0) == 3) {
        key_length = 4;
        data_length = word(3);
        split_rule = word(2);
    }
    if (key_length == 0 || key_length > kDb3MaxKeyWords || data_length > kDb3MaxKeyWords) {
        db_consistency_error("3CNT:Table definition gives key length %d and data length %d", key_length, data_length);
        return false;
    }
    std::array<int32_t, 2> root{};
    DbPageBuffer words;
    const int32_t frame = db1_get_new_page(0, root, words);
    if (frame == 0) return false;
    const Db3Page page(words);
    page[db_table_page::kKind] = kDbTablePageKind;
    page[db_table_page::kName] = table;
    page[db_table_page::kLevel] = 0;
    page[db_table_page::kKeyLength] = key_length;
    page[db_table_page::kDataLength] = data_length;
    page[db_table_page::kSplitRule] = split_rule;
    page[db_table_page::kFreeWords] = page.size() - kDb3FirstEntry;
    db3_mark_page_checked(frame, words, true);  // an empty page
    return db2_set_new_db_table_root(dbno, table, root);
}

bool db3_change_table_entry(int32_t table, int32_t database, std::span<const int32_t> key,
                            std::span<const int32_t> data, int32_t operation, int32_t quiet) {
    const Db5Section section("3.3.1", "db3_change_table_entry");
    if (key.empty() || key[0] <= kDbLowKeyMarker) return db_refuse(kDb3KeyBelowMarker);
    if (key.size() > static_cast<std::size_t>(kDb3MaxKeyWords)) return db_refuse(kDb3KeyLength);
    if (data.size() > static_cast<std::size_t>(kDb3MaxKeyWords)) return db_refuse(kDb3DataLength);
    // Private copies: the caller's words may lie in a page that this change
    // moves. Only the words copied are read.
    std::array<int32_t, kDb3MaxKeyWords> key_copy;
    std::array<int32_t, kDb3MaxKeyWords> data_copy;
    std::copy(key.begin(), key.end(), key_copy.begin());
    std::copy(data.begin(), data.end(), data_copy.begin());
    key = std::span<const int32_t>(key_copy.data(), key.size());
    data = std::span<const int32_t>(data_copy.data(), data.size());

    const int32_t dbno = db3_database(database);
    db3_table_changing();
    std::array<int32_t, 2> root{};
    if (!db2_get_db_table_root(dbno, table, root)) return false;
    if (quiet == 0) {
        db3_check_table_modified(dbno, root);
        db3_invalidate_compare(dbno, root);
    }
    db3_follow_table_root(dbno, table, root);
    if (operation == kDb3Insert || operation == kDb3Remove) db3_rows_moved(dbno, table, key);
    const bool keeping = db3_leaves_kept();
    if (keeping && operation == kDb3Insert) {
        if (const Db3KeptLeaf* kept = db3_kept_leaf_for(dbno, table, root, key)) {
            bool ok = false;
            if (insert_into_kept_leaf(dbno, table, *kept, key, data, ok)) return ok;
        }
    }
    db3_forget_kept_leaf(dbno, table);
    ChangePath path;
    if (!db3_fetch_page(dbno, root, 1, table, nullptr, kChangePrefix, path.push())) return false;
    const Db3Page root_page(path[0].page);
    const auto key_words = static_cast<int32_t>(key.size());
    const auto data_words = static_cast<int32_t>(data.size());
    if (!root_page.varying_keys() && key_words != root_page.key_length()) return db_refuse(kDb3KeyLength);
    if (operation != kDb3Remove && !root_page.varying_data() && data_words != root_page.data_length()) {
        return db_refuse(kDb3DataLength);
    }
    if (operation == kDb3Insert) {
        // The half of a split page that takes the entry has room for a quarter
        // of a page at least, and a parent must take the key too.
        const int32_t limit = (root_page.size() - kDb3FirstEntry) / 4;
        const int32_t words = std::max(db3_leaf_entry_words(root_page, key_words, data_words),
                                       db3_node_entry_words(root_page, key_words));
        if (words > limit) {
            db_set_error(kDb3KeyLength, "%s:Entry of %d words, at most %d", kChangePrefix, words, limit);
            return false;
        }
    }
    if (!make_writable(dbno, table, path[0], nullptr)) return false;
    for (int32_t d = 0; !Db3Page(path[d].page).is_leaf(); ++d) {
        std::array<int32_t, 2> child{};
        if (!db3_get_page_entry(key, Db3Page(path[d]), child, path[d].position)) return false;
        if (!descend(dbno, table, path[d], path.push())) return false;
    }
    const Db3Page leaf(path[path.deepest()].page);
    switch (operation) {
        case kDb3Replace:
            return db3_update_page_entry(leaf, key, data);
        case kDb3Insert: {
            bool split = false;
            if (!insert_splitting(dbno, table, path, key, data, split)) return false;
            if (keeping && !split) db3_keep_leaf(dbno, table, path[0].pgid, path.levels());
            return true;
        }
        case kDb3Remove:
            return remove(dbno, table, path, key);
        default:
            return true;
    }
}

}  // namespace krv
