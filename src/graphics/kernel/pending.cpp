// ---- Graphics kernel start --------------------------------------------------------
// The graphics kernel is not built: starting it keeps nothing, and the plot
// library has no version to tell.
#include "graphics/kernel/graphics_kernel.h"
#include "system/text/fixed_text.h"

namespace krv {

void GKINIT(std::string_view /*options*/, GraphicsErrorCallback /*callback*/) {}

void plot_library_version(std::span<char> text, int32_t& status) {
    put_padded(text, "");
    status = 0;
}

}  // namespace krv
