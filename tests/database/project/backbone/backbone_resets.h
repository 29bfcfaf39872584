#pragma once
// The command date as a process starts with it: no date given.
#include "database/project/backbone/command_date.h"

namespace krv::testing {

inline void reset_command_date() { command_date() = CommandDateRecord{}; }

}  // namespace krv::testing
