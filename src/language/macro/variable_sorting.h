#pragma once
// The variable sorting area of the VAR command's multi-key sort: the keys of
// the sort being built (up to kMostSortKeys), each an array of the engine
// named by a name descriptor (kind, index, length, the name with its "!"
// marks, as the VAR command identifies a variable), and the tree of sorted
// lists a run builds and walks.
// Implemented in varlib/sorting_area.cpp and varlib/sort_run.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Key kinds: texts, texts with a to z as A to Z, numbers.
namespace sort_key {
inline constexpr int32_t text = 1;
inline constexpr int32_t text_without_case = 2;
inline constexpr int32_t number = 3;
}  // namespace sort_key

// Statuses: success, the key array does not exist, it is no ARRAY, the kind
// is not 1 to 3; the name entries' statuses pass through.
namespace sort_status {
inline constexpr int32_t done = 0;
inline constexpr int32_t no_array = 2;
inline constexpr int32_t not_array = 6;
inline constexpr int32_t bad_kind = 8;
}  // namespace sort_status

// The header holds one word for the count and six a key.
inline constexpr int32_t kMostSortKeys = 100;

// With the library initialisers, after the memory-area manager has started
// (and forgotten every area): the area and its empty header are made afresh
// for the first sort.
void initSortingArea();
// Forgets every key (and the column records kept for them).
void VARSIN();
// Appends a key. Column arrays asked for are made afresh as empty arrays
// and receive the key level's group numbers when the sort runs.
void addSortKey(std::span<const int32_t> key_array, int32_t kind, bool ascending, bool has_column_a,
                std::span<const int32_t> column_a, bool has_column_b, std::span<const int32_t> column_b, float step,
                int32_t& status);
// Sorts the indices of the key arrays by the keys and writes them, as
// decimal texts, into the target array from the descriptor's index on
// (index 1 for a whole variable). Equal entries keep their arrival order;
// with unique only the first of them is written.
void runSort(bool unique, bool skip_empty, bool skip_missing, std::span<const int32_t> target, int32_t& status);

// The keys there are now (for the tests and the listing).
int32_t sortKeyCount();

}  // namespace krv
