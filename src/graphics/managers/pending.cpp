// ---- Graphics layer start-up -------------------------------------------------------
// No graphics manager is built: there is nothing to start.
#include "graphics/managers/graphics_start.h"

namespace krv {

void gfx_module_start() {}

}  // namespace krv
