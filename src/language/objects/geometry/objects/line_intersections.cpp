// Where a LINE meets lines, planes, point vectors and arcs, and its drawing
// as a construction aid.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "graphics/drawlist/aids/construction_aids.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/line_methods.h"

namespace krv {
namespace {

// The first of the lines' nearest points: on this line.
bool meeting_point(const mth3Line& line, const mth3Line& other, D3_Point& out) {
    std::vector<D3_Point> points;
    if (!intersectLines3(line, other, points)) return false;
    // The argument order matters here: for lines that pass each other, swapping them would return
    // the point on the other one. geo_nearest_point_of_lines takes the midpoint instead.
    out = points.front();
    return true;
}


}  // namespace

int32_t geo_line_intersection_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mth3Line line;
    mth3Line other;
    if (!geo_line(frame.copy(0), line) || !geo_line(frame.copy(1), other)) return frame.fail(785);
    D3_Point point;
    // The error number tells the kinds of partner apart: 870 for a line, 873 for a plane and 877
    // for a point vector. An object that can't be read gives 785 in all three methods.
    if (!meeting_point(line, other, point)) return frame.fail(870);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_line_intersection_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mth3Line line;
    mthOrientedPlane plane;
    if (!geo_line(frame.copy(0), line) || !geo_plane(frame.copy(1), plane)) return frame.fail(785);
    D3_Point point;
    if (!intersectPlaneLine(plane.plane(), line, point)) return frame.fail(873);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

int32_t geo_line_intersection_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    mth3Line line;
    mth3Line other;
    // The point vector is read as a line too, so the same meeting_point serves both methods.
    if (!geo_line(frame.copy(0), line) || !geo_pointvector_line(frame.copy(1), other)) return frame.fail(785);
    D3_Point point;
    if (!meeting_point(line, other, point)) return frame.fail(877);
    geo_set_position(frame.result(), frame.world(), point);
    return frame.result();
}

// Solves the crossing in the arc's plane: both ends are converted to plane co-ordinates, crossed
// there and the points converted back. The points found therefore lie in that plane, even where
// the line itself is tilted against it.
std::vector<D3_Point> geo_arc_crossings(const mthOrientedPlane& plane, const mth2Arc& arc, const D3_Point& a,
                                        const D3_Point& b, bool onto_circle) {
    const D2_Point from = plane.to2D(a);
    const D2_Point to = plane.to2D(b);
    std::vector<D2_Point> found;
    std::vector<D3_Point> points;
    // A line square to the plane shrinks to a single point there and has no direction to cross
    // with. The answer is then one point, the arc's point at the angle of that spot, whatever
    // onto_circle says.
    if (from.distance(to) <= 1e-6) {
        points.push_back(plane.to3D(arc.pointAt(arc.angleOf(from))));
        return points;
    }
    // The flattened line goes in as an mth2Arc between its two ends, so the arc's own intersection
    // routine can do the work.
    mth2Arc(from, to, 0.0).intersections(arc, found);
    // With onto_circle each crossing is evaluated again from its angle on the arc, which takes out
    // small deviations from the curve; otherwise the crossing is kept as found.
    for (const D2_Point& p : found) points.push_back(plane.to3D(onto_circle ? arc.pointAt(arc.angleOf(p)) : p));
    return points;
}

int32_t geo_line_intersections_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARRAY");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!geo_line_ends(frame.copy(0), s, e) || !geo_arc(frame.copy(1), plane, arc)) return frame.fail(785);
    // No crossing is not an error: the list is handed on as it is, even when empty.
    geo_set_position_array(frame.result(), frame.world(), geo_arc_crossings(plane, arc, s, e, true));
    return frame.result();
}

int32_t geo_line_draw(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // The three drawing attributes are taken from the tokens themselves, while the line is read
    // from the frame's copy.
    const int32_t number = geo_whole_number(tokens, 1);
    const int32_t style = geo_whole_number(tokens, 2);
    const int32_t colour = geo_whole_number(tokens, 3);
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    if (!geo_line_ends(frame.copy(0), s, e)) return frame.fail(785);
    // The aids are drawn in millimetres.
    const double factor = geo_millimetre_factor();
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    // Only the float copies for drawing are scaled. The ends s and e stay in their own unit,
    // because the result below is built from them; scaling them in place would change the returned
    // line.
    geo_point_to_floats((s.asVector() * factor).asPoint(), start.data());
    geo_point_to_floats((e.asVector() * factor).asPoint(), end.data());
    ALINDR(start, end, number, style, colour);
    // The method hands back the line it has drawn, built from the unscaled doubles and so without
    // the rounding to float.
    geo_set_line(frame.result(), frame.world(), s, e);
    return frame.result();
}

}  // namespace krv
