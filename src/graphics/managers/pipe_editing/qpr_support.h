#pragma once
// The direction tests every routing operation makes, within 1e-6 radians.
#include "geometry/values/d3_point_vector.h"
#include "model/elements/wrappers/muvo_pipe_element.h"

namespace krv {

inline constexpr double kRoutingAngleTolerance = 1e-6;

inline bool is_parallel(const D3_Vector& a, const D3_Vector& b) { return a.isParallel(b, kRoutingAngleTolerance); }
inline bool is_opposed(const D3_Vector& a, const D3_Vector& b) { return a.isAntiParallel(b, kRoutingAngleTolerance); }
// Arrives and leaves along one line.
inline bool is_straight(const MUVO_PipeElement& element) { return is_opposed(element.getADIR(), element.getLDIR()); }

}  // namespace krv
