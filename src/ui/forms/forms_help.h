#pragma once
// The on-line help of forms: help on a window (code 2, keyed by the
// gadget's widget name), the index (3), about (4), contents (5), help on
// help (6) and search (7).
// Implemented in pending.cpp: until the help entries are built, they do
// nothing.
#include <cstdint>

namespace krv {

inline constexpr int32_t kHelpOnWindow = 2;

void FMHHLP(int32_t gadget, int32_t code);

}  // namespace krv
