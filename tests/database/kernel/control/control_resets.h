#pragma once
// The kernel's control record as a process starts with it, for fixtures:
// default settings, no statistics and no mark of the page layer's.
#include "database/kernel/control/control_record.h"

namespace krv::testing {

inline void reset_db5_control() { db5_control() = Db5Control{}; }

}  // namespace krv::testing
