// ---- The comparison view's layer listing -------------------------------------------
// Until the view reads a layer's visibility back from the kernel, no picture
// lists a layer.
#include "checks/compare/cvlib/comparison_view.h"

namespace krv {

std::vector<PictureLayer> picture_layers(int32_t /*picture*/) { return {}; }

}  // namespace krv
