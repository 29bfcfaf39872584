#pragma once
// The object layer's calls of the mark operations: setting a mark, moving
// back (undo) and forward (redo) between marks, folding marks together and
// comparing a system table between the last two marks. Each runs the call
// frame around its kernel function and answers 1 when no error is pending
// afterwards, 0 otherwise.
#include <cstdint>

namespace krv {

int32_t db_set_mark();
int32_t db_undo();
int32_t db_redo();

// Folds the work since the latest mark into the mark before it.
int32_t db_clear_mark();

// changed = 1 when a table root of the database (0: current) changed since the
// current mark.
int32_t db_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed);

// Starts comparing the index table (13387743) or the claim table (7618377) of
// the database (0: current) one mark back with the table now; any other table
// is refused with 568. The differences come through the table comparison's
// calls.
int32_t db_start_sys_table_mark_comp(int32_t dbno, int32_t table);

}  // namespace krv
