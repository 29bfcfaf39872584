#pragma once
// What the hidden-line output of a facet structure hands to its caller: the
// visible and kept hidden pieces of the structure's edges, and the regions
// of its front faces left once the faces in front are cut away.
#include <cstdint>
#include <functional>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

class D2_PolySet;

// The internal-fault line of a piece that finds no line callback.
inline constexpr int32_t gm_no_line_callback_line = 3976;

// A facet faces the viewer when its plane's normal has z above this.
inline constexpr double gm_facing_viewer_z = 0.0002;

// Whether what lies in the hiding box can hide some of what lies in box:
// the two meet in x and y (touching counts) and box is not wholly in front.
inline bool gm_may_be_hidden_by(const D3_Limits& box, const D3_Limits& hiding) {
    return hiding.maxX() >= box.minX() && hiding.minX() <= box.maxX() && hiding.maxY() >= box.minY() &&
           hiding.minY() <= box.maxY() && !(box.minZ() > hiding.maxZ());
}

// One piece of an edge in picture space: its two ends, the edge's label and
// type, and the piece's status (0 visible, 1 or 2 hidden and kept).
using GM_LineCallback = std::function<void(const D3_Point& start, const D3_Point& end, int32_t label,
                                           int32_t type, int32_t status)>;
// One front face: the real label of its facet, the facet's plane and what is
// left of its region in picture x and y.
using GM_FaceCallback = std::function<void(int32_t label, const D3_Plane& plane, const D2_PolySet& region)>;
