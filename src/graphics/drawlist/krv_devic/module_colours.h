#pragma once
// The module's start on the device: the main window handed to the
// comparison views, and the module's own entries 184 to 201 of the colour
// table, by name (196 to 199 are left as they are).
// Implemented in module_colours.cpp.
#include <cstdint>

namespace krv {

void GVPRNS(int32_t widget);
void DECLMD();

}  // namespace krv
