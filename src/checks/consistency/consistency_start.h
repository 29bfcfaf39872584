#pragma once
// The data-consistency checker's defaults, set at module start-up.
// Implemented in consistency_start.cpp.

namespace krv {

void DNINIT();

}  // namespace krv
