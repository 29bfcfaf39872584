#pragma once
// Fitting a window into a view's viewport, and a box into a window with an
// optional quarter turn.
// Implemented in view_fitting.cpp.
#include <cstdint>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// M takes the window into the viewport seen through the workstation
// transform T: the viewport brought back by T's inverse, the window fitted
// into it (stretch: a scale per axis; else one scale, the window centred),
// then T.
void GKWVMT(const KernelBox& window, const KernelBox& viewport, const KernelTransform& t, bool stretch,
            KernelTransform& m);

// The box scaled by scale x unit (1 when scale is 0) and placed at the
// window's low corner; when it sticks out, shrunk and centred in the window,
// turned a quarter when asked and the turn suits the shapes better. state:
// 1 inside, -1 shrunk, 0 outside. fitted_scale: the scale used over the
// unit factor.
void GKFITR(const KernelBox& box, float scale, float unit, const KernelBox& window, bool quarter_turn,
            KernelBox& placed, KernelTransform& transform, float& fitted_scale, int32_t& state);

}  // namespace krv
