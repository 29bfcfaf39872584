#pragma once
// The consistency checker's run records as a fresh module holds them, for
// tests that record errors or write report lines.
#include "checks/consistency/error_list.h"

namespace krv::testing {

// No run open: report mode, nothing recorded.
inline void reset_error_list() { error_list() = DCERRL{}; }

// The walk at rest, margin 8.
inline void reset_check_state() { check_state() = DCSTAT{}; }

}  // namespace krv::testing
