#pragma once
// Profiles of loop, section-profile and catalogue-section elements: corner
// rounding, the base and top profiles, and the modelling-library profile
// items made from them.
// Implemented in corner_rounding.cpp, loop_profiles.cpp, section_profiles.cpp
// and profile_items.cpp.
#include <cstdint>

#include "geometry/values/d2_point_vector.h"
#include "geometry/values/d2_profile.h"

namespace krv {

struct OVX_RoundedCorner {
    D2_Point t1;
    D2_Point t2;
    double bulge = 0.0;
};
// The fillet of radius r at b between a and c: its tangent points and the
// bulge of its arc; a negative radius notches the corner about b. The corner
// stays sharp (t1 = t2 = b, bulge 0) for a radius within 1e-6 of 0, a
// neighbour on b or a path turning back on itself.
OVX_RoundedCorner ovx_round_corner(const D2_Point& a, const D2_Point& b, const D2_Point& c, double r);

// The profile of the current loop (or loop owner or section profile),
// anticlockwise: which 0 the base, 1 the top; axis: turn catalogue vertices
// by the section's axis. No spans on failure. top_differs: the top profile
// asked for differs from the base.
D2_Profile DB_Create_D2_Profile(int which, bool axis, bool& top_differs);
// The base and the top (no spans unless it differs). Always 0.
int32_t DB_Create_D2_Profiles(D2_Profile& base, D2_Profile& top, bool axis);
// The base and top profiles of a rectangular and of an annular catalogue
// section and the section's place; the catalogue's error code, 0 on success.
int32_t DB_Create_D2_Profile_SREC(D2_Profile& base, D2_Profile& top, double& px, double& py, double& pxlen,
                                  double& pylen);
int32_t DB_Create_D2_Profile_SANN(D2_Profile& base, D2_Profile& top, double& px, double& py);

// The shapes of the two sections: the rectangle (0, 0) to (width, height),
// and the sector between the two radii from angle 0 to angle (radians), its
// points turned by the angle whose sine and cosine are given.
D2_Profile ovx_rectangle_profile(double width, double height);
D2_Profile ovx_sector_profile(double outer, double inner, double angle, double sine, double cosine);

// The profile item of the current element's base profile; 0 when it has
// fewer than 2 spans or does not validate as closed (or out and back).
int32_t ovx_profile_item();
// The base and top items (top 0 when there is no top): 1 when the base has
// fewer than 2 spans, else 0.
int32_t ovx_base_and_top_items(int32_t& base, int32_t& top);

}  // namespace krv
