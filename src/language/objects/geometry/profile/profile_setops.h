#pragma once
// What the set operations and the split share of the front end.
// Implemented in profile_setops.cpp.
#include <cstdint>

namespace krv {

// For a failure code of the front end: (2, 829) with the front end's text,
// the session reset for the next operation; true. False for 0.
bool profile_report_set_failure(int32_t code);

}  // namespace krv
