#pragma once
// The small checks the walk and the component checks share: a text element
// that names the branch to check in its place.
// Implemented in pending.cpp until those checks are built.
#include <cstdint>

namespace krv {

// True when the current text element names a branch, which is then current
// with its type in type; otherwise the stack and type are as they were.
bool CHTEXT(int32_t& type);

}  // namespace krv
