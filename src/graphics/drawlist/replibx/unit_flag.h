#pragma once
// The unit flag of the drawing primitives: false means segment coordinates,
// and the caller's matrix becomes the identity.
#include "platform/pelvane/pelvane.h"

namespace krv {

inline void apply_unit_flag(bool unit, std::span<float, 16> matrix) {
    if (!unit) pelvane::GLUNIT(matrix);
}

}  // namespace krv
