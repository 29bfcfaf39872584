// The primitives the drawings are made of, each keyed (0, id) in the
// current segment.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// An arrow's shaft uses this id whatever id the caller gives; that one goes to the head.
constexpr int32_t kShaftId = 100;
constexpr std::size_t kPolylineRoom = 10;
constexpr double kArrowRadiusFactor = 0.3;
constexpr int32_t kTextMode = 2;
constexpr int32_t kTextFrame = 1;
constexpr int32_t kTextSize = 50;

GFX_SegmentName key(int32_t id) { return {0, id}; }

GFX_Matrix identity() {
    GFX_Matrix m{};
    pelvane::VRG_identity_matrix(m);
    return m;
}

GFX_Matrix floats_of(const D3_Transform& transform) {
    GFX_Matrix m{};
    gfx_transform_to_floats(transform, m);
    return m;
}

GFX_Matrix translation(const D3_Point& p) { return floats_of(D3_Transform(D3_Matrix(1.0), D3_Vector(p.x(), p.y(), p.z()))); }

// The frame that carries the z axis at the world origin onto the point and
// direction; without a direction only the shift.
GFX_Matrix z_onto(const D3_Point& point, const D3_Vector& direction) {
    // Cones and cylinders are passed as sizes only, so this matrix alone both places and turns
    // them.
    D3_Transform frame;
    if (!frame.setMapping(D3_Point(), point, D3_Vector(0.0, 0.0, 1.0), direction)) {
        frame = D3_Transform(D3_Matrix(1.0), D3_Vector(point.x(), point.y(), point.z()));
    }
    return floats_of(frame);
}

// The single integer beside the data means different things by kind: the number of points for a
// polyline, the type for a marker, and 0 for the rest.
void define(int32_t kind, int32_t id, std::span<const float> data, const GFX_Matrix& matrix, int32_t count = 0) {
    const std::array<int32_t, 1> aux{count};
    pelvane::VRG_define_primitive(kind, key(id), aux, data, matrix);
}

std::array<float, 3> floats3(const D3_Point& p) {
    return {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())};
}

}  // namespace

// The end points are already in the segment's coordinates, hence the identity matrix.
void gfx_define_line(const D3_Point& a, const D3_Point& b, int32_t id) {
    const std::array<float, 3> fa = floats3(a);
    const std::array<float, 3> fb = floats3(b);
    const std::array<float, 6> data{fa[0], fa[1], fa[2], fb[0], fb[1], fb[2]};
    define(primitive_kind::LINE, id, data, identity());
}

void gfx_define_polyline(const std::vector<D3_Point>& points, int32_t id) {
    // The data holds ten points: the count passed never exceeds what is
    // passed.
    const std::size_t count = std::min(points.size(), kPolylineRoom);
    std::vector<float> forward;
    // Sized in advance because it is filled from the back, while forward grows by appending.
    std::vector<float> reverse(3 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<float, 3> f = floats3(points[i]);
        forward.insert(forward.end(), f.begin(), f.end());
        // With three points, point 0 goes to floats 6 to 8 and point 2 to floats 0 to 2.
        std::copy(f.begin(), f.end(), reverse.begin() + static_cast<std::ptrdiff_t>(3 * (count - 1 - i)));
    }
    const GFX_Matrix m = identity();
    define(primitive_kind::POLYLINE, id, forward, m, static_cast<int32_t>(count));
    // The same points are defined once in each direction under the same id, so one polyline makes
    // two primitives.
    define(primitive_kind::POLYLINE, id, reverse, m, static_cast<int32_t>(count));
}

// Defining does not replace an earlier marker by itself; a caller that redraws one deletes the old
// one first, as draw_marker does.
void gfx_define_marker(int32_t type, const D3_Point& point, int32_t id) {
    define(primitive_kind::MARKER, id, floats3(point), identity(), type);
}

// The point is given in the frame set up by origin and direction, where the direction is z. With
// origin (10, 0, 0) and direction (1, 0, 0), the point (0, 0, 5) appears at (15, 0, 0).
void gfx_define_marker_at(const D3_Point& origin, const D3_Vector& direction, int32_t type, const D3_Point& point,
                          int32_t id) {
    define(primitive_kind::MARKER, id, floats3(point), z_onto(origin, direction), type);
}

// Any two opposite corners will do, in either order, and the sides follow the segment's axes.
// Corners (4, 0, 0) and (0, 2, 6) give edges 4, 2 and 6 about the centre (2, 1, 3).
void gfx_define_box(const D3_Point& a, const D3_Point& b, int32_t id) {
    const std::array<float, 3> edges{static_cast<float>(std::abs(b.x() - a.x())),
                                     static_cast<float>(std::abs(b.y() - a.y())),
                                     static_cast<float>(std::abs(b.z() - a.z()))};
    define(primitive_kind::BOX, id, edges, translation(midpoint(a, b)));
}

void gfx_define_sphere(const D3_Point& centre, double radius, int32_t id) {
    const std::array<float, 1> data{static_cast<float>(radius)};
    define(primitive_kind::SPHERE, id, data, translation(centre));
}

// gfx_define_arrow passes the radius as first and the height as second.
void gfx_define_cone(const D3_Point& point, const D3_Vector& direction, double first, double second, int32_t id) {
    const std::array<float, 2> data{static_cast<float>(first), static_cast<float>(second)};
    define(primitive_kind::CONE, id, data, z_onto(point, direction));
}

void gfx_define_cylinder(const D3_Point& point, const D3_Vector& direction, double first, double second,
                         int32_t id) {
    const std::array<float, 2> data{static_cast<float>(first), static_cast<float>(second)};
    define(primitive_kind::CYLINDER, id, data, z_onto(point, direction));
}

// The frame has its origin at the centre and its first axis towards p1, where the arc starts. p3
// only fixes the plane and p2 only the sweep, so an arc whose p1 and p2 lie opposite each other
// can still be given a plane.
void gfx_define_arc_prim(const D3_Point& p1, const D3_Point& p2, const D3_Point& p3, const D3_Point& centre,
                         double radius, int32_t id) {
    const D3_Vector to_p1(centre, p1);
    const D3_Vector to_p2(centre, p2);
    D3_Transform frame;
    if (!frame.setFromOriginAndAxes(centre, to_p1, D3_Vector(centre, p3))) {
        // When the points fix no plane, the arc keeps its centre but lies along the segment's own
        // axes.
        frame = D3_Transform(D3_Matrix(1.0), D3_Vector(centre.x(), centre.y(), centre.z()));
    }
    const std::array<float, 2> data{static_cast<float>(radius), static_cast<float>(to_p1.angle(to_p2))};
    define(primitive_kind::ARC, id, data, floats_of(frame));
}

// p2 fixes both sweep and plane, so it should not lie on the line through p1 and the centre; use
// gfx_define_arc_prim for a half circle.
void gfx_define_arc(const D3_Point& p1, const D3_Point& p2, const D3_Point& centre, double radius, int32_t id) {
    gfx_define_arc_prim(p1, p2, p2, centre, radius, id);
}

// The arc is centred on the segment's origin and starts on its x axis; the segment's matrix has to
// put it in place.
void gfx_define_arc_local(double sweep, double radius, int32_t id) {
    const std::array<float, 2> data{static_cast<float>(radius), static_cast<float>(sweep)};
    define(primitive_kind::ARC, id, data, identity());
}

void gfx_define_arrow(int32_t type, const D3_Point& from, const D3_Point& to, int32_t id, double scale) {
    const D3_Vector v(from, to);
    const double h = v.length() * scale;
    const double r = kArrowRadiusFactor * h;
    const D3_Vector u = v.unit();
    gfx_define_line(from, to, kShaftId);
    if (type == 3) {
        gfx_define_cone(to + u * (h / 2.0), u, r, h, id);
    } else if (type == 6) {
        gfx_define_sphere(to + u * r, r, id);
    }
}

// Only types 3 (X) and 4 (O) do anything. The result is a mark on the segment, not a primitive, so
// it has no key, the id is unused, and it goes with VRG_unmark_segment.
void gfx_mark_point(int32_t type, const D3_Point& point, int32_t /*id*/) {
    if (type != 3 && type != 4) return;
    pelvane::VRG_mark_segment(floats3(point), type == 3 ? "X" : "O");
}

void gfx_segment_text(std::string_view text, const D3_Point& point, int32_t id) {
    gfx_segment_text_coloured(text, point, kGfxWhite, kGfxBlue, id);
}

void gfx_segment_text_coloured(std::string_view text, const D3_Point& point, int32_t text_colour,
                               int32_t back_colour, int32_t id) {
    // The record's position alone places the text, as its matrix is the identity.
    pelvane::TextRecord record;
    record.position = floats3(point);
    record.matrix = identity();
    record.key = key(id);
    pelvane::VRG_segment_text(text, record, kTextMode, text_colour, kTextFrame, back_colour, kTextSize, text_colour,
                              1.0F);
}

}  // namespace krv
