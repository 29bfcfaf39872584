// The methods of LINE that measure it, test positions against it and make
// new lines from it. Each but the constructor runs in the method frame, on
// copies in world co-ordinates.
#include <cmath>
#include <vector>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"
#include "language/objects/geometry/objects/line_methods.h"

namespace krv {
namespace {

// This line's ends, refused (quietly) when they coincide.
bool ends(const GeoMethodFrame& frame, D3_Point& s, D3_Point& e) { return geo_line_ends(frame.copy(0), s, e); }

// A method of the line and one POSITION argument with a result of the type.
template <typename Compute>
int32_t with_position(std::span<const int32_t> tokens, int32_t count, std::string_view type, Compute compute) {
    // The tokens hold the object first, so copy(0) is the line and copy(1) the position. The type
    // names what the result variable is to hold, and the compute function has to write a value of
    // that type.
    const GeoMethodFrame frame(tokens, count, type);
    // A frame that did not unpack has no copies to read, so its result goes back as it stands and
    // compute is not called.
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    D3_Point p;
    // The tests run left to right: the argument is read only once the line has two distinct ends.
    // Past this line s, e and p are all filled, which is why the compute functions do not test
    // them again.
    if (!ends(frame, s, e) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    // compute answers nothing. One that finds no solution simply writes nothing, and the result
    // then goes back unset with no error raised here.
    compute(frame, s, e, p);
    return frame.result();
}

// The same with one REAL argument.
template <typename Compute>
int32_t with_real(std::span<const int32_t> tokens, int32_t count, std::string_view type, Compute compute) {
    const GeoMethodFrame frame(tokens, count, type);
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    double value = 0.0;
    // The number is checked only for being a readable REAL. Its sign and range are not tested, so
    // zero and negative values reach compute as they are.
    if (!ends(frame, s, e) || !geo_real(frame.copy(1), value)) return frame.fail(785);
    compute(frame, s, e, value);
    return frame.result();
}

// The same with one PLANE argument.
template <typename Compute>
int32_t with_plane(std::span<const int32_t> tokens, int32_t count, std::string_view type, Compute compute) {
    const GeoMethodFrame frame(tokens, count, type);
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    mthOrientedPlane plane;
    // An unreadable plane gives the same 785 as a line with coincident ends. Whether line and
    // plane meet is a later question, left to compute.
    if (!ends(frame, s, e) || !geo_plane(frame.copy(1), plane)) return frame.fail(785);
    compute(frame, s, e, plane);
    return frame.result();
}

// Takes points in world co-ordinates, as the frame's copies are, and passes the frame's world to
// the writer along with them. The ends are written as given, with no test that they differ.
void set_line(const GeoMethodFrame& frame, const D3_Point& s, const D3_Point& e) {
    geo_set_line(frame.result(), frame.world(), s, e);
}

// For the algorithms that answer a whole mth3Line instead of one moved end; the overload is chosen
// by the argument's type.
void set_line(const GeoMethodFrame& frame, const mth3Line& line) {
    geo_set_line_from(frame.result(), frame.world(), line);
}

// OVERLAP and UNION: the segment the function makes, unset when it fails.
int32_t two_segments(std::span<const int32_t> tokens, int32_t count,
                     bool (*combine)(const D3_Point&, const D3_Point&, const D3_Point&, const D3_Point&, mth3Line&)) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s1;
    D3_Point e1;
    D3_Point s2;
    D3_Point e2;
    // Both lines pass the same test, since ends is geo_line_ends on copy(0). A line with
    // coincident ends is refused with 785 on either side, so combine is given two real segments.
    if (!ends(frame, s1, e1) || !geo_line_ends(frame.copy(1), s2, e2)) return frame.fail(785);
    mth3Line out;
    // A false answer means that the two lines give no common segment. That is no error: out is
    // ignored and the result stays unset, while an unreadable argument raises 785 above.
    if (combine(s1, e1, s2, e2, out)) set_line(frame, out);
    return frame.result();
}

}  // namespace

// Works on the caller's tokens directly, without a method frame: tokens[0] is the new line,
// tokens[1] its start and tokens[2] its end. The points read into s and e serve only as a check.
// They are not compared, so a line with coincident ends can be built; its length can be asked, but
// the methods that go through ends answer it with 785.
int32_t geo_line_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    D3_Point s;
    D3_Point e;
    // The size test has to come first, because indexing a span past its end is undefined
    // behaviour.
    if (tokens.size() < 3 || !geo_position(tokens[1], s) || !geo_position(tokens[2], e)) {
        geo_raise_error(2, 785, true);
        return 0;
    }
    // Both positions have been read by now, so a bad second argument cannot leave the line with
    // only its start assigned. The tokens themselves are assigned, not the points read from them.
    zek_assign(zek_member(tokens[0], "STARTPOSITION"), tokens[1]);
    zek_assign(zek_member(tokens[0], "ENDPOSITION"), tokens[2]);
    return 0;
}

int32_t geo_line_direction_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "DIRECTION");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    // Coincident ends are refused here, so the direction is worked out only between two distinct
    // points.
    if (!ends(frame, s, e)) return frame.fail(785);
    geo_set_direction(frame.result(), frame.world(), geo_line_direction(s, e));
    return frame.result();
}

int32_t geo_line_redirect_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    D3_Vector d;
    if (!ends(frame, s, e) || !geo_direction(frame.copy(1), d)) return frame.fail(785);
    // The start stays where it is; only the end is computed anew from the old ends and the
    // direction.
    set_line(frame, s, geo_line_redirect(s, e, d));
    return frame.result();
}

// Reads the two members itself instead of calling ends, which would refuse coincident ends. A line
// from (1,2,3) to (1,2,3) thus has length 0 here, while asking for its direction fails with 785.
int32_t geo_line_length_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    // Coincident ends have a length too: 0.
    if (!geo_position(zek_member(frame.copy(0), "STARTPOSITION"), s) ||
        !geo_position(zek_member(frame.copy(0), "ENDPOSITION"), e)) {
        // Reached only when one of the two members cannot be read as a position.
        return frame.fail(785);
    }
    geo_set_real(frame.result(), geo_line_length(s, e));
    return frame.result();
}

int32_t geo_line_distance_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "REAL", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        geo_set_real(f.result(), geo_line_point_distance(s, e, p));
    });
}

int32_t geo_line_distance_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "REAL");
    if (!frame.unpacked()) return frame.result();
    D3_Point s1;
    D3_Point e1;
    D3_Point s2;
    D3_Point e2;
    // Needs two distinct ends on both lines, so a line shrunk to a point cannot stand in for a
    // position; the method that takes a POSITION serves that case.
    if (!ends(frame, s1, e1) || !geo_line_ends(frame.copy(1), s2, e2)) return frame.fail(785);
    geo_set_real(frame.result(), geo_line_line_distance(s1, e1, s2, e2));
    return frame.result();
}

int32_t geo_line_near(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "POSITION", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        geo_set_position(f.result(), f.world(), geo_line_nearest_point(s, e, p));
    });
}

int32_t geo_line_proportion(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_real(tokens, count, "POSITION", [](const GeoMethodFrame& f, auto& s, auto& e, double t) {
        // t goes on unchecked, so a value below 0 or above 1 is handed to geo_line_point_at like
        // one in between.
        geo_set_position(f.result(), f.world(), geo_line_point_at(s, e, t));
    });
}

int32_t geo_line_on(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "BOOLEAN", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        // The answer is written for both outcomes. False therefore means that the position was
        // tested and is not on the line, while an unset result means that the line or the position
        // could not be read.
        geo_set_bool(f.result(), geo_line_contains(s, e, p));
    });
}

int32_t geo_line_on_projected(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "BOOLEAN", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        // Differs from the method above only in the test: what counts is where the position
        // projects to along the line, not whether it lies on it.
        geo_set_bool(f.result(), geo_line_projects_onto(s, e, p));
    });
}

int32_t geo_line_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    if (!ends(frame, s, e)) return frame.fail(785);
    // Storage handed to geo_line_normal_angles. It is declared here so that it lives until
    // geo_set_plane has taken the angles.
    std::vector<double> angles;
    // The plane's origin is the line's start, and its angles are worked out from both ends.
    geo_set_plane(frame.result(), frame.world(), s, geo_line_normal_angles(angles, s, e));
    return frame.result();
}

int32_t geo_line_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POINTVECTOR");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    if (!ends(frame, s, e)) return frame.fail(785);
    // Keeps the start and the direction from start to end. The line's length does not go into the
    // result.
    geo_set_pointvector(frame.result(), frame.world(), s, geo_line_direction(s, e));
    return frame.result();
}

int32_t geo_line_set_length_end_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_real(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, double a) {
        // The start is the fixed end; only the far end moves to give the length.
        set_line(f, s, geo_line_set_length_end(s, e, a));
    });
}

int32_t geo_line_set_length_start_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_real(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, double a) {
        // The mirror case: the end is fixed and the start moves. The new point has to go in as the
        // first argument, or the line would change its sense.
        set_line(f, geo_line_set_length_start(s, e, a), e);
    });
}

int32_t geo_line_towards_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        // The start stays and the new end is computed from the whole line and the position, so p
        // itself need not become the end.
        set_line(f, s, geo_line_towards(s, e, p));
    });
}

// Replaces the start with the position and keeps the end: (0,0,0) to (10,0,0) with (0,5,0) gives
// (0,5,0) to (10,0,0). The old start is not used, yet it must still be readable and differ from
// the end, because with_position checks the line first.
int32_t geo_line_from(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "LINE",
                         [](const GeoMethodFrame& f, auto&, auto& e, auto& p) { set_line(f, p, e); });
}

// Keeps the start and makes the position the end: (0,0,0) to (10,0,0) with (0,5,0) gives (0,0,0)
// to (0,5,0).
int32_t geo_line_to(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "LINE",
                         [](const GeoMethodFrame& f, auto& s, auto&, auto& p) { set_line(f, s, p); });
}

int32_t geo_line_extend_start_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_real(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, double a) {
        // Here the amount is added at one end, where the set length methods take the new total.
        // The end is written back unchanged.
        set_line(f, geo_line_extend_start(s, e, a), e);
    });
}

int32_t geo_line_extend_end_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_real(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, double a) {
        set_line(f, s, geo_line_extend_end(s, e, a));
    });
}

int32_t geo_line_extend_start_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_plane(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, auto& plane) {
        mth3Line out;
        // When the function finds no such line the result stays unset and no error is raised,
        // unlike the 785 for an argument that cannot be read.
        if (geo_line_extend_start_to_plane(s, e, plane, out)) set_line(f, out);
    });
}

int32_t geo_line_extend_end_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_plane(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, auto& plane) {
        mth3Line out;
        // As for the start, out is used only after a true answer.
        if (geo_line_extend_end_to_plane(s, e, plane, out)) set_line(f, out);
    });
}

int32_t geo_line_reverse_sense(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    if (!ends(frame, s, e)) return frame.fail(785);
    // Swapping the arguments is the whole operation: the same two points, with the direction
    // turned round.
    set_line(frame, e, s);
    return frame.result();
}

int32_t geo_line_projected(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_plane(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, auto& plane) {
        // Each end is projected on its own, so the length can shrink. On the plane z = 0 the line
        // (1,2,5) to (4,6,9) becomes (1,2,0) to (4,6,0), of length 5, and a line along the plane's
        // normal ends up with both ends at one point.
        set_line(f, plane.project(s), plane.project(e));
    });
}

int32_t geo_line_parallel(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return with_position(tokens, count, "LINE", [](const GeoMethodFrame& f, auto& s, auto& e, auto& p) {
        set_line(f, geo_line_parallel_through(s, e, p));
    });
}

int32_t geo_line_offset_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "LINE");
    if (!frame.unpacked()) return frame.result();
    D3_Point s;
    D3_Point e;
    D3_Vector d;
    double distance = 0.0;
    // The order follows the call: the direction is the first argument and the distance the second.
    // All three are read before anything is computed.
    if (!ends(frame, s, e) || !geo_direction(frame.copy(1), d) || !geo_real(frame.copy(2), distance)) {
        return frame.fail(785);
    }
    set_line(frame, geo_line_offset(s, e, d, distance));
    return frame.result();
}

int32_t geo_line_overlap_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    // The method is only the choice of function; reading, refusing and writing are shared with the
    // union through two_segments.
    return two_segments(tokens, count, geo_line_overlap);
}

int32_t geo_line_union_method(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return two_segments(tokens, count, geo_line_union);
}

}  // namespace krv
