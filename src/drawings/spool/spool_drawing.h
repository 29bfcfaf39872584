#pragma once
// What the module asks of the spool drawing's lists when the model changes
// under them.
// Implemented in krv_spool/spool_branch_refresh.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Rebuilds the graphics of the branches that the spools and fields below
// the element list, each once; with the flag set the current element goes
// with its members first.
void REPISO(std::span<const int32_t, 2> element, bool flag);

}  // namespace krv
