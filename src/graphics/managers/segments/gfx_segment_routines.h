#pragma once
// The routines every drawing part of the 3D graphics layer puts its
// primitives into the segment library with, moves between segments with,
// and converts the geometry values to the library's float arrays with. They
// act on the library's current segment and open or close none themselves
// unless said so. Every primitive gets the key (0, id).
// Implemented in gfx_segment_navigation.cpp, gfx_segment_primitives.cpp,
// gfx_segment_geometry.cpp and gfx_segment_non_graphical.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

namespace krv {

using GFX_SegmentName = std::array<int32_t, 2>;
using GFX_Matrix = std::array<float, 16>;

// Colour words used by the drawings: the flag byte 0x80 above red, green
// and blue.
inline constexpr int32_t kGfxWhite = static_cast<int32_t>(0x80ffffffU);
inline constexpr int32_t kGfxBlue = static_cast<int32_t>(0x800000ffU);
inline constexpr int32_t kGfxRed = static_cast<int32_t>(0x80ff0000U);

// Navigation codes of the segment library.
namespace segment_navigation {
enum : int32_t { FIRST_CHILD = 300, NEXT_SIBLING = 301, OWNER = 302, CURRENT = 303 };
}

// Primitive kinds.
namespace primitive_kind {
enum : int32_t {
    ANY = 0, BOX = 1, CYLINDER = 2, CONE = 3, SPHERE = 6, NON_GRAPHICAL = 10, LINE = 11, POLYLINE = 12,
    PLINE = 19, ARC = 20, MARKER = 21,
};
}

// ---- Navigation and matrices ----
void gfx_goto_segment(const GFX_SegmentName& name);
// The current segment's matrix: float 4i+j is rotation (row j, column i),
// floats 12 to 14 the shift.
void gfx_get_matrix(D3_Transform& transform);
void gfx_transform_to_floats(const D3_Transform& transform, GFX_Matrix& floats);
void gfx_floats_to_transform(const GFX_Matrix& floats, D3_Transform& transform);
void gfx_set_matrix(const D3_Transform& transform);
// Deletes every primitive and mark of the current segment and of all its
// descendants; ends on the segment it started from; false when it had no
// child.
bool gfx_clear_segment_tree();
// The name of the child before the current segment in its owner (the first
// child's own name for the first); nothing is written when not found.
void gfx_previous_sibling(const GFX_SegmentName& name, GFX_SegmentName& previous);
// The segment made current and its tag (attribute 10) read: 0 or more for
// model segments, negative for handles, aids, planes and the select cube.
int32_t gfx_segment_tag(const GFX_SegmentName& name);
void gfx_set_colour(int32_t colour);
int32_t gfx_get_colour();
// Hides and shows the segment three times, a tenth of a second apart.
void gfx_blink_segment(const GFX_SegmentName& name);
void gfx_flash_primitive(const GFX_SegmentName& name, const GFX_SegmentName& key);
void gfx_unflash_primitive(const GFX_SegmentName& name, const GFX_SegmentName& key);

// ---- Primitives ----
void gfx_define_line(const D3_Point& a, const D3_Point& b, int32_t id);
// At most the first 10 points; the polyline is defined once forward and
// once with its points reversed.
void gfx_define_polyline(const std::vector<D3_Point>& points, int32_t id);
void gfx_define_marker(int32_t type, const D3_Point& point, int32_t id);
void gfx_define_marker_at(const D3_Point& origin, const D3_Vector& direction, int32_t type, const D3_Point& point,
                          int32_t id);
void gfx_define_box(const D3_Point& a, const D3_Point& b, int32_t id);
void gfx_define_sphere(const D3_Point& centre, double radius, int32_t id);
void gfx_define_cone(const D3_Point& point, const D3_Vector& direction, double first, double second, int32_t id);
void gfx_define_cylinder(const D3_Point& point, const D3_Vector& direction, double first, double second, int32_t id);
void gfx_define_arc_prim(const D3_Point& p1, const D3_Point& p2, const D3_Point& p3, const D3_Point& centre,
                         double radius, int32_t id);
void gfx_define_arc(const D3_Point& p1, const D3_Point& p2, const D3_Point& centre, double radius, int32_t id);
void gfx_define_arc_local(double sweep, double radius, int32_t id);
// Type 3 a cone head, type 6 a ball, others the shaft alone; the shaft has
// id 100 whatever the id given.
void gfx_define_arrow(int32_t type, const D3_Point& from, const D3_Point& to, int32_t id, double scale);
// Type 3 marks "X", type 4 "O"; other types nothing.
void gfx_mark_point(int32_t type, const D3_Point& point, int32_t id);
void gfx_segment_text(std::string_view text, const D3_Point& point, int32_t id);
void gfx_segment_text_coloured(std::string_view text, const D3_Point& point, int32_t text_colour,
                               int32_t back_colour, int32_t id);

// ---- Geometry ----
D3_Vector gfx_bisector(const D3_Vector& p, const D3_Vector& q, double length);
D3_Transform gfx_axis_rotation(const D3_Vector& axis, double sine, double cosine);
// The current view's axes: a, b and c as its rotation's rows 1, 2 (x and y
// negated) and 0.
void gfx_view_axes(D3_Vector& a, D3_Vector& b, D3_Vector& c);
D3_Point gfx_view_offset_point(const D3_Point& point, double distance);
D3_Point gfx_text_offset_point(const D3_Point& point, double distance);

// ---- Non-graphical segments ----
// The library counts a segment's primitives from 0 in each segment, so each
// segment of a tree is read from its own first primitive.
bool gfx_segment_prims_non_graphical();
bool gfx_segment_tree_non_graphical();
bool gfx_element_is_non_graphical(const GFX_SegmentName& name);

}  // namespace krv
