#pragma once
// The underlying surface of a group of facets in a structure that keeps
// surfaces: its kind, a point on it, the plane's normal or the cylinder's
// axis, and the user label its facets carry.
#include <cstdint>
#include <iosfwd>

#include "geometry/values/d3_point_vector.h"

class D3_Transform;

inline constexpr int32_t gm_surface_flat = 1;
inline constexpr int32_t gm_surface_cylindrical = 2;
inline constexpr int32_t gm_surface_unknown = 999;

struct GM_Surface {
    int32_t type = gm_surface_unknown;
    D3_Point point;
    D3_Vector direction;
    int32_t label = 0;

    // The point as a point, the direction by the rotation alone.
    void transform(const D3_Transform& t);
    // "GM_Surface\n[\n" with the type word, point, direction and label on
    // lines of their own, then "]" without a line end.
    void printOn(std::ostream& os) const;
};
