// ---- Plot library ---------------------------------------------------------------
// The plot library is not built: it has no version to tell.
#include "graphics/kernel/graphics_kernel.h"
#include "system/text/fixed_text.h"

namespace krv {

void plot_library_version(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv
