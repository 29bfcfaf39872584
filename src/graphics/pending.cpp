// ---- Segment graphics ----------------------------------------------------------------
// The drawing primitives are not built: the arrow aid draws nothing yet.
#include "graphics/segment_graphics.h"

namespace krv {

void WDARRO(int32_t /*flag*/, std::span<const float, 16> /*matrix*/, float /*length*/, float /*head_fraction*/) {}

}  // namespace krv
