#pragma once
// Where the entries of a walked table page start, kept for pages searched
// more than once while their words stay as they are, so that a search of a
// page whose entries vary in size is a bisection instead of a walk along a
// chain of lengths, each step waiting for the last.
//
// The starts are kept by the page's words in memory (a frame's buffer), in a
// small table where a page takes the place of another; they are believed only
// for a page its frame vouches for (checked and in key order). An insert or
// a removal of one entry moves them with the entries; any other move of
// entries (a split, a removal from a node) forgets them, as does every new
// marking of the frame, which every page the frame takes gets. A page's
// first search after that walks it; its second keeps the starts.
#include <cstdint>
#include <span>

#include "database/kernel/tables/table_page.h"

namespace krv {

// The starts of the entries of the page (sorted, sound and locked by its
// searcher): the words of its entries in order. Empty when none are kept yet
// (the search walks); the starts are made here when the page was walked so
// before.
std::span<const uint16_t> db3_entry_starts(const Db3Page& page);

// The page's entries moved, or its frame took a page: its starts are
// forgotten.
void db3_forget_entry_starts(const int32_t* words);

// An entry of size words was put in at position, or the one there taken
// out, of a page (as it is now): kept starts follow the change.
void db3_entry_inserted(const Db3Page& page, int32_t position, int32_t size);
void db3_entry_removed(const Db3Page& page, int32_t position, int32_t size);

// db1_mark_page_checked for table pages: the marks, and with sorted the
// page's starts forgotten.
void db3_mark_page_checked(int32_t frame, DbPageBuffer words, bool sorted);

// All starts forgotten (at the table layer's start and end).
void db3_clear_entry_starts();

}  // namespace krv
