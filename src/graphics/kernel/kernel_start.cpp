// The module's start of the graphics kernel.
#include "graphics/kernel/graphics_kernel.h"
#include "graphics/kernel/interface/kernel_interface.h"

namespace krv {

void GKINIT(std::string_view options, GraphicsErrorCallback callback) { GOPEN(options, callback); }

}  // namespace krv
