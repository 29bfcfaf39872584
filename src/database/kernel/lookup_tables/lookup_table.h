#pragma once
// The process's one paged lookup table: keys of two words mapped to values of
// two words, for mappings too large to keep in memory at once (old references
// to new ones while elements are copied, the maps of the isometric extraction
// and the schematic comparison). A B-tree of fixed-size pages held in a
// bounded set of frames; pages that do not fit are swapped to a file of the
// file layer, read and written by record number (record length = page size).
// Every routine but the reports answers a status in its last argument: 0, or
// one of the codes below. Each client empties the table with DTINIT first.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kDtInternalFailure = 1001;  // path too deep, a split or a check failed
inline constexpr int32_t kDtSwapFailure = 1002;      // the swap file could not be read or written
inline constexpr int32_t kDtFileFailure = 1003;      // the save or load file could not be read or written
inline constexpr int32_t kDtSameValue = 1004;        // put of a present key with the same value
inline constexpr int32_t kDtNotFound = 1005;         // get of an absent key (or no table)
inline constexpr int32_t kDtEndOfTable = 1006;       // next past the last entry (or no table)
inline constexpr int32_t kDtPageTooLarge = 1007;     // load of a table of larger pages
inline constexpr int32_t kDtNoMemory = 1008;
inline constexpr int32_t kDtNoFreeFrame = 1009;  // four turns of the clock freed no frame
inline constexpr int32_t kDtReplaced = 1010;     // put replaced the value of a present key

// The smallest page that holds two entries: below it a full page cannot be
// split into two non-empty halves.
inline constexpr int32_t kDtSmallestPage = 12;

// Starts the table: page size in words, number of frames, the token of the
// swap file (a DB file of page-size records, open for modifying). A started
// table is finished first. The table starts with an empty root.
void DTSTRT(int32_t page_size, int32_t frames, int32_t swap_token, int32_t& status);
// Empties the table; the first put makes its root again.
void DTINIT(int32_t& status);
// Inserts the key with its value, or replaces the value of a present key
// (status 1010; 1004 when the value was the same).
void DTPUT(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value, int32_t& status);
void DTGET(std::span<const int32_t, 2> key, std::span<int32_t, 2> value, int32_t& status);
// The entry after the last one given out, in key order: the key (0, 0) starts
// a walk from the lowest key, any other key continues it. The key found comes
// back in key.
void DTNEXT(std::span<int32_t, 2> key, std::span<int32_t, 2> value, int32_t& status);
// The whole table to a file of sequential words (an SB file open for writing),
// and back from one (open for reading), replacing the table.
void DTSAVE(int32_t file_token, int32_t& status);
void DTLOAD(int32_t file_token, int32_t& status);
// Checks the table's header fields and its pages from the root down.
void DTCHCK(int32_t& status);
// Prints a page, or for -1 the lookup table and the frames: -1 when it printed,
// 0 when the page was not found.
int32_t DTDUMP(int32_t page);
// Prints the page statistics; nothing when the table has no root.
void DTSTAT();
// The number of pages made since the table was last emptied.
int32_t DTNPGS();
// Frees everything; the table is not started afterwards.
void DTFINI();

}  // namespace krv
