#pragma once
// The module mode by the current module's one-letter code: 2 for "P", 3 for
// "Q", 5 for "S", 4 for the escape code, 1 for every other module. Mode 3
// draws the full aids; modes 1, 2 and 5 tell the draw list's observers of
// its changes.
// Implemented in module_mode.cpp.
#include <cstdint>

namespace krv {

int32_t krv_module_mode();

}  // namespace krv
