/*
 * Turns the tokens of geometry object variables into numbers, points, planes, lines and arcs by
 * fetching members by name and checking what they hold. The composite readers are built on the
 * small ones: their numbers pass through geo_real, so its finite check covers coordinates, angles
 * and radii alike. The millimetre forms read in the current distance unit and then multiply by
 * geo_millimetre_factor. Reading stops at the first member that fails, so outputs filled before it
 * keep their new values.
 */
#include "language/objects/geometry/frame/readers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/member_names.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/object_values.h"

namespace krv {
namespace {

// Reads the members in the order given and stops at the first that is absent or not a finite
// number. Values before it are already stored, so the callers copy out of their own array only
// after success.
bool triple(int32_t token, const std::array<std::string_view, 3>& names, std::array<double, 3>& values) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!geo_member_real(token, names[i], values[i])) return false;
    }
    return true;
}

// The flag has to reach both POSITION and RADIUS, or centre and radius would come out in different
// units. plane and arc stay untouched until the member and range checks have passed, but are
// already set when isValid answers false.
bool arc_of(int32_t token, bool millimetres, mthOrientedPlane& plane, mth2Arc& arc) {
    D3_Point centre;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double start = 0.0;
    double end = 0.0;
    double radius = 0.0;
    bool sense = false;
    const int32_t position = zek_member(token, "POSITION");
    if (!(millimetres ? geo_position_mm(position, centre) : geo_position(position, centre))) return false;
    if (!geo_orientation(zek_member(token, "ORIENTATION"), alpha, beta, gamma)) return false;
    if (!(millimetres ? geo_member_real_mm(token, "RADIUS", radius) : geo_member_real(token, "RADIUS", radius))) {
        return false;
    }
    if (!geo_member_real(token, "STARTANGLE", start) || !geo_member_real(token, "ENDANGLE", end) ||
        !geo_member_bool(token, "SENSE", sense)) {
        return false;
    }
    // Angles are compared as held, without wrapping: 0 and 360 pass here, 90 and 90 do not. The
    // radius test turns away zero and negative values too.
    if (std::fabs(start - end) <= 1e-6 || !(radius > 1e-6)) return false;
    plane = mthOrientedPlane(centre, alpha, beta, gamma);
    // The centre has become the origin of the plane, so the arc itself is placed at D2_Point().
    arc = mth2Arc(D2_Point(), radius, mthAngle(start, mthAngle::Degrees), mthAngle(end, mthAngle::Degrees), sense);
    return arc.isValid();
}

// POSITION and ORIENTATION are read only to make sure that they can be; their values are dropped,
// so the centre needs no millimetre form. No mth2Arc is built, so arc_of can still refuse, through
// isValid, an arc accepted here.
bool members_of(int32_t token, bool millimetres, double& start, double& end, double& radius, bool& sense) {
    D3_Point centre;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    if (!geo_position(zek_member(token, "POSITION"), centre)) return false;
    if (!geo_orientation(zek_member(token, "ORIENTATION"), alpha, beta, gamma)) return false;
    if (!(millimetres ? geo_member_real_mm(token, "RADIUS", radius) : geo_member_real(token, "RADIUS", radius))) {
        return false;
    }
    if (!geo_member_real(token, "STARTANGLE", start) || !geo_member_real(token, "ENDANGLE", end) ||
        !geo_member_bool(token, "SENSE", sense)) {
        return false;
    }
    return std::fabs(start - end) > 1e-6 && radius > 1e-6;
}

bool plane_of(int32_t token, bool millimetres, mthOrientedPlane& plane) {
    D3_Point origin;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    const int32_t position = zek_member(token, "POSITION");
    if (!(millimetres ? geo_position_mm(position, origin) : geo_position(position, origin))) return false;
    if (!geo_orientation(zek_member(token, "ORIENTATION"), alpha, beta, gamma)) return false;
    plane = mthOrientedPlane(origin, alpha, beta, gamma);
    return true;
}

}  // namespace

int32_t geo_whole_number(std::span<const int32_t> tokens, std::size_t i) {
    double value = 0.0;
    // The index is tested before the token is fetched. An infinite value gives 0, not one of the
    // limits below.
    if (i >= tokens.size() || !zek_get_real(tokens[i], value) || !std::isfinite(value)) return 0;
    // Clamped before the cast, since converting a double outside the int32_t range is undefined:
    // 3e9 becomes 2147483647, while -2.7 becomes -2.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// The unit is asked for at each call, so a change of unit counts from the next read: a RADIUS of 2
// gives 50.8 when the unit is not millimetres.
double geo_millimetre_factor() { return geo_distance_unit_is_mm() ? 1.0 : 25.4; }

bool geo_real(int32_t token, double& value) { return zek_get_real(token, value) && std::isfinite(value); }

bool geo_real_mm(int32_t token, double& value) {
    if (!geo_real(token, value)) return false;
    value *= geo_millimetre_factor();
    return true;
}

bool geo_member_real(int32_t token, std::string_view member, double& value) {
    return geo_real(zek_member(token, member), value);
}

bool geo_member_real_mm(int32_t token, std::string_view member, double& value) {
    return geo_real_mm(zek_member(token, member), value);
}

bool geo_bool(int32_t token, bool& value) { return zek_get_bool(token, value); }

bool geo_member_bool(int32_t token, std::string_view member, bool& value) {
    return geo_bool(zek_member(token, member), value);
}

bool geo_string(int32_t token, std::string& value) { return zek_get_string(token, value); }

bool geo_position(int32_t token, D3_Point& point) {
    std::array<double, 3> v{};
    if (!triple(token, kGeoAxes, v)) return false;
    point = D3_Point(v[0], v[1], v[2]);
    return true;
}

bool geo_position_mm(int32_t token, D3_Point& point) {
    if (!geo_position(token, point)) return false;
    point = (point.asVector() * geo_millimetre_factor()).asPoint();
    return true;
}

bool geo_direction(int32_t token, D3_Vector& direction) {
    std::array<double, 3> v{};
    if (!triple(token, kGeoAxes, v)) return false;
    // All three components have to be tiny: (0, 0, 0.00001) is accepted. An unreadable component
    // has already failed above, without this error.
    if (std::fabs(v[0]) <= 1e-6 && std::fabs(v[1]) <= 1e-6 && std::fabs(v[2]) <= 1e-6) {
        geo_raise_error(2, 891, true);
        return false;
    }
    direction = D3_Vector(v[0], v[1], v[2]);
    return true;
}

bool geo_orientation(int32_t token, double& alpha, double& beta, double& gamma) {
    std::array<double, 3> v{};
    if (!triple(token, kGeoAngles, v)) return false;
    alpha = v[0];
    beta = v[1];
    gamma = v[2];
    return true;
}

bool geo_xyposition(int32_t token, D2_Point& point) {
    double x = 0.0;
    double y = 0.0;
    if (!geo_member_real(token, "X", x) || !geo_member_real(token, "Y", y)) return false;
    point = D2_Point(x, y);
    return true;
}

bool geo_xyposition_mm(int32_t token, D2_Point& point) {
    if (!geo_xyposition(token, point)) return false;
    point.scale(geo_millimetre_factor());
    return true;
}

bool geo_line_ends(int32_t token, D3_Point& start, D3_Point& end) {
    if (!geo_position(zek_member(token, "STARTPOSITION"), start)) return false;
    if (!geo_position(zek_member(token, "ENDPOSITION"), end)) return false;
    return !start.closeTo(end, 1e-6);
}

bool geo_line(int32_t token, mth3Line& line) {
    D3_Point start;
    D3_Point end;
    // geo_line_ends answers false for unreadable and for coincident ends alike, so the ends are
    // read here directly and the error is raised for the second case alone.
    if (!geo_position(zek_member(token, "STARTPOSITION"), start)) return false;
    if (!geo_position(zek_member(token, "ENDPOSITION"), end)) return false;
    if (start.closeTo(end, 1e-6)) {
        geo_raise_error(2, 876, true);
        return false;
    }
    line = mth3Line(start, end, mth3Line::Segment);
    // Ends between 1e-6 and 0.0001 apart make no line either.
    return line.isValid();
}

bool geo_pointvector(int32_t token, D3_Point& point, D3_Vector& direction) {
    return geo_position(zek_member(token, "POSITION"), point) && geo_direction(zek_member(token, "DIRECTION"), direction);
}

bool geo_pointvector_line(int32_t token, mth3Line& line) {
    D3_Point point;
    D3_Vector direction;
    // A zero DIRECTION stops here with (2, 891) raised by geo_direction, before a line is made.
    if (!geo_pointvector(token, point, direction)) return false;
    line = mth3Line(point, direction, mth3Line::Segment);
    return line.isValid();
}

bool geo_plane(int32_t token, mthOrientedPlane& plane) { return plane_of(token, false, plane); }

bool geo_plane_mm(int32_t token, mthOrientedPlane& plane) { return plane_of(token, true, plane); }

bool geo_arc(int32_t token, mthOrientedPlane& plane, mth2Arc& arc) { return arc_of(token, false, plane, arc); }

bool geo_arc_mm(int32_t token, mthOrientedPlane& plane, mth2Arc& arc) { return arc_of(token, true, plane, arc); }

bool geo_arc_members(int32_t token, double& start, double& end, double& radius, bool& sense) {
    return members_of(token, false, start, end, radius, sense);
}

bool geo_arc_members_mm(int32_t token, double& start, double& end, double& radius, bool& sense) {
    return members_of(token, true, start, end, radius, sense);
}

bool geo_real_array_dense(int32_t array, std::vector<double>& values) {
    const int32_t size = zek_array_size(array);
    // An array of size 5 with 4 elements set is refused before any value is read.
    if (size < 1 || zek_set_count(array) != size) return false;
    return geo_real_array(array, values);
}

// Values are added after those the vector already holds; a failure at element 3 leaves the first
// two appended. Size 0 reads nothing and answers true, which the dense form rules out.
bool geo_real_array(int32_t array, std::vector<double>& values) {
    const int32_t size = zek_array_size(array);
    for (int32_t i = 1; i <= size; ++i) {
        double value = 0.0;
        if (!geo_real(zek_element(array, i), value)) return false;
        values.push_back(value);
    }
    return true;
}

bool geo_array_elements(int32_t array, std::vector<int32_t>& elements, std::string_view type) {
    elements.clear();
    bool same = true;
    int32_t index = 0;
    int32_t element = 0;
    int32_t status = 0;
    bool restart = true;
    // restart is true for the first call only, so that the walk goes on instead of beginning
    // again. index, element and status are declared outside the loop because each call is handed
    // the values of the last.
    while (zek_next_element(array, restart, true, index, element, status)) {
        restart = false;
        std::string name;
        zek_type_name(element, name);
        // An empty type switches the comparison off. An array without elements answers true with
        // an empty list.
        if (!type.empty() && name != type) same = false;
        elements.push_back(element);
    }
    return same;
}

}  // namespace krv
