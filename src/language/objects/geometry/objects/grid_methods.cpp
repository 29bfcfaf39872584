// The grid objects' methods: grid points, snapping to grid points and cell
// centres of positions and of where lines meet the grid's plane, the plane,
// plane co-ordinates and a listed grid's extent.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/intersections.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/grid_methods.h"

namespace krv {
namespace {

// The object read into the grid class of its type.
struct AnyGrid {
    mth::Regular_Cartesian_Grid linear;
    mth::Irregular_Cartesian_Grid plant;
    mth::Irregular_Polar_Grid radial;
    // Points at one of the three members of the same struct, so an AnyGrid must not be copied or
    // moved once read: the copy's pointer would still refer to the first object's grid.
    const mth::Virtual_Grid* grid = nullptr;
};

// The type name chooses the reader, and the pointer is set only after that reader succeeds. A
// failed read and an object of another type therefore end alike, with a null grid and false. The
// struct must come in fresh, because a pointer left from an earlier read would be taken as
// success.
bool read_grid(int32_t token, AnyGrid& any) {
    std::string type;
    zek_type_name(token, type);
    if (type == "LINEARGRID" && geo_linear_grid(token, any.linear)) {
        any.grid = &any.linear;
    } else if (type == "PLANTGRID" && geo_plant_grid(token, any.plant)) {
        any.grid = &any.plant;
    } else if (type == "RADIALGRID" && geo_radial_grid(token, any.radial)) {
        any.grid = &any.radial;
    }
    return any.grid != nullptr;
}

enum class Argument { Position, Line, PointVector };

// The point an argument stands for, in the grid's plane co-ordinates; false
// with its error raised.
bool plane_point(const GeoMethodFrame& frame, const mthOrientedPlane& plane, Argument kind, D2_Point& out) {
    // Copy 0 is the grid itself; the argument follows it as copy 1.
    const int32_t token = frame.copy(1);
    D3_Point point;
    if (kind == Argument::Position) {
        if (!geo_position(token, point)) {
            frame.fail(785);
            return false;
        }
    } else {
        mth3Line line;
        // Kept apart from the intersection test so that the error can tell the two failures apart:
        // 785 when the argument can't be read, 886 when it is a line that yields no point with the
        // grid's plane.
        const bool read = kind == Argument::Line ? geo_line(token, line) : geo_pointvector_line(token, line);
        if (!read || !intersectPlaneLine(plane.plane(), line, point)) {
            frame.fail(read ? 886 : 785);
            return false;
        }
    }
    // A position need not lie on the plane. The two co-ordinates carry no height above it, so a
    // point converted back with to3D lies in the plane.
    out = plane.to2D(point);
    return true;
}

// SNAP and SNAPTOCENTRE: the grid operation on the argument's point.
int32_t snapped(std::span<const int32_t> tokens, int32_t count, Argument kind, bool centre) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    AnyGrid any;
    if (!read_grid(frame.copy(0), any)) return frame.fail(785);
    const mthOrientedPlane& plane = any.grid->plane();
    D2_Point p;
    // plane_point has already raised its own error, so the result is returned without a second
    // fail.
    if (!plane_point(frame, plane, kind, p)) return frame.result();
    D2_Point out;
    // Both operations work in plane co-ordinates and report through the same status values, which
    // lets one pair of checks serve them: 896 for an invalid grid, 895 for a point outside it.
    const int status = centre ? any.grid->snapToCentre(p, out) : any.grid->snap(p, out);
    if (status == mth::GridInvalid) return frame.fail(896);
    if (status == mth::GridOutside) return frame.fail(895);
    geo_set_position(frame.result(), frame.world(), plane.to3D(out));
    return frame.result();
}

// Halves away from zero; beyond an int the index saturates.
int32_t rounded_index(double q) {
    // Adding the half with the sign of q before cutting the fraction gives the symmetry: 2.5
    // becomes 3.0 and then 3, -2.5 becomes -3.0 and then -3, while 2.4 becomes 2.9 and then 2.
    const double r = std::trunc(q < 0.0 ? q - 0.5 : q + 0.5);
    // The clamp must come before the cast, since converting a double outside the range of int32_t
    // is undefined. An index of 3e9 ends as 2147483647.
    return static_cast<int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

// XSIZE and YSIZE of a PLANTGRID.
int32_t size_of(std::span<const int32_t> tokens, int32_t count, bool x) {
    const GeoMethodFrame frame(tokens, count, "REAL");
    if (!frame.unpacked()) return frame.result();
    mth::Irregular_Cartesian_Grid grid;
    // Reads with the PLANTGRID reader directly instead of read_grid, because the totals are asked
    // of the irregular Cartesian class and not of the common grid base.
    if (!geo_plant_grid(frame.copy(0), grid)) return frame.fail(785);
    geo_set_real(frame.result(), x ? grid.xTotal() : grid.yTotal());
    return frame.result();
}

// Member i takes token i + 1, as token 0 is the object being built. The length isn't checked here,
// so callers must make sure of five tokens first.
void copy_members(std::span<const int32_t> tokens, const std::array<std::string_view, 4>& members) {
    for (std::size_t i = 0; i < members.size(); ++i) zek_assign(zek_member(tokens[0], members[i]), tokens[i + 1]);
}

}  // namespace

// The arguments are read only to prove that they can be read; the values are dropped and the
// tokens themselves are assigned. Since the test comes first, a bad argument leaves all four
// members unassigned.
int32_t geo_linear_grid_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    D3_Point p;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double x = 0.0;
    double y = 0.0;
    if (tokens.size() < 5 || !geo_position(tokens[1], p) || !geo_orientation(tokens[2], alpha, beta, gamma) ||
        !geo_real(tokens[3], x) || !geo_real(tokens[4], y)) {
        // A constructor has no method frame here, so the error is raised directly instead of
        // through fail.
        geo_raise_error(2, 785, true);
        return 0;
    }
    copy_members(tokens, {"POSITION", "ORIENTATION", "XSPACING", "YSPACING"});
    return 0;
}

// With fewer than five tokens nothing is assigned and no error is raised. A type other than
// PLANTGRID takes the radial member names.
int32_t geo_list_grid_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    if (tokens.size() < 5) return 0;
    std::string type;
    zek_type_name(tokens[0], type);
    if (type == "PLANTGRID") {
        copy_members(tokens, {"POSITION", "ORIENTATION", "XSPACINGS", "YSPACINGS"});
    } else {
        copy_members(tokens, {"POSITION", "ORIENTATION", "RADII", "ANGLES"});
    }
    return 0;
}

// The two indices arrive as reals and are rounded to the nearest whole number, so 1.6 asks for
// grid index 2.
int32_t geo_grid_point(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "POSITION");
    if (!frame.unpacked()) return frame.result();
    AnyGrid any;
    double i = 0.0;
    double j = 0.0;
    if (!read_grid(frame.copy(0), any) || !geo_real(frame.copy(1), i) || !geo_real(frame.copy(2), j)) {
        return frame.fail(785);
    }
    D2_Point out;
    const int status = any.grid->gridPoint(rounded_index(i), rounded_index(j), out);
    if (status == mth::GridInvalid) return frame.fail(896);
    if (status == mth::GridOutside) return frame.fail(895);
    geo_set_position(frame.result(), frame.world(), any.grid->plane().to3D(out));
    return frame.result();
}

// This and the next five callbacks differ only in the argument kind and the centre flag they hand
// to snapped, so a change to reading, errors or results belongs there.
int32_t geo_grid_snap_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::Position, false);
}
int32_t geo_grid_snap_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::Line, false);
}
int32_t geo_grid_snap_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::PointVector, false);
}
int32_t geo_grid_centre_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::Position, true);
}
int32_t geo_grid_centre_line(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::Line, true);
}
int32_t geo_grid_centre_pointvector(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return snapped(tokens, count, Argument::PointVector, true);
}

int32_t geo_grid_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE");
    if (!frame.unpacked()) return frame.result();
    AnyGrid any;
    if (!read_grid(frame.copy(0), any)) return frame.fail(785);
    geo_set_plane_from(frame.result(), frame.world(), any.grid->plane());
    return frame.result();
}

// Converts without asking the grid for a status, so a position beyond the grid's extent still gets
// its co-ordinates.
int32_t geo_grid_xy_offset(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "XYPOSITION");
    if (!frame.unpacked()) return frame.result();
    AnyGrid any;
    D3_Point p;
    if (!read_grid(frame.copy(0), any) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    geo_set_xyposition(frame.result(), any.grid->plane().to2D(p));
    return frame.result();
}

int32_t geo_grid_x_size(std::span<const int32_t> tokens, int32_t& count, int32_t&) { return size_of(tokens, count, true); }

int32_t geo_grid_y_size(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return size_of(tokens, count, false);
}

// Only the two plane co-ordinates are tested; the distance of the position from the plane has no
// effect on the answer.
int32_t geo_grid_out_of_bounds(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "BOOLEAN");
    if (!frame.unpacked()) return frame.result();
    mth::Irregular_Cartesian_Grid grid;
    D3_Point p;
    if (!geo_plant_grid(frame.copy(0), grid) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    const D2_Point q = grid.plane().to2D(p);
    // The extent runs from 0 to the total on both axes, and the tolerance widens it on all four
    // sides, so a point on an edge counts as inside. With an xTotal of 10, an x of 10.0000005 is
    // still inside and 10.00001 is outside.
    const bool outside = q.x() - grid.xTotal() > 1e-6 || q.x() < -1e-6 || q.y() - grid.yTotal() > 1e-6 || q.y() < -1e-6;
    geo_set_bool(frame.result(), outside);
    return frame.result();
}

}  // namespace krv
