#pragma once
// The first-entry flag as a process starts with it: no start-up under way.
#include "database/project/muvo_mrb/first_entry.h"

namespace krv::testing {

inline void reset_first_entry_flag() { first_entry_flag() = FirstEntryFlag{}; }

}  // namespace krv::testing
