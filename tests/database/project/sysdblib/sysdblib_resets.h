#pragma once
// The session values as a process starts with them, for fixtures that log in
// or read who is logged in: no user, slot or module, writable, not batch.
#include "database/project/sysdblib/session_values.h"
#include "tests/database/project/sysdblib/sysdblib_resets.h"

namespace krv::testing {

inline void reset_session_values() { session_values() = SessionValues{}; }

}  // namespace krv::testing
