// Services of the 3D views not built yet, doing the least their callers need.
#include "graphics/drawlist/view_axis.h"

namespace krv {

// Until the views keep their axis, they look along Z.
std::array<int32_t, 3> view_axis_words() { return {0, 0, 1}; }

}  // namespace krv
