/*
 * Fills geometry object variables of the macro language from C++ geometry values. Composite
 * writers look up members by name and hand them to simpler writers, so a line becomes two
 * positions, and a position becomes three reals and an ORIGIN. Real numbers end in geo_set_real,
 * which tests that they are finite; millimetre lengths are divided by the unit factor on the way
 * there. Variables are changed in place through their tokens, while the array writers first create
 * an element and then fill it.
 */
#include "language/objects/geometry/frame/writers.h"

#include <array>
#include <cmath>
#include <string>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/member_names.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/maths/orientation_angles.h"
#include "language/objects/geometry/object_values.h"

namespace krv {
namespace {

// A variable without an ORIGIN member is left as it is, so the coordinates written before this
// call still stand. The world origin is a marker value and not the token of a DBREF, so it has to
// be caught before the plain assignment.
void set_origin(int32_t token, int32_t origin) {
    const int32_t member = zek_member(token, "ORIGIN");
    if (member == 0) return;
    // REF1, REF2 and TYPE, as the ASSIGN of a world DBREF copies them.
    if (origin == kGeoWorldOrigin) return geo_set_world_dbref(member);
    zek_assign(member, origin);
}

// Names and values pair up by position, so a caller must pass its values in the order of kGeoAxes
// or kGeoAngles. A name the object lacks is skipped and the other two are still written.
void set_triple(int32_t token, const std::array<std::string_view, 3>& names, double a, double b, double c) {
    geo_set_member_real(token, names[0], a);
    geo_set_member_real(token, names[1], b);
    geo_set_member_real(token, names[2], c);
}

// The element is unnamed and enters the array before it holds a value; the caller fills it through
// the returned token.
int32_t new_element(int32_t array, int32_t index, std::string_view type) {
    const int32_t element = zek_create_variable({}, 0, type, static_cast<int32_t>(type.size()), false);
    int32_t error = 0;
    zek_set_element(array, index, element, error);
    return element;
}

// Shared body of geo_set_arc and geo_set_arc_mm. The flag affects just the centre and the radius,
// the two lengths of an arc; angles and sense are the same in both units.
void arc_into(int32_t token, const mth2Arc& arc, const mthOrientedPlane& plane, int32_t origin, bool millimetres) {
    const int32_t position = zek_member(token, "POSITION");
    if (millimetres) {
        geo_set_position_mm(position, origin, plane.origin());
    } else {
        geo_set_position(position, origin, plane.origin());
    }
    std::vector<double> angles;
    // The plane's X axis is used as well as its normal, because the start and end angles are
    // measured from that axis. When the axes give no orientation, ORIENTATION keeps its former
    // value and the rest of the arc is still written.
    if (orientationOfAxes(plane.normal(), plane.xAxis(), angles)) {
        geo_set_orientation(zek_member(token, "ORIENTATION"), origin, angles);
    }
    geo_set_member_real(token, "STARTANGLE", arc.startAngle().value(mthAngle::Degrees));
    geo_set_member_real(token, "ENDANGLE", arc.endAngle().value(mthAngle::Degrees));
    if (millimetres) {
        geo_set_member_real_mm(token, "RADIUS", arc.radius());
    } else {
        geo_set_member_real(token, "RADIUS", arc.radius());
    }
    geo_set_member_bool(token, "SENSE", arc.isAnticlockwise());
}

}  // namespace

// NaN and infinities are passed on as unset with 0.0 as a placeholder, so the bad number itself
// never reaches the variable.
void geo_set_real(int32_t token, double value) { zek_put_real(token, std::isfinite(value), std::isfinite(value) ? value : 0.0); }

// The factor is the number of millimetres in one current unit: at 25.4, a value of 254 is written
// as 10. The division comes before the finite test, so an overflowing quotient is also left unset.
void geo_set_real_mm(int32_t token, double value) { geo_set_real(token, value / geo_millimetre_factor()); }

// A member that is not found has token 0 and is skipped silently, so callers need not check the
// object's type first.
void geo_set_member_real(int32_t token, std::string_view member, double value) {
    if (const int32_t found = zek_member(token, member); found != 0) geo_set_real(found, value);
}

void geo_set_member_real_mm(int32_t token, std::string_view member, double value) {
    if (const int32_t found = zek_member(token, member); found != 0) geo_set_real_mm(found, value);
}

void geo_set_bool(int32_t token, bool value) { zek_put_bool(token, true, value); }

void geo_set_member_bool(int32_t token, std::string_view member, bool value) {
    if (const int32_t found = zek_member(token, member); found != 0) geo_set_bool(found, value);
}

void geo_set_string(int32_t token, std::string_view value) { zek_put_string(token, true, value); }

void geo_set_position(int32_t token, int32_t origin, const D3_Point& point) {
    set_triple(token, kGeoAxes, point.x(), point.y(), point.z());
    set_origin(token, origin);
}

// Scales the coordinates alone; the origin is passed through, as it names an element and has no
// unit.
void geo_set_position_mm(int32_t token, int32_t origin, const D3_Point& point) {
    geo_set_position(token, origin, (point.asVector() / geo_millimetre_factor()).asPoint());
}

void geo_set_direction(int32_t token, int32_t origin, const D3_Vector& direction) {
    // The test is made per component and not on the length: (1e-6, 1e-6, 1e-6) counts as zero
    // although it is about 1.7e-6 long.
    if (std::fabs(direction.x()) <= 1e-6 && std::fabs(direction.y()) <= 1e-6 && std::fabs(direction.z()) <= 1e-6) {
        geo_raise_error(2, 891, true);
    }
    set_triple(token, kGeoAxes, direction.x(), direction.y(), direction.z());
    set_origin(token, origin);
}

// With fewer than three angles nothing is written, not even ORIGIN, so old angles never end up
// beside a new origin. Angles after the third are ignored.
void geo_set_orientation(int32_t token, int32_t origin, const std::vector<double>& angles) {
    if (angles.size() < 3) return;
    geo_set_orientation_angles(token, origin, angles[0], angles[1], angles[2]);
}

void geo_set_orientation_angles(int32_t token, int32_t origin, double alpha, double beta, double gamma) {
    set_triple(token, kGeoAngles, alpha, beta, gamma);
    set_origin(token, origin);
}

// A two-dimensional position takes no origin, so unlike geo_set_position this writes the
// coordinates and nothing else.
void geo_set_xyposition(int32_t token, const D2_Point& point) {
    geo_set_member_real(token, "X", point.x());
    geo_set_member_real(token, "Y", point.y());
}

void geo_set_xyposition_mm(int32_t token, const D2_Point& point) {
    geo_set_member_real_mm(token, "X", point.x());
    geo_set_member_real_mm(token, "Y", point.y());
}

void geo_set_line(int32_t token, int32_t origin, const D3_Point& start, const D3_Point& end) {
    geo_set_position(zek_member(token, "STARTPOSITION"), origin, start);
    geo_set_position(zek_member(token, "ENDPOSITION"), origin, end);
}

void geo_set_line_mm(int32_t token, int32_t origin, const D3_Point& start, const D3_Point& end) {
    geo_set_position_mm(zek_member(token, "STARTPOSITION"), origin, start);
    geo_set_position_mm(zek_member(token, "ENDPOSITION"), origin, end);
}

void geo_set_line_from(int32_t token, int32_t origin, const mth3Line& line) {
    geo_set_line(token, origin, line.start(), line.end());
}

// The two members are written independently: a list of fewer than three angles leaves ORIENTATION
// alone, yet POSITION is still replaced.
void geo_set_plane(int32_t token, int32_t origin, const D3_Point& point, const std::vector<double>& angles) {
    geo_set_orientation(zek_member(token, "ORIENTATION"), origin, angles);
    geo_set_position(zek_member(token, "POSITION"), origin, point);
}

// Returns before either member is touched, so a failed derivation cannot leave a new position
// beside an old orientation.
void geo_set_plane_from(int32_t token, int32_t origin, const mthOrientedPlane& plane) {
    std::vector<double> angles;
    if (!orientationOfDirection(plane.normal(), angles)) return;
    geo_set_plane(token, origin, plane.origin(), angles);
}

// The direction goes first, so the error for a zero direction is raised before POSITION is
// changed.
void geo_set_pointvector(int32_t token, int32_t origin, const D3_Point& point, const D3_Vector& direction) {
    geo_set_direction(zek_member(token, "DIRECTION"), origin, direction);
    geo_set_position(zek_member(token, "POSITION"), origin, point);
}

void geo_set_arc(int32_t token, const mth2Arc& arc, const mthOrientedPlane& plane, int32_t origin) {
    arc_into(token, arc, plane, origin, false);
}

void geo_set_arc_mm(int32_t token, const mth2Arc& arc, const mthOrientedPlane& plane, int32_t origin) {
    arc_into(token, arc, plane, origin, true);
}

// Macro arrays count from 1 and the vector from 0, hence i + 1. An empty list writes nothing, and
// elements already held at higher indices are not removed here.
void geo_set_real_array(int32_t array, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        geo_set_real(new_element(array, static_cast<int32_t>(i + 1), "REAL"), values[i]);
    }
}

void geo_set_position_array(int32_t array, int32_t origin, const std::vector<D3_Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        geo_set_position(new_element(array, static_cast<int32_t>(i + 1), "POSITION"), origin, points[i]);
    }
}

void geo_set_position_array_mm(int32_t array, int32_t origin, const std::vector<D3_Point>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        geo_set_position_mm(new_element(array, static_cast<int32_t>(i + 1), "POSITION"), origin, points[i]);
    }
}

// The arcs share one plane, so each element receives the same centre and orientation; they differ
// in radius, angles and sense.
void geo_set_arc_array(int32_t array, const std::vector<mth2Arc>& arcs, const mthOrientedPlane& plane, int32_t origin) {
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        geo_set_arc(new_element(array, static_cast<int32_t>(i + 1), "ARC"), arcs[i], plane, origin);
    }
}

}  // namespace krv
