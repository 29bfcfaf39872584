#pragma once
// What the project bridges share.
// Implemented in project_bridges.cpp.
#include <cstdint>

namespace krv::bridges {

// The flag of a member: 0 when it was done, else 1 once the project's message
// is on the error output.
void project_flag(bool done, int32_t& flag);

}  // namespace krv::bridges
