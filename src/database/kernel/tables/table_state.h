#pragma once
// The table layer's own state: the search token table and the one
// comparison of the kernel (its state word is in db3_tables()).
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/kernel/tables/table_page.h"

namespace krv {

inline constexpr int32_t kDb3KeepFlag = 1;
inline constexpr int32_t kDb3ModifiedFlag = 2;
// Rows of its table went in or out since the search last stood sound: entries
// may have moved within its pages or to others, and it finds its place again.
inline constexpr int32_t kDb3RefindFlag = 4;

// A search in progress over one table.
struct Db3SearchToken {
    std::vector<Db3Level> stack;  // one level per tree level; the pages of 0 to top are locked
    int32_t database = -1;        // -1: free
    std::array<int32_t, 2> root{-1, -1};
    int32_t table = -1;
    int32_t top = 0;
    int32_t flags = 0;
    int32_t switched_extract = 0;  // the file held in shared read mode, 0 none
    // Where the search stands, by key: the key sought until an entry is
    // handed out, then the key last handed out. A row put in or taken out
    // moves entries within a page or to others, and the search finds its
    // place again from the root.
    std::vector<int32_t> place_key;
    bool past_place_key = false;

    bool in_use() const { return database != -1; }
};

// One side of the comparison.
struct Db3CompareSide {
    std::vector<Db3Level> stack;  // position 0: before the level's first entry
    std::array<int32_t, 2> root{};
    int32_t depth = 0;
    bool exhausted = false;
};

// The entry starts kept for one page (entry_starts.h), by the address of its
// words; the header words they were made for are kept with them.
struct Db3EntryStarts {
    const int32_t* words = nullptr;  // none
    bool kept = false;               // false: the page was walked once
    int32_t used_end = 0;
    int32_t level = 0;
    int32_t key_length = 0;
    int32_t data_length = 0;
    std::vector<uint16_t> starts;
};

// The leaf of a table that the last change of the table through its root
// reached, with the bounds of the keys that reach it from the root: the
// highest key of an entry taken on the way down and the lowest of an entry
// after one, none for a first or last entry all the way up. Kept while the
// database's table count stands (kept_leaves.h).
struct Db3KeptLeaf {
    int32_t database = 0;  // 0: none kept
    int32_t table = 0;
    std::array<int32_t, 2> root{};
    std::array<int32_t, 2> leaf{};
    int32_t frame = 0;  // the frame that held the leaf
    uint64_t table_count = 0;
    Db3Shape parent{};
    bool has_lower = false;
    bool has_upper = false;
    std::vector<int32_t> lower;
    std::vector<int32_t> upper;
};

// The leaf a look-up of a table through its root last reached, kept as a
// change's leaf is, with the levels above it: a look-up of a key between its
// bounds reaches it again without the walk down, the requests for the pages
// above made as the walk would have made them (kept_leaves.h).
struct Db3KeptLookup {
    Db3KeptLeaf leaf;
    int32_t levels = 0;  // above the leaf, the root first
    std::array<std::array<int32_t, 2>, 8> above{};
    std::array<int32_t, 8> above_frames{};
    uint64_t changes = 0;  // the table layer's changes it was kept at
};

struct Db3State {
    std::vector<Db3SearchToken> tokens;  // "tst"
    // The tokens in use: every change of a table asks whether a search stands
    // on it, and mostly none is open.
    int32_t tokens_in_use = 0;
    std::vector<Db3EntryStarts> entry_starts;  // a place for each address hashed
    std::array<Db3CompareSide, 2> sides;
    std::array<Db3KeptLeaf, 4> kept_leaves;  // one for each table changed lately
    Db3KeptLookup kept_lookup;
    Db3KeptLookup lookup_scratch;  // the next one, made as a look-up walks down
    // Moves with every change of any table and every leaf forgotten: a look-up
    // kept before it no longer stands.
    uint64_t changes = 0;
    bool lookups_kept = true;
    bool lookup_under_way = false;  // the scratch record is being filled
    int32_t compare_database = 0;
    int32_t compare_keep = 0;
    // A difference refused for the caller's sizes is handed out again by the
    // next call rather than passed over.
    bool hold = false;
};

Db3State& db3_state();

// A change of the table is under way: every search over it follows the
// table's root, which a change may move or split, so that the searches a
// later change must stop are still found by it.
void db3_follow_table_root(int32_t database, int32_t table, std::span<const int32_t, 2> root);
// Rows went in or out at the key: a search over the table that stands at or
// beyond it finds its place again by its key at its next step, since the
// entries from there on moved within its page. With no key (a page split or
// emptied, its parents' entries moved too) every search over the table does.
void db3_rows_moved(int32_t database, int32_t table, std::span<const int32_t> key);

// Takes the lowest free token (the table grows when none is) for a search
// standing on the locked root page.
bool db3_create_search_token(int32_t database, std::span<const int32_t, 2> root, DbPageBuffer root_page,
                             int32_t root_frame, int32_t keep, int32_t table, int32_t& number);

}  // namespace krv
