#pragma once
// The object layer's calls of the database layer's mark operations. Each runs
// the call frame around its kernel function and answers 1 when no error is
// pending afterwards, 0 otherwise.
#include <cstdint>

namespace krv {

// Folds the work since the latest mark into the mark before it.
int32_t db_clear_mark();

// changed = 1 when a table root of the database (0: current) changed since the
// current mark.
int32_t db_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed);

}  // namespace krv
