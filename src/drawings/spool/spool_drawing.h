#pragma once
// What the module asks of the spool drawing's lists when the model changes
// under them.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Refreshes the spool drawing's branch list after the element left it.
void REPISO(std::span<const int32_t, 2> element, bool flag);

}  // namespace krv
