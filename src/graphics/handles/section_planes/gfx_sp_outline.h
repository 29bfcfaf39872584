#pragma once
// Where a section plane, or one strip of a stepped plane, cuts the limits
// box of the displayed model: four corners of a closed outline and the
// direction its ticks point to, the side the plane cuts away. A plane that
// does not cut the box, a box that is empty and a plane of no direction give
// no outline. The ticks stand along the outline's edges every 600, none
// within 500 of an edge's end.
// Implemented in gfx_sp_outline.cpp.
#include <array>
#include <utility>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"

namespace krv {

struct GFX_SP_Outline {
    std::array<D3_Point, 4> corners;
    D3_Vector tick;
};

// The plane through point with the normal.
bool gfx_sp_plane_outline(const D3_Vector& normal, const D3_Point& point, const D3_Limits& limits,
                          GFX_SP_Outline& outline);
// The band swept from p to q along the extrusion; the ticks are turned over
// when the plane cuts on its reversed side.
bool gfx_sp_step_outline(const D3_Vector& extrusion, const D3_Point& p, const D3_Point& q, const D3_Limits& limits,
                         bool standard, GFX_SP_Outline& outline);
// Each tick from its foot to its tip.
std::vector<std::pair<D3_Point, D3_Point>> gfx_sp_outline_ticks(const GFX_SP_Outline& outline);

}  // namespace krv
