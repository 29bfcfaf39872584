#pragma once
// An in-memory count of the changes to what each open database shows: every
// page made writable, every root or attribute of a database set, every undo,
// redo, save, refresh and switch of its block raises it. Nothing is stored;
// memos of data derived from the databases keep the count they were made at
// and are stale once it has moved.
#include <cstdint>

namespace krv {

// dbno 0 or less stands for the current database.
void db_raise_change_count(int32_t dbno);
// The same raise for a table's root set, which a put of an element's words
// may make (its new place filed in the index, its claim).
void db_raise_root_change_count(int32_t dbno);
// Raised for every database at once, where what changed is not one's own.
void db_raise_every_change_count();
uint64_t db_change_count(int32_t dbno);

// The table count of a database moves with its change count at every raise
// but those made here: a page made writable, whose words only its writer
// changes, and a setting that no table page depends on. The table layer
// follows its own page changes, and keys what it keeps of a table's pages to
// this count.
void db_raise_change_count_only(int32_t dbno);
uint64_t db_table_count(int32_t dbno);
// Moves whenever any database's count moves.
uint64_t db_change_total();

// Moves whenever a database opens or closes, and with it the set of element
// definitions the open templates give; what is derived from the definitions
// alone (not from any element) follows it rather than the change counts.
void db_raise_openings();
uint64_t db_openings();
// Moves with every raise of every database at once (undo, redo, marks,
// getwork, refresh, extracts), where pages of any database, its definitions'
// among them, may be read again: what follows the openings drops with it too.
uint64_t db_every_change_raises();
// Moves with every raise but those of a page made writable or a table's
// root set: a put of an element's own words makes none besides those (a
// setting, a save, a refresh, a switch of a block or an undo does).
uint64_t db_whole_raises();

// While the kernel's trace or any trace flag is on, memos stand aside: the
// trace shows every step the work takes.
bool db_memos_hidden_by_trace();

}  // namespace krv
