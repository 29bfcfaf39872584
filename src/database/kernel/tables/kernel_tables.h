#pragma once
// The table layer of the kernel (layer 3): ordered maps from keys of words to
// data of words, kept as B-trees of table pages, their searches through
// search tokens, and the one kernel-wide comparison of two versions of a
// table.
//
// Every operation that answers a flag answers true on success and false with
// the kernel error set (db_set_error). A database number of 0 stands for the
// current database where said. A key or data given is the span's words; an
// output buffer is a span with an in-out size: in, the words the caller
// offers (never more than the span holds); out, the words the entry has.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Error codes of the table layer.
inline constexpr int32_t kDb3BufferTooSmall = 23;
inline constexpr int32_t kDb3NoTemplateDefinition = 3;
inline constexpr int32_t kDb3SearchesOpen = 405;
inline constexpr int32_t kDb3NotATablePage = 406;
inline constexpr int32_t kDb3KeyedWithOwner = 509;
inline constexpr int32_t kDb3SearchesAtFinish = 524;
inline constexpr int32_t kDb3TokenTableFull = 526;
inline constexpr int32_t kDb3TokenOutOfRange = 527;
inline constexpr int32_t kDb3BadToken = 528;
inline constexpr int32_t kDb3EntryPresent = 529;
inline constexpr int32_t kDb3KeyLength = 531;
inline constexpr int32_t kDb3DataLength = 532;
inline constexpr int32_t kDb3TooDeep = 533;
inline constexpr int32_t kDb3NotFound = 534;
inline constexpr int32_t kDb3TableChanged = 535;
inline constexpr int32_t kDb3KeyBelowMarker = 570;

// The operations of db3_change_table_entry.
inline constexpr int32_t kDb3Remove = 0;
inline constexpr int32_t kDb3Insert = 1;
inline constexpr int32_t kDb3Replace = 2;

// The most words a key or data given to a change may have.
inline constexpr int32_t kDb3MaxKeyWords = 512;
// The deepest a table may grow: a root at this level or above is refused.
inline constexpr int32_t kDb3MaxLevels = 50;

// States of the comparison.
inline constexpr int32_t kDb3AdvanceBoth = 1;
inline constexpr int32_t kDb3AdvanceSecond = 2;
inline constexpr int32_t kDb3AdvanceFirst = 3;
inline constexpr int32_t kDb3ComparisonEnded = 4;
inline constexpr int32_t kDb3NoComparison = 5;

// Kinds of difference handed out by db3_get_next_difference.
inline constexpr int32_t kDb3DataDiffer = 1;
inline constexpr int32_t kDb3OnlyInSecond = 2;
inline constexpr int32_t kDb3OnlyInFirst = 3;
inline constexpr int32_t kDb3NoMoreDifferences = 4;
inline constexpr int32_t kDb3NoValidComparison = 5;

// The part of the layer's state that the kernel's start and its tests read.
struct Db3Tables {
    int32_t comparison_state = kDb3NoComparison;
};

inline Db3Tables& db3_tables() {
    static constinit Db3Tables record{};
    return record;
}

// Starts the layer: a table of 20 free search tokens and no comparison.
bool db3_init();

// Ends the layer: frees every token's stack and the table (524 when a token
// was still in use) and ends a running comparison.
void db3_finish();

// ---------------------------------------------------------------------------
// Tables.

// Makes an empty table of the name code from its template definition and adds
// it to the database's user tables. No definition: 3.
bool db3_create_new_table(int32_t database, int32_t table);

// Inserts (kDb3Insert), replaces (kDb3Replace) or removes (kDb3Remove) the
// entry of key. Unless quiet, searches without the keep flag over this table
// and a comparison of it are told that it changed.
bool db3_change_table_entry(int32_t table, int32_t database, std::span<const int32_t> key,
                            std::span<const int32_t> data, int32_t operation, int32_t quiet);

// The data of key into data; size in: the words offered, out: the entry's data
// length (23 when it does not fit, with the size set).
bool db3_get_table_entry(int32_t database, int32_t table, std::span<const int32_t> key,
                         std::span<int32_t> data, int32_t& size);
bool db3_get_table_entry_given_root(int32_t database, std::span<const int32_t, 2> root,
                                    int32_t table, std::span<const int32_t> key,
                                    std::span<int32_t> data, int32_t& size);

// The look-up of a name table by name alone; 509 for a table whose rows are
// keyed with the owner's reference too.
bool db3_get_name_table_entry(int32_t database, int32_t table, std::span<const int32_t> key,
                              std::span<int32_t> data, int32_t& size);

// ---------------------------------------------------------------------------
// Searches.

// Starts a search at the first entry not below key (the low-key marker alone
// starts at the lowest). keep 1: changes to the table do not stop the search.
bool db3_start_table_search(int32_t database, int32_t table, std::span<const int32_t> key,
                            int32_t keep, int32_t& token);

// The next entry of the search: key and data with in-out sizes as above. At
// the end the end flag is 1 and the token is free again.
bool db3_get_next_table_entry(int32_t token, std::span<int32_t> key, int32_t& key_size,
                              std::span<int32_t> data, int32_t& data_size, int32_t& end);

// Ends a search before its end: 527 out of range, 528 free.
bool db3_delete_search_token(int32_t token);

void db3_get_nsearch_toks_in_use(int32_t& count);

// Whether a search of the table must hold the file in shared read mode.
bool db3_switch_needed(int32_t database, int32_t table, int32_t& needed);

// Marks modified every search without the keep flag over the root.
void db3_check_table_modified(int32_t database, std::span<const int32_t, 2> root);

// Deletes every search of the database; 405 when there was any.
bool db3_remove_tokens_for_db(int32_t database);

// ---------------------------------------------------------------------------
// Comparison of two versions of a table.

// Starts comparing the first root's version with the second's; a comparison
// still running is ended first.
bool db3_start_table_compare(int32_t database, std::span<const int32_t, 2> first_root,
                             std::span<const int32_t, 2> second_root, int32_t keep);

// The next difference in key order, of kind 1 to 4; with no comparison, kind
// 5 and false without an error code. Sizes are in-out as above.
bool db3_get_next_difference(std::span<int32_t> key, int32_t& key_size,
                             std::span<int32_t> first_data, int32_t& first_size,
                             std::span<int32_t> second_data, int32_t& second_size, int32_t& kind);

// A change of the root's table: the comparison over it stops unless kept.
void db3_invalidate_compare(int32_t database, std::span<const int32_t, 2> root);

// Compares the table as it was at a saved session of an extract (0: the
// working extract) with the current work, with the keep flag set.
bool db3_start_high_level_compare(int32_t database, int32_t table, int32_t session,
                                  int32_t extract);

// Releases the comparison's pages and stacks; the state stays.
void db3_end_table_compare();

}  // namespace krv
