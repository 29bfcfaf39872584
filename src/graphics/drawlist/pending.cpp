// ---- View axis words ---------------------------------------------------------------------
// The clip-box query is their only reader and no command or view sets them,
// so they stay at their start: X 0, Y 0, Z 1.
#include "graphics/drawlist/view_axis.h"

namespace krv {

std::array<int32_t, 3> view_axis_words() { return {0, 0, 1}; }

}  // namespace krv
