#pragma once
// The kernel interface's records as a process starts with them, for
// fixtures: no error, no saved error or call ring, and no callback.
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"

namespace krv::testing {

inline void reset_db_error_state() { db_error_state() = DbErrorState{}; }

inline void reset_db_callbacks() { db_callbacks() = DbCallbacks{}; }

}  // namespace krv::testing
