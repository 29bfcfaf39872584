// The module's start of the graphics kernel.
#include "graphics/kernel/graphics_kernel.h"

#include <algorithm>

#include "graphics/kernel/interface/kernel_interface.h"
#include "graphics/kernel/interface/kernel_text_routines.h"

namespace krv {

// Passes the start on to GOPEN unchanged, and trims a format specification to its width for
// GADTXF.
void GKINIT(std::string_view options, GraphicsErrorCallback callback) { GOPEN(options, callback); }

// For a specification of six characters, width -1 passes none, 4 the first four and 9 all six.
bool GKDFFN(int32_t token, std::string_view specification, int32_t width) {
    const std::size_t used = width < 0 ? 0 : static_cast<std::size_t>(width);
    return GADTXF(token, specification.substr(0, std::min(used, specification.size())));
}

}  // namespace krv
