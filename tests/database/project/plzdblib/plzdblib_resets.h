#pragma once
// The multi-location record as a process starts with it: whether the project
// has several locations not yet decided, no current location.
#include "database/project/plzdblib/multi_location.h"

namespace krv::testing {

inline void reset_multi_location() { multi_location() = MultiLocationRecord{}; }

}  // namespace krv::testing
