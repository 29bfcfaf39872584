#pragma once
// The pseudo-attribute routine table as a process starts with it: nothing
// registered, not yet cleared.
#include "database/changes/dbswilib/pseudo_routines.h"

namespace krv::testing {

inline void reset_pseudo_routine_table() { pseudo_routine_table() = PseudoRoutineTable{}; }

}  // namespace krv::testing
