#pragma once
// The on-line help of forms: help on a window (request 2, keyed by the
// gadget's widget name), the index (3), about (4, which may run the
// application's version handler), contents (5), help on help (6) and search
// (7); request 1 and any other do nothing.
// Implemented in fmhelp/help_requests.cpp.
#include <cstdint>

namespace krv {

inline constexpr int32_t kHelpOnWindow = 2;
inline constexpr int32_t kHelpAbout = 4;

void FMHHLP(int32_t element, int32_t request);

}  // namespace krv
