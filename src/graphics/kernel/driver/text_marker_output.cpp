// Text and markers of the primitive output.
#include <span>

#include "graphics/kernel/driver/canvas_driver.h"

namespace krv {

void draw_text(std::span<const int32_t> /*ints*/, std::span<const float> /*reals*/) {}
void draw_markers(std::span<const int32_t> /*ints*/) {}

}  // namespace krv
