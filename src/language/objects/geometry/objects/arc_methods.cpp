// The ARC methods that make arcs: the constructor, arcs derived from this
// one by moving its ends, radius or sweep, and new circles and arcs.
#include <cmath>

#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/maths/arc_constructions.h"
#include "language/objects/geometry/maths/constants.h"
#include "language/objects/geometry/maths/mth_3arc.h"
#include "language/objects/geometry/object_values.h"
#include "language/objects/geometry/objects/arc_methods.h"
#include "language/objects/geometry/objects/geometry_algorithms.h"

namespace krv {
namespace {

// The result as the world copy of this arc, for the members to change.
void derive(const GeoMethodFrame& frame) { zek_assign(frame.result(), frame.copy(0)); }

// The sweep from the old start to the new end in the arc's sense, 0 to 360.
double sweep_in_sense(const mth2Arc& arc, const mth2Arc& resized) {
    // Both angles are normalised first, so the difference can be negative when the arc passes 0
    // degrees.
    const double start = arc.startAngle().normalised();
    const double end = resized.endAngle().normalised();
    const double sweep = arc.isAnticlockwise() ? end - start : start - end;
    // Normalising brings a negative difference back by a whole turn: anticlockwise from 350 to 10
    // is 10 - 350 = -340, which becomes 20. Clockwise from 10 to 350 is 10 - 350 again, and also
    // 20.
    return mthAngle(sweep, mthAngle::NormalisedDegrees).value(mthAngle::Degrees);
}

// CHORDHEIGHT and CHORD with a value: the end moved so that the arc has it.
int32_t resized_end(std::span<const int32_t> tokens, int32_t count, bool chord) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    double value = 0.0;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_real(frame.copy(1), value)) return frame.fail(785);
    mth2Arc resized;
    if (chord) {
        // The constructions answer with a separate arc and leave the one read as it was, since its
        // start and sense are still needed for the sweep check below.
        if (!arcOfChord(arc, value, resized)) return frame.fail(879);
    } else {
        // The height must be above 0 and at most the radius, which is the height of a half circle:
        // with radius 100, 100 passes and 120 is refused. Written as a negated comparison, the
        // first test also refuses a value that is not a number.
        if (!(value > 0.0) || arc.radius() < value) return frame.fail(878);
        // A height that passed the range but has no construction goes back without an error
        // number, and nothing has been written to the result yet.
        if (!arcOfHeight(arc, value, resized)) return frame.result();
    }
    // Measured from the start in the arc's own sense, so that an end past 0
    // degrees is no jump of nearly a whole turn.
    if (sweep_in_sense(arc, resized) > 180.0 + 1e-9) return frame.fail(chord ? 880 : 879);
    // derive must come first, as it assigns the whole arc over the result; the new end angle would
    // be lost the other way round. Start, radius, sense and plane stay those of this arc.
    derive(frame);
    geo_set_member_real(frame.result(), "ENDANGLE", resized.endAngle().normalised());
    return frame.result();
}

}  // namespace

int32_t geo_arc_construct(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    D3_Point p;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double r = 0.0;
    bool sense = false;
    // tokens[0] is the object being built and tokens[1] to tokens[6] are its arguments, hence at
    // least 7. The values read here serve only as a check: all must be readable before any member
    // is assigned, so a bad argument leaves the object unchanged.
    if (tokens.size() < 7 || !geo_position(tokens[1], p) || !geo_orientation(tokens[2], alpha, beta, gamma) ||
        !geo_real(tokens[3], a1) || !geo_real(tokens[4], a2) || !geo_real(tokens[5], r) || !geo_bool(tokens[6], sense)) {
        // There is no frame to fail through here, so the error is raised directly; the constructor
        // returns 0 on failure and success alike.
        geo_raise_error(2, 785, true);
        return 0;
    }
    // The order must match the arguments, because member i takes tokens[i + 1]: STARTANGLE at
    // index 2 gets tokens[3].
    const std::string_view members[6] = {"POSITION", "ORIENTATION", "STARTANGLE", "ENDANGLE", "RADIUS", "SENSE"};
    for (std::size_t i = 0; i < 6; ++i) zek_assign(zek_member(tokens[0], members[i]), tokens[i + 1]);
    return 0;
}

int32_t geo_arc_plane(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "PLANE");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    // The plane and arc read are not used further; the read only makes sure that members are taken
    // from a sound arc.
    if (!geo_arc(frame.copy(0), plane, arc)) return frame.fail(785);
    zek_assign(zek_member(frame.result(), "POSITION"), zek_member(frame.copy(0), "POSITION"));
    zek_assign(zek_member(frame.result(), "ORIENTATION"), zek_member(frame.copy(0), "ORIENTATION"));
    return frame.result();
}

int32_t geo_arc_start_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    derive(frame);
    // The angle comes back in radians while the member holds degrees: pi / 2 is stored as 90. A
    // point at the centre gives 0. The end angle stays, so moving the start changes the sweep.
    geo_set_member_real(frame.result(), "STARTANGLE",
                        geo_arc_start_angle_at(arc, plane, p) * mthDegreesPerRadian);
    return frame.result();
}

int32_t geo_arc_end_position(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    derive(frame);
    // The counterpart of geo_arc_start_position: the same conversion to degrees, with the start
    // angle kept.
    geo_set_member_real(frame.result(), "ENDANGLE", geo_arc_end_angle_at(arc, plane, p) * mthDegreesPerRadian);
    return frame.result();
}

int32_t geo_arc_through(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    D3_Point p;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_position(frame.copy(1), p)) return frame.fail(785);
    const double radius = geo_arc_radius_through(arc, plane, p);
    // A point at the centre, or straight above it, has distance 0 in the plane and would make an
    // arc without size. It is refused before derive, so the result is not filled.
    if (radius <= 1e-6) return frame.fail(877);
    derive(frame);
    // Only the radius changes. The arc passes through p itself only if p lies in the plane and at
    // an angle within the sweep.
    geo_set_member_real(frame.result(), "RADIUS", radius);
    return frame.result();
}

int32_t geo_arc_chord_height_set(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return resized_end(tokens, count, false);
}

int32_t geo_arc_chord_set(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    return resized_end(tokens, count, true);
}

int32_t geo_arc_circle(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!geo_arc(frame.copy(0), plane, arc)) return frame.fail(785);
    derive(frame);
    // The plane, radius and sense come over with derive; only the two angles are replaced.
    geo_set_member_real(frame.result(), "STARTANGLE", 0.0);
    geo_set_member_real(frame.result(), "ENDANGLE", 360.0);
    return frame.result();
}

int32_t geo_arc_circle_sense(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    bool sense = false;
    if (!geo_arc(frame.copy(0), plane, arc) || !geo_bool(frame.copy(1), sense)) return frame.fail(785);
    derive(frame);
    // The angles run the way the sense goes, rising from 0 to 360 for true and falling from 360 to
    // 0 for false, so all three members have to be set together.
    geo_set_member_real(frame.result(), "STARTANGLE", sense ? 0.0 : 360.0);
    geo_set_member_real(frame.result(), "ENDANGLE", sense ? 360.0 : 0.0);
    geo_set_member_bool(frame.result(), "SENSE", sense);
    return frame.result();
}

int32_t geo_arc_complement(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    mthOrientedPlane plane;
    mth2Arc arc;
    if (!geo_arc(frame.copy(0), plane, arc)) return frame.fail(785);
    // A full circle leaves nothing over. The result goes back before derive, without an error and
    // without becoming a copy of the circle.
    if (arc.isCircle()) return frame.result();
    const double start = arc.startAngle().value(mthAngle::Degrees);
    const double end = arc.endAngle().value(mthAngle::Degrees);
    derive(frame);
    geo_set_member_real(frame.result(), "STARTANGLE", end);
    // The complement starts at the old end and goes on in the same sense to the old start, one
    // turn further. Anticlockwise 30 to 90 becomes 90 to 390, a sweep of 300; clockwise 90 to 30
    // becomes 30 to -270. The end is stored without normalising, so that the turn added is kept.
    geo_set_member_real(frame.result(), "ENDANGLE", arc.isAnticlockwise() ? start + 360.0 : start - 360.0);
    return frame.result();
}

int32_t geo_arc_new_circle(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    D3_Point p;
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
    double radius = 0.0;
    // The reads begin at copy(1): the arc the method is called on is not looked at and lends
    // nothing to the new one.
    if (!geo_position(frame.copy(1), p) || !geo_orientation(frame.copy(2), alpha, beta, gamma) ||
        !geo_real(frame.copy(3), radius)) {
        return frame.fail(785);
    }
    // With no derive here, each member of the new arc has to be written; leaving one out would
    // keep whatever the result held for it.
    geo_set_position(zek_member(frame.result(), "POSITION"), frame.world(), p);
    geo_set_orientation_angles(zek_member(frame.result(), "ORIENTATION"), frame.world(), alpha, beta, gamma);
    geo_set_member_real(frame.result(), "RADIUS", radius);
    geo_set_member_real(frame.result(), "STARTANGLE", 0.0);
    geo_set_member_real(frame.result(), "ENDANGLE", 360.0);
    geo_set_member_bool(frame.result(), "SENSE", true);
    return frame.result();
}

int32_t geo_arc_new_arc(std::span<const int32_t> tokens, int32_t& count, int32_t&) {
    const GeoMethodFrame frame(tokens, count, "ARC");
    if (!frame.unpacked()) return frame.result();
    D3_Point p1;
    D3_Point p2;
    D3_Point p3;
    if (!geo_position(frame.copy(1), p1) || !geo_position(frame.copy(2), p2) || !geo_position(frame.copy(3), p3)) {
        return frame.fail(785);
    }
    const D3_Vector x = p2 - p1;
    // Perpendicular to the plane of the three points. For (0,0,0), (10,0,0) and (10,10,0) it is
    // (10,0,0) x (0,-10,0) = (0,0,-100).
    const D3_Vector z = x.cross(p2 - p3);
    // The length is twice the area of the triangle, so it vanishes for points on one line and for
    // coinciding ones, through which no single circle goes. The check must precede the unit
    // vectors taken below.
    if (z.length() <= 1e-6) return frame.fail(882);
    const mth3Arc space(p1, p3, p2);
    // A working plane with its origin at p1 and its x axis towards p2; the y axis is square to it
    // in the plane of the points.
    const mthOrientedPlane three(p1, x, z.unit().cross(x.unit()));
    const mth2Arc flat(space, three);
    // An arc that cannot be flattened returns the result unfilled and without an error number.
    if (!flat.isValid()) return frame.result();
    mthOrientedPlane about = three;
    // The origin moves from p1 to the centre while the axes stay, so the arc can be given the
    // centre D2_Point() and its angles still hold.
    about.setOrigin(space.centre());
    const mth2Arc arc(D2_Point(), flat.radius(), mthAngle(flat.startAngle().normalised(), mthAngle::Degrees),
                      mthAngle(flat.endAngle().normalised(), mthAngle::Degrees), flat.isAnticlockwise());
    geo_set_arc(frame.result(), arc, about, frame.world());
    // The angles as the two-dimensional arc holds them, normalised.
    geo_set_member_real(frame.result(), "STARTANGLE", flat.startAngle().normalised());
    geo_set_member_real(frame.result(), "ENDANGLE", flat.endAngle().normalised());
    return frame.result();
}

}  // namespace krv
