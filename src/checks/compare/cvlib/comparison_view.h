#pragma once
// The comparison view.
// CVINIT is implemented in pending.cpp until this library is built: it does
// nothing.
#include <cstdint>

namespace krv {

// Makes the view area and the picture list.
void CVINIT();

}  // namespace krv
